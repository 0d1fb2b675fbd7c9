'use strict';
// On first names and surnames written as they should be, decline gives what flex gives over the
// rule data with its mends (the engine's flexMended), with the Latin i of the stored endings as
// the Cyrillic і and the reference &#39; as the apostrophe, and with raw: true what flex gives:
// over tests/data/declensions.tsv and over words made from every suffix of the rule listings and
// their mends. On patronymics it gives what the engine's flexPatronymic gives.

const fs = require('node:fs');
const path = require('node:path');
const { describe, test } = require('node:test');

const { decline } = require('../..');
const { assertText } = require('./support/text.js');
const { selectBackend } = require('../../lib/engine/load.js');
const { cases, readDeclensions, readFlexDeclensions } = require('./support/declensions.js');
const { languages } = require('../../lib/vocabulary.mjs');

const { flex, flexMended, flexPatronymic } = selectBackend().engine;

const fields = { names: 'firstName', surnames: 'lastName' };
const rulesDir = path.join(__dirname, '..', '..', 'rules');

function plainText(text) {
  return text.replaceAll('i', 'і').replaceAll('&#39;', '’');
}

// A name that the people API reads as flex does: nothing to trim, no part in capitals or in small
// letters only, no Latin i or reference of its own for the plain-text rule to leave alone.
function readAlike(name) {
  const parts = name.split('-').filter((part) => /\p{L}.*\p{L}/u.test(part));
  return (
    name === name.trim() &&
    !/[iI&’ʼ]/.test(name) &&
    parts.every((part) => part !== part.toUpperCase() && part !== part.toLowerCase())
  );
}

// Returns the count of answers in which the mends made a difference.
function expectAlike(name, kind, sex, lang) {
  const person = { [fields[kind]]: name, gender: sex === 1 ? 'female' : 'male' };
  const where = (caseName) => `${name}, ${kind}, sex ${sex}, ${languages[lang]}, ${caseName}`;
  let mended = 0;
  for (const caseName of cases) {
    const expected = plainText(flexMended(name, sex, caseName, kind, lang));
    const declined = decline(person, caseName, { lang: languages[lang] })[fields[kind]];
    assertText(declined, expected, where(caseName));
    const raw = flex(name, sex, caseName, kind, lang);
    assertText(decline(person, caseName, { lang: languages[lang], raw: true })[fields[kind]], raw);
    if (plainText(raw) !== expected) ++mended;
  }
  return mended;
}

describe('decline agrees with flex', () => {
  test('on every name of declensions.tsv that it reads alike', () => {
    for (const { lang, kind, sex, name } of readFlexDeclensions().filter((row) =>
      readAlike(row.name),
    )) {
      expectAlike(name, kind, sex === 1 ? 1 : 0, lang);
    }
  });

  test('on every patronymic of declensions.tsv', () => {
    const rows = readDeclensions().filter(({ kind }) => kind === 'patronymics');
    if (rows.length < 30) throw new Error(`only ${rows.length} patronymics`);
    for (const { lang, sex, name } of rows) {
      const person = { middleName: name, gender: sex === 1 ? 'female' : 'male' };
      for (const caseName of cases) {
        assertText(
          decline(person, caseName, { lang: languages[lang] }).middleName,
          flexPatronymic(name, sex, caseName, lang),
          `${name}, sex ${sex}, ${languages[lang]}, ${caseName}`,
        );
      }
    }
  });

  // Each suffix of a listing after a few stems; an anchored suffix alone, since it must be the
  // whole part. Every rule entry is reached at least once, in its language and kind.
  const stems = ['Бор', 'Ковал', 'Мил'];
  for (const [lang, language] of languages.entries()) {
    for (const kind of Object.keys(fields)) {
      for (const file of [`${language}_${kind}.txt`, `${language}_${kind}_mends.txt`]) {
        test(`on words made from the suffixes of ${file}, both sexes`, () => {
          const listing = fs.readFileSync(path.join(rulesDir, file), 'utf8');
          const suffixes = listing
            .split('\n')
            .filter((line) => line !== '' && !line.startsWith('#') && !line.startsWith('Strip '))
            .flatMap((line) => line.split(', '))
            .filter((suffix) => suffix !== '(root)')
            .map((suffix) => suffix.replace(/^\(like (.*)\)$/, '$1'));
          const words = suffixes.flatMap((suffix) =>
            suffix.startsWith('^')
              ? [suffix.slice(1), `${stems[0]}-${suffix.slice(1)}`]
              : stems.map((stem) => stem + suffix),
          );
          const alike = words.filter(readAlike);
          let mended = 0;
          for (const word of alike) {
            for (const sex of [0, 1]) mended += expectAlike(word, kind, sex, lang);
          }
          if (alike.length < suffixes.length) throw new Error(`only ${alike.length} words`);
          if (file.endsWith('_mends.txt') && mended === 0) throw new Error('no mend applied');
        });
      }
    }
  }
});
