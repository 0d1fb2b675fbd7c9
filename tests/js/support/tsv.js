'use strict';
// The tab-separated data files of the tests (tests/data) and the benchmarks: # for comments,
// empty lines skipped, each line with its cells and its place (file:line).

const fs = require('node:fs');
const path = require('node:path');

const dataFolder = path.join(__dirname, '..', '..', 'data');

// The lines of `name` in `folder` (tests/data by default).
function readTsv(name, folder = dataFolder) {
  return fs
    .readFileSync(path.join(folder, name), 'utf8')
    .split('\n')
    .map((text, index) => ({ cells: text.split('\t'), line: `${name}:${index + 1}` }))
    .filter(({ cells }) => cells[0] !== '' && !cells[0].startsWith('#'));
}

module.exports = { readTsv };
