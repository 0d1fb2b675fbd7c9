'use strict';
// How well detectGender does on names that the first names' lists do not hold: the surnames of the
// benchmark (names.js) and its first names that are not listed, each with the sex it was listed
// under, and the first names of gender_names.tsv, which stops the run if one of them is listed.
// Prints, per list, language and field, how many it tells right, tells wrong and cannot tell,
// and the wrong ones.
//   node bench/node/gender.js

const { genders, languages } = require('../../lib/vocabulary.mjs');
const { benchmarkNames } = require('../../tests/js/support/names.js');
const { detectGender } = require('../..');
const { heldOutFirstNames, listedSex } = require('./held-out.js');

function listedNames() {
  return heldOutFirstNames().map(({ language, gender, name }) => ({
    list: 'gender_names.tsv',
    name,
    sex: genders.indexOf(gender),
    kind: 'names',
    lang: languages.indexOf(language),
  }));
}

const notListed = ({ name, kind, lang }) => kind !== 'names' || listedSex(name, lang) === undefined;
const names = benchmarkNames()
  .filter(notListed)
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
