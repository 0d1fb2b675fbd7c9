'use strict';
// The keys of first names, which most names get from one scan of their units, against the key
// as its definition has it: the name in small letters by toLowerCase, ё read as е and every
// apostrophe as U+0027. The same key for a large generated set of names in every letter case,
// with ё, apostrophes, capitals of the Cyrillic block (Ѐ..Џ, А..Я), Ґ and Latin letters.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { nameKey } = require('../../lib/people/first-names.mjs');
const { benchmarkNames, randomSource } = require('./support/names.js');
const { escaped } = require('./support/text.js');

function definedKey(name) {
  return name
    .toLowerCase()
    .replaceAll('ё', 'е')
    .replace(/[\u2019\u02BC]/g, "'");
}

const strangers = [..."ёЁЇІЄЎЂЋЉЊЏЅҐґ’ʼ'-İẞI ", '\u0400', '\u040f', '\u0450', '\u045f', '\u1c82'];

function generatedName(random, stems) {
  let name = random.pick(stems);
  if (random.next() < 0.3) {
    const at = Math.floor(random.next() * (name.length + 1));
    name = name.slice(0, at) + random.pick(strangers) + name.slice(at);
  }
  const cased = random.next();
  if (cased < 0.1) return name.toUpperCase();
  if (cased < 0.2) return name.toLowerCase();
  return name;
}

test('nameKey gives the key as defined, on 100,000 generated names', () => {
  const random = randomSource(20270105);
  const stems = [...benchmarkNames().map((entry) => entry.name), '', 'Я', 'ё', 'Ёлка', 'Ѓеорѓи'];
  for (let i = 0; i < 100000; ++i) {
    const name = generatedName(random, stems);
    const key = nameKey(name);
    if (key !== definedKey(name)) assert.equal(key, definedKey(name), escaped(name));
  }
});
