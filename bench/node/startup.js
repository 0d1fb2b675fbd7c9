'use strict';
// Benchmark of start-up: the time from before the package is required to its first answer, a
// person of three fields in the dative, in fresh processes taken in turn, for nolva_flex over the
// native module and over the WebAssembly build and for petrovich and lvovich (development
// dependencies); and for nolva_flex over the native module without the gender, which it tells
// from the patronymic, and from the first name of a person without one (Анна Петрова), which
// loads the first-name lists (prebuilds/commonjs/names.cjs) and makes their table:
//   node bench/node/startup.js [--build-dir DIR]
// DIR (default: build) holds nolva_flex.node. Prints the median of each and each one's ratio to
// petrovich's.

const path = require('node:path');

const { commandLine, machine, measureInFreshProcesses, median } = require('./harness.js');

const processes = 15;
const person = { lastName: 'Иванов', firstName: 'Иван', middleName: 'Иванович', gender: 'male' };
const { gender, ...ungendered } = person;
const firstNamed = { lastName: 'Петрова', firstName: 'Анна' };
const peers = { first: 'Иван', last: 'Иванов', middle: 'Иванович', gender: 'male' };

// Each contender's first answer, given what it requires. nolva_flex is required by its folder,
// which Node.js resolves as it does a package found by name in node_modules: through the main
// field of its package.json (it has no exports map).
const packageRoot = path.join(__dirname, '..', '..');
const contenders = {
  'nolva_flex (native)': () => require(packageRoot).decline(person, 'dative').lastName,
  'nolva_flex (wasm)': () => require(packageRoot).decline(person, 'dative').lastName,
  'nolva_flex (native, gender told)': () =>
    require(packageRoot).decline(ungendered, 'dative').lastName,
  'nolva_flex (native, gender told by the first name)': () =>
    require(packageRoot).decline(firstNamed, 'dative').lastName,
  petrovich: () => require('petrovich')(peers, 'dative').last,
  lvovich: () => require('lvovich').incline(peers, 'dative').last,
};

// Child: one start-up, in milliseconds.
function measure(contender, buildDir) {
  if (contender === 'nolva_flex (wasm)') process.env.NOLVA_FLEX_BACKEND = 'wasm';
  else process.env.NOLVA_FLEX_BINDING = path.join(buildDir, 'nolva_flex.node');
  const start = process.hrtime.bigint();
  const answer = contenders[contender]();
  const milliseconds = Number(process.hrtime.bigint() - start) / 1e6;
  const expected = contender.endsWith('by the first name)') ? 'Петровой' : 'Иванову';
  if (answer !== expected) throw new Error(`${contender} answered ${answer}`);
  process.stdout.write(JSON.stringify({ perItem: [milliseconds] }));
}

function main(buildDir) {
  const names = Object.keys(contenders);
  const { passes } = measureInFreshProcesses(__filename, names, buildDir, processes);
  console.log(machine());
  console.log(`${processes} fresh processes per contender, taken in turn`);
  const medians = names.map((name) => median(passes[name]));
  const petrovich = medians[names.indexOf('petrovich')];
  console.table(
    names.map((name, i) => ({
      contender: name,
      'median ms to the first answer': Number(medians[i].toFixed(2)),
      '/ petrovich': Number((medians[i] / petrovich).toFixed(2)),
    })),
  );
}

const { buildDir, contender } = commandLine();
if (contender) measure(contender, buildDir);
else main(buildDir);
