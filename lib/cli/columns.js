'use strict';
// Finds the name columns of a spreadsheet by their headers, and names the columns added for them.

const { withEngineApostrophes } = require('../vocabulary.mjs');
const { UsageError } = require('./errors.js');

// Headers are compared in small letters, with the apostrophes of Ім'я written alike, and without
// the spaces, dots, commas, underscores and hyphens that people write them with in so many ways
// (Ф.И.О., Прізвище, ім'я, по батькові; last_name, Last Name).
function headerKey(text) {
  return withEngineApostrophes(text.toLowerCase()).replace(/[\s.,_-]/g, '');
}

// The fields of a person that each kind of column gives, with the headers they are found by, one
// spelling of each; `full` is a whole name in one cell.
const HEADERS = {
  lastName: ['last_name', 'surname', 'Фамилия', 'Прізвище'],
  firstName: ['first_name', 'name', 'Имя', "Ім'я"],
  middleName: ['middle_name', 'patronymic', 'Отчество', 'По батькові'],
  gender: ['gender', 'sex', 'Пол', 'Стать'],
  full: [
    'ФИО',
    'ФИО полностью',
    'Фамилия Имя Отчество',
    'Полное имя',
    'ПІБ',
    "Прізвище ім'я по батькові",
    "Повне ім'я",
    'full_name',
  ],
};

const FIELDS = Object.keys(HEADERS);
const HEADER_KEYS = Object.fromEntries(
  FIELDS.map((field) => [field, new Set(HEADERS[field].map(headerKey))]),
);

function findColumn(keys, wanted) {
  const index = keys.findIndex((key) => wanted.has(key));
  return index === -1 ? undefined : index;
}

// `named` holds the headers given on the command line (--last and the like) by field; the other
// fields are found by the usual headers. Returns each field's column index, or undefined.
function findNameColumns(header, named = {}) {
  const keys = header.map(headerKey);
  const columns = {};
  for (const field of FIELDS) {
    if (named[field] === undefined) {
      columns[field] = findColumn(keys, HEADER_KEYS[field]);
    } else {
      columns[field] = findColumn(keys, new Set([headerKey(named[field])]));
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

// The header of a full name joined from the name parts when none is chosen: in the language of
// the parts' headers.
function fullNameHeader(header, declined) {
  const headers = declined
    .filter(({ field }) => field !== 'full')
    .map(({ index }) => header[index]);
  if (headers.every((text) => /^[\x20-\x7e]*$/.test(text))) return 'full_name';
  return headers.some((text) => /[іїєґ]/i.test(text)) ? 'ПІБ' : 'ФИО';
}

// For each case in the order given: `<column>_<case>` for each declined column, then
// `<fullName>_<case>` when a full name is joined.
function addedHeaders(header, declined, cases, fullName) {
  const names = declined.map(({ index }) => header[index]);
  if (fullName !== undefined) names.push(fullName);
  return cases.flatMap((caseName) => names.map((name) => `${name}_${caseName}`));
}

module.exports = { findNameColumns, declinedColumns, addedHeaders, fullNameHeader, HEADERS };
