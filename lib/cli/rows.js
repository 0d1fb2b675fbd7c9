'use strict';
// Declines the name cells of one spreadsheet row into the added cells.

const { declinedColumns } = require('./columns.js');

// A row that cannot be declined: its added cells stay empty and the message is reported.
class RowProblem extends Error {}

const GENDER_VALUES = new Map([
  ...['male', 'm', 'м', 'ч', 'муж'].map((value) => [value, 'male']),
  ...['female', 'f', 'ж', 'жен'].map((value) => [value, 'female']),
]);

function genderOf(cell) {
  const text = cell.trim();
  if (text === '') return undefined;
  const gender = GENDER_VALUES.get(text.toLowerCase());
  if (!gender) {
    throw new RowProblem(`gender '${text}' is none of male/female, m/f, м/ж, ч/ж, муж/жен`);
  }
  return gender;
}

// `people` gives decline, declineFullName and detectGender; `columns` comes from
// findNameColumns. Returns a function from a row (an array of cells) to its added cells, which
// throws RowProblem for a row that cannot be declined.
function rowDecliner(people, { header, columns, cases, lang }) {
  const declined = declinedColumns(columns);
  const parts = declined.filter(({ field }) => field !== 'full');
  const empty = Array(cases.length * declined.length).fill('');
  const options = { lang };

  const personOf = (row) => {
    const person = {};
    for (const { field, index } of parts) {
      if (row[index].trim() !== '') person[field] = row[index];
    }
    return person;
  };

  const withGender = (person, gender) => {
    if (gender) return { ...person, gender };
    const detected = people.detectGender(person);
    if (!detected) {
      const given = Object.values(person).join(' ');
      throw new RowProblem(`cannot tell whether ${given} is male or female: fill in its gender column`);
    }
    return { ...person, gender: detected };
  };

  return function declineRow(row) {
    if (row.length !== header.length) {
      throw new RowProblem(`has ${row.length} fields where the header has ${header.length}`);
    }
    const gender = columns.gender === undefined ? undefined : genderOf(row[columns.gender]);
    const nameGiven = declined.some(({ index }) => row[index].trim() !== '');
    if (!nameGiven) return empty;
    let person = personOf(row);
    if (Object.keys(person).length) person = withGender(person, gender);
    const fullOptions = gender ? { ...options, gender } : options;
    const cells = [];
    try {
      for (const caseName of cases) {
        const result = Object.keys(person).length ? people.decline(person, caseName, options) : {};
        for (const { field, index } of declined) {
          const cell = row[index];
          if (cell.trim() === '') cells.push('');
          else if (field === 'full') cells.push(people.declineFullName(cell, caseName, fullOptions));
          else cells.push(result[field]);
        }
      }
    } catch (error) {
      // The case, language and gender were checked before the first row, so what fails here is
      // the row's text, such as a full name of one word; a TypeError is a fault of this code.
      if (error instanceof TypeError) throw error;
      throw new RowProblem(error.message);
    }
    return cells;
  };
}

module.exports = { rowDecliner, RowProblem, genderOf };
