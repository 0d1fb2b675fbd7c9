'use strict';
// flexPatronymic, the engine call under the people API's patronymics: the patronymics of
// tests/data/declensions.tsv in all five cases, and its arguments read and refused as flex's are.

const assert = require('node:assert/strict');
const { describe, test } = require('node:test');

const { flex } = require('../..');
const { selectBackend } = require('../../lib/engine/load.js');
const { languages } = require('../../lib/vocabulary.mjs');
const { cases, readDeclensions } = require('./support/declensions.js');
const { assertText } = require('./support/text.js');

const { flexPatronymic } = selectBackend().engine;
const rows = readDeclensions().filter(({ kind }) => kind === 'patronymics');

describe('patronymics from the data file', () => {
  test('every class of both languages is there', () => {
    assert.ok(rows.length >= 30, `${rows.length} rows`);
  });
  for (const { line, lang, sex, name, results } of rows) {
    test(`${line}: ${name}, ${languages[lang]}, sex ${sex}`, () => {
      cases.forEach((caseName, ca) => {
        if (results[ca] !== '.')
          assertText(flexPatronymic(name, sex, caseName, lang), results[ca], caseName);
      });
    });
  }
});

describe('flexPatronymic takes its arguments as flex does', () => {
  const rows = [
    [['Иванович', 0, 'Ins', 0], 'Ивановичем'],
    [['Ивановна', 1, 'Dat', 0], 'Ивановне'],
    [['Ивановна', '1', 'Dat', 0], 'Ивановне'],
    [['Ивановна', 1.9, 'Dat', '0'], 'Ивановне'],
    [['Ивановна', 2, 'Dat', 0], 'Ивановна'],
    [['Іванович', 0, 'Abl', 1], 'Івановичу'],
    [[{ toString: () => 'Ильич' }, 0, { toString: () => 'Ins' }, 0], 'Ильичом'],
    [['Иванович', 0, 'gen', 0], 'Иванович'],
    [['Иванович', 0, 'Gen', 2], 'Иванович'],
    [['Иванович', 0, 'Gen', -1], 'Иванович'],
    [['Иванович', 0, 'Gen'], 'Иванович'],
    [['', 0, 'Gen', 0], ''],
    [['Ивановичé', 0, 'Gen', 0], 'Ивановичé'],
    [[`${'x'.repeat(1022)}ич`, 0, 'Gen', 0], `${'x'.repeat(1022)}ича`],
    [[`${'x'.repeat(1023)}ич`, 0, 'Gen', 0], `${'x'.repeat(1023)}ич`],
  ];
  for (const [args, expected] of rows) {
    test(`flexPatronymic(${args.map((a) => String(a).slice(0, 12)).join(', ')}) gives ${expected.slice(0, 12)}`, () => {
      assertText(flexPatronymic(...args), expected);
    });
  }

  test('a conversion that throws ends the call with its exception', () => {
    assert.throws(() => flexPatronymic(Symbol('name'), 0, 'Gen', 0), TypeError);
    assert.throws(() => flexPatronymic('Иванович', 0, 'Gen', 1n), TypeError);
    assert.equal(flexPatronymic('Иванович', 0, 'Gen', 0), 'Ивановича');
  });

  test('flex does not take the patronymics as a kind', () => {
    assert.equal(flex('Иванович', 0, 'Gen', 'patronymics', 0), 'Иванович');
    assert.equal(flex('Абрамович', 0, 'Ins', 'names', 0), 'Абрамовичом');
  });
});
