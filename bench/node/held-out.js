'use strict';
// The names that the first names' lists do not hold, for bench/node/gender.js and order.js: the
// first names of gender_names.tsv (language, gender, name), of which none may be listed, and the
// surnames of held_out_surnames.tsv (language, male form, female form).

const { languages } = require('../../lib/vocabulary.mjs');
const { listedSex } = require('../../lib/people/first-names.mjs');
const { readTsv } = require('../../tests/js/support/tsv.js');

function heldOutFirstNames() {
  return readTsv('gender_names.tsv', __dirname).map(({ cells: [language, gender, name] }) => {
    const listed = listedSex(name, languages.indexOf(language));
    if (listed !== undefined) throw new Error(`gender_names.tsv: ${name} is listed (${listed})`);
    return { language, gender, name };
  });
}

function heldOutSurnames() {
  return readTsv('held_out_surnames.tsv', __dirname).map(({ cells: [language, male, female] }) => ({
    language,
    male,
    female,
  }));
}

module.exports = { heldOutFirstNames, heldOutSurnames, listedSex };
