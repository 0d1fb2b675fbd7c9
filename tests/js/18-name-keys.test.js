'use strict';
// The keys of first names, which most names get from one scan of their units, against the key
// as its definition has it: the name in small letters by toLowerCase, ё read as е and every
// apostrophe as U+0027. The same key for a large generated set of names in every letter case,
// with ё, apostrophes, capitals of the Cyrillic block (Ѐ..Џ, А..Я), Ґ and Latin letters. And the
// sex that the lists' table gives a name against a Map of the lists' keys, on the same names and
// on every listed one as the lists hold it and as users type it.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { firstNameLists, namesOf } = require('../../lib/people/first-name-lists.mjs');
const { listedSex, nameKey } = require('../../lib/people/first-names.mjs');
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
  if (random.next() < 0.3) name = random.inserted(name, strangers);
  return random.cased(name, 0.1, 0.2);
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

// The sex of a key in each language's lists as Maps have it, a later list of a language over an
// earlier one; listedSex takes the language's own, else the other's.
function definedSexes() {
  return [firstNameLists.ru, firstNameLists.uk].map((bySex) => {
    const sexes = new Map();
    for (const [sex, list] of Object.entries(bySex)) {
      for (const name of namesOf(list)) sexes.set(definedKey(name), sex);
    }
    return sexes;
  });
}

test('listedSex gives the sex of the lists as Maps of their keys have it, listed names and generated ones', () => {
  const sexes = definedSexes();
  const definedSex = (name, lang) =>
    sexes[lang].get(definedKey(name)) ?? sexes[1 - lang].get(definedKey(name));
  const listed = [firstNameLists.ru, firstNameLists.uk].flatMap((bySex) =>
    Object.values(bySex).flatMap(namesOf),
  );
  const typed = (name) => [
    name,
    name.toUpperCase(),
    name[0].toUpperCase() + name.slice(1),
    name.replaceAll('е', 'ё'),
    name.replaceAll("'", '\u2019'),
  ];
  const random = randomSource(20270106);
  const stems = [...listed, ...benchmarkNames().map((entry) => entry.name), '', 'Я'];
  const generated = Array.from({ length: 50000 }, () => generatedName(random, stems));
  for (const name of [...listed.flatMap(typed), ...generated]) {
    for (const lang of [0, 1]) {
      const sex = listedSex(name, lang);
      if (sex !== definedSex(name, lang)) {
        assert.equal(sex, definedSex(name, lang), `${escaped(name)} in language ${lang}`);
      }
    }
  }
  assert.equal(listedSex('Иван', 0), 'male');
  assert.equal(listedSex('Саша', 0), 'either');
});
