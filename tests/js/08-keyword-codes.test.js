'use strict';
// flex through lib/engine/keyword-codes.mjs, which tells the usual case names, kinds, sexes and
// languages apart in JavaScript and calls the engine's flexCoded, against the engine's own flex,
// which reads every argument: the same answer for every mix of arguments, usual or not, and the
// usual ones taken the fast way. The engine is the native module, or the WebAssembly build when
// NOLVA_FLEX_BACKEND=wasm.

const assert = require('node:assert/strict');
const { describe, test } = require('node:test');

const { loadBinding, nativeBindingPath, wasmEngine } = require('../../lib/engine/load.js');
const { withKeywordCodes } = require('../../lib/engine/keyword-codes.mjs');
const { engineCaseNames, languages } = require('../../lib/vocabulary.mjs');
const { cases, readFlexDeclensions } = require('./support/declensions.js');
const { escaped } = require('./support/text.js');

const binding =
  process.env.NOLVA_FLEX_BACKEND === 'wasm' ? wasmEngine() : loadBinding(nativeBindingPath());
const coded = withKeywordCodes(binding);
const protocol = binding.flexProtocol;
const { surnamesCode, femaleCode, changeEndingBits } = protocol;
const languageCode = (lang) => lang << protocol.languageShift;

const names = [
  ...new Set(readFlexDeclensions().map(({ name }) => name)),
  '',
  'Иван\u0000Петров',
  'Анна\uD800',
  'Renée',
  'Иван-',
  '-',
  'Ка-Ка',
  'Я'.repeat(1024),
  'Я'.repeat(1025),
  42,
  { toString: () => 'Лев' },
];
const sexes = [
  0,
  1,
  1.5,
  1.999,
  2,
  -1,
  -0.5,
  0.999,
  NaN,
  Infinity,
  -Infinity,
  2 ** 32 + 1,
  '1',
  true,
  undefined,
  null,
];
const caseNames = [
  ...cases,
  'gen',
  'Genn',
  '',
  undefined,
  new String('Gen'),
  { toString: () => 'Dat' },
];
const kinds = [
  'names',
  'surnames',
  'Names',
  'surname',
  'patronymics',
  undefined,
  { toString: () => 'names' },
];
const langs = [
  0,
  1,
  1.9,
  -0.9,
  -1,
  2,
  1.0000001,
  -0.999999,
  NaN,
  Infinity,
  2 ** 32,
  '1',
  true,
  undefined,
];

function shown(value) {
  return typeof value === 'string'
    ? `'${escaped(value.length > 40 ? `${value.slice(0, 40)}…` : value)}'`
    : String(value);
}

// Every mix of the values of `argumentLists` (one list a position) through the module's call
// `fn` and through the coded one, which must answer alike. Gives how many mixes it tried.
function callsAnsweringAlike(fn, argumentLists) {
  let calls = 0;
  const mix = (args) => {
    if (args.length === argumentLists.length) {
      const expected = binding[fn](...args);
      const got = coded[fn](...args);
      if (got !== expected) assert.equal(got, expected, `${fn}(${args.map(shown).join(', ')})`);
      ++calls;
      return;
    }
    for (const value of argumentLists[args.length]) mix([...args, value]);
  };
  mix([]);
  return calls;
}

// A module whose reading call `fn` and flexCoded put what they take into `taken` and answer
// 'plain' and 'coded'.
function spyModule(fn, taken) {
  return withKeywordCodes({
    [fn]: (...args) => {
      taken.push([fn, ...args]);
      return 'plain';
    },
    flexCoded: (name, code) => {
      taken.push(['flexCoded', name, code]);
      return 'coded';
    },
    flexProtocol: protocol,
  });
}

describe('flex through the keyword codes', () => {
  test("gives what the module's flex gives for every mix of arguments", () => {
    const calls = callsAnsweringAlike('flex', [names, sexes, caseNames, kinds, langs]);
    assert.ok(calls > 100000);
  });

  test("flexPatronymic gives what the module's flexPatronymic gives for every mix of arguments", () => {
    const patronymics = [
      ...names,
      'Иванович',
      'Ильич',
      'Кузьмич',
      'Петровна',
      'Ильинична',
      'Григорович',
      'Петрівна',
      'Миколаївна',
      'Гейдар оглы',
      'Иванович-Петров',
      'ИВАНОВИЧ',
    ];
    const calls = callsAnsweringAlike('flexPatronymic', [patronymics, sexes, caseNames, langs]);
    assert.ok(calls > 20000);
    assert.equal(coded.flexPatronymic('Ильич', 0, 'Ins', 0), 'Ильичом');
    assert.equal(coded.flexPatronymic('Петрівна', 1, 'Dat', 1), 'Петрівні');
  });

  test("flexVocative gives what the module's flexVocative gives for every mix of arguments", () => {
    const vocatives = [...names, 'Петрович', 'Миколаївна', 'Ковальчук-Шевченко', 'ОЛЕГ'];
    const calls = callsAnsweringAlike('flexVocative', [vocatives, sexes, kinds, langs]);
    assert.ok(calls > 20000);
    assert.equal(coded.flexVocative('Петро', 0, 'names', 1), 'Петре');
    assert.equal(coded.flexVocative('Миколаївна', 1, 'patronymics', 1), 'Миколаївно');
    assert.equal(coded.flexVocative('Петро', 0, 'names', 0), 'Петро');
  });

  test('flexVocative takes flexCoded with the vocative column for the usual requests', () => {
    const taken = [];
    const spy = spyModule('flexVocative', taken);
    const vocative = protocol.caseCount;
    assert.equal(spy.flexVocative('Петро', 0, 'names', 1), 'coded');
    assert.equal(spy.flexVocative('Ковальчук', 1, 'surnames', 1), 'coded');
    assert.equal(spy.flexVocative('Петрівна', 1, 'patronymics', 0), 'coded');
    assert.equal(spy.flexVocative('Петро', 0, 'Names', 1), 'plain');
    assert.equal(spy.flexVocative('Петро', 0, 'names', '1'), 'plain');
    assert.deepEqual(taken, [
      ['flexCoded', 'Петро', vocative | languageCode(1)],
      ['flexCoded', 'Ковальчук', vocative | surnamesCode | femaleCode | languageCode(1)],
      ['flexCoded', 'Петрівна', vocative | femaleCode | protocol.patronymicCode],
      ['flexVocative', 'Петро', 0, 'Names', 1],
      ['flexVocative', 'Петро', 0, 'names', '1'],
    ]);
  });

  test('flexPatronymic takes flexCoded with the patronymic bit for the usual requests', () => {
    const taken = [];
    const spy = spyModule('flexPatronymic', taken);
    assert.equal(spy.flexPatronymic('Иванович', 0, 'Dat', 1), 'coded');
    assert.equal(spy.flexPatronymic('Петровна', 1, 'Abl', 0), 'coded');
    assert.equal(spy.flexPatronymic('Иванович', 0, 'dat', 0), 'plain');
    assert.equal(spy.flexPatronymic('Иванович', '0', 'Dat', 0), 'plain');
    assert.deepEqual(taken, [
      ['flexCoded', 'Иванович', 1 | protocol.patronymicCode | languageCode(1)],
      ['flexCoded', 'Петровна', 4 | femaleCode | protocol.patronymicCode],
      ['flexPatronymic', 'Иванович', 0, 'dat', 0],
      ['flexPatronymic', 'Иванович', '0', 'Dat', 0],
    ]);
  });

  test('takes flexCoded exactly for a known case name and kind with numbers for sex and a language of the module', () => {
    const taken = [];
    const named = { toString: () => 'Анна' };
    const spy = withKeywordCodes({
      flex: (...args) => {
        taken.push(['flex', ...args]);
        return 'plain';
      },
      flexCoded: (name, code) => {
        taken.push(['flexCoded', name, code]);
        return 'coded';
      },
      flexProtocol: { ...protocol, languageCount: 3 },
    });
    const rows = [
      [
        ['Иван', 0, 'Gen', 'names', 0],
        ['flexCoded', 'Иван', 0],
      ],
      [
        ['Анна', 1, 'Abl', 'surnames', 1],
        ['flexCoded', 'Анна', 4 | surnamesCode | languageCode(1) | femaleCode],
      ],
      [
        ['Анна', 1.5, 'Ins', 'names', 1.9],
        ['flexCoded', 'Анна', 3 | languageCode(1) | femaleCode],
      ],
      [
        ['Анна', 2, 'Dat', 'names', -0.5],
        ['flexCoded', 'Анна', 1],
      ],
      [
        ['Анна', '1', 'Gen', 'names', 0],
        ['flex', 'Анна', '1', 'Gen', 'names', 0],
      ],
      [
        ['Анна', 1, 'Gen', 'names', '0'],
        ['flex', 'Анна', 1, 'Gen', 'names', '0'],
      ],
      [
        ['Анна', 1, 'gen', 'names', 0],
        ['flex', 'Анна', 1, 'gen', 'names', 0],
      ],
      [
        ['Анна', 1, 'Gen', 'name', 0],
        ['flex', 'Анна', 1, 'Gen', 'name', 0],
      ],
      // A third language of the module's takes the same way.
      [
        ['Анна', 1, 'Dat', 'names', 2],
        ['flexCoded', 'Анна', 1 | languageCode(2) | femaleCode],
      ],
      [
        ['Анна', 1, 'Gen', 'names', 3],
        ['flex', 'Анна', 1, 'Gen', 'names', 3],
      ],
      [
        ['Анна', 1, 'Gen', 'names', NaN],
        ['flex', 'Анна', 1, 'Gen', 'names', NaN],
      ],
      [
        [named, 1, 'Gen', 'names', 0],
        ['flex', named, 1, 'Gen', 'names', 0],
      ],
      [
        [42, 0, 'Gen', 'names', 0],
        ['flex', 42, 0, 'Gen', 'names', 0],
      ],
    ];
    for (const [args, call] of rows) {
      taken.length = 0;
      spy.flex(...args);
      assert.deepEqual(taken, [call], `flex(${args.map(shown).join(', ')})`);
    }
  });

  test('flexMended asks flexCoded for the mended tables, and takes no request it cannot code', () => {
    const taken = [];
    const spy = withKeywordCodes({
      flex: () => 'plain',
      flexCoded: (name, code) => {
        taken.push([name, code]);
        return 'coded';
      },
      flexProtocol: protocol,
    });
    const { mendedCode } = protocol;
    assert.equal(spy.flexMended('Анна', 1, 'Abl', 'surnames', 1), 'coded');
    assert.equal(spy.flexMended('Иван', 0, 'Gen', 'names', 0), 'coded');
    assert.deepEqual(taken, [
      ['Анна', mendedCode | 4 | surnamesCode | languageCode(1) | femaleCode],
      ['Иван', mendedCode],
    ]);
    for (const args of [
      ['Анна', 1, 'gen', 'names', 0],
      ['Анна', 1, 'Gen', 'patronymics', 0],
      ['Анна', '1', 'Gen', 'names', 0],
      [42, 1, 'Gen', 'names', 0],
    ]) {
      assert.throws(() => spy.flexMended(...args), RangeError, args.map(shown).join(', '));
    }
  });

  test('a decliner by code gives what the calls of its request give, for every usual request', () => {
    const wordNames = names.filter((name) => typeof name === 'string');
    const fieldNames = [
      ...wordNames,
      'Иванович',
      'Петрівна',
      'Миколаївна',
      'Ильинична',
      'Олександрівна',
      'Новокузнецова',
    ].filter((name) => !/[iI&]/.test(name));
    // Writings of stored forms that no name holds, which so give the same whether they write an
    // answer's ending or the whole answer: one of its own, and the plain text that the module
    // writes itself with plainTextCode for plain names, which the plain decliners alone decline
    // (plainOnly, told by the one with nothing else set: undefined for any other name).
    const plainOnly = coded.declinerByCode({ mended: true, plainOnly: true });
    const written = (text) => text.replaceAll('i', '\u0456');
    const apostrophe = String.fromCharCode(protocol.plainApostrophe);
    const plainText = (text) =>
      text.replaceAll('i', '\u0456').replaceAll('I', '\u0406').replaceAll('&#39;', apostrophe);
    const decliners = [
      [coded.declinerByCode({ mended: true }), coded.flexMended, (text) => text],
      [coded.declinerByCode({ mended: false }), coded.flex, (text) => text],
      [coded.declinerByCode({ mended: true, write: written }), coded.flexMended, written],
      [
        coded.declinerByCode({ mended: true, write: plainText, plainText: true, plainOnly: true }),
        coded.flexMended,
        plainText,
        plainOnly,
      ],
    ];
    let calls = 0;
    for (const [decliner, words, write, plainNames] of decliners) {
      for (const lang of languages.keys()) {
        for (const sex of [0, 1]) {
          for (const ca of [...engineCaseNames, 'Voc']) {
            const request = coded.requestCode(ca, sex, lang);
            for (const kind of ['names', 'surnames', 'patronymics']) {
              for (const name of fieldNames) {
                let expected;
                if (ca === 'Voc') expected = coded.flexVocative(name, sex, kind, lang);
                else if (kind === 'patronymics')
                  expected = coded.flexPatronymic(name, sex, ca, lang);
                else expected = words(name, sex, ca, kind, lang);
                const got = decliner(name, kind, request);
                const plain =
                  plainNames === undefined || plainNames(name, kind, request) !== undefined;
                const answer = plain ? write(expected) : undefined;
                if (got !== answer) {
                  assert.equal(got, answer, `${shown(name)} ${kind} ${sex} ${ca} ${lang}`);
                }
                ++calls;
              }
            }
          }
        }
      }
    }
    assert.ok(calls > 20000, `${calls} calls`);
  });

  test("a language's vocative is unchanged exactly when its vocative leaves every name as it is", () => {
    const fieldNames = names.filter((name) => typeof name === 'string' && !/[\0\uD800]/.test(name));
    for (const lang of languages.keys()) {
      const unchanged = coded.vocativeUnchanged(coded.requestCode('Voc', 0, lang));
      assert.equal(coded.vocativeUnchanged(coded.requestCode('Voc', 1, lang)), unchanged);
      const changes = fieldNames.filter((name) =>
        ['names', 'surnames', 'patronymics'].some((kind) =>
          [0, 1].some((sex) => coded.flexVocative(name, sex, kind, lang) !== name),
        ),
      );
      assert.equal(changes.length === 0, unchanged, languages[lang]);
    }
    // Russian addresses people in the nominative; Ukrainian has a vocative of its own.
    assert.equal(coded.vocativeUnchanged(coded.requestCode('Voc', 0, 0)), true);
    assert.equal(coded.vocativeUnchanged(coded.requestCode('Voc', 0, 1)), false);
  });

  test('a decliner by code asks flexCoded for its request with the bits of the kind and tables', () => {
    const taken = [];
    const spy = spyModule('flex', taken);
    const { mendedCode, patronymicCode, caseCount } = protocol;
    const mended = spy.declinerByCode({ mended: true });
    const raw = spy.declinerByCode({ mended: false });
    const request = spy.requestCode('Ins', 1, 1);
    assert.equal(request, 3 | femaleCode | languageCode(1));
    mended('Анна', 'surnames', request);
    mended('Анна', 'names', request);
    mended('Петрівна', 'patronymics', request);
    raw('Анна', 'surnames', request);
    raw('Петрівна', 'patronymics', request);
    const vocative = spy.requestCode('Voc', 0, 1);
    mended('Петро', 'names', vocative);
    mended('Ковальчук', 'surnames', vocative);
    raw('Петрович', 'patronymics', vocative);
    assert.deepEqual(taken, [
      ['flexCoded', 'Анна', request | mendedCode | surnamesCode],
      ['flexCoded', 'Анна', request | mendedCode],
      ['flexCoded', 'Петрівна', request | patronymicCode],
      ['flexCoded', 'Анна', request | surnamesCode],
      ['flexCoded', 'Петрівна', request | patronymicCode],
      ['flexCoded', 'Петро', caseCount | languageCode(1)],
      ['flexCoded', 'Ковальчук', caseCount | surnamesCode | languageCode(1)],
      ['flexCoded', 'Петрович', caseCount | patronymicCode | languageCode(1)],
    ]);
  });

  test('a decliner for plain names only declines exactly the plain ones, as the other does', () => {
    const plainOnly = coded.declinerByCode({ mended: true, plainOnly: true });
    const every = coded.declinerByCode({ mended: true });
    const rows = [
      ['Иванов', true],
      ['Салтыков-Щедрин', true],
      ['Ёлкин', true],
      ['Єва', true],
      ['Іванна-Ївга', true],
      ['Ян', true],
      ['Я', false],
      ['ИВАНОВ', false],
      ['иванов', false],
      ['ИВанов', false],
      ['Иванов-', false],
      ['-Иванов', false],
      ['Салтыков-щедрин', false],
      ['Салтыков–Щедрин', false],
      ['Мар’яна', false],
      ["Мар'яна", false],
      ['Иван Петров', false],
      ['Иванoв', false],
      ['Ґалаґан', false],
      ['Иван\u0000', false],
      ['Иван\uD800', false],
      ['', false],
    ];
    for (const [name, plain] of rows) {
      for (const ca of ['Gen', 'Voc']) {
        for (const kind of ['surnames', 'names', 'patronymics']) {
          const request = coded.requestCode(ca, 1, 1);
          const expected = plain ? every(name, kind, request) : undefined;
          assert.equal(plainOnly(name, kind, request), expected, `${shown(name)} ${ca} ${kind}`);
        }
      }
    }
    const { plainOnlyCode, notPlainCode } = protocol;
    assert.equal(binding.flexCoded('ИВАНОВ', plainOnlyCode | surnamesCode), notPlainCode);
    assert.notEqual(binding.flexCoded('Иванов', plainOnlyCode | surnamesCode), notPlainCode);
    // A plain-only request without a declension still tells the name.
    assert.equal(binding.flexCoded('ИВАНОВ', plainOnlyCode | protocol.caseCount), notPlainCode);
    assert.equal(binding.flexCoded('Иванов', plainOnlyCode | protocol.caseCount), 'Иванов');
  });

  test("makes the answer of a change number from the name and the language's numbered ending", () => {
    const endings = [
      ['а', 'ы'],
      ['і', 'ою'],
    ];
    const changing = withKeywordCodes({
      flex: () => 'plain',
      flexCoded: (name, code) =>
        name === 'Ганна' ? (4 << changeEndingBits) + 1 : code === 0 ? 'string' : 0,
      flexEndings: (lang) => endings[lang],
      flexProtocol: { ...protocol, languageCount: 2 },
    });
    assert.equal(changing.flex('Ганна', 1, 'Gen', 'names', 0), 'Ганны');
    assert.equal(changing.flex('Ганна', 1, 'Ins', 'names', 1), 'Ганною');
    assert.equal(changing.flex('Ива', 0, 'Gen', 'names', 0), 'string');
    assert.equal(changing.flex('Ива', 0, 'Dat', 'names', 1), 'і');
  });

  test("reads a language's endings on its first request in that language, once", () => {
    const read = [];
    const changing = withKeywordCodes({
      flex: () => 'plain',
      flexCoded: () => (4 << changeEndingBits) + 1,
      flexEndings: (lang, patronymics) => {
        read.push(`${lang}${patronymics ? ' patronymics' : ''}`);
        return ['а', 'ы'];
      },
      flexProtocol: { ...protocol, languageCount: 2 },
    });
    const written = changing.declinerByCode({ mended: true, write: (text) => text.toUpperCase() });
    assert.deepEqual(read, []);
    assert.equal(changing.flex('Ганна', 1, 'Gen', 'names', 0), 'Ганны');
    assert.equal(changing.flexMended('Ганна', 1, 'Dat', 'names', 0), 'Ганны');
    assert.equal(written('Ганна', 'names', changing.requestCode('Dat', 1, 0)), 'ГаннЫ');
    assert.deepEqual(read, ['0']);
    assert.equal(written('Ильинична', 'patronymics', changing.requestCode('Gen', 1, 1)), 'ИльиЫ');
    assert.deepEqual(read, ['0', '1 patronymics']);
  });

  test("the module's changes name endings of its flexEndings", () => {
    for (const lang of languages.keys()) {
      const endings = binding.flexEndings(lang);
      assert.ok(endings.length > 100 && endings.every((ending) => typeof ending === 'string'));
      const change = binding.flexCoded('Иванова', surnamesCode | femaleCode | languageCode(lang));
      assert.equal(typeof change, 'number');
      assert.equal(
        'Иванова'.slice(0, change >>> changeEndingBits) +
          endings[change & ((1 << changeEndingBits) - 1)],
        binding.flex('Иванова', 1, 'Gen', 'surnames', lang),
      );
      assert.notEqual(binding.flex('Иванова', 1, 'Gen', 'surnames', lang), 'Иванова');
    }
    for (const lang of [2, -1, 'x', undefined]) assert.deepEqual(binding.flexEndings(lang), []);
    for (const lang of languages.keys()) {
      // The patronymics' own endings, which their changes name; only true asks for them.
      const endings = binding.flexEndings(lang, true);
      assert.ok(endings.length >= 10 && endings.length !== binding.flexEndings(lang).length);
      const code = protocol.patronymicCode | languageCode(lang) | 1;
      const change = binding.flexCoded('Иванович', code);
      assert.equal(typeof change, 'number');
      assert.equal(
        'Иванович'.slice(0, change >>> changeEndingBits) +
          endings[change & ((1 << changeEndingBits) - 1)],
        'Ивановичу',
      );
      assert.deepEqual(binding.flexEndings(lang, 1), binding.flexEndings(lang));
    }
    if (process.env.NOLVA_FLEX_BACKEND !== 'wasm') {
      // An answer of 13 units or more, which JavaScript would join into a rope, the native module
      // makes as a string.
      const long = binding.flexCoded('Новокузнецова', surnamesCode | femaleCode);
      assert.equal(long, binding.flex('Новокузнецова', 1, 'Gen', 'surnames', 0));
      assert.equal(long, 'Новокузнецовой');
    }
  });

  test("the module's protocol counts the vocabulary's languages and cases", () => {
    assert.equal(protocol.languageCount, languages.length);
    assert.equal(protocol.caseCount, engineCaseNames.length);
    assert.ok(Object.isFrozen(protocol));
  });

  test('a module whose protocol lacks a number of these sources, built from older ones, is refused by name', () => {
    const flexCoded = () => 'coded';
    for (const name of ['plainOnlyCode', 'languageShift', 'longestName']) {
      const { [name]: _, ...older } = protocol;
      assert.throws(
        () => withKeywordCodes({ flex: () => 'plain', flexCoded, flexProtocol: older }),
        (error) => error.message.includes(`lacks ${name};`) && error.message.includes('build it'),
        name,
      );
    }
    assert.throws(() => withKeywordCodes({ flexCoded }), /lacks longestName, caseCount/);
  });

  test('a module without flexCoded is left as it is', () => {
    const plain = { flex: () => 'plain' };
    assert.equal(withKeywordCodes(plain), plain);
  });

  test("the module's flexCoded gives the name as passed for a number that is no request", () => {
    const beyondLanguages = languageCode(protocol.languageCount);
    const { mendedCode } = protocol;
    for (const code of [
      beyondLanguages,
      beyondLanguages + 5,
      -1,
      6,
      7,
      // The vocative has no mends, and a kind is not both a surname and a patronymic.
      mendedCode | 5 | languageCode(1),
      surnamesCode | protocol.patronymicCode | 5 | languageCode(1),
      2 ** 31 - 1,
    ]) {
      assert.equal(binding.flexCoded('Иван\uD800', code), 'Иван\uFFFD', `code ${shown(code)}`);
      assert.equal(binding.flexCoded('Иван', code), 'Иван', `code ${shown(code)}`);
    }
  });
});
