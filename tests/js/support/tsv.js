'use strict';
// The data files of tests/data: tab-separated lines, # for comments, each line with its number.

const fs = require('node:fs');
const path = require('node:path');

function readTsv(name) {
  const file = path.join(__dirname, '..', '..', 'data', name);
  return fs
    .readFileSync(file, 'utf8')
    .split('\n')
    .map((text, index) => ({ cells: text.split('\t'), line: `${name}:${index + 1}` }))
    .filter(({ cells }) => cells[0] !== '' && !cells[0].startsWith('#'));
}

module.exports = { readTsv };
