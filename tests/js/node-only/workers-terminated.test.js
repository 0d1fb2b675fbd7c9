'use strict';
// require('nolva_flex') in workers that are terminated while they load it: Node.js 20 aborts the
// whole process when a worker ends in the middle of a require() of an ES module, so the package's
// CommonJS entry loads no ES module, and the process lives on.

const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const path = require('node:path');
const { test } = require('node:test');

const root = path.join(__dirname, '..', '..', '..');

test('the CommonJS entry loads with require() of ES modules turned off', () => {
  const script = `const n = require(${JSON.stringify(root)}); console.log(n.flex('Лев', 0, 'Ins', 'names', 0))`;
  const result = spawnSync(process.execPath, ['--no-experimental-require-module', '-e', script], {
    encoding: 'utf8',
  });
  assert.equal(result.stderr, '');
  assert.equal(result.stdout, 'Львом\n');
});

test('8 workers terminated at odd moments of the load, 200 times over, and the process lives', () => {
  // Each round starts eight workers that require the package and terminates them after 0 to 40
  // milliseconds, the span in which they load it.
  const script = `
    const { Worker } = require('node:worker_threads');
    const { randomSource } = require(${JSON.stringify(path.join(__dirname, '..', 'support', 'names.js'))});
    const { next } = randomSource(10);
    const load = 'require(' + ${JSON.stringify(JSON.stringify(root))} + ')';
    (async () => {
      for (let round = 0; round < 200; ++round) {
        const workers = Array.from({ length: 8 }, () => new Worker(load, { eval: true }));
        workers.forEach((worker) => worker.on('error', () => {}));
        await new Promise((resolve) => setTimeout(resolve, next() * 40));
        await Promise.all(workers.map((worker) => worker.terminate()));
      }
      console.log('200 rounds');
    })();`;
  const result = spawnSync(process.execPath, ['-e', script], { encoding: 'utf8' });
  assert.equal(result.signal, null, result.stderr);
  assert.equal(result.status, 0, result.stderr);
  assert.equal(result.stdout, '200 rounds\n');
});
