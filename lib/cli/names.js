'use strict';
// Declines the names given as arguments, or read one a line from standard input: each as a table
// of its six cases, or only the case asked for.

const readline = require('node:readline');

const { GenderUnknownError } = require('../people/errors.mjs');
const { caseNames } = require('../vocabulary.mjs');

const LABEL_WIDTH = Math.max(...caseNames.map((name) => name.length)) + 2;

function caseTable(name, declined) {
  const rows = [['nominative', name], ...caseNames.map((caseName, i) => [caseName, declined[i]])];
  return rows.map(([label, text]) => `${label.padEnd(LABEL_WIDTH)}${text}\n`).join('');
}

// Writes each name's answer to `stdout`: a table of the cases, or one line for `caseName`. A
// name that cannot be declined (its gender unknown) is reported on `stderr`.
function nameWriter(people, { case: caseName, lang, gender }, stdout, stderr) {
  const options = gender ? { lang, gender } : { lang };
  const decline = (name, c) => people.declineFullName(name, c, options);
  let tables = 0;
  let failed = false;
  const write = (line) => {
    const name = line.trim();
    try {
      if (caseName) stdout.write(name === '' ? '\n' : `${decline(name, caseName)}\n`);
      else if (name !== '') {
        const table = caseTable(
          name,
          caseNames.map((c) => decline(name, c)),
        );
        stdout.write(tables++ ? `\n${table}` : table);
      }
    } catch (error) {
      // The case, language and gender were checked before, so what fails is the name itself; a
      // TypeError is a fault of this code.
      if (error instanceof TypeError) throw error;
      failed = true;
      const message =
        error instanceof GenderUnknownError
          ? 'cannot tell whether the name is male or female: give -g male or -g female'
          : error.message;
      stderr.write(`nolva-flex: ${name}: ${message}\n`);
      // One line of output for each line of input, so that the answers stay beside their names.
      if (caseName) stdout.write('\n');
    }
  };
  return { write, failed: () => failed };
}

// Resolves to the exit status: 1 when a name could not be declined.
async function declineNames(people, command, { stdin, stdout, stderr }) {
  const writer = nameWriter(people, command, stdout, stderr);
  if (command.names.length) command.names.forEach(writer.write);
  else {
    for await (const line of readline.createInterface({ input: stdin, crlfDelay: Infinity }))
      writer.write(line);
  }
  return writer.failed() ? 1 : 0;
}

module.exports = { declineNames };
