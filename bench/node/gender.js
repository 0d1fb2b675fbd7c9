'use strict';
// How well detectGender does on names that the first names' lists do not hold: the surnames of the
// benchmark (names.js) and its first names that are not listed, each with the sex it was listed
// under, and the first names of gender_names.tsv, which stops the run if one of them is listed.
// Prints, per list, language and field, how many it tells right, tells wrong and cannot tell,
// and the wrong ones.
//   node bench/node/gender.js

const fs = require('node:fs');
const path = require('node:path');

const { benchmarkNames } = require('./names.js');
const { detectGender } = require('../..');
const { listedSex } = require('../../lib/people/first-names.mjs');

function listedNames() {
  return fs
    .readFileSync(path.join(__dirname, 'gender_names.tsv'), 'utf8')
    .split('\n')
    .filter((line) => line !== '' && !line.startsWith('#'))
    .map((line) => line.split('\t'))
    .map(([language, gender, name]) => {
      const listed = listedSex(name, language === 'uk' ? 1 : 0);
      if (listed !== undefined) throw new Error(`gender_names.tsv: ${name} is listed (${listed})`);
      return [language, gender, name];
    })
    .map(([language, gender, name]) => ({
      list: 'gender_names.tsv',
      name,
      sex: gender === 'female' ? 1 : 0,
      kind: 'names',
      lang: language === 'uk' ? 1 : 0,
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
