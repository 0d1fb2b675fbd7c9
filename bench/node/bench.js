'use strict';
// Benchmark of flex against the cheapest native string round trips, the echo modules through
// Node-API and through V8's own API, each measured in fresh processes over the same
// real-looking names of both languages:
//   node bench/node/bench.js [--build-dir DIR]
// DIR (default: build) holds nolva_flex.node and the echo modules, which `npm run bench` builds
// (the V8 echo only against the headers of Node.js 22 or earlier; without it, it is left out).
// With prebuilds/nolva_flex.wasm (`npm run build:wasm`), flex through the WebAssembly build too.
// Prints the median time per call and calls per second of each, and flex's ratio to each echo.

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const { benchmarkNames } = require('./names.js');

const cases = ['Gen', 'Dat', 'Acc', 'Ins', 'Abl'];
const warmupRounds = 20;
const measuredRounds = 60;
const processesPerContender = 5;
// flex through the WebAssembly build (prebuilds/nolva_flex.wasm, from `npm run build:wasm`).
const wasmContender = 'flex (wasm)';
const wasmFile = path.join(__dirname, '..', '..', 'prebuilds', 'nolva_flex.wasm');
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
  } else {
    const { echo } = require(path.join(buildDir, echoModules[contender]));
    pass = () => {
      let characters = 0;
      for (let i = 0; i < names.length; ++i) characters += echo(names[i]).length;
      return characters;
    };
  }
  const perCall = [];
  let characters = 0;  // keeps every result in use
  for (let round = 0; round < warmupRounds + measuredRounds; ++round) {
    const start = process.hrtime.bigint();
    characters += pass();
    const elapsed = Number(process.hrtime.bigint() - start);
    if (round >= warmupRounds) perCall.push(elapsed / names.length);
  }
  const languages = [0, 1].map((lang) => new Set(names.filter((_, i) => langs[i] === lang)).size);
  process.stdout.write(JSON.stringify({ perCall, calls: names.length, languages, characters }));
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function runFresh(contender, buildDir) {
  const output = execFileSync(process.execPath,
    [__filename, '--measure', contender, '--build-dir', buildDir], { encoding: 'utf8' });
  return JSON.parse(output);
}

function main(buildDir) {
  for (const file of ['nolva_flex.node', echoModules['Node-API echo']]) {
    if (!fs.existsSync(path.join(buildDir, file))) {
      console.error(`${file} is not in ${buildDir}: build it with \`npm run bench\` or ` +
        `\`node scripts/cmake.js build --bench --build-dir ${buildDir}\``);
      process.exit(2);
    }
  }
  const echoes = Object.keys(echoModules)
    .filter((echo) => fs.existsSync(path.join(buildDir, echoModules[echo])));
  // Several processes per contender, taken in turn, so that one process that runs slow as a
  // whole (placement, a busy neighbour) weighs little in the medians.
  const contenders = [...echoes, 'flex', ...(fs.existsSync(wasmFile) ? [wasmContender] : [])];
  const passes = Object.fromEntries(contenders.map((contender) => [contender, []]));
  const processMedians = Object.fromEntries(contenders.map((contender) => [contender, []]));
  let measured;
  for (let run = 0; run < processesPerContender; ++run) {
    for (const contender of contenders) {
      measured = runFresh(contender, buildDir);
      passes[contender].push(...measured.perCall);
      processMedians[contender].push(median(measured.perCall).toFixed(1));
    }
  }
  const { calls, languages } = measured;
  console.log(`${os.cpus()[0].model}, ${os.availableParallelism()} cores, Node.js ${process.version}`);
  console.log(`${calls} calls per pass (distinct names: Russian ${languages[0]}, Ukrainian ` +
    `${languages[1]}); per contender ${processesPerContender} fresh processes of ${measuredRounds} ` +
    `passes after ${warmupRounds} of warm-up`);
  const medians = contenders.map((contender) => median(passes[contender]));
  console.table(contenders.map((contender, i) => ({
    contender,
    'median ns/call': Number(medians[i].toFixed(1)),
    'calls/s': Math.round(1e9 / medians[i]),
    'median of each process': processMedians[contender].join(' '),
  })));
  const flexMedian = medians[contenders.indexOf('flex')];
  echoes.forEach((echo, i) => console.log(`flex / ${echo}: ${(flexMedian / medians[i]).toFixed(2)}x`));
  if (contenders.includes(wasmContender)) {
    const wasmMedian = medians[contenders.indexOf(wasmContender)];
    console.log(`${wasmContender} / flex: ${(wasmMedian / flexMedian).toFixed(2)}x`);
  }
}

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at >= 0 && at + 1 < process.argv.length ? process.argv[at + 1] : fallback;
}

const buildDir = path.resolve(option('--build-dir', path.join(__dirname, '..', '..', 'build')));
const contender = option('--measure', null);
if (contender) measure(contender, buildDir);
else main(buildDir);
