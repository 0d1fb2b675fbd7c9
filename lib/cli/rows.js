'use strict';
// Declines the name cells of the rows of a spreadsheet and puts the added cells in place, as
// people keep their sheets: rows shorter or longer than the header, blank lines, gender cells
// in any spelling.

const { GenderUnknownError, NameOrderUnknownError } = require('../people/errors.mjs');
const {
  autoLanguage,
  genderSpelledBy,
  genderWordPairs,
  languageOfLetters,
  languages,
} = require('../vocabulary.mjs');
const { declinedColumns, HEADERS } = require('./columns.js');
const { InputError, nameOrderUnknown } = require('./errors.js');

// What a report is about: the words the closing summary counts it under, in its order.
const REASONS = {
  genderUnknown: 'gender not told',
  genderWord: 'gender cell not understood',
  genderContradicted: 'gender cell against the patronymic',
  longRow: 'more fields than the header',
  quotes: 'quotes out of place',
  name: 'name not declined',
};

// A report on a row, of a reason of REASONS. A row that cannot be declined throws one and keeps
// its added cells empty; a row declined all the same is warned of one.
class RowProblem extends Error {
  constructor(reason, message) {
    super(message);
    this.reason = reason;
  }
}

const GENDER_WORDS = genderWordPairs.map((pair) => pair.join('/')).join(', ');

// What to do with a full name of two words that nothing tells the surname of, in a sheet: the
// people API's message advises its callers to pass the fields.
const NAME_ORDER_REMEDY =
  'put the surname and the first name in columns of their own (--last and --first, or headers ' +
  `such as ${HEADERS.lastName[2]} and ${HEADERS.firstName[2]})`;

// The gender a gender cell holds: 'male' or 'female', undefined for an empty cell, null for a
// word that is not a gender (genderSpelledBy tells the words of the vocabulary).
function genderWord(cell) {
  if (cell.trim() === '') return undefined;
  return genderSpelledBy(cell) ?? null;
}

// How many names a memory keeps: enough for the first names and patronymics of a whole
// country, and a few megabytes at most.
const REMEMBERED_NAMES = 20000;

// Names repeat down a spreadsheet, first names and patronymics most of all, and a name part
// declines the same whatever the other parts are: so each part column remembers what it found
// for the names it met lately. The memory is emptied when full, so that it stays small.
function remembered(find) {
  let known = new Map();
  return (name) => {
    let found = known.get(name);
    if (found === undefined) {
      found = find(name);
      if (known.size === REMEMBERED_NAMES) known = new Map();
      known.set(name, found);
    }
    return found;
  };
}

// What the people API throws for a name it cannot decline, rather than for a fault of its caller.
function refusedByPeople(error) {
  return [RangeError, GenderUnknownError, NameOrderUnknownError].some(
    (kind) => error instanceof kind,
  );
}

function quoted(text) {
  return `'${text.trim()}'`;
}

// The reports on a row's gender, with the remedy that fits the sheet.
function genderReports(hasGenderColumn) {
  const remedy = hasGenderColumn
    ? 'fill in its gender cell'
    : 'add a gender column (gender, sex, Пол or Стать)';
  return {
    // The names do not tell the gender, and the cell (`cell`) is empty or no gender word.
    notTold: (names, cell) =>
      cell.trim() === ''
        ? new RowProblem(
            'genderUnknown',
            `cannot tell whether ${names} is male or female: ${remedy}`,
          )
        : new RowProblem(
            'genderWord',
            `gender ${quoted(cell)} is none of ${GENDER_WORDS}, and ${names} does not tell it: ` +
              'correct its gender cell',
          ),
    wordOverruled: (cell, how) =>
      new RowProblem(
        'genderWord',
        `gender ${quoted(cell)} is none of ${GENDER_WORDS}: declined ${how}, as the name tells`,
      ),
    contradicted: (cell, patronymic, given) =>
      new RowProblem(
        'genderContradicted',
        `gender ${quoted(cell)} is against the patronymic ${quoted(patronymic)}: ` +
          `declined as ${given}, as the gender cell says`,
      ),
  };
}

// What a declined cell gives: its text in each case, as is and written.
function casesFound(plain, written) {
  return { plain, written: plain.map(written) };
}

// The order of a full name's words as declineFullName reads them (lib/people/order.mjs), loaded
// on its first use: the bundled command takes it with the first-name lists, as two words need
// them.
/** @type {typeof import('../people/order.mjs') | undefined} */
let nameOrder;

// The patronymic of a full name that declineFullName has declined in `lang`, or undefined when
// its words have none: its words and their order as declineFullName reads them.
function patronymicOfFullName(text, lang) {
  nameOrder ??= require('../people/order.mjs');
  const { words, count } = nameOrder.wordsOf(text);
  const order = nameOrder.orderOfWords(words, count, languages.indexOf(lang), text);
  const at = order.indexOf('middleName');
  return at === -1 ? undefined : words[at];
}

// What a name part column knows of each name while its memory keeps it: `told`, the gender that
// a patronymic tells by itself (`patronymicGender`), and the name's casesFound in each gender,
// found when first asked for. entryOf(name) gives a name's entry, casesOf(entry, name, gender)
// its cases in `gender`.
function partDecliner(people, field, { cases, lang, written, patronymicGender }) {
  const options = { lang };
  const tellsGender = field === 'middleName';
  const entryOf = remembered((name) => ({
    told: tellsGender ? patronymicGender(name) : undefined,
    male: undefined,
    female: undefined,
  }));
  const declinedAs = (name, gender) =>
    casesFound(
      cases.map((c) => people.decline({ [field]: name, gender }, c, options)[field]),
      written,
    );
  const casesOf = (entry, name, gender) => {
    entry[gender] ??= declinedAs(name, gender);
    return entry[gender];
  };
  return { entryOf, casesOf };
}

// A function from a full name and its gender (or undefined, for the one the name tells) to its
// casesFound; it throws GenderUnknownError for a name that does not tell its gender.
function fullNameDecliner(people, { cases, lang, written }) {
  return (text, gender) => {
    const options = gender ? { lang, gender } : { lang };
    return casesFound(
      cases.map((c) => people.declineFullName(text, c, options)),
      written,
    );
  };
}

// A function from a row to the language its names are declined in, { options, decliners,
// patronymicGender }: the people API's options, a decliner for each of the `declined` columns,
// and the gender that a patronymic tells by itself. With lang 'auto', the language is the one
// that the letters of the row's names tell, else the first.
function rowLanguage(people, declined, { cases, lang, written }) {
  const inLanguage = (language) => {
    const options = { lang: language };
    // Patronymics repeat down a sheet, in their column or in full names.
    const patronymicGender = remembered((name) =>
      people.detectGender({ middleName: name }, options),
    );
    const settings = { cases, lang: language, written, patronymicGender };
    return {
      options,
      patronymicGender,
      decliners: declined.map(({ field }) =>
        field === 'full'
          ? fullNameDecliner(people, settings)
          : partDecliner(people, field, settings),
      ),
    };
  };
  if (lang !== autoLanguage) {
    const fixed = inLanguage(lang);
    return () => fixed;
  }
  const each = Object.fromEntries(languages.map((language) => [language, inLanguage(language)]));
  return (row) => each[languageOfLetters(declined.map(({ index }) => row[index]))];
}

// `people` gives decline, declineFullName and detectGender; `columns` comes from
// findNameColumns; `fullName` asks for the parts' cells joined into one more cell per case.
// Returns declineRow(row, warn), a function from a row (an array of cells, at least as many as
// the header's) to its added cells, or null for a row without a name. It throws RowProblem for a
// row that cannot be declined, and calls warn(problem) for each problem of a row that it
// declines all the same. The cells are given as `written` gives them (the output's quoting,
// say), and the names remembered keep that form, so that a name is written out once for all the
// rows that hold it.
function rowDecliner(people, { columns, cases, lang, fullName = false, written = (text) => text }) {
  const declined = declinedColumns(columns);
  const parts = declined.filter(({ field }) => field !== 'full');
  const joined = fullName && parts.length > 0;
  const middle = declined.findIndex(({ field }) => field === 'middleName');
  const full = declined.findIndex(({ field }) => field === 'full');
  const empty = Array(cases.length * (declined.length + (joined ? 1 : 0))).fill('');
  const reports = genderReports(columns.gender !== undefined);
  const languageOf = rowLanguage(people, declined, { cases, lang, written });
  // Gender cells hold a few words, each many times over, or nothing.
  const rememberedGender = remembered(genderWord);
  const genderOfCell = (cell) => (cell === '' ? undefined : rememberedGender(cell));

  const personOf = (row) => {
    const person = {};
    for (const { field, index } of parts) {
      if (row[index].trim() !== '') person[field] = row[index];
    }
    return person;
  };

  // The entries of the row's name parts (partDecliner), null for an empty cell and for a full
  // name, and the cases found for each declined column, null for an empty cell.
  const entries = new Array(declined.length);
  const declinedCells = new Array(declined.length);

  // The gender that the row's name parts are declined in: the gender cell's (`given`), else
  // the one the patronymic tells, as it does for the people API, else told from the names.
  const partsGender = (row, cell, given, language, warn) => {
    if (given || !parts.length) return given;
    const person = personOf(row);
    if (!Object.keys(person).length) return undefined;
    const detected = entries[middle]?.told ?? people.detectGender(person, language.options);
    if (!detected) throw reports.notTold(Object.values(person).join(' '), cell);
    if (given === null) warn(reports.wordOverruled(cell, `as ${detected}`));
    return detected;
  };

  // A full name is declined in the gender of the cell, else in the one it tells.
  const fullNameCases = (text, cell, given, language, warn) => {
    try {
      const found = language.decliners[full](text, given);
      if (given === undefined && cell.trim() !== '' && !parts.length) {
        warn(reports.wordOverruled(cell, 'in the gender'));
      }
      return found;
    } catch (error) {
      if (given || !(error instanceof GenderUnknownError)) throw error;
      throw reports.notTold(text.trim(), cell);
    }
  };

  // A gender cell against the gender that the row's patronymic tells is warned of: the patronymic
  // of its column, else of its full name, declined (as the cell says) before this is asked.
  const warnIfContradicted = (row, cell, given, language, warn) => {
    let patronymic;
    let told;
    if (middle !== -1 && entries[middle] !== null) {
      patronymic = row[columns.middleName];
      told = entries[middle].told;
    } else if (full !== -1 && declinedCells[full] !== null) {
      patronymic = patronymicOfFullName(row[declined[full].index], language.options.lang);
      told = patronymic === undefined ? undefined : language.patronymicGender(patronymic);
    }
    if (told && told !== given) warn(reports.contradicted(cell, patronymic, given));
  };

  const joinedCell = (c) => {
    const words = [];
    for (let i = 0; i < declined.length; ++i) {
      if (declinedCells[i] !== null && declined[i].field !== 'full') {
        words.push(declinedCells[i].plain[c]);
      }
    }
    return written(words.join(' '));
  };

  // Whether the row has a name in any declined column; marks the empty cells in declinedCells.
  const hasName = (row) => {
    let names = 0;
    for (let i = 0; i < declined.length; ++i) {
      const blank = row[declined[i].index].trim() === '';
      declinedCells[i] = blank ? null : undefined;
      if (!blank) ++names;
    }
    return names > 0;
  };

  const cellsOf = (row, cell, warn) => {
    const given = genderOfCell(cell);
    const language = languageOf(row);
    for (let i = 0; i < declined.length; ++i) {
      const known = declinedCells[i] !== null && declined[i].field !== 'full';
      entries[i] = known ? language.decliners[i].entryOf(row[declined[i].index]) : null;
    }
    const gender = partsGender(row, cell, given, language, warn);
    for (let i = 0; i < declined.length; ++i) {
      if (declinedCells[i] === null) continue;
      const text = row[declined[i].index];
      declinedCells[i] =
        entries[i] === null
          ? fullNameCases(text, cell, given || undefined, language, warn)
          : language.decliners[i].casesOf(entries[i], text, gender);
    }
    if (given) warnIfContradicted(row, cell, given, language, warn);
    const cells = new Array(empty.length);
    for (let c = 0, at = 0; c < cases.length; ++c) {
      for (let i = 0; i < declined.length; ++i) {
        cells[at++] = declinedCells[i] === null ? '' : declinedCells[i].written[c];
      }
      if (joined) cells[at++] = joinedCell(c);
    }
    return cells;
  };

  return function declineRow(row, warn) {
    if (!hasName(row)) return null;
    const cell = columns.gender === undefined ? '' : row[columns.gender];
    try {
      return cellsOf(row, cell, warn);
    } catch (error) {
      // The case, language and gender were checked before the first row, so what the people API
      // refuses here is the row's text, such as a full name of one word; any other error is a
      // fault of this code.
      if (!refusedByPeople(error)) throw error;
      const message =
        error instanceof NameOrderUnknownError
          ? nameOrderUnknown(error, NAME_ORDER_REMEDY)
          : error.message;
      throw new RowProblem('name', message);
    }
  };
}

function fieldsCount(count) {
  return `${count} ${count === 1 ? 'field' : 'fields'}`;
}

// A line with no field, or only an empty one.
function isBlank(row) {
  return row.length === 1 && row[0] === '';
}

// Completes each row of a sheet with its added cells and writes it with `writer` (csvWriter's).
// `startHeader(header, written)` gives { added, declineRow } for the header row (declineRow as
// rowDecliner makes it); `report(line, problem)` is told of each RowProblem, and `tally`
// (summary.js) counts the rows and the reports. Returns completeRow(row), which gives the text
// of a row of csvRowReader, without its line end:
// - a blank line is written as it is;
// - a row shorter than the header is declined as if it had empty cells at its end, and written
//   with them, so that each added cell stays under its header;
// - a row longer than the header is declined and reported, its added cells written after the
//   header's columns and its fields beyond them after the added cells;
// - a row whose quotes are wrong is written as it was read, with empty added cells, and reported.
function rowCompleter({ startHeader, report, writer, separator, tally }) {
  let width = 0;
  let declineRow = null;
  let empty = [];
  let rowLine = 0;
  const warn = (problem) => {
    tally.problem(problem.reason, rowLine);
    report(rowLine, problem);
  };
  const withCells = (own, cells) => (cells.length ? own + separator + cells.join(separator) : own);
  const startWith = (header, read) => {
    const started = startHeader(header, writer.field);
    declineRow = started.declineRow;
    width = header.length;
    empty = Array(started.added.length).fill('');
    return withCells(writer.line(header, read), started.added.map(writer.field));
  };
  const addedCells = (fields) => {
    try {
      const cells = declineRow(fields, warn);
      tally.row(cells ? 'declined' : 'nameless');
      return cells ?? empty;
    } catch (error) {
      if (!(error instanceof RowProblem)) throw error;
      warn(error);
      tally.row('failed');
      return empty;
    }
  };
  const longRow = (fields) => {
    const beyond = fields.length - width;
    warn(
      new RowProblem(
        'longRow',
        `has ${fieldsCount(fields.length)} where the header has ${width}: the added cells ` +
          `follow the header's columns, and the ${fieldsCount(beyond)} beyond them follow the ` +
          'added cells',
      ),
    );
    const cells = addedCells(fields);
    const own = writer.fields(fields.slice(0, width));
    return `${withCells(own, cells)}${separator}${writer.fields(fields.slice(width))}`;
  };
  return function completeRow({ text, line, fields, problem }) {
    if (problem) {
      if (!declineRow) throw new InputError(`line ${problem.line}: ${problem.message}`);
      rowLine = problem.line;
      warn(new RowProblem('quotes', problem.message));
      tally.row('failed');
      return withCells(text, empty);
    }
    // Text without quotes is its fields split at the separator.
    const read = text.includes('"') ? undefined : text;
    if (!declineRow) return startWith(fields, read);
    if (isBlank(fields)) return text;
    rowLine = line;
    const length = fields.length;
    if (length > width) return longRow(fields);
    for (let i = length; i < width; ++i) fields.push('');
    const cells = addedCells(fields);
    const padded =
      read === undefined || length === width ? read : read + separator.repeat(width - length);
    return withCells(writer.line(fields, padded), cells);
  };
}

module.exports = { rowDecliner, rowCompleter, REASONS };
