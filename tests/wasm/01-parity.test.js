'use strict';
// The WebAssembly build answers exactly as the native module: over the data file of examples, and
// over a few hundred thousand generated calls, valid and refused alike (names of real shapes with
// changed endings, names with characters outside the code page, U+0000, lone surrogates, names
// around the length limit, odd case names, kinds, sex codes and languages).

const assert = require('node:assert/strict');
const { test } = require('node:test');

const {
  loadBinding,
  loadWasm,
  nativeBindingPath,
  wasmEngine,
} = require('../../lib/engine/load.js');
const { cases, readDeclensions } = require('../js/support/declensions.js');
const { benchmarkNames, randomSource } = require('../js/support/names.js');
const { escaped } = require('../js/support/text.js');
const { readTsv } = require('../js/support/tsv.js');

const native = loadBinding(nativeBindingPath());
// flex through the keyword codes, as the package gives it, against the native module's own flex.
const wasm = loadWasm();

function assertSameAnswer(args, call = 'flex') {
  const expected = native[call](...args);
  const actual = wasm[call](...args);
  if (actual !== expected) {
    assert.fail(
      `${call}(${args.map(escaped).join(', ')}): wasm ${escaped(actual)}, ` +
        `native ${escaped(expected)}`,
    );
  }
}

test('every example of tests/data/declensions.tsv, in every case', () => {
  let calls = 0;
  for (const { lang, kind, sex, name } of readDeclensions()) {
    for (const caseName of cases) {
      assertSameAnswer([name, sex, caseName, kind, lang]);
      ++calls;
    }
  }
  assert.ok(calls >= 450, `${calls} calls`);
});

const letters = [...'абвгдеёжзийклмнопрстуфхцчшщъыьэюяіїєґ', 'i', "'", '-'];
const strangers = [
  '\0',
  '\uD800',
  '\uDC00',
  '\uD83D\uDE00',
  'é',
  '\u2019',
  '\u00A0',
  ' ',
  '&#39;',
  '\u2011',
  'Ж',
  'I',
];
const caseNames = ['Gen', 'Dat', 'Acc', 'Ins', 'Abl', 'gen', 'Gen\0Dat', 'Abl\u0416', 'Prep', ''];
const kinds = ['names', 'surnames', 'surnames\0', 'surnamesX', 'Names', 'name'];
const sexes = [0, 1, 1, 0, 1.9, '1', -0.9, 2, NaN, 2 ** 32, undefined];
const langs = [0, 1, 0, 1, 2, -1, '1', 1.5, NaN, -0];

function generatedName(random, stems) {
  let name = random.pick(stems);
  const roll = random.next();
  if (roll < 0.6) {
    // A real stem with its last one to three letters replaced.
    name = name.slice(0, name.length - Math.floor(random.next() * 4));
    const added = Math.floor(random.next() * 4);
    for (let i = 0; i < added; ++i) name += random.pick(letters);
  } else if (roll < 0.75) {
    name += `-${random.pick(stems)}`;
  } else if (roll < 0.9) {
    const at = Math.floor(random.next() * (name.length + 1));
    name = name.slice(0, at) + random.pick(strangers) + name.slice(at);
  } else if (roll < 0.92) {
    name = name
      .repeat(Math.ceil(1020 / name.length))
      .slice(0, 1020 + Math.floor(random.next() * 8));
  } else if (roll < 0.93) {
    name = '';
  }
  return random.next() < 0.05 ? name.toUpperCase() : name;
}

test('300,000 generated calls', () => {
  const random = randomSource(20261222);
  const stems = benchmarkNames().map((entry) => entry.name);
  for (let i = 0; i < 300000; ++i) {
    const sure = random.next() < 0.7;
    assertSameAnswer([
      generatedName(random, stems),
      sure ? random.pick([0, 1]) : random.pick(sexes),
      sure ? random.pick(caseNames.slice(0, 5)) : random.pick(caseNames),
      sure ? random.pick(kinds.slice(0, 2)) : random.pick(kinds),
      sure ? random.pick([0, 1]) : random.pick(langs),
    ]);
  }
});

const patronymicEndings = [
  'ович',
  'евич',
  'ич',
  'йович',
  'овна',
  'евна',
  'ична',
  'инична',
  'івна',
  'ївна',
  'оглы',
  'кызы',
  '-оглы',
  ' оглы',
  'ичь',
  'ова',
  '',
];

test('100,000 generated calls of flexPatronymic', {
  skip: typeof native.flexPatronymic !== 'function' && 'this native build has no flexPatronymic',
}, () => {
  const random = randomSource(19700101);
  const stems = benchmarkNames()
    .filter((entry) => entry.kind === 'names')
    .map((entry) => entry.name);
  for (let i = 0; i < 100000; ++i) {
    const stem = generatedName(random, stems);
    const name =
      stem.slice(0, stem.length - Math.floor(random.next() * 2)) + random.pick(patronymicEndings);
    const sure = random.next() < 0.8;
    assertSameAnswer(
      [
        name,
        sure ? random.pick([0, 1]) : random.pick(sexes),
        sure ? random.pick(caseNames.slice(0, 5)) : random.pick(caseNames),
        sure ? random.pick([0, 1]) : random.pick(langs),
      ],
      'flexPatronymic',
    );
  }
});

test('the vocative: every example of tests/data/vocative.tsv and 100,000 generated calls', {
  skip: typeof native.flexVocative !== 'function' && 'this native build has no flexVocative',
}, () => {
  for (const {
    cells: [kind, sex, name],
  } of readTsv('vocative.tsv')) {
    assertSameAnswer([name, Number(sex), kind, 1], 'flexVocative');
  }
  const random = randomSource(20261224);
  const stems = benchmarkNames().map((entry) => entry.name);
  const vocativeKinds = ['names', 'surnames', 'patronymics', ...kinds.slice(2), 'patronymicsX'];
  for (let i = 0; i < 100000; ++i) {
    const sure = random.next() < 0.8;
    assertSameAnswer(
      [
        generatedName(random, stems),
        sure ? random.pick([0, 1]) : random.pick(sexes),
        sure ? random.pick(vocativeKinds.slice(0, 3)) : random.pick(vocativeKinds),
        sure ? 1 : random.pick(langs),
      ],
      'flexVocative',
    );
  }
});

// The answer of flexCoded: its string, or the one its change number stands for (the kept units of
// the name, then the language's numbered ending of flexEndings, of the patronymics' for a code
// with their bit, written as plain text for a code with plainTextCode and plainOnlyCode, as the
// module writes the answers it makes as strings then). The two backends may give the same answer either way: the
// native module makes long ones as strings.
function codedAnswer(engine, endings) {
  const { changeEndingBits, languageShift, patronymicCode } = engine.flexProtocol;
  const plainTextOfPlainNames =
    engine.flexProtocol.plainTextCode | engine.flexProtocol.plainOnlyCode;
  const apostrophe = String.fromCharCode(engine.flexProtocol.plainApostrophe);
  const plainText = (text) =>
    text.replaceAll('i', '\u0456').replaceAll('I', '\u0406').replaceAll('&#39;', apostrophe);
  return (name, code) => {
    const answer = engine.flexCoded(name, code);
    const table = endings[(code & patronymicCode) !== 0 ? 1 : 0];
    if (typeof answer !== 'number' || answer < 0) return answer;
    const ending = table[code >> languageShift][answer & ((1 << changeEndingBits) - 1)];
    const written =
      (code & plainTextOfPlainNames) === plainTextOfPlainNames ? plainText(ending) : ending;
    return name.slice(0, answer >>> changeEndingBits) + written;
  };
}

test('flexCoded of both over every code, and numbers that are no code', () => {
  const random = randomSource(4242);
  const stems = benchmarkNames().map((entry) => entry.name);
  const rawWasm = wasmEngine();
  assert.deepEqual(rawWasm.flexProtocol, native.flexProtocol);
  const { languageCount, languageShift } = native.flexProtocol;
  const endingsOf = (engine) =>
    [false, true].map((patronymics) =>
      Array.from({ length: languageCount }, (_, lang) => engine.flexEndings(lang, patronymics)),
    );
  assert.deepEqual(endingsOf(rawWasm), endingsOf(native));
  const nativeAnswer = codedAnswer(native, endingsOf(native));
  const wasmAnswer = codedAnswer(rawWasm, endingsOf(rawWasm));
  const beyond = languageCount << languageShift;
  const codes = [
    ...Array(beyond + 2).keys(),
    -1,
    2 ** 31 - 1,
    -(2 ** 31),
    1.5,
    NaN,
    '3',
    undefined,
  ];
  for (let i = 0; i < 20000; ++i) {
    const args = [generatedName(random, stems), random.pick(codes)];
    const expected = nativeAnswer(...args);
    const actual = wasmAnswer(...args);
    if (actual !== expected) {
      assert.fail(
        `flexCoded(${args.map(escaped).join(', ')}): wasm ${escaped(actual)}, ` +
          `native ${escaped(expected)}`,
      );
    }
  }
});
