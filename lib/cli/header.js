'use strict';
// What the CSV mode makes of a file's header line: its name columns found, the headers of the
// columns it adds, and the decliner of the rows below it.

const { findNameColumns, declinedColumns, addedHeaders } = require('./columns.js');
const { rowDecliner } = require('./rows.js');

// declineCsv's startHeader over `people`, for the columns `named` on the command line (--last
// and the like), the `cases` to add and the language `lang`: from the header's cells and the
// output's form of a cell (`written`), { added, declineRow }.
function headerStarter(people, { named, cases, lang }) {
  return (header, written) => {
    const columns = findNameColumns(header, named);
    return {
      added: addedHeaders(header, declinedColumns(columns), cases),
      declineRow: rowDecliner(people, { header, columns, cases, lang, written }),
    };
  };
}

module.exports = { headerStarter };
