'use strict';
// How well detectGender does on names that the first names' lists do not hold: the surnames of the
// benchmark (names.js) and its first names that are not listed, each with the sex it was listed
// under, and the first names of gender_names.tsv, which stops the run if one of them is listed;
// and, as users meet them, the first names of the people's names (people_first_names.tsv), listed
// or not. Prints, per list, language and field, how many it tells right, tells wrong and cannot
// tell, and the wrong ones.
//   node bench/node/gender.js

const { genders, languages } = require('../../lib/vocabulary.mjs');
const { benchmarkNames } = require('../../tests/js/support/names.js');
const { detectGender } = require('../..');
const { heldOutFirstNames, listedSex, peopleNames } = require('./held-out.js');

// First-name entries of a held-out file as the benchmark's entries.
function firstNameEntries(entries, list) {
  return entries.map(({ language, gender, name }) => ({
    list,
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
  .concat(firstNameEntries(heldOutFirstNames(), 'gender_names.tsv'))
  .concat(firstNameEntries(peopleNames().firstNames, 'people_first_names.tsv'));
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
