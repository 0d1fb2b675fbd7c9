'use strict';
// What callers pass to the people API: the nominative as a case, null for a field not given,
// the gender in the spellings people write, unknown keys refused by name, the language told from
// the letters, 'either' for names that both sexes bear, and messages that show the bad value.

const assert = require('node:assert/strict');
const { describe, test } = require('node:test');

const { decline, declineAll, declineFullName, detectGender } = require('../..');
const { languageOfLetters } = require('../../lib/vocabulary.mjs');

describe('the nominative is a case', () => {
  test('the person as normalised, as declineAll gives it', () => {
    const person = { lastName: ' Петрова', firstName: 'Анна\t', middleName: 'Сергеевна' };
    assert.deepEqual(decline(person, 'nominative'), declineAll(person).nominative);
    assert.deepEqual(decline(person, 'nominative'), {
      lastName: 'Петрова',
      firstName: 'Анна',
      middleName: 'Сергеевна',
    });
  });

  test('needs no gender, which it does not decline by', () => {
    assert.deepEqual(decline({ firstName: 'Саша', lastName: 'Ким' }, 'nominative'), {
      lastName: 'Ким',
      firstName: 'Саша',
    });
    assert.equal(declineFullName(' Саша  Ким ', 'nominative'), ' Саша  Ким ');
  });

  test('nor does the Russian vocative, which is the nominative', () => {
    const person = { firstName: 'Саша', lastName: 'Ким' };
    assert.deepEqual(decline(person, 'vocative'), decline(person, 'nominative'));
    assert.deepEqual(decline(person, 'vocative', { lang: 'auto' }), person);
    assert.equal(declineFullName('Саша Ким', 'vocative', { lang: 'ru' }), 'Саша Ким');
    assert.throws(() => decline(person, 'vocative', { lang: 'uk' }), {
      name: 'GenderUnknownError',
    });
  });
});

describe('null is a field not given', () => {
  test('a null name is left out of the result, as an absent one is', () => {
    const row = { lastName: 'Петрова', firstName: 'Анна', middleName: null, gender: null };
    assert.deepEqual(decline(row, 'dative'), { lastName: 'Петровой', firstName: 'Анне' });
    assert.deepEqual(declineAll(row).genitive, { lastName: 'Петровой', firstName: 'Анны' });
    assert.equal(detectGender(row), 'female');
  });

  test('null options take their defaults', () => {
    const options = { lang: null, fallbackLang: null, apostrophe: null, raw: null };
    assert.deepEqual(decline({ firstName: 'Анна' }, 'dative', options), { firstName: 'Анне' });
    assert.equal(declineFullName('Иван Петров', 'dative', { gender: null }), 'Ивану Петрову');
    assert.deepEqual(decline({ firstName: 'Анна' }, 'dative', null), { firstName: 'Анне' });
  });
});

describe('the gender in the spellings people write', () => {
  const spellings = [
    ['male', 'Киму', ['male', 'MALE', 'Male', 'M', 'm', 'м', 'М', 'муж', 'Муж.', 'Мужской', 'чол']],
    [
      'female',
      'Ким',
      ['female', 'F', 'f', 'ж', 'Ж', 'жен', 'ЖЕН', 'Женский', 'жін', 'Жін.', ' f '],
    ],
  ];
  for (const [gender, lastName, words] of spellings) {
    test(`${words.join(', ')} read as ${gender}, and given back as ${gender}`, () => {
      for (const word of words) {
        assert.deepEqual(
          decline({ firstName: 'Саша', lastName: 'Ким', gender: word }, 'dative'),
          { lastName, firstName: 'Саше', gender },
          word,
        );
        assert.equal(declineFullName('Саша Ким', 'dative', { gender: word }), `Саше ${lastName}`);
        assert.equal(detectGender({ firstName: 'Саша', gender: word }), gender);
      }
    });
  }

  test('anything else is a RangeError that shows it and lists the spellings', () => {
    for (const word of ['', 'fem', 'мужчина', 'm.f']) {
      assert.throws(() => decline({ firstName: 'Анна', gender: word }, 'dative'), {
        name: 'RangeError',
        message: `unknown gender ${JSON.stringify(word)}: use 'male', 'female' or m/f, м/ж, ч/ж, муж/жен, мужской/женский, чол/жін`,
      });
    }
  });
});

describe('an unknown key is a TypeError that names it and the keys taken', () => {
  const personKeys = 'use lastName, firstName, middleName, gender';
  const rows = [
    [() => decline({ lastname: 'Петрова', firstName: 'Анна' }, 'dative'), 'lastname', 'person'],
    [() => decline({ last_name: 'Петрова' }, 'dative'), 'last_name', 'person'],
    [() => declineAll({ first: 'Анна' }), 'first', 'person'],
    [() => detectGender({ firstName: 'Анна', sex: 'f' }), 'sex', 'person'],
  ];
  for (const [call, key, what] of rows) {
    test(`${key} in the ${what}`, () => {
      assert.throws(call, {
        name: 'TypeError',
        message: `unknown key "${key}" in the person: ${personKeys}`,
      });
    });
  }

  test('in the options, each call listing its own', () => {
    const person = { firstName: 'Анна' };
    assert.throws(() => decline(person, 'dative', { language: 'ru' }), {
      name: 'TypeError',
      message: 'unknown key "language" in the options: use lang, fallbackLang, apostrophe, raw',
    });
    assert.throws(() => decline(person, 'dative', { gender: 'female' }), /unknown key "gender"/);
    assert.throws(() => declineFullName('Анна Петрова', 'dative', { either: true }), {
      message: /unknown key "either" in the options: use .*, gender$/,
    });
    assert.throws(() => detectGender(person, { gender: 'female' }), {
      message: /unknown key "gender" in the options: use .*, either$/,
    });
  });

  test('keys of the prototype and symbols are not read', () => {
    const person = Object.create({ inherited: 1 });
    person.firstName = 'Анна';
    person[Symbol('id')] = 7;
    assert.deepEqual(decline(person, 'dative'), { firstName: 'Анне' });
  });
});

describe("lang 'auto' tells the language from the letters", () => {
  const rows = [
    // A Ukrainian letter anywhere makes the person Ukrainian.
    [
      { lastName: 'Шевченко', firstName: 'Олена', middleName: 'Петрівна' },
      {},
      'Шевченко Олени Петрівни',
    ],
    [{ firstName: 'Юлия', middleName: 'Петрівна' }, {}, 'Юлії Петрівни'],
    [{ firstName: 'Ґеорґій', gender: 'male' }, {}, 'Ґеорґія'],
    [{ firstName: 'Єва' }, {}, 'Єви'],
    // So does a Latin i typed for і beside a Cyrillic letter.
    [{ firstName: 'Марiя', gender: 'female' }, {}, 'Марiї'],
    // A Russian one makes it Russian, whatever the fallback.
    [{ firstName: 'Алёна', middleName: 'Петровна' }, { fallbackLang: 'uk' }, 'Алёны Петровны'],
    [{ lastName: 'Шевченко', firstName: 'Эдуард' }, { fallbackLang: 'uk' }, 'Шевченко Эдуарда'],
    // Neither: the fallback, by default Russian.
    [{ firstName: 'Олена', middleName: 'Петровна' }, {}, 'Олены Петровны'],
    [{ firstName: 'Олена', middleName: 'Петровна' }, { fallbackLang: 'uk' }, 'Олени Петровна'],
    [{ firstName: 'Олена' }, { fallbackLang: 'uk' }, 'Олени'],
  ];
  for (const [person, options, genitive] of rows) {
    test(`${Object.values(person).join(' ')} ${JSON.stringify(options)}: ${genitive}`, () => {
      const { gender: _, ...names } = decline(person, 'genitive', { lang: 'auto', ...options });
      assert.equal(Object.values(names).join(' '), genitive);
    });
  }

  test('in full names, declineAll and detectGender too', () => {
    assert.equal(
      declineFullName('Шевченко Олена Петрівна', 'dative', { lang: 'auto' }),
      'Шевченко Олені Петрівні',
    );
    assert.equal(
      declineFullName('Шевченко Тарас Григорович', 'vocative', {
        lang: 'auto',
        fallbackLang: 'uk',
      }),
      'Шевченку Тарасе Григоровичу',
    );
    assert.equal(declineAll({ firstName: 'Ігор' }, { lang: 'auto' }).dative.firstName, 'Ігореві');
    assert.equal(
      detectGender({ firstName: 'Микола' }, { lang: 'auto', fallbackLang: 'uk' }),
      'male',
    );
  });

  test('the letter test, for the command and callers of their own', () => {
    assert.equal(languageOfLetters(['ПЕТРІВНА']), 'uk');
    assert.equal(languageOfLetters(['Їжак']), 'uk');
    assert.equal(languageOfLetters(['ОЛЕНА', 'ЛЫСЕНКО']), 'ru');
    assert.equal(languageOfLetters(['Олена', 'Петровна']), 'ru');
    assert.equal(languageOfLetters(['Олена'], 'uk'), 'uk');
    assert.equal(languageOfLetters([]), 'ru');
    assert.equal(languageOfLetters(['ГРИЦЕНКО', 'IВАН']), 'uk');
    assert.equal(languageOfLetters(['Ivan', 'i']), 'ru');
  });

  test("an unknown fallback is a RangeError; 'auto' is no fallback", () => {
    assert.throws(
      () => decline({ firstName: 'Анна' }, 'dative', { lang: 'auto', fallbackLang: 'auto' }),
      {
        name: 'RangeError',
        message: `unknown fallbackLang "auto": use one of 'ru', 'uk'`,
      },
    );
  });
});

describe("detectGender tells 'either' when asked", () => {
  const rows = [
    [{ firstName: 'Саша' }, 'either'],
    [{ firstName: 'Женя', lastName: 'Ким' }, 'either'],
    [{ lastName: 'Шевченко' }, 'either'],
    [{ lastName: 'Ковальчук', firstName: 'Саша' }, 'either'],
    [{ lastName: 'Черных' }, 'either'],
    [{ lastName: 'Шевченко', firstName: 'Тарас' }, 'male'],
    [{ firstName: 'Саша', middleName: 'Петровна' }, 'female'],
    [{ firstName: 'Саша', gender: 'м' }, 'male'],
    [{ lastName: 'Ким' }, undefined],
    [{}, undefined],
  ];
  for (const [person, expected] of rows) {
    test(`${JSON.stringify(person)}: ${expected}`, () => {
      assert.equal(detectGender(person, { either: true, lang: 'uk' }), expected);
      if (expected === 'either') assert.equal(detectGender(person, { lang: 'uk' }), undefined);
    });
  }

  test('decline still throws for a name of either sex', () => {
    assert.throws(() => decline({ firstName: 'Саша' }, 'dative'), { name: 'GenderUnknownError' });
  });
});

describe('messages show the value JSON-quoted, cut at 40 characters', () => {
  const long = 'Я'.repeat(41);
  const rows = [
    [() => decline({ firstName: 'Анна', gender: '' }, 'dative'), /^unknown gender "": use/],
    [() => decline({ firstName: 'Анна' }, ' dative'), /^unknown case " dative": use/],
    [() => decline({ firstName: 'Анна' }, 'dative', { lang: 'RU' }), /^unknown lang "RU": use/],
    [
      () => decline({ firstName: 'Анна' }, long),
      new RegExp(`^unknown case "${'Я'.repeat(40)}"…: use`),
    ],
    [() => decline({ [long]: 'Анна' }, 'dative'), new RegExp(`^unknown key "${'Я'.repeat(40)}"…`)],
    [() => decline({ firstName: 'Анна' }, 'dative', { 'a\nb': 1 }), /^unknown key "a\\nb" in/],
    [
      () => decline({ firstName: 'Анна' }, '😀'.repeat(41)),
      new RegExp(`^unknown case "${'😀'.repeat(40)}"…`, 'u'),
    ],
    [() => decline({ firstName: 'Анна' }, 2), /^unknown case 2 \(a number, not a string\)/],
  ];
  for (const [call, message] of rows) {
    test(String(message), () => assert.throws(call, { message }));
  }
});
