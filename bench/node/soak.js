'use strict';
// Soak run: millions of flex calls over varied names and every path of the binding (declined,
// refused, given back as passed, long answers, throwing conversions), failing with exit code 1
// when the process's memory keeps growing. Not a timed test.
//   node --expose-gc bench/node/soak.js [--build-dir DIR] [--calls N]
// DIR (default: build) holds nolva_flex.node.

const path = require('node:path');

const { benchmarkNames } = require('../../tests/js/support/names.js');

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at >= 0 && at + 1 < process.argv.length ? process.argv[at + 1] : fallback;
}

if (typeof global.gc !== 'function') {
  console.error('soak.js needs --expose-gc: node --expose-gc bench/node/soak.js');
  process.exit(2);
}
const buildDir = option('--build-dir', null);
if (buildDir) process.env.NOLVA_FLEX_BINDING = path.resolve(buildDir, 'nolva_flex.node');
const { flex } = require('../..');

const totalCalls = Number(option('--calls', 2_000_000));
const warmupCalls = 300_000;
const checkpoints = 8;
// Allowed growth of the resident set between the end of warm-up and the end of the run. A leak
// of one small allocation per call (the routine's result, say) over the run is many times more.
const marginBytes = 12 * 1024 * 1024;

const cases = ['Gen', 'Dat', 'Acc', 'Ins', 'Abl'];
const names = benchmarkNames();
const longName = Array(512).fill('н').join('-');
const throwing = {
  toString() {
    throw new Error('conversion');
  },
};
// Calls outside the plain declension, each made once in every 100 calls.
const unusual = [
  () => flex('Renée', 1, 'Gen', 'names', 0),
  () => flex('Иван\uD800', 0, 'Gen', 'names', 0),
  () => flex('Иван\u0000Петров', 0, 'gen', 'names', 0),
  () => flex('А'.repeat(1500), 0, 'Gen', 'names', 0),
  () => flex(`${'А'.repeat(1500)}\uDC00`, 0, 'Gen', 'names', 0),
  () => flex(longName, 0, 'Abl', 'names', 1),
  () => flex('Иван', 0, 'Gen', 'names', 7),
  () => flex(),
  () => {
    try {
      flex(throwing, 0, 'Gen', 'names', 0);
    } catch {
      /* expected */
    }
  },
  () => {
    try {
      flex('Иван', 0n, 'Gen', 'names', 0);
    } catch {
      /* expected */
    }
  },
];

let call = 0;
let characters = 0; // keeps every answer in use
function run(count) {
  for (const end = call + count; call < end; ++call) {
    if (call % 100 === 0) {
      const result = unusual[(call / 100) % unusual.length]();
      characters += typeof result === 'string' ? result.length : 0;
    } else {
      const entry = names[call % names.length];
      characters += flex(
        entry.name,
        entry.sex,
        cases[call % cases.length],
        entry.kind,
        entry.lang,
      ).length;
    }
  }
}

function settledMemory() {
  global.gc();
  global.gc();
  return process.memoryUsage();
}

const mib = (bytes) => `${(bytes / 1024 / 1024).toFixed(1)} MiB`;

run(warmupCalls);
const start = settledMemory();
console.log(
  `after ${warmupCalls} warm-up calls: rss ${mib(start.rss)}, heap ${mib(start.heapUsed)}`,
);
const step = Math.ceil(totalCalls / checkpoints);
let end = start;
for (let done = 0; done < totalCalls; done += step) {
  run(Math.min(step, totalCalls - done));
  end = settledMemory();
  console.log(`${call} calls: rss ${mib(end.rss)}, heap ${mib(end.heapUsed)}`);
}
const growth = end.rss - start.rss;
console.log(
  `${totalCalls} calls after warm-up (${characters} characters returned): rss grew by ` +
    `${mib(growth)}, heap by ${mib(end.heapUsed - start.heapUsed)}; allowed ${mib(marginBytes)}`,
);
if (growth > marginBytes) {
  console.error('FAIL: memory keeps growing');
  process.exit(1);
}
console.log('OK');
