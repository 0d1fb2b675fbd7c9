'use strict';
// The names that the first names' lists do not hold, for bench/node/gender.js and order.js, in two
// sets: the first, that the order's endings were tuned on, and the untuned one, kept apart to tell
// how the order does on names it was not fitted to. Each set has first names (language, gender,
// name), of which none may be listed nor in the other set, and surnames (language, male form,
// female form), none in the other set. A third set, of people's names (people_*.tsv), was written
// apart from the lists and without reading them, as the names of a country's people come, common
// and rare: its first names may be listed or not, as they happen to be.

const { languages } = require('../../lib/vocabulary.mjs');
const { listedSex } = require('../../lib/people/first-names.mjs');
const { readTsv } = require('../../tests/js/support/tsv.js');

const sets = {
  first: { firstNames: 'gender_names.tsv', surnames: 'held_out_surnames.tsv' },
  untuned: { firstNames: 'untuned_first_names.tsv', surnames: 'untuned_surnames.tsv' },
};

const keyOf = (language, name) => `${language} ${name.toLowerCase()}`;

function readFirstNames(file, { listedToo = false } = {}) {
  return readTsv(file, __dirname).map(({ cells: [language, gender, name] }) => {
    const listed = listedSex(name, languages.indexOf(language));
    if (listed !== undefined && !listedToo)
      throw new Error(`${file}: ${name} is listed (${listed})`);
    return { language, gender, name };
  });
}

function readSurnames(file) {
  return readTsv(file, __dirname).map(({ cells: [language, male, female] }) => ({
    language,
    male,
    female,
  }));
}

// `entries`, read from `file`, after a check that none has its name in `otherEntries`.
function apartFrom(entries, otherEntries, nameOf, file) {
  const others = new Set(otherEntries.map((entry) => keyOf(entry.language, nameOf(entry))));
  for (const entry of entries) {
    if (others.has(keyOf(entry.language, nameOf(entry))))
      throw new Error(`${file}: ${nameOf(entry)} is in both sets`);
  }
  return entries;
}

function heldOutFirstNames(set = 'first') {
  const other = set === 'first' ? 'untuned' : 'first';
  return apartFrom(
    readFirstNames(sets[set].firstNames),
    readFirstNames(sets[other].firstNames),
    (entry) => entry.name,
    sets[set].firstNames,
  );
}

function heldOutSurnames(set = 'first') {
  const other = set === 'first' ? 'untuned' : 'first';
  return apartFrom(
    readSurnames(sets[set].surnames),
    readSurnames(sets[other].surnames),
    (entry) => entry.male,
    sets[set].surnames,
  );
}

// The first names and the surnames of the set of people's names.
function peopleNames() {
  return {
    firstNames: readFirstNames('people_first_names.tsv', { listedToo: true }),
    surnames: readSurnames('people_surnames.tsv'),
  };
}

module.exports = { heldOutFirstNames, heldOutSurnames, listedSex, peopleNames };
