'use strict';
// tests/data/declensions.tsv, which the C++ tests of the routine read too: language, kind, sex
// code, name, then the five cases, with . for a case not checked.

const assert = require('node:assert/strict');

const { languages } = require('../../../lib/vocabulary.mjs');
const { readTsv } = require('./tsv.js');

const cases = ['Gen', 'Dat', 'Acc', 'Ins', 'Abl'];

// The rows of the file, each with its place (declensions.tsv:N), in the order of flex's arguments.
function readDeclensions() {
  return readTsv('declensions.tsv').map(({ cells, line }) => {
    const [language, kind, sex, name, ...results] = cells;
    assert.equal(results.length, 5, line);
    return { line, lang: languages.indexOf(language), kind, sex: Number(sex), name, results };
  });
}

// The rows of flex's kinds, names and surnames; the patronymics have a call of their own.
function readFlexDeclensions() {
  return readDeclensions().filter(({ kind }) => kind !== 'patronymics');
}

module.exports = { cases, readDeclensions, readFlexDeclensions };
