'use strict';
// How often declineFullName gives the right text for full names made of names that the first
// names' lists do not hold (gender_names.tsv) and common surnames (held_out_surnames.tsv), with no
// gender given: two words in both orders, and three words with a patronymic in the official order
// and in Имя Отчество Фамилия. A call is right when it gives what decline gives for the fields
// and the sex the name was made with. Prints, per language, order and sex, the calls that are
// right, wrong, or refused for the order or the gender, then the first wrong ones of each.
//   node bench/node/order.js

const fs = require('node:fs');
const path = require('node:path');

const { decline, declineFullName, NameOrderUnknownError } = require('../..');
const { listedSex } = require('../../lib/people/first-names.mjs');

const cases = ['genitive', 'dative', 'accusative', 'instrumental', 'prepositional'];
const languages = { ru: 0, uk: 1 };
const patronymics = {
  ru: { male: ['Иванович', 'Сергеевич', 'Ильич'], female: ['Петровна', 'Андреевна', 'Ильинична'] },
  uk: {
    male: ['Іванович', 'Петрович', 'Андрійович'],
    female: ['Іванівна', 'Миколаївна', 'Петрівна'],
  },
};
const orders = [
  ['lastName', 'firstName'],
  ['firstName', 'lastName'],
  ['lastName', 'firstName', 'middleName'],
  ['firstName', 'middleName', 'lastName'],
];

function rowsOf(file) {
  return fs
    .readFileSync(path.join(__dirname, file), 'utf8')
    .split('\n')
    .filter((line) => line !== '' && !line.startsWith('#'))
    .map((line) => line.split('\t'));
}

// The held-out first names by language and sex; none of them may be listed.
function heldOutFirstNames() {
  const names = { ru: { male: [], female: [] }, uk: { male: [], female: [] } };
  for (const [lang, gender, name] of rowsOf('gender_names.tsv')) {
    const listed = listedSex(name, languages[lang]);
    if (listed !== undefined) throw new Error(`gender_names.tsv: ${name} is listed (${listed})`);
    names[lang][gender].push(name);
  }
  return names;
}

function surnames() {
  const forms = { ru: { male: [], female: [] }, uk: { male: [], female: [] } };
  for (const [lang, male, female] of rowsOf('held_out_surnames.tsv')) {
    forms[lang].male.push(male);
    forms[lang].female.push(female);
  }
  return forms;
}

// Persons that pair every first name and every surname of a language and sex at least once.
function* persons(firstNames, lastNames) {
  for (const lang of Object.keys(languages)) {
    for (const gender of ['male', 'female']) {
      const first = firstNames[lang][gender];
      const last = lastNames[lang][gender];
      const middle = patronymics[lang][gender];
      for (let i = 0; i < Math.max(first.length, last.length); ++i) {
        const person = {
          lastName: last[i % last.length],
          firstName: first[i % first.length],
          middleName: middle[i % middle.length],
        };
        yield { lang, gender, person };
      }
    }
  }
}

function outcome(fullName, caseName, lang, expected) {
  try {
    return declineFullName(fullName, caseName, { lang }) === expected ? 'right' : 'wrong';
  } catch (error) {
    if (error instanceof NameOrderUnknownError) return 'order unknown';
    if (/cannot tell the gender/.test(error.message)) return 'gender unknown';
    throw error;
  }
}

const tally = new Map();
const wrong = new Map();
for (const { lang, gender, person } of persons(heldOutFirstNames(), surnames())) {
  for (const order of orders) {
    const key = `${lang} ${order.length} words ${order.join(' ')} ${gender}`;
    if (!tally.has(key)) {
      tally.set(key, { calls: 0, right: 0, wrong: 0, 'order unknown': 0, 'gender unknown': 0 });
      wrong.set(key, []);
    }
    const counts = tally.get(key);
    const fields = Object.fromEntries(order.map((field) => [field, person[field]]));
    const fullName = order.map((field) => person[field]).join(' ');
    for (const caseName of cases) {
      const declined = decline({ ...fields, gender }, caseName, { lang });
      const expected = order.map((field) => declined[field]).join(' ');
      const result = outcome(fullName, caseName, lang, expected);
      ++counts.calls;
      ++counts[result];
      if (result !== 'right' && caseName === 'genitive')
        wrong.get(key).push(`${fullName}: ${result}`);
    }
  }
}

const table = {};
for (const [key, counts] of tally) {
  table[key] = { ...counts, 'right %': Number(((100 * counts.right) / counts.calls).toFixed(1)) };
}
console.table(table);
for (const [key, names] of wrong) {
  if (names.length > 0)
    console.log(`${key}, in the genitive:\n  ${names.slice(0, 40).join('\n  ')}`);
}
