'use strict';
// How flex reads its arguments: positions, the text and number conversions, the length limit,
// characters outside Windows-1251, U+0000 and lone surrogates, and the name given back as passed.

const { describe, test } = require('node:test');

const { flex } = require('../..');
const { assertText, escaped } = require('./support/text.js');

// Every failed check names the call as written below.
function check(args, expected) {
  const shown = args.map((arg) => (typeof arg === 'string' ? escaped(arg) : String(arg)));
  assertText(flex(...args), expected, `flex(${shown.join(', ')})`);
}

describe('arguments in their positions', () => {
  test('no arguments: the name, case name and kind read as the word undefined, the language is unknown', () => {
    check([], 'undefined');
  });

  const rows = [
    [['Иван', 0, 'Gen', 'names', 0], 'Ивана'],
    [['Иван', 0, 'Ins', 'names', 0], 'Иваном'],
    [['', 0, 'Gen', 'names', 0], ''],
    [[42, 0, 'Gen', 'names', 0], '42'],
    [[null, 0, 'Gen', 'names', 0], 'null'],
    [[['Иван'], 0, 'Gen', 'names', 0], 'Ивана'],
    [
      [{ toString: () => 'Анна' }, 1, { toString: () => 'Dat' }, { toString: () => 'names' }, 0],
      'Анне',
    ],
    [[10n, 0, 'Gen', 'names', 0], '10'],
    [['Иван', 0, 'Gen', 'names', 0, 'ignored', 1], 'Ивана'],
    [['Иван', 0, 'Gen'], 'Иван'],
    [['Иван', 0, 'Gen', 'names'], 'Иван'],
  ];
  for (const [args, expected] of rows) {
    test(`flex(${args.map(String).join(', ')}) gives ${expected}`, () => check(args, expected));
  }
});

describe('case names and word kinds are compared exactly', () => {
  const rows = [
    ['gen', 'names', 'Иван'],
    ['GEN', 'names', 'Иван'],
    ['Nom', 'names', 'Иван'],
    ['', 'names', 'Иван'],
    ['Gen ', 'names', 'Иван'],
    ['Gen', 'Names', 'Иван'],
    ['Gen', '', 'Иван'],
    ['Gen', 'namesx', 'Иван'],
    ['Gen', 'surname', 'Иван'],
    ['Gen\u0000Dat', 'names', 'Ивана'],
    ['Gen', 'names\u0000x', 'Ивана'],
    ['Gen', 'surnames', 'Ивана'],
    ['Ge\uD800', 'names', 'Иван'],
    ['Gen'.padEnd(5000, 'x'), 'names', 'Иван'],
    ['Gen\u0000'.padEnd(5000, 'x'), 'names', 'Ивана'],
    ['names'.padEnd(9, 's'), 'names', 'Иван'],
  ];
  for (const [caseName, kind, expected] of rows) {
    test(`case ${escaped(caseName.slice(0, 12))}, kind ${escaped(kind)} gives ${expected}`, () => {
      check(['Иван', 0, caseName, kind, 0], expected);
    });
  }
});

describe('a case name or kind is read unit by unit, so no other string passes for one', () => {
  // Each string's units have the low bytes of a keyword: a read that kept one byte of each unit
  // would take it for that keyword (U+0147 for G, U+0100 for a 0 byte, U+016E for n).
  const rows = [
    ['\u0147en', 'names'],
    ['Gen\u0100', 'names'],
    ['Ge\u016E', 'names'],
    ['Gen', '\u016Eames'],
    ['Gen', 'names\u0100'],
    ['Gen', 'surname\u0173'],
  ];
  for (const [caseName, kind] of rows) {
    test(`case ${escaped(caseName)}, kind ${escaped(kind)} is refused`, () => {
      check(['Иван', 0, caseName, kind, 0], 'Иван');
    });
  }
});

describe('sex codes: only an integer value of 1 selects the female rules', () => {
  // Мария takes different Dat endings for the two sexes.
  const female = [1, 1.9, true, '1', ' 1 ', [1], { valueOf: () => 1 }];
  const male = [
    0,
    2,
    -1,
    7,
    null,
    NaN,
    undefined,
    false,
    'x',
    Infinity,
    -Infinity,
    2 ** 32 + 1,
    -(2 ** 32) + 1,
    2 ** 31 + 1,
    0.9,
    -0.9,
  ];
  for (const sex of female) {
    test(`sex ${String(sex)} is female`, () => check(['Мария', sex, 'Dat', 'names', 0], 'Марии'));
  }
  for (const sex of male) {
    test(`sex ${String(sex)} is male`, () => check(['Мария', sex, 'Dat', 'names', 0], 'Марие'));
  }
  test('a missing sex code is male', () => {
    check(['Иванов', undefined, 'Gen', 'surnames', 0], 'Иванова');
  });
});

describe('language index: truncated toward zero, anything but 0 and 1 unknown', () => {
  // Олена, female, Dat: Russian Олене, Ukrainian Оленi (Latin i), unknown language as passed.
  const rows = [
    [0, 'Олене'],
    [-0, 'Олене'],
    [-0.9, 'Олене'],
    [0.5, 'Олене'],
    ['0', 'Олене'],
    [false, 'Олене'],
    [null, 'Олене'],
    [1, 'Оленi'],
    [1.9, 'Оленi'],
    ['1', 'Оленi'],
    [true, 'Оленi'],
    [-1, 'Олена'],
    [2, 'Олена'],
    [2 ** 32, 'Олена'],
    [2 ** 32 + 1, 'Олена'],
    [2 ** 31, 'Олена'],
    [-(2 ** 31), 'Олена'],
    [NaN, 'Олена'],
    [Infinity, 'Олена'],
    [undefined, 'Олена'],
    ['x', 'Олена'],
  ];
  for (const [lang, expected] of rows) {
    test(`language ${String(lang)} gives ${expected}`, () =>
      check(['Олена', 1, 'Dat', 'names', lang], expected));
  }
});

describe('the name length limit of 1,024 Windows-1251 bytes', () => {
  const padding = (bytes) => 'А'.repeat(bytes);
  const rows = [
    ['exactly 1,024 bytes is declined', `${padding(1020)}Иван`, `${padding(1020)}Ивана`],
    ['1,025 bytes comes back as passed', `${padding(1021)}Иван`, `${padding(1021)}Иван`],
    ['far longer comes back as passed', `${padding(5000)}Иван`, `${padding(5000)}Иван`],
    [
      'a U+0000 after 1,024 bytes leaves a declinable name',
      `${padding(1020)}Иван\u0000${padding(10)}`,
      `${padding(1020)}Ивана`,
    ],
    [
      'a U+0000 after 1,025 bytes ends the name that comes back',
      `${padding(1400)}\u0000Иван`,
      padding(1400),
    ],
    [
      'a lone surrogate beyond the limit is replaced in the name that comes back',
      `${padding(1400)}\uD800Иван`,
      `${padding(1400)}\uFFFDИван`,
    ],
    [
      'a character outside Windows-1251 beyond the limit: as passed',
      `${padding(1400)}€`,
      `${padding(1400)}€`,
    ],
  ];
  for (const [what, name, expected] of rows) {
    test(what, () => check([name, 0, 'Gen', 'names', 0], expected));
  }

  test('a long answer of many short parts is built whole', () => {
    // 512 one-letter parts: 1,023 bytes in, 2,559 characters out.
    const name = Array(512).fill('н').join('-');
    check([name, 0, 'Abl', 'names', 1], Array(512).fill('новi').join('-'));
  });
});

describe('characters outside Windows-1251 make the name come back as passed', () => {
  const rows = [
    ['Renée', 'Gen', 'Renée'],
    ['Renée', 'gen', 'Renée'],
    ['Ñuñez', 'Gen', 'Ñuñez'],
    ['Иван€', 'Gen', 'Иван€'],
    ['Иван—Петров', 'Gen', 'Иван—Петров'],
    ['Иван😀', 'Gen', 'Иван😀'],
    ['Ӑнна', 'Gen', 'Ӑнна'],
  ];
  for (const [name, caseName, expected] of rows) {
    test(`${name} with ${caseName}`, () => check([name, 1, caseName, 'names', 0], expected));
  }

  test('Windows-1251 characters beyond Cyrillic and ASCII round-trip in a declined name', () => {
    check(['Иван\u00A0Петров', 0, 'Gen', 'surnames', 0], 'Иван\u00A0Петрова');
    check(['Ёлкин', 0, 'Ins', 'surnames', 0], 'Ёлкиным');
    check(['Ґонта', 0, 'Gen', 'surnames', 1], 'Ґонти');
  });
});

describe('U+0000 and lone surrogates: the name is read up to its first U+0000, each lone surrogate is one U+FFFD', () => {
  const rows = [
    ['only the text before U+0000 is declined', 'Иван\u0000Петров', 'Gen', 'Ивана'],
    ['only the text before U+0000 comes back when refused', 'Иван\u0000Петров', 'gen', 'Иван'],
    ['a leading U+0000 leaves the empty name', '\u0000Иван', 'Gen', ''],
    ['a lone surrogate after U+0000 is never read', 'Иван\u0000\uD800', 'Gen', 'Ивана'],
    ['a lone surrogate after U+0000 is cut off when refused', 'Иван\u0000\uDC00', 'gen', 'Иван'],
    ['a lone high surrogate makes the name come back, replaced', 'Иван\uD800', 'Gen', 'Иван\uFFFD'],
    ['a lone low surrogate makes the name come back, replaced', '\uDC00Иван', 'Gen', '\uFFFDИван'],
    ['each lone surrogate is replaced when refused', 'a\uD800b\uDFFF', 'gen', 'a\uFFFDb\uFFFD'],
    ['two high surrogates are two lone ones', '\uD800\uD800\uDC00', 'Gen', '\uFFFD\uD800\uDC00'],
    ['a surrogate pair is kept', 'Иван\uD83D\uDE00', 'Gen', 'Иван\uD83D\uDE00'],
    ['a lone surrogate before U+0000: replaced and cut', '\uD800x\u0000y', 'Gen', '\uFFFDx'],
  ];
  for (const [what, name, caseName, expected] of rows) {
    test(what, () => check([name, 0, caseName, 'names', 0], expected));
  }
});
