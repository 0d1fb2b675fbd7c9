'use strict';
// The vocative: flexVocative, the engine call, over every class of tests/data/vocative.tsv and
// reading its arguments as flex does; and the case 'vocative' of the people API, whose plain
// text it gives, in decline, declineAll and declineFullName.

const assert = require('node:assert/strict');
const { describe, test } = require('node:test');

const { decline, declineAll, declineFullName } = require('../..');
const { selectBackend } = require('../../lib/engine/load.js');
const { assertText } = require('./support/text.js');
const { readTsv } = require('./support/tsv.js');

const { flexVocative } = selectBackend().engine;
const fields = { names: 'firstName', surnames: 'lastName', patronymics: 'middleName' };
const rows = readTsv('vocative.tsv').map(({ cells: [kind, sex, name, vocative], line }) => ({
  line,
  kind,
  sex: Number(sex),
  name,
  vocative,
}));

describe('the vocative of every class of the listings', () => {
  test('every kind and both sexes are there', () => {
    assert.ok(rows.length >= 100, `${rows.length} rows`);
    for (const kind of Object.keys(fields)) {
      for (const sex of [0, 1]) {
        assert.ok(
          rows.some((row) => row.kind === kind && row.sex === sex),
          `${kind} ${sex}`,
        );
      }
    }
  });
  for (const { line, kind, sex, name, vocative } of rows) {
    test(`${line}: ${name} → ${vocative}`, () => {
      assertText(flexVocative(name, sex, kind, 1), vocative, 'flexVocative');
      const person = { [fields[kind]]: name, gender: sex === 1 ? 'female' : 'male' };
      assertText(
        decline(person, 'vocative', { lang: 'uk' })[fields[kind]],
        vocative.replaceAll('&#39;', '’'),
        'decline',
      );
    });
  }
});

describe('flexVocative takes its arguments as flex does', () => {
  const cases = [
    [['Олена', 1, 'names', 1], 'Олено'],
    [['Олена', '1', 'names', '1'], 'Олено'],
    [['Олена', 1.9, 'names', 1.2], 'Олено'],
    [['Петрівна', 2, 'patronymics', 1], 'Петрівна'], // the male rules, which have no -івна
    [[{ toString: () => 'Тарас' }, 0, { toString: () => 'names' }, 1], 'Тарасе'],
    [['Петрівна', 1, 'patronymics', 1], 'Петрівно'],
    [['Тарас', 0, 'names', 0], 'Тарас'], // Russian has no vocative tables
    [['Тарас', 0, 'names', 2], 'Тарас'],
    [['Тарас', 0, 'Names', 1], 'Тарас'],
    [['Тарас', 0, 'patronymic', 1], 'Тарас'],
    [['Тарас', 0, 'names'], 'Тарас'],
    [['', 0, 'names', 1], ''],
    [['Тарас\u0000е', 0, 'names', 1], 'Тарасе'], // read up to the U+0000
    [['Тарасé', 0, 'names', 1], 'Тарасé'],
    [[`${'б'.repeat(1023)}с`, 0, 'names', 1], `${'б'.repeat(1023)}се`],
    [[`${'б'.repeat(1024)}с`, 0, 'names', 1], `${'б'.repeat(1024)}с`],
  ];
  for (const [args, expected] of cases) {
    test(`flexVocative(${args.map((a) => String(a).slice(0, 12)).join(', ')})`, () => {
      assertText(flexVocative(...args), expected);
    });
  }

  test('a conversion that throws ends the call with its exception', () => {
    assert.throws(() => flexVocative(Symbol('name'), 0, 'names', 1), TypeError);
    assert.throws(() => flexVocative('Тарас', 0, 'names', 1n), TypeError);
    assert.equal(flexVocative('Тарас', 0, 'names', 1), 'Тарасе');
  });
});

describe("the people API's vocative", () => {
  test('a Ukrainian salutation, with or without the gender', () => {
    assert.deepEqual(
      decline({ firstName: 'Олена', middleName: 'Петрівна' }, 'vocative', { lang: 'uk' }),
      { firstName: 'Олено', middleName: 'Петрівно' },
    );
    assert.equal(
      declineFullName('Шевченко Тарас Григорович', 'vocative', { lang: 'uk' }),
      'Шевченку Тарасе Григоровичу',
    );
    assert.equal(
      declineFullName('  Бандера Ольга  Іванівна', 'vocative', { lang: 'uk' }),
      '  Бандеро Ольго  Іванівно',
    );
  });

  test('declineAll gives it seventh, after the five cases', () => {
    const all = declineAll({ lastName: 'Мельник', firstName: 'Андрій' }, { lang: 'uk' });
    assert.deepEqual(Object.keys(all), [
      'nominative',
      'genitive',
      'dative',
      'accusative',
      'instrumental',
      'prepositional',
      'vocative',
    ]);
    assert.deepEqual(all.vocative, { lastName: 'Мельнику', firstName: 'Андрію' });
  });

  test('a Russian vocative is the nominative, as a Russian letter addresses people', () => {
    assert.equal(declineFullName('Иванов Иван Иванович', 'vocative'), 'Иванов Иван Иванович');
    assert.deepEqual(decline({ firstName: ' Анна ', gender: 'female' }, 'vocative'), {
      firstName: 'Анна',
      gender: 'female',
    });
  });

  test('keeps the letter case, joiners and apostrophes as typed', () => {
    const vocativeOf = (firstName, gender) =>
      decline({ firstName, gender }, 'vocative', { lang: 'uk' }).firstName;
    assert.equal(vocativeOf('ОЛЕНА', 'female'), 'ОЛЕНО');
    assert.equal(vocativeOf('тарас', 'male'), 'тарасе');
    assert.equal(vocativeOf('Олена\u2010Марія', 'female'), 'Олено\u2010Маріє');
    assert.equal(vocativeOf('Мар’яна', 'female'), 'Мар’яно');
    assert.equal(vocativeOf('Дар’я', 'female'), 'Дар’є');
    assert.equal(vocativeOf('Дарʼя', 'female'), 'Дарʼє');
    assert.equal(
      decline({ lastName: 'Соловей', gender: 'male' }, 'vocative', { lang: 'uk', raw: true })
        .lastName,
      'Солов&#39;ю',
    );
  });

  test('still needs a gender that the names tell or the caller gives', () => {
    assert.throws(
      () => decline({ firstName: 'Саша', lastName: 'Шевченко' }, 'vocative', { lang: 'uk' }),
      { name: 'GenderUnknownError' },
    );
  });
});
