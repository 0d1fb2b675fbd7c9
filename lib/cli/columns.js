'use strict';
// Finds the name columns of a spreadsheet by their headers, and names the columns added for them.

const { withEngineApostrophes } = require('../vocabulary.mjs');
const { UsageError } = require('./errors.js');

// Headers are compared in small letters, with the apostrophes of Ім'я written alike.
function headerKey(text) {
  return withEngineApostrophes(text.trim().toLowerCase());
}

// The fields of a person that each kind of column gives; `full` is a whole name in one cell.
const HEADERS = {
  lastName: ['lastname', 'last_name', 'surname', 'фамилия', 'прізвище'],
  firstName: ['firstname', 'first_name', 'name', 'имя', "ім'я"],
  middleName: ['middlename', 'middle_name', 'patronymic', 'отчество', 'по батькові'],
  gender: ['gender', 'sex', 'пол', 'стать'],
  full: ['фио', 'піб', 'full_name', 'fullname'],
};

const FIELDS = Object.keys(HEADERS);

function findColumn(keys, wanted) {
  const index = keys.findIndex((key) => wanted.includes(key));
  return index === -1 ? undefined : index;
}

// `named` holds the headers given on the command line (--last and the like) by field; the other
// fields are found by the usual headers. Returns each field's column index, or undefined.
function findNameColumns(header, named = {}) {
  const keys = header.map(headerKey);
  const columns = {};
  for (const field of FIELDS) {
    if (named[field] === undefined) {
      columns[field] = findColumn(keys, HEADERS[field]);
    } else {
      columns[field] = findColumn(keys, [headerKey(named[field])]);
      if (columns[field] === undefined) {
        throw new UsageError(`no column '${named[field]}' in the header: ${header.join(', ')}`);
      }
    }
  }
  if (FIELDS.every((field) => field === 'gender' || columns[field] === undefined)) {
    throw new UsageError(
      `no name column found in the header: ${header.join(', ')}. Name it with --last, --first, ` +
        '--middle or --full',
    );
  }
  return columns;
}

// The columns to decline, in the order of the input: [{ field, index }], the gender left out.
function declinedColumns(columns) {
  return FIELDS.filter((field) => field !== 'gender' && columns[field] !== undefined)
    .map((field) => ({ field, index: columns[field] }))
    .sort((a, b) => a.index - b.index);
}

// For each case in the order given and each declined column: `<column>_<case>`.
function addedHeaders(header, declined, cases) {
  return cases.flatMap((caseName) => declined.map(({ index }) => `${header[index]}_${caseName}`));
}

module.exports = { findNameColumns, declinedColumns, addedHeaders };
