'use strict';
// Benchmark of flex against the cheapest native string round trips, the echo modules through
// Node-API and through V8's own API, and against the JavaScript libraries lvovich, petrovich and
// russian-nouns-js (development dependencies), each measured in fresh processes over the same
// real-looking names of both languages:
//   node bench/node/bench.js [--build-dir DIR]
// DIR (default: build) holds nolva_flex.node and the echo modules, which `npm run bench` builds
// (the V8 echo only against the headers of Node.js 22 or earlier; without it, it is left out).
// With prebuilds/nolva_flex.wasm (`npm run build:wasm`), flex through the WebAssembly build too.
// Prints the median time per call and calls per second of each, flex's ratio to each echo, and
// how many times faster flex is than the fastest of the libraries.

const fs = require('node:fs');
const path = require('node:path');

const { commandLine, machine, measureInFreshProcesses, median, runs, timePasses } =
  require('./harness.js');
const { benchmarkNames } = require('../../tests/js/support/names.js');

const cases = ['Gen', 'Dat', 'Acc', 'Ins', 'Abl'];
// flex through the WebAssembly build (prebuilds/nolva_flex.wasm, from `npm run build:wasm`).
const wasmContender = 'flex (wasm)';
const wasmFile = path.join(__dirname, '..', '..', 'prebuilds', 'nolva_flex.wasm');
// How each library declines a first name or surname in one of flex's cases, as its README shows.
const caseWords = {
  Gen: 'genitive',
  Dat: 'dative',
  Acc: 'accusative',
  Ins: 'instrumental',
  Abl: 'prepositional',
};
const libraries = {
  lvovich() {
    const { inclineFirstname, inclineLastname } = require('lvovich');
    return (name, sex, caseName, kind) =>
      (kind === 'names' ? inclineFirstname : inclineLastname)(
        name,
        caseWords[caseName],
        sex === 1 ? 'female' : 'male',
      );
  },
  petrovich() {
    const petrovich = require('petrovich');
    return (name, sex, caseName, kind) =>
      petrovich[sex === 1 ? 'female' : 'male'][kind === 'names' ? 'first' : 'last'][
        caseWords[caseName]
      ](name);
  },
  'russian-nouns-js'() {
    const RussianNouns = require('russian-nouns-js');
    const engine = new RussianNouns.Engine();
    const { Case, Gender, createLemma } = RussianNouns;
    const nounCases = {
      Gen: Case.GENITIVE,
      Dat: Case.DATIVE,
      Acc: Case.ACCUSATIVE,
      Ins: Case.INSTRUMENTAL,
      Abl: Case.PREPOSITIONAL,
    };
    return (name, sex, caseName) =>
      engine.decline(
        createLemma({
          text: name,
          gender: sex === 1 ? Gender.FEMININE : Gender.MASCULINE,
          animate: true,
        }),
        nounCases[caseName],
      )[0];
  },
};
const echoModules = {
  'Node-API echo': 'nolva_flex_bench_napi_echo.node',
  'V8 echo': 'nolva_flex_bench_v8_echo.node',
};

// Child: times `rounds` passes over every name, each name in one of the five cases in turn, and
// prints the nanoseconds per call of every pass as JSON.
function measure(contender, buildDir) {
  // Parallel arrays keep the loop's own loads cheap and alike for both contenders.
  const entries = benchmarkNames();
  const names = entries.map((entry) => entry.name);
  const sexes = entries.map((entry) => entry.sex);
  const caseNames = entries.map((_, i) => cases[i % cases.length]);
  const kinds = entries.map((entry) => entry.kind);
  const langs = entries.map((entry) => entry.lang);
  let pass;
  if (contender === 'flex' || contender === wasmContender) {
    if (contender === wasmContender) process.env.NOLVA_FLEX_BACKEND = 'wasm';
    else process.env.NOLVA_FLEX_BINDING = path.join(buildDir, 'nolva_flex.node');
    const { flex } = require('../..');
    pass = () => {
      let characters = 0;
      for (let i = 0; i < names.length; ++i) {
        characters += flex(names[i], sexes[i], caseNames[i], kinds[i], langs[i]).length;
      }
      return characters;
    };
  } else if (Object.hasOwn(libraries, contender)) {
    const decline = libraries[contender]();
    pass = () => {
      let characters = 0;
      for (let i = 0; i < names.length; ++i) {
        characters += decline(names[i], sexes[i], caseNames[i], kinds[i]).length;
      }
      return characters;
    };
  } else {
    const { echo } = require(path.join(buildDir, echoModules[contender]));
    pass = () => {
      let characters = 0;
      for (let i = 0; i < names.length; ++i) characters += echo(names[i]).length;
      return characters;
    };
  }
  const { perItem, characters } = timePasses(pass, names.length);
  const languages = [0, 1].map((lang) => new Set(names.filter((_, i) => langs[i] === lang)).size);
  process.stdout.write(JSON.stringify({ perItem, calls: names.length, languages, characters }));
}

function main(buildDir) {
  for (const file of ['nolva_flex.node', echoModules['Node-API echo']]) {
    if (!fs.existsSync(path.join(buildDir, file))) {
      console.error(
        `${file} is not in ${buildDir}: build it with \`npm run bench\` or ` +
          `\`node scripts/build.js native --bench --build-dir ${buildDir}\``,
      );
      process.exit(2);
    }
  }
  const echoes = Object.keys(echoModules).filter((echo) =>
    fs.existsSync(path.join(buildDir, echoModules[echo])),
  );
  const contenders = [
    ...echoes,
    'flex',
    ...(fs.existsSync(wasmFile) ? [wasmContender] : []),
    ...Object.keys(libraries),
  ];
  const { passes, processMedians, last } = measureInFreshProcesses(
    __filename,
    contenders,
    buildDir,
  );
  const { calls, languages } = last;
  console.log(machine());
  console.log(
    `${calls} calls per pass (distinct names: Russian ${languages[0]}, Ukrainian ` +
      `${languages[1]}); ${runs()}`,
  );
  const medians = contenders.map((contender) => median(passes[contender]));
  console.table(
    contenders.map((contender, i) => ({
      contender,
      'median ns/call': Number(medians[i].toFixed(1)),
      'calls/s': Math.round(1e9 / medians[i]),
      'median of each process': processMedians[contender].join(' '),
    })),
  );
  const flexMedian = medians[contenders.indexOf('flex')];
  echoes.forEach((echo, i) => {
    console.log(`flex / ${echo}: ${(flexMedian / medians[i]).toFixed(2)}x`);
  });
  const libraryMedians = Object.keys(libraries).map((name) => medians[contenders.indexOf(name)]);
  const fastest = Object.keys(libraries)[libraryMedians.indexOf(Math.min(...libraryMedians))];
  console.log(
    `${fastest} (the fastest library) / flex: ` +
      `${(Math.min(...libraryMedians) / flexMedian).toFixed(1)}x`,
  );
  if (contenders.includes(wasmContender)) {
    const wasmMedian = medians[contenders.indexOf(wasmContender)];
    console.log(`${wasmContender} / flex: ${(wasmMedian / flexMedian).toFixed(2)}x`);
  }
}

const { buildDir, contender } = commandLine();
if (contender) measure(contender, buildDir);
else main(buildDir);
