'use strict';
// How often declineFullName gives the right text for full names made of names that the first
// names' lists do not hold (gender_names.tsv) and common surnames (held_out_surnames.tsv), with no
// gender given: two words in both orders, and three words with a patronymic in the official order
// and in Имя Отчество Фамилия. A call is right when it gives what decline gives for the fields
// and the sex the name was made with. Prints, per language, order and sex, the calls that are
// right, wrong, or refused for the order or the gender, then the first wrong ones of each.
// With --untuned, the names are those of the second held-out set (untuned_*.tsv), which the
// endings were not tuned on; with --listed, the first names are those of the lists instead (the
// common names that users mostly type), beside the surnames of the set; with --people, the names
// are those of the set of people's names (people_*.tsv), written apart from the lists, as a
// country's people bear them, whether the lists hold them or not.
//   node bench/node/order.js [--untuned | --people] [--listed]

const { decline, declineFullName, GenderUnknownError, NameOrderUnknownError } = require('../..');
const { caseNames: cases, languages } = require('../../lib/vocabulary.mjs');
const { firstNameLists, namesOf } = require('../../lib/people/first-name-lists.mjs');
const { capitalised } = require('../../lib/people/text.mjs');
const { heldOutFirstNames, heldOutSurnames, listedSex, peopleNames } = require('./held-out.js');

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

// The held-out first names and the surnames' forms, by language and sex.
function byLanguageAndSex(entries, namesOf) {
  const names = Object.fromEntries(languages.map((lang) => [lang, { male: [], female: [] }]));
  for (const entry of entries) {
    for (const [gender, name] of namesOf(entry)) names[entry.language][gender].push(name);
  }
  return names;
}

// Persons that pair every first name and every surname of a language and sex at least once.
function* persons(firstNames, lastNames) {
  for (const lang of languages) {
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
    if (error instanceof GenderUnknownError) return 'gender unknown';
    throw error;
  }
}

const tally = new Map();
const wrong = new Map();
// The men's and women's names of the lists, as held-out entries are.
function listedFirstNames() {
  return Object.entries(firstNameLists).flatMap(([language, lists]) =>
    ['male', 'female'].flatMap((gender) =>
      namesOf(lists[gender]).map((name) => ({ language, gender, name: capitalised(name) })),
    ),
  );
}

// The first names and the surnames to pair, as the command line asks.
function chosenNames() {
  if (process.argv.includes('--people')) return peopleNames();
  const set = process.argv.includes('--untuned') ? 'untuned' : 'first';
  return { firstNames: heldOutFirstNames(set), surnames: heldOutSurnames(set) };
}

const chosen = chosenNames();
const firstNameEntries = process.argv.includes('--listed') ? listedFirstNames() : chosen.firstNames;
const firstNames = byLanguageAndSex(firstNameEntries, ({ gender, name }) => [[gender, name]]);
const lastNames = byLanguageAndSex(chosen.surnames, ({ male, female }) => [
  ['male', male],
  ['female', female],
]);
for (const { lang, gender, person } of persons(firstNames, lastNames)) {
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

const percent = (part, whole) => Number(((100 * part) / whole).toFixed(1));
const table = {};
const totals = {};
for (const [key, counts] of tally) {
  table[key] = { ...counts, 'right %': percent(counts.right, counts.calls) };
  const [lang, words] = key.split(' ');
  const group = `${lang} ${words} words, both orders and sexes`;
  if (!totals[group]) totals[group] = { calls: 0, right: 0, wrong: 0 };
  const total = totals[group];
  total.calls += counts.calls;
  total.right += counts.right;
  total.wrong += counts.wrong;
}
for (const total of Object.values(totals)) {
  total['right %'] = percent(total.right, total.calls);
  total['wrong %'] = percent(total.wrong, total.calls);
}
const listedCount = firstNameEntries.filter(
  ({ language, name }) => listedSex(name, languages.indexOf(language)) !== undefined,
).length;
console.log(`${listedCount} of the ${firstNameEntries.length} first names are listed`);
console.table(table);
console.table(totals);
for (const [key, names] of wrong) {
  if (names.length > 0)
    console.log(`${key}, in the genitive:\n  ${names.slice(0, 40).join('\n  ')}`);
}
