'use strict';
// Declines the name cells of one spreadsheet row into the added cells.

const { GenderUnknownError } = require('../people/errors.mjs');
const { genderSpelledBy, genderWordPairs } = require('../vocabulary.mjs');
const { declinedColumns } = require('./columns.js');

// A row that cannot be declined: its added cells stay empty and the message is reported.
class RowProblem extends Error {}

const GENDER_WORDS = genderWordPairs.map((pair) => pair.join('/')).join(', ');

function genderOf(cell) {
  const text = cell.trim();
  if (text === '') return undefined;
  const gender = genderSpelledBy(text);
  if (!gender) throw new RowProblem(`gender '${text}' is none of ${GENDER_WORDS}`);
  return gender;
}

// How many names each column keeps the cases of: enough for the first names and patronymics of
// a whole country, and a few megabytes at most.
const REMEMBERED_NAMES = 20000;

// Names repeat down a spreadsheet, first names and patronymics most of all, and a name part
// declines the same whatever the other parts are: so each part column keeps the cases of the
// names it has declined lately. The memory is emptied when full, so that it stays small.
function remembered(decline) {
  let known = { male: new Map(), female: new Map() };
  return (name, gender) => {
    let cases = known[gender].get(name);
    if (cases === undefined) {
      cases = decline(name, gender);
      if (known[gender].size === REMEMBERED_NAMES) known = { ...known, [gender]: new Map() };
      known[gender].set(name, cases);
    }
    return cases;
  };
}

// `people` gives decline, declineFullName and detectGender; `columns` comes from
// findNameColumns. Returns a function from a row (an array of cells) to its added cells, which
// throws RowProblem for a row that cannot be declined. The cells are given as `written` gives
// them (the output's quoting, say), and the names remembered keep that form, so that a name is
// written out once for all the rows that hold it.
function rowDecliner(people, { header, columns, cases, lang, written = (text) => text }) {
  const declined = declinedColumns(columns);
  const parts = declined.filter(({ field }) => field !== 'full');
  const empty = Array(cases.length * declined.length).fill('');
  const genderRemedy =
    columns.gender === undefined
      ? 'add a gender column (gender, sex, Пол or Стать)'
      : 'fill in its gender cell';
  const unknownGender = (names) =>
    new RowProblem(`cannot tell whether ${names} is male or female: ${genderRemedy}`);

  // For each declined column, a function from its cell and the gender to the cell's cases.
  const casesOf = declined.map(({ field }) => {
    if (field === 'full') {
      return (text, gender) => {
        try {
          const options = gender ? { lang, gender } : { lang };
          return cases.map((c) => written(people.declineFullName(text, c, options)));
        } catch (error) {
          throw error instanceof GenderUnknownError ? unknownGender(text) : error;
        }
      };
    }
    const declinePart = (name, gender, c) =>
      people.decline({ [field]: name, gender }, c, { lang })[field];
    return remembered((name, gender) => cases.map((c) => written(declinePart(name, gender, c))));
  });

  const personOf = (row) => {
    const person = {};
    for (const { field, index } of parts) {
      if (row[index].trim() !== '') person[field] = row[index];
    }
    return person;
  };

  // The gender of the row's name parts: the gender column's, else told from the names.
  const partsGender = (row, given) => {
    if (given || !parts.length) return given;
    const person = personOf(row);
    if (!Object.keys(person).length) return undefined;
    const detected = people.detectGender(person, { lang });
    if (!detected) throw unknownGender(Object.values(person).join(' '));
    return detected;
  };

  return function declineRow(row) {
    if (row.length !== header.length) {
      const fields = row.length === 1 ? 'field' : 'fields';
      throw new RowProblem(`has ${row.length} ${fields} where the header has ${header.length}`);
    }
    const given = columns.gender === undefined ? undefined : genderOf(row[columns.gender]);
    if (declined.every(({ index }) => row[index].trim() === '')) return empty;
    const gender = partsGender(row, given);
    let declinedCells;
    try {
      declinedCells = declined.map(({ field, index }, i) => {
        if (row[index].trim() === '') return null;
        return casesOf[i](row[index], field === 'full' ? given : gender);
      });
    } catch (error) {
      // The case, language and gender were checked before the first row, so what fails here is
      // the row's text, such as a full name of one word; a TypeError is a fault of this code.
      if (error instanceof TypeError || error instanceof RowProblem) throw error;
      throw new RowProblem(error.message);
    }
    const cells = new Array(empty.length);
    for (let c = 0, cell = 0; c < cases.length; ++c) {
      for (const columnCases of declinedCells) cells[cell++] = columnCases ? columnCases[c] : '';
    }
    return cells;
  };
}

module.exports = { rowDecliner, RowProblem };
