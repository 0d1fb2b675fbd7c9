'use strict';
// Progress on standard error: a bar on a terminal, nothing but the messages elsewhere.

const assert = require('node:assert/strict');
const { Writable } = require('node:stream');
const { test } = require('node:test');

const { progressOn } = require('../../lib/cli/progress.js');

function stderrLike(isTTY) {
  const chunks = [];
  const stream = new Writable({
    write(chunk, _encoding, callback) {
      chunks.push(chunk.toString());
      callback();
    },
  });
  Object.assign(stream, { isTTY, columns: 100 });
  return { stream, text: () => chunks.join('') };
}

test('on a terminal: a bar with the share of the file, the rows and the rate, the messages above it', () => {
  const stderr = stderrLike(true);
  const progress = progressOn(stderr.stream, 2000);
  progress.update(500, 1000);
  progress.message('nolva-flex: line 7: cannot tell');
  progress.stop();
  const text = stderr.text();
  assert.match(text, /50% \| 500 rows \| \d+ rows\/s/);
  const message = text.indexOf('nolva-flex: line 7: cannot tell\n');
  assert.ok(message !== -1 && message < text.lastIndexOf('500 rows'));
});

test('on a terminal, reading standard input: the rows and the rate, without a share', () => {
  const stderr = stderrLike(true);
  const progress = progressOn(stderr.stream, 0);
  progress.update(3000, 12345);
  progress.stop();
  assert.match(stderr.text(), /3000 rows \| \d+ rows\/s/);
  assert.doesNotMatch(stderr.text(), /%/);
});

test('elsewhere: the messages alone, each on a line', () => {
  const stderr = stderrLike(false);
  const progress = progressOn(stderr.stream, 2000);
  progress.update(500, 1000);
  progress.message('nolva-flex: line 7: cannot tell');
  progress.stop();
  assert.equal(stderr.text(), 'nolva-flex: line 7: cannot tell\n');
});
