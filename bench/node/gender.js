'use strict';
// How well detectGender does on names that its word lists were not written from: the first names
// and surnames of the benchmark (names.js), each with the sex it was listed under, and the first
// names of gender_names.tsv. Prints, per list, language and field, how many it tells right, tells
// wrong and cannot tell, and the wrong ones.
//   node bench/node/gender.js

const { genders, languages } = require('../../lib/vocabulary.mjs');
const { benchmarkNames } = require('../../tests/js/support/names.js');
const { readTsv } = require('../../tests/js/support/tsv.js');
const { detectGender } = require('../..');

function listedNames() {
  return readTsv('gender_names.tsv', __dirname).map(({ cells: [language, gender, name] }) => ({
    list: 'gender_names.tsv',
    name,
    sex: genders.indexOf(gender),
    kind: 'names',
    lang: languages.indexOf(language),
  }));
}

const names = benchmarkNames()
  .map((entry) => ({ list: 'names.js', ...entry }))
  .concat(listedNames());
const tally = new Map();
const wrong = [];
for (const { list, name, sex, kind, lang } of names) {
  const field = kind === 'names' ? 'firstName' : 'lastName';
  const language = lang === 1 ? 'uk' : 'ru';
  const key = `${list} ${language} ${field}`;
  if (!tally.has(key)) tally.set(key, { names: 0, right: 0, wrong: 0, 'cannot tell': 0 });
  const counts = tally.get(key);
  const told = detectGender({ [field]: name }, { lang: language });
  ++counts.names;
  if (told === undefined) ++counts['cannot tell'];
  else if (told === (sex === 1 ? 'female' : 'male')) ++counts.right;
  else {
    ++counts.wrong;
    wrong.push(`${key}: ${name} told ${told}`);
  }
}
console.table(Object.fromEntries(tally));
console.log(wrong.length ? `told wrong:\n  ${wrong.join('\n  ')}` : 'none told wrong');
