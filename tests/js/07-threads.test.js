'use strict';
// One module file in many places at once: the main thread and worker threads calling flex
// concurrently, a worker started after others have ended, a new vm context, and a second load
// of the file after require.cache forgets it.

const assert = require('node:assert/strict');
const path = require('node:path');
const vm = require('node:vm');
const { describe, test } = require('node:test');
const { Worker } = require('node:worker_threads');

const { flex } = require('../..');
const { assertText } = require('./support/text.js');

const packageRoot = path.join(__dirname, '..', '..');

// Calls whose answers each thread checks: both languages and kinds, a long answer of many parts
// (built off the stack), a refused and an as-passed name with a lone surrogate.
const calls = [
  [['Иван', 0, 'Gen', 'names', 0], 'Ивана'],
  [['Анна-Мария', 1, 'Ins', 'names', 0], 'Анной-Марией'],
  [['Салтыков-Щедрин', 0, 'Dat', 'surnames', 0], 'Салтыкову-Щедрину'],
  [['Шевченко', 0, 'Dat', 'surnames', 1], 'Шевченковi'],
  [['Любовь', 1, 'Ins', 'names', 1], 'Любов&#39;ю'],
  [[Array(512).fill('н').join('-'), 0, 'Abl', 'names', 1], Array(512).fill('новi').join('-')],
  [['Иван', 0, 'gen', 'names', 0], 'Иван'],
  [['Иван\uD800', 0, 'Gen', 'names', 0], 'Иван\uFFFD'],
];

// Runs every call `rounds` times in turn; returns the first wrong answer, or null.
function firstWrongAnswer(decline, rounds) {
  for (let round = 0; round < rounds; ++round) {
    for (const [args, expected] of calls) {
      const answer = decline(...args);
      if (answer !== expected) return { args, answer, expected };
    }
  }
  return null;
}

// A worker that loads the package itself, waits for the go signal in `start` (so that all
// workers call at once), runs the calls and posts the first wrong answer, or null.
const workerSource = `
  const { parentPort, workerData } = require('node:worker_threads');
  const { flex } = require(workerData.packageRoot);
  const firstWrongAnswer = ${firstWrongAnswer.toString()};
  const calls = workerData.calls;
  Atomics.wait(workerData.start, 0, 0);
  parentPort.postMessage(firstWrongAnswer(flex, workerData.rounds));
`;

function startWorker(start, rounds) {
  const worker = new Worker(workerSource, {
    eval: true,
    workerData: { packageRoot, calls, start, rounds },
  });
  const answered = new Promise((resolve, reject) => {
    worker.once('message', resolve);
    worker.once('error', reject);
    worker.once('exit', (code) =>
      reject(new Error(`worker exited with code ${code} before answering`)),
    );
  });
  return { worker, answered };
}

function goSignal() {
  return new Int32Array(new SharedArrayBuffer(4));
}

function go(start) {
  Atomics.store(start, 0, 1);
  Atomics.notify(start, 0);
}

describe('worker threads', () => {
  test('the main thread and four workers call flex at once, every answer right', async () => {
    const start = goSignal();
    const workers = Array.from({ length: 4 }, () => startWorker(start, 2000));
    // Give the workers time to load the module and wait; then all start together.
    await new Promise((resolve) => setTimeout(resolve, 200));
    go(start);
    const mainThreadWrong = firstWrongAnswer(flex, 2000);
    const workersWrong = await Promise.all(workers.map(({ answered }) => answered));
    assert.deepEqual(
      { mainThreadWrong, workersWrong },
      { mainThreadWrong: null, workersWrong: [null, null, null, null] },
    );
    await Promise.all(workers.map(({ worker }) => worker.terminate()));
  });

  test('a worker started after others have ended loads the module again', async () => {
    for (let i = 0; i < 2; ++i) {
      const start = goSignal();
      go(start);
      const { worker, answered } = startWorker(start, 10);
      assert.equal(await answered, null);
      await worker.terminate();
    }
  });
});

describe('contexts and loads', () => {
  test("flex called from a new vm context with that context's values", () => {
    const context = vm.createContext({ flex });
    const answers = vm.runInNewContext(
      `[
      flex('Иванов', 0, 'Ins', 'surnames', 0),
      flex({ toString: () => 'Анна' }, 1, ['Dat'], 'names', 0),
      flex(new String('Олена'), new Number(1), 'Gen', 'names', 1),
    ]`,
      context,
    );
    assert.deepEqual([...answers], ['Ивановым', 'Анне', 'Олени']);
    const thrown = vm.runInNewContext(
      `
      try { flex({ toString() { throw new RangeError('from the context'); } }); } catch (error) { error }
    `,
      context,
    );
    assert.equal(thrown.name, 'RangeError');
    assert.equal(thrown.message, 'from the context');
  });

  test('the module file loaded again after require.cache forgets it', () => {
    const file = require.resolve(
      process.env.NOLVA_FLEX_BINDING || path.join(packageRoot, 'build', 'nolva_flex.node'),
    );
    const first = require(file);
    delete require.cache[file];
    const second = require(file);
    assertText(second.flex('Лев', 0, 'Gen', 'names', 0), 'Льва');
    assertText(first.flex('Лев', 0, 'Ins', 'names', 0), 'Львом');
  });
});
