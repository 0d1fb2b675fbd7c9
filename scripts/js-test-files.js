'use strict';
// The JavaScript test files, named one by one (from Node.js 21 on, `node --test` reads its
// arguments as glob patterns, so a folder finds nothing):
// - tests/js/*.test.js run under every runtime;
// - tests/js/node-only/*.test.js and the command line's tests/cli/*.test.js run under Node.js
//   alone (they use what Bun and Deno lack, or run a command as Node.js runs it).

const fs = require('node:fs');
const path = require('node:path');

const testsRoot = path.join(__dirname, '..', 'tests');

// The *.test.js files of a folder, in order. Their numbers set the order, so two files of one
// number are refused.
function testFilesIn(folder) {
  if (!fs.existsSync(folder)) return [];
  const files = fs
    .readdirSync(folder)
    .filter((file) => file.endsWith('.test.js'))
    .sort();
  const numbers = files.map((file) => /^\d+-/.exec(file)?.[0]).filter(Boolean);
  const twice = numbers.find((number, i) => numbers.indexOf(number) !== i);
  if (twice) throw new Error(`${folder}: two test files numbered ${twice.slice(0, -1)}`);
  return files.map((file) => path.join(folder, file));
}

// Every file for Node.js; only the files every runtime runs when `everyRuntime` is set.
function jsTestFiles({ everyRuntime = false } = {}) {
  const shared = testFilesIn(path.join(testsRoot, 'js'));
  if (everyRuntime) return shared;
  return shared.concat(
    testFilesIn(path.join(testsRoot, 'js', 'node-only')),
    testFilesIn(path.join(testsRoot, 'cli')),
  );
}

module.exports = { jsTestFiles, testFilesIn };
