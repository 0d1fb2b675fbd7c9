'use strict';
// The nolva-flex command: reads the arguments and runs the names or the CSV mode. Messages go to
// standard error; the exit status is 0 when all went well, 1 when some input could not be
// declined and 2 for a usage error.

const fs = require('node:fs');

const { UsageError, InputError } = require('./errors.js');
const { readCommand } = require('./options.js');

const PROGRAM = 'nolva-flex';

async function openInput(file, stdin) {
  if (file === undefined) return { input: stdin, size: 0, stat: null };
  let handle;
  try {
    handle = await fs.promises.open(file, 'r');
    const stat = await handle.stat();
    if (stat.isDirectory()) throw new Error('it is a folder');
    return { input: handle.createReadStream(), size: stat.size, stat };
  } catch (error) {
    await handle?.close();
    throw new UsageError(`cannot read ${file}: ${error.message}`);
  }
}

async function openOutput(file, stdout, inputStat) {
  if (file === undefined) return stdout;
  const stat = await fs.promises.stat(file).catch(() => null);
  if (stat && inputStat && stat.dev === inputStat.dev && stat.ino === inputStat.ino) {
    throw new UsageError(`${file} is the input file: write to another one`);
  }
  try {
    const handle = await fs.promises.open(file, 'w');
    return handle.createWriteStream();
  } catch (error) {
    throw new UsageError(`cannot write ${file}: ${error.message}`);
  }
}

// The header of the full name joined from the name parts, if --full-name asks for one.
function joinedHeader(command, header, declined) {
  if (command.fullName === undefined) return undefined;
  if (!declined.some(({ field }) => field !== 'full')) {
    throw new UsageError(
      '--full-name joins the surname, first-name and patronymic columns, and this file has none',
    );
  }
  return command.fullName || require('./columns.js').fullNameHeader(header, declined);
}

async function declineCsvFile(people, command, { stdin, stdout, stderr }) {
  const { declineCsv } = require('./csv.js');
  const { findNameColumns, declinedColumns, addedHeaders } = require('./columns.js');
  const { rowDecliner } = require('./rows.js');
  const { progressOn } = require('./progress.js');
  const { cases, lang } = command;
  const { input, size, stat } = await openInput(command.file, stdin);
  const output = await openOutput(command.output, stdout, stat);
  const progress = progressOn(stderr, size);
  const startHeader = (header, written) => {
    const columns = findNameColumns(header, command.named);
    const declined = declinedColumns(columns);
    const fullName = joinedHeader(command, header, declined);
    return {
      added: addedHeaders(header, declined, cases, fullName),
      declineRow: rowDecliner(people, {
        columns,
        cases,
        lang,
        fullName: fullName !== undefined,
        written,
      }),
    };
  };
  const report = command.quiet
    ? () => {}
    : (line, problem) => progress.message(`${PROGRAM}: line ${line}: ${problem.message}`);
  try {
    const tally = await declineCsv({
      input,
      output,
      encoding: command.encoding,
      startHeader,
      report,
      progress: progress.update,
    });
    if (tally.reported()) progress.message(`${PROGRAM}: ${tally.text()}`);
    return tally.failed() ? 1 : 0;
  } finally {
    progress.stop();
  }
}

function version() {
  return require('../../package.json').version;
}

// Runs the command for `args` with the streams of `io` ({ stdin, stdout, stderr }) and
// resolves to its exit status.
async function main(args, io) {
  try {
    const command = readCommand(args);
    if (command.mode === 'help') io.stdout.write(require('./help.js'));
    if (command.mode === 'version') io.stdout.write(`${version()}\n`);
    if (command.mode === 'help' || command.mode === 'version') return 0;
    const people = require('../index.js');
    if (command.mode === 'csv') return await declineCsvFile(people, command, io);
    return await require('./names.js').declineNames(people, command, io);
  } catch (error) {
    // A reader that went away (`| head`) wants no more output, and no message.
    if (error.code === 'EPIPE') return 0;
    if (error instanceof UsageError) {
      io.stderr.write(`${PROGRAM}: ${error.message}\nTry '${PROGRAM} --help' for more.\n`);
      return 2;
    }
    if (error instanceof InputError) {
      io.stderr.write(`${PROGRAM}: ${error.message}\n`);
      return 1;
    }
    throw error;
  }
}

module.exports = { main };
