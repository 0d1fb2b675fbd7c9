'use strict';
// What the Node.js benchmarks share: each contender is timed in fresh processes of the same script
// (`SCRIPT --measure CONTENDER --build-dir DIR`), taken in turn, so that one process that runs slow
// as a whole (placement, a busy neighbour) weighs little in the medians.

const { execFileSync } = require('node:child_process');
const os = require('node:os');
const path = require('node:path');

const warmupRounds = 20;
const measuredRounds = 60;
const processesPerContender = 5;

// Times the passes of one process: `pass` handles `items` items and returns a count of the
// characters it made, which keeps every result in use. Gives the nanoseconds per item of each
// measured pass.
function timePasses(pass, items) {
  const perItem = [];
  let characters = 0;
  for (let round = 0; round < warmupRounds + measuredRounds; ++round) {
    const start = process.hrtime.bigint();
    characters += pass();
    const elapsed = Number(process.hrtime.bigint() - start);
    if (round >= warmupRounds) perItem.push(elapsed / items);
  }
  return { perItem, characters };
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// Runs `script` for every contender in `processes` fresh processes each, taken in turn, each of
// which prints the JSON of its measure function with the per-item times as `perItem`. Gives
// every contender's passes, the median of each of its processes, and the last process's output.
function measureInFreshProcesses(script, contenders, buildDir, processes = processesPerContender) {
  const passes = Object.fromEntries(contenders.map((contender) => [contender, []]));
  const processMedians = Object.fromEntries(contenders.map((contender) => [contender, []]));
  let last;
  for (let run = 0; run < processes; ++run) {
    for (const contender of contenders) {
      last = JSON.parse(
        execFileSync(process.execPath, [script, '--measure', contender, '--build-dir', buildDir], {
          encoding: 'utf8',
        }),
      );
      passes[contender].push(...last.perItem);
      processMedians[contender].push(median(last.perItem).toFixed(1));
    }
  }
  return { passes, processMedians, last };
}

function machine() {
  return `${os.cpus()[0].model}, ${os.availableParallelism()} cores, Node.js ${process.version}`;
}

function runs() {
  return (
    `per contender ${processesPerContender} fresh processes of ${measuredRounds} passes ` +
    `after ${warmupRounds} of warm-up`
  );
}

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at >= 0 && at + 1 < process.argv.length ? process.argv[at + 1] : fallback;
}

// The command line of a benchmark script: the build folder, and the contender when this process
// is one of the measured ones.
function commandLine() {
  return {
    buildDir: path.resolve(option('--build-dir', path.join(__dirname, '..', '..', 'build'))),
    contender: option('--measure', null),
  };
}

module.exports = { timePasses, median, measureInFreshProcesses, machine, runs, commandLine };
