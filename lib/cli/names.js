'use strict';
// Declines the names given as arguments, or read one a line from standard input: each as a table
// of its cases (the nominative, the five, and in Ukrainian the vocative), or only the case asked
// for.

const fs = require('node:fs');

const { GenderUnknownError, NameOrderUnknownError } = require('../people/errors.mjs');
const {
  autoLanguage,
  caseNames,
  languageOfLetters,
  nominativeCase,
  vocativeCase,
} = require('../vocabulary.mjs');
const { NotText, utf8Decoder } = require('./csv-format.js');
const { InputError, nameOrderUnknown, printable } = require('./errors.js');

const LABEL_WIDTH = Math.max(...caseNames.map((name) => name.length)) + 2;
const LINE_END = /\r\n|\n|\r/;
// A Russian vocative is the nominative, so only a Ukrainian table shows it.
const tableCases = {
  ru: caseNames,
  uk: [...caseNames, vocativeCase],
};

// The cases of a name's table in `lang`: with 'auto', in the language its letters tell, as the
// people API declines it.
function casesOfTable(name, lang) {
  return tableCases[lang === autoLanguage ? languageOfLetters([name]) : lang];
}

// What a user of the command can do with two words that nothing tells the surname of.
const NAME_ORDER_REMEDY =
  'add the patronymic (three words are read as surname, first name and patronymic), or decline ' +
  'it from a CSV file with a surname and a first-name column (nolva-flex csv)';

// A path as the user's shell takes it: quoted when it holds more than letters, digits and ._/+-,
// in single quotes for a POSIX shell, in double quotes for those of Windows (no Windows file name
// holds one).
function shellWord(text) {
  if (/^[\p{L}\p{N}._/+-]+$/u.test(text)) return text;
  return process.platform === 'win32' ? `"${text}"` : `'${text.replaceAll("'", "'\\''")}'`;
}

// Whether `text` names a file: an argument given in place of a name when `csv` was left out.
function isFile(text) {
  try {
    return fs.statSync(text, { throwIfNoEntry: false })?.isFile() ?? false;
  } catch {
    // No path at all (a NUL in it, a name too long) or one through a file.
    return false;
  }
}

// The report on a name that the people API refuses, in words for a user of the command: its
// messages advise a caller of the API. `argument` is the one argument the name came as, if so.
function refusal(error, argument) {
  if (argument !== undefined && isFile(argument)) {
    return `it is a file: to decline the columns of a CSV file: nolva-flex csv ${shellWord(argument)}`;
  }
  if (error instanceof GenderUnknownError) {
    return 'cannot tell whether the name is male or female: give -g male or -g female';
  }
  if (error instanceof NameOrderUnknownError) return nameOrderUnknown(error, NAME_ORDER_REMEDY);
  return error.message;
}

function caseTable(name, cases, declined) {
  const rows = [[nominativeCase, name], ...cases.map((caseName, i) => [caseName, declined[i]])];
  return rows.map(([label, text]) => `${label.padEnd(LABEL_WIDTH)}${text}\n`).join('');
}

// Writes to `stdout` and keeps the first error of a write, which `check()` throws, after the
// writes before it are done when `done` is set.
function outputOf(stdout) {
  let failure;
  const write = (text) => stdout.write(text, (error) => (failure ??= error ?? undefined));
  const check = async (done = false) => {
    if (done) await new Promise((resolve) => stdout.write('', resolve));
    if (failure) throw failure;
  };
  return { write, check };
}

// Writes each name's answer: a table of the cases, or one line for `caseName`. A name that
// cannot be declined (its gender unknown) is reported on `stderr`; so is an argument that is a
// file, when it is the only one (`single`).
function nameWriter(people, { case: caseName, lang, gender, names }, output, stderr) {
  const single = names.length === 1 ? names[0] : undefined;
  const options = gender ? { lang, gender } : { lang };
  const decline = (name, c) => people.declineFullName(name, c, options);
  let tables = 0;
  let failed = false;
  const write = (line) => {
    const name = line.trim();
    try {
      if (caseName) output.write(name === '' ? '\n' : `${decline(name, caseName)}\n`);
      else if (name !== '') {
        const cases = casesOfTable(name, lang);
        const table = caseTable(
          name,
          cases,
          cases.map((c) => decline(name, c)),
        );
        output.write(tables++ ? `\n${table}` : table);
      }
    } catch (error) {
      // The case, language and gender were checked before, so what fails is the name itself; a
      // TypeError is a fault of this code.
      if (error instanceof TypeError) throw error;
      failed = true;
      const message = refusal(error, single);
      stderr.write(`nolva-flex: ${printable(name)}: ${printable(message)}\n`);
      // One line of output for each line of input, so that the answers stay beside their names.
      if (caseName) output.write('\n');
    }
  };
  return { write, failed: () => failed };
}

// The lines of `stdin`, each without its line end (CRLF, LF or a lone CR). Bytes that are not
// UTF-8 end them with an InputError that names their line.
async function* inputLines(stdin) {
  let held = [];
  let carry = '';
  let line = 0;
  for await (const piece of stdin.pipe(utf8Decoder('Names are read as UTF-8'))) {
    const notText = piece instanceof NotText;
    let text = carry + (notText ? piece.before : piece);
    carry = '';
    if (!notText && text.endsWith('\r')) {
      carry = '\r';
      text = text.slice(0, -1);
    }
    const parts = text.split(LINE_END);
    for (let i = 0; i < parts.length - 1; ++i) {
      ++line;
      yield i === 0 ? held.join('') + parts[0] : parts[i];
      if (i === 0) held = [];
    }
    held.push(parts[parts.length - 1]);
    if (notText) throw new InputError(`line ${line + 1} ${piece.message}`);
  }
  const last = held.join('');
  if (carry || last !== '') yield last;
}

// Resolves to the exit status: 1 when a name could not be declined. A write that fails (a full
// disk, a reader that went away) ends the run with its error.
// Standard input is read only when no names are given; its stream is made only then, as making it
// costs a process about a millisecond.
async function declineNames(people, command, io) {
  const output = outputOf(io.stdout);
  const writer = nameWriter(people, command, output, io.stderr);
  const names = command.names.length ? command.names : inputLines(io.stdin);
  try {
    for await (const line of names) {
      writer.write(line);
      await output.check();
    }
  } catch (error) {
    // Names declined before bytes that are not text are written, then the error is told.
    await output.check(true);
    throw error;
  }
  await output.check(true);
  return writer.failed() ? 1 : 0;
}

module.exports = { declineNames };
