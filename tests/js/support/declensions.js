'use strict';
// tests/data/declensions.tsv, which the C++ tests of the routine read too: language, kind, sex
// code, name, then the five cases, with . for a case not checked.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');

const cases = ['Gen', 'Dat', 'Acc', 'Ins', 'Abl'];

// The rows of the file, each with its line number, in the order of flex's arguments.
function readDeclensions() {
  const file = path.join(__dirname, '..', '..', 'data', 'declensions.tsv');
  return fs
    .readFileSync(file, 'utf8')
    .split('\n')
    .map((text, index) => ({ text, line: index + 1 }))
    .filter(({ text }) => text !== '' && !text.startsWith('#'))
    .map(({ text, line }) => {
      const [language, kind, sex, name, ...results] = text.split('\t');
      assert.equal(results.length, 5, `declensions.tsv:${line}`);
      return { line, lang: language === 'uk' ? 1 : 0, kind, sex: Number(sex), name, results };
    });
}

// The rows of flex's kinds, names and surnames; the patronymics have a call of their own.
function readFlexDeclensions() {
  return readDeclensions().filter(({ kind }) => kind !== 'patronymics');
}

module.exports = { cases, readDeclensions, readFlexDeclensions };
