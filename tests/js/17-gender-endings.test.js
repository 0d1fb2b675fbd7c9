'use strict';
// genderBySuffix, which reads the last units of a text as small letters one by one, against
// patterns of the endings run over the text's small copy: the same gender for a large generated
// set of surnames and patronymics, with Turkic particles, joiners and whitespace, in capitals and
// small letters, and with characters whose small form is not one unit of its own (İ, a surrogate
// pair) or no Cyrillic letter (ẞ, ґ, the narrow о of Church Slavonic). And isOnePart, which spares
// most names the joiner pattern, against that pattern.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const {
  clearSurnameGenders,
  genderBySuffix,
  patronymicGenders,
} = require('../../lib/people/gender.mjs');
const { isOnePart, joiner } = require('../../lib/people/text.mjs');
const {
  joiners,
  patronymicEndings,
  surnameGenderEndings,
  turkicParticles,
} = require('../../lib/vocabulary.mjs');
const { benchmarkNames, randomSource } = require('./support/names.js');
const { escaped } = require('./support/text.js');

// [pattern, gender] pairs: each gender's endings, or its particles as a word of their own or
// after a joiner, at the end of a text in small letters.
function patternsOf(endings, particles = {}) {
  const before = `[\\s${joiners.join('').replace('-', '\\-')}]`;
  return Object.keys(endings).map((gender) => {
    const after = particles[gender] ? `|(^|${before})(${particles[gender].join('|')})$` : '';
    return [new RegExp(`(${endings[gender].join('|')})$${after}`), gender];
  });
}

function byPatterns(text, patterns) {
  const small = text.toLowerCase();
  return patterns.find(([pattern]) => pattern.test(small))?.[1];
}

const particles = Object.values(turkicParticles).flat();
const endings = ['ович', 'евич', 'ич', 'овна', 'ична', 'івна', 'ова', 'ина', 'ин', 'ський', 'ская'];
const strangers = ['İ', 'ẞ', '\u{10400}', 'ґ', 'Ґ', '\u1c82', '\u0307', ' ', '-', '‐', '–', 'I'];
const tails = [
  ...endings,
  ...particles,
  ...particles.map((p) => ` ${p}`),
  ...particles.map((p) => `-${p}`),
];

function generatedText(random, stems) {
  let text = random.pick(stems);
  const roll = random.next();
  if (roll < 0.4) text = text.replace(/[а-яёіїє]{0,3}$/, '') + random.pick(tails);
  if (random.next() < 0.2) {
    const at = Math.max(text.length - Math.floor(random.next() * 6), 0);
    text = random.inserted(text, strangers, at);
  }
  return random.cased(text, 0.15, 0.2);
}

test('genderBySuffix gives what the patterns of its tables give, on 200,000 generated texts', () => {
  const random = randomSource(20270104);
  const stems = [...benchmarkNames().map((entry) => entry.name), ...particles, '', 'ич', 'а'];
  const tables = [
    ['patronymics', patronymicGenders, patternsOf(patronymicEndings, turkicParticles)],
    ['surnames', clearSurnameGenders, patternsOf(surnameGenderEndings)],
  ];
  const told = new Map();
  for (let i = 0; i < 200000; ++i) {
    const text = generatedText(random, stems);
    const [kind, table, patterns] = random.pick(tables);
    const expected = byPatterns(text, patterns);
    const got = genderBySuffix(text, table);
    if (got !== expected) assert.equal(got, expected, `${kind} ${escaped(text)}`);
    told.set(`${kind} ${expected}`, (told.get(`${kind} ${expected}`) ?? 0) + 1);
  }
  // Each table tells each of its genders, and no gender, many times.
  for (const kind of ['patronymics', 'surnames']) {
    for (const gender of ['male', 'female', undefined]) {
      assert.ok((told.get(`${kind} ${gender}`) ?? 0) >= 2000, `${kind} ${gender}`);
    }
  }
});

// What makes the last units read one by one those of the small copy.
test('no character but А..Я and Ѐ..Џ has a small form with a letter а..џ in it', () => {
  for (let point = 0; point <= 0x10ffff; ++point) {
    if ((point >= 0x400 && point <= 0x42f) || (point >= 0x430 && point <= 0x45f)) continue;
    if (point >= 0xd800 && point <= 0xdfff) continue;
    const small = String.fromCodePoint(point).toLowerCase();
    for (let i = 0; i < small.length; ++i) {
      const unit = small.charCodeAt(i);
      if (unit >= 0x430 && unit <= 0x45f) assert.fail(`U+${point.toString(16)} gives ${small}`);
    }
  }
});

// isOnePart lets a text skip the joiner pattern: it must never say so of a text that the pattern
// splits, and say so of most names.
test('isOnePart holds of no text that the joiner pattern splits, on 200,000 generated texts', () => {
  const random = randomSource(20270106);
  const stems = benchmarkNames().map((entry) => entry.name);
  let one = 0;
  for (let i = 0; i < 200000; ++i) {
    const text = generatedText(random, stems);
    const split = text.split(joiner).length > 1;
    if (isOnePart(text)) {
      ++one;
      assert.ok(!split, `${escaped(text)} is split by the pattern`);
    }
  }
  assert.ok(one > 100000, `${one} texts of one part`);
  for (const character of joiners) assert.equal(isOnePart(`Анна${character}Мария`), false);
});
