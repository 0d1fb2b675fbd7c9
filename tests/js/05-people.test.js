'use strict';
// The people API over the native module: persons and full names from tests/data/people.tsv and
// the forms that the mends of the rule data put right, from tests/data/people-mends.tsv; the
// options, the errors and gender detection.

const assert = require('node:assert/strict');
const { describe, test } = require('node:test');

const { decline, declineAll, declineFullName, detectGender, GenderUnknownError } = require('../..');
const { assertText } = require('./support/text.js');
const { firstNameLists, listOf, namesOf } = require('../../lib/people/first-name-lists.mjs');
const { nameKey } = require('../../lib/people/first-names.mjs');
const { heldOutFirstNames, heldOutSurnames } = require('../../bench/node/held-out.js');
const { readTsv } = require('./support/tsv.js');

const cases = ['genitive', 'dative', 'accusative', 'instrumental', 'prepositional'];

function declineRow({ lang, field, gender, name }, caseName) {
  const options = { lang };
  if (field === 'full') {
    return declineFullName(name, caseName, gender === '.' ? options : { ...options, gender });
  }
  const person = gender === '.' ? { [field]: name } : { [field]: name, gender };
  return decline(person, caseName, options)[field];
}

for (const file of ['people.tsv', 'people-mends.tsv']) {
  describe(`persons from ${file}`, () => {
    for (const { cells, line } of readTsv(file)) {
      const [lang, field, gender, name, ...expected] = cells;
      test(`${line}: ${name}, ${lang} ${field}, ${gender}`, () => {
        assert.equal(expected.length, 5, 'five cases');
        cases.forEach((caseName, i) => {
          if (expected[i] === '.') return;
          assertText(declineRow({ lang, field, gender, name }, caseName), expected[i], caseName);
        });
      });
    }
  });
}

describe('cases by every name', () => {
  const rows = [
    ['genitive', 'Gen'],
    ['dative', 'Dat'],
    ['accusative', 'Acc'],
    ['instrumental', 'Ins'],
    ['prepositional', 'Abl'],
    ['locative', 'Abl'],
  ];
  for (const [full, engine] of rows) {
    test(`${full} is ${engine}`, () => {
      const person = { lastName: 'Ковальова', firstName: 'Олена', gender: 'female' };
      assert.deepEqual(
        decline(person, full, { lang: 'uk' }),
        decline(person, engine, { lang: 'uk' }),
      );
    });
  }
});

describe('the result', () => {
  test('has the fields given and the gender given', () => {
    assert.deepEqual(decline({ lastName: 'Иванов', firstName: 'Иван', gender: 'male' }, 'dative'), {
      lastName: 'Иванову',
      firstName: 'Ивану',
      gender: 'male',
    });
    assert.deepEqual(decline({ firstName: 'Анна' }, 'dative'), { firstName: 'Анне' });
  });

  test('declineAll has the nominative as normalised, the five cases and the vocative', () => {
    const all = declineAll({ firstName: ' Анна\n', lastName: 'ИВАНОВА' });
    assert.deepEqual(all, {
      nominative: { lastName: 'ИВАНОВА', firstName: 'Анна' },
      genitive: { lastName: 'ИВАНОВОЙ', firstName: 'Анны' },
      dative: { lastName: 'ИВАНОВОЙ', firstName: 'Анне' },
      accusative: { lastName: 'ИВАНОВУ', firstName: 'Анну' },
      instrumental: { lastName: 'ИВАНОВОЙ', firstName: 'Анной' },
      prepositional: { lastName: 'ИВАНОВОЙ', firstName: 'Анне' },
      vocative: { lastName: 'ИВАНОВА', firstName: 'Анна' },
    });
    assert.deepEqual(Object.keys(all).at(-1), 'vocative');
  });

  test('a name the engine would cut or change comes back as given', () => {
    // The engine reads up to a U+0000 and puts U+FFFD for a lone surrogate.
    for (const name of ['Иванов\0Петров', '\0Иванов', 'Иванов\0', 'Иванов\uD800', '\uDC00Иванов']) {
      assert.equal(decline({ lastName: name, gender: 'male' }, 'genitive').lastName, name);
      assert.equal(
        declineFullName(`${name} Иван`, 'genitive', { gender: 'male' }),
        `${name} Ивана`,
      );
    }
  });

  test('a name of the longest length the engine declines is declined', () => {
    const name = `${'Иванов-'.repeat(146)}Иванов`;
    assert.equal(name.length, 1028);
    const longest = name.slice(4);
    assert.equal(longest.length, 1024);
    assert.match(decline({ lastName: longest, gender: 'male' }, 'genitive').lastName, /-Иванова$/);
  });

  test('an empty field stays empty', () => {
    assert.deepEqual(decline({ lastName: '', firstName: 'Иван' }, 'Gen'), {
      lastName: '',
      firstName: 'Ивана',
    });
  });
});

describe('options', () => {
  const vorobei = { lastName: 'Воробей', gender: 'male' };
  test('apostrophe: the one an ending puts in when the name has none', () => {
    assert.equal(decline(vorobei, 'Gen', { lang: 'uk', apostrophe: "'" }).lastName, "Вороб'я");
    assert.equal(decline(vorobei, 'Gen', { lang: 'uk', apostrophe: '\u02BC' }).lastName, 'Воробʼя');
  });
  test('raw: the endings as flex gives them, the input still normalised', () => {
    assert.equal(decline(vorobei, 'Ins', { lang: 'uk', raw: true }).lastName, 'Вороб&#39;єм');
    assert.equal(
      decline({ firstName: ' Олена ', gender: 'female' }, 'Dat', { lang: 'uk', raw: true })
        .firstName,
      'Оленi',
    );
    assert.equal(
      decline({ firstName: 'Мар’яна', gender: 'female' }, 'Dat', { lang: 'uk', raw: true })
        .firstName,
      'Мар’янi',
    );
  });
  test('lang: Russian by default', () => {
    assert.equal(decline({ lastName: 'Шевченко', gender: 'male' }, 'Gen').lastName, 'Шевченко');
    assert.equal(
      decline({ lastName: 'Шевченко', gender: 'male' }, 'Gen', { lang: 'ru' }).lastName,
      'Шевченко',
    );
  });
});

describe('errors', () => {
  const anna = { firstName: 'Анна', gender: 'female' };
  const rows = [
    [
      'a name that is not a string',
      () => decline({ firstName: 42, gender: 'male' }, 'Gen'),
      TypeError,
      /firstName/,
    ],
    [
      'a patronymic that is not a string',
      () => declineAll({ middleName: ['Ильич'] }),
      TypeError,
      /middleName/,
    ],
    ['no person', () => decline(undefined, 'Gen'), TypeError, /person/],
    ['a full name that is not a string', () => declineFullName(7, 'Gen'), TypeError, /fullName/],
    [
      'an engine case name in other letters',
      () => decline(anna, 'gen'),
      RangeError,
      /'genitive'.*'locative'.*'Gen'.*'Abl'/,
    ],
    ['Prep', () => decline(anna, 'Prep'), RangeError, /unknown case "Prep"/],
    [
      'a case as an object that reads as a case name',
      () => decline(anna, { toString: () => 'genitive' }),
      RangeError,
      /unknown case \(an object, not a string\): use one of 'nominative', 'genitive'/,
    ],
    [
      'a case as an object whose toString throws',
      () =>
        decline(anna, {
          toString: () => {
            throw new Error('read');
          },
        }),
      RangeError,
      /an object, not a string/,
    ],
    ['a case as a number', () => decline(anna, 2), RangeError, /unknown case 2 \(a number/],
    ['no case', () => decline(anna), RangeError, /^no case given: use one of 'nominative'/],
    [
      'a field longer than the engine declines',
      () => decline({ lastName: 'И–'.repeat(513), gender: 'male' }, 'Gen'),
      RangeError,
      /lastName is 1026 characters long: a name has at most 1024/,
    ],
    [
      'a name of 100 million characters, refused before any work that grows with it',
      () => detectGender({ firstName: 'И–'.repeat(5e7) }),
      RangeError,
      /firstName is 100000000 characters long/,
    ],
    [
      'a word of a full name longer than the engine declines',
      () => declineFullName(`Иван ${'Петров'.repeat(200)}`, 'Gen', { gender: 'male' }),
      RangeError,
      /^a word of the full name is 1200 characters long: a name has at most 1024$/,
    ],
    [
      'a full name of 100 million characters in one word, refused before its order is told',
      () => declineFullName(`Иван ${'И–'.repeat(5e7)}`, 'Gen'),
      RangeError,
      /^a word of the full name is 100000000 characters long/,
    ],
    ['a language index', () => decline(anna, 'Gen', { lang: 1 }), RangeError, /'ru', 'uk'/],
    [
      'a gender as a sex code',
      () => decline({ firstName: 'Анна', gender: 1 }, 'Gen'),
      RangeError,
      /'male', 'female'/,
    ],
    [
      'an unknown gender in detectGender',
      () => detectGender({ gender: 'fem' }),
      RangeError,
      /'male', 'female'/,
    ],
    [
      'an apostrophe that is not a string',
      () => decline(anna, 'Gen', { apostrophe: 39 }),
      TypeError,
      /apostrophe/,
    ],
    [
      'an apostrophe of more than one character',
      () => decline(anna, 'Gen', { lang: 'uk', apostrophe: '&#39;' }),
      RangeError,
      /^options\.apostrophe is "&#39;": it takes one character, such as ''', '’', 'ʼ'$/,
    ],
    ['an empty apostrophe', () => decline(anna, 'Gen', { apostrophe: '' }), RangeError, /one/],
    [
      'a gender nothing tells',
      () => decline({ firstName: 'Саша', lastName: 'Шевченко' }, 'Gen'),
      GenderUnknownError,
      /lastName, firstName.*gender/,
    ],
    [
      'a full name whose gender nothing tells',
      () => declineFullName('Саша Ким', 'Gen'),
      GenderUnknownError,
      /firstName, lastName.*gender/,
    ],
    [
      'one word for a full name',
      () => declineFullName('Иванов', 'Gen'),
      RangeError,
      /two or three words, not 1/,
    ],
    [
      'four words for a full name',
      () => declineFullName('Иванов Иван Иванович Ещё', 'Gen'),
      RangeError,
      /not 4/,
    ],
    ['an empty full name', () => declineFullName('  ', 'Gen'), RangeError, /not 0/],
  ];
  for (const [what, call, type, message] of rows) {
    test(what, () => {
      assert.throws(call, (error) => {
        assert.equal(error.constructor, type);
        assert.match(error.message, message);
        return true;
      });
    });
  }
});

describe('gender detection', () => {
  test('its first-name lists hold each name once, in one list only', () => {
    for (const [lang, lists] of Object.entries(firstNameLists)) {
      const seen = new Map();
      for (const [list, names] of Object.entries(lists)) {
        for (const name of namesOf(names)) {
          const where = seen.get(nameKey(name));
          assert.equal(where, undefined, `${lang} ${name} of ${list} is in ${where} too`);
          seen.set(nameKey(name), `${list} as ${name}`);
        }
      }
      assert.deepEqual(Object.keys(lists), ['male', 'female', 'either']);
      assert.ok(seen.size > 900, `${lang}: ${seen.size} names`);
    }
  });

  test('its lists are written one Latin character a letter, a digit taking that many letters of the name before', () => {
    const rows = [
      ['абдулазиз абдулкадыр абрам борис', 'abdulaziz5kadYr2ram boris'],
      ["дамʼян мар'ян мар'яна хож-ахмед", 'dam"An mar\'An6a hoj-ahmed'],
      ['ґава єва ёж йоганнес щукарь ъ эрик юлия', 'Gava Eva Oj yogannes Wukarq Q xrik UliA'],
      ['іван іванко івасик їжак', 'Ivan4ko3sik Jjak'],
      // At most nine letters are taken: the tenth is written again.
      ['абвгдежзийа абвгдежзийк', 'abvgdejziya9yk'],
    ];
    for (const [names, list] of rows) {
      assert.equal(listOf(names.split(' ')), list);
      assert.deepEqual(namesOf(list), names.split(' '));
    }
    assert.deepEqual(namesOf(''), []);
  });

  test('its lists take every letter of both languages, and no other character', () => {
    const letters = "абвгґдеєёжзиіїйклмнопрстуфхцчшщъыьэюяʼ'-";
    const names = [...letters].map((letter) => `а${letter}`).sort();
    assert.deepEqual(namesOf(listOf(names)), names);
    assert.equal(new Set(listOf(names)).size, letters.length + 1);
    for (const name of ['ива н', 'иван2', 'ivan', 'Иван', 'мар’ян']) {
      assert.throws(() => listOf([name]), /no Latin character/, name);
    }
    // The reader holds a name of 64 letters at most.
    assert.deepEqual(namesOf('a'.repeat(64)), ['а'.repeat(64)]);
    assert.throws(() => listOf(['а'.repeat(65)]), /longer than 64/);
    assert.throws(() => namesOf('a'.repeat(65)), /too long/);
  });

  test('its lists hold none of the held-out first names that the benchmarks measure on', () => {
    // heldOutFirstNames and heldOutSurnames throw for a listed first name or a name in both sets:
    // a name added to the lists from those files, or the untuned set sharing names with the one
    // the endings were tuned on, would make the figures of bench/node/gender.js and order.js a
    // measure of nothing.
    for (const set of ['first', 'untuned']) {
      assert.ok(heldOutFirstNames(set).length > 200, set);
      assert.ok(heldOutSurnames(set).length > 300, set);
    }
  });

  const rows = [
    [{ middleName: 'Ивановна', firstName: 'Саша' }, 'ru', 'female'],
    [{ middleName: 'Иванович', firstName: 'Анна' }, 'ru', 'male'],
    [{ middleName: 'Гейдар оглы' }, 'ru', 'male'],
    [{ middleName: 'Мамед кызы', firstName: 'Ильхам' }, 'ru', 'female'],
    [{ middleName: 'Петрівна' }, 'uk', 'female'],
    [{ middleName: 'Сидор', firstName: 'Анна' }, 'ru', 'female'],
    [{ firstName: 'Анна' }, 'ru', 'female'],
    [{ firstName: ' АННА ' }, 'ru', 'female'],
    [{ firstName: 'Иван' }, 'ru', 'male'],
    [{ firstName: 'Игорь' }, 'ru', 'male'],
    [{ firstName: 'Никита' }, 'ru', 'male'],
    [{ firstName: 'илья' }, 'ru', 'male'],
    [{ firstName: 'Любовь' }, 'ru', 'female'],
    [{ firstName: 'Кармен' }, 'ru', 'female'],
    [{ firstName: 'Анна-Мария' }, 'ru', 'female'],
    [{ firstName: 'Петро' }, 'uk', 'male'],
    [{ firstName: 'Микола' }, 'uk', 'male'],
    [{ firstName: 'Мар’яна' }, 'uk', 'female'],
    [{ firstName: 'Саша' }, 'ru', undefined],
    [{ firstName: 'Саша', lastName: 'Петрова' }, 'ru', 'female'],
    [{ firstName: 'Женя', lastName: 'Грушевський' }, 'uk', 'male'],
    [{ lastName: 'Толстая' }, 'ru', 'female'],
    [{ lastName: 'Достоевский' }, 'ru', 'male'],
    [{ lastName: 'Шевченко' }, 'uk', undefined],
    [{ lastName: 'Ковальчук' }, 'uk', undefined],
    [{ firstName: 'John' }, 'ru', undefined],
    [{}, 'ru', undefined],
    [{ firstName: 'Иван', gender: 'female' }, 'ru', 'female'],
    // Men's names in а and я, which the rules decline as women's: the lists tell.
    ...['Зосима', 'Фома', 'Кузьма', 'Илья', 'Никита', 'Лука', 'Савва', 'Славута'].map((name) => [
      { firstName: name },
      'ru',
      'male',
    ]),
    ...['Хома', 'Ілля', 'Микита', 'Сава'].map((name) => [{ firstName: name }, 'uk', 'male']),
    [{ firstName: 'Зосима', lastName: 'Щукина' }, 'ru', 'male'],
    // A surname of a certain sex outweighs a first name's guess, not a listed first name.
    [{ lastName: 'Ширяев', firstName: 'Зосима' }, 'ru', 'male'],
    [{ lastName: 'Щукина', firstName: 'Диарон' }, 'ru', 'female'],
    [{ lastName: 'Щукин', firstName: 'Диарона' }, 'ru', 'male'],
    [{ lastName: 'Толстая', firstName: 'Диарон' }, 'ru', 'male'],
    [{ lastName: 'Щукина', firstName: 'Диарон', gender: 'male' }, 'ru', 'male'],
    [{ lastName: 'Коваленко', firstName: 'Женя' }, 'uk', undefined],
    // A diminutive of a listed name is of its sex; of a man's and a woman's alike, of neither,
    // unless its suffix makes men's names.
    [{ firstName: 'Егорка' }, 'ru', 'male'],
    [{ firstName: 'Юрочка' }, 'ru', 'male'],
    [{ firstName: 'Светик' }, 'ru', 'female'],
    [{ firstName: 'Яночка' }, 'ru', undefined],
    [{ firstName: 'Яночка', lastName: 'Петрова' }, 'ru', 'female'],
    [{ firstName: 'Богданко' }, 'uk', 'male'],
    // An unlisted woman's name in -ь that the rule data leaves as it is for both sexes and the
    // mends decline for a woman alone.
    [{ firstName: 'Динагуль' }, 'ru', 'female'],
    // Women's names in a consonant, which the lists hold.
    ...['Таис', 'Ландыш', 'Эльмаз'].map((name) => [{ firstName: name }, 'ru', 'female']),
    [{ firstName: 'Таїс' }, 'uk', 'female'],
  ];
  for (const [person, lang, expected] of rows) {
    test(`${JSON.stringify(person)} in ${lang} is ${expected}`, () => {
      assert.equal(detectGender(person, { lang }), expected);
    });
  }

  test('decline uses the gender it tells', () => {
    assert.deepEqual(decline({ lastName: 'Иванова', firstName: 'Саша' }, 'Ins'), {
      lastName: 'Ивановой',
      firstName: 'Сашей',
    });
  });
});
