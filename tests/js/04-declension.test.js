'use strict';
// Declension end to end, from JavaScript strings to JavaScript strings: both languages, both word
// kinds, both sexes and all five cases. Ukrainian endings carry the Latin i and the reference &#39;
// as the rule data stores them.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { describe, test } = require('node:test');

const { flex } = require('../..');
const { assertText } = require('./support/text.js');

const cases = ['Gen', 'Dat', 'Acc', 'Ins', 'Abl'];

// tests/data/declensions.tsv, which the C++ tests of the routine read too: language, kind, sex
// code, name, then the five cases, with . for a case not checked.
function readDeclensions() {
  const file = path.join(__dirname, '..', 'data', 'declensions.tsv');
  return fs.readFileSync(file, 'utf8').split('\n')
    .map((text, index) => ({ text, line: index + 1 }))
    .filter(({ text }) => text !== '' && !text.startsWith('#'))
    .map(({ text, line }) => {
      const [language, kind, sex, name, ...results] = text.split('\t');
      assert.equal(results.length, 5, `declensions.tsv:${line}`);
      return { line, lang: language === 'uk' ? 1 : 0, kind, sex: Number(sex), name, results };
    });
}

// flex's kinds; the patronymics have their own call (06-people-flex.test.js).
const rows = readDeclensions().filter(({ kind }) => kind !== 'patronymics');

test('the data file holds the examples', () => {
  assert.ok(rows.length >= 90, `${rows.length} rows`);
});

describe('declensions from the data file', () => {
  for (const { line, lang, kind, sex, name, results } of rows) {
    test(`declensions.tsv:${line}: ${name}, ${['ru', 'uk'][lang]} ${kind}, sex ${sex}`, () => {
      cases.forEach((caseName, ca) => {
        if (results[ca] === '.') return;
        assertText(flex(name, sex, caseName, kind, lang), results[ca], caseName);
      });
    });
  }
});
