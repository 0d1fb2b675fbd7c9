'use strict';
// Declension end to end, from JavaScript strings to JavaScript strings: both languages, both word
// kinds, both sexes and all five cases. Ukrainian endings carry the Latin i and the reference &#39;
// as the rule data stores them.

const assert = require('node:assert/strict');
const { describe, test } = require('node:test');

const { flex } = require('../..');
const { languages } = require('../../lib/vocabulary.mjs');
const { cases, readFlexDeclensions } = require('./support/declensions.js');
const { assertText } = require('./support/text.js');

const rows = readFlexDeclensions();

test('the data file holds the examples', () => {
  assert.ok(rows.length >= 90, `${rows.length} rows`);
});

describe('declensions from the data file', () => {
  for (const { line, lang, kind, sex, name, results } of rows) {
    test(`${line}: ${name}, ${languages[lang]} ${kind}, sex ${sex}`, () => {
      cases.forEach((caseName, ca) => {
        if (results[ca] === '.') return;
        assertText(flex(name, sex, caseName, kind, lang), results[ca], caseName);
      });
    });
  }
});
