'use strict';
// What the CSV mode makes of a file's header line: its name columns found, the headers of the
// columns it adds, and the decliner of the rows below it.

const { findNameColumns, declinedColumns, addedHeaders, fullNameHeader } = require('./columns.js');
const { UsageError } = require('./errors.js');
const { rowDecliner } = require('./rows.js');

// The header of the full name joined from the name parts, if `fullName` (--full-name) asks for
// one: the header given, or when it is empty the usual one.
function joinedHeader(fullName, header, declined) {
  if (fullName === undefined) return undefined;
  if (!declined.some(({ field }) => field !== 'full')) {
    throw new UsageError(
      '--full-name joins the surname, first-name and patronymic columns, and this file has none',
    );
  }
  if (fullName) return fullName;
  const usual = fullNameHeader(header, declined);
  if (header.includes(usual)) {
    throw new UsageError(
      `--full-name would head its columns ${usual}_<case>, as the column ${usual} has its own: ` +
        'give them another header with --full-name=NAME',
    );
  }
  return usual;
}

// declineCsv's startHeader over `people`, for the columns `named` on the command line (--last
// and the like), the `cases` to add, the language `lang` and --full-name's `fullName`: from the
// header's cells and the output's form of a cell (`written`), { added, declineRow }.
function headerStarter(people, { named, cases, lang, fullName }) {
  return (header, written) => {
    const columns = findNameColumns(header, named);
    const declined = declinedColumns(columns);
    const joined = joinedHeader(fullName, header, declined);
    return {
      added: addedHeaders(header, declined, cases, joined),
      declineRow: rowDecliner(people, {
        columns,
        cases,
        lang,
        fullName: joined !== undefined,
        written,
      }),
    };
  };
}

module.exports = { headerStarter };
