'use strict';
// The nolva-flex command: reads the arguments and runs the names or the CSV mode. Messages go to
// standard error; the exit status is 0 when all went well, 1 when some input could not be
// declined, read or written, and 2 for a usage error.

const fs = require('node:fs');
const path = require('node:path');

const { UsageError, InputError, printable } = require('./errors.js');
const { readCommand } = require('./options.js');

const PROGRAM = 'nolva-flex';

// The input: the file, or standard input when none is named. The stream of standard input is
// made only then, as making it costs a process about a millisecond.
async function openInput(file, io) {
  if (file === undefined) return { input: io.stdin, size: 0, stat: statOfDescriptor(io.stdin.fd) };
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

// The file behind standard input, when it is one (`< file`), else null.
function statOfDescriptor(fd) {
  if (typeof fd !== 'number') return null;
  try {
    const stat = fs.fstatSync(fd);
    return stat.isFile() ? stat : null;
  } catch {
    return null;
  }
}

const nothingToRename = { keep: async () => {}, drop: async () => {} };

// The output: standard output, or a file written beside its target under a temporary name and
// renamed over it by `keep()` once the run is done, so that a run that is refused, fails or is
// stopped leaves the target as it was. `drop()` removes the temporary file.
async function openOutput(file, stdout, inputStat) {
  if (file === undefined) return { output: stdout, ...nothingToRename };
  // A symbolic link stays one: the file it points to is the one replaced.
  const target = await fs.promises.realpath(file).catch(() => path.resolve(file));
  const stat = await fs.promises.stat(target).catch(() => null);
  if (stat && inputStat && stat.dev === inputStat.dev && stat.ino === inputStat.ino) {
    throw new UsageError(`${file} is the input file: write to another one`);
  }
  // A device or a pipe (/dev/null, a FIFO) is written as it is: there is nothing to replace.
  if (stat && !stat.isFile()) return { output: fs.createWriteStream(target), ...nothingToRename };
  const temporary = path.join(
    path.dirname(target),
    `.${path.basename(target)}.${process.pid}.${Date.now().toString(36)}.tmp`,
  );
  // Set before the file is made, so that an exit at any moment after leaves no file behind.
  const removeOnExit = () => fs.rmSync(temporary, { force: true });
  process.once('exit', removeOnExit);
  const done = () => process.removeListener('exit', removeOnExit);
  let handle;
  try {
    handle = await fs.promises.open(temporary, 'wx');
    if (stat) await handle.chmod(stat.mode & 0o7777);
  } catch (error) {
    await handle?.close();
    done();
    await fs.promises.rm(temporary, { force: true });
    throw new UsageError(`cannot write ${file}: ${error.message}`);
  }
  return {
    output: handle.createWriteStream(),
    keep: async () => {
      done();
      await fs.promises.rename(temporary, target);
    },
    drop: async () => {
      done();
      await fs.promises.rm(temporary, { force: true });
    },
  };
}

async function declineCsvFile(people, command, io) {
  const { stdout, stderr } = io;
  const { declineCsv } = require('./csv.js');
  const { headerStarter } = require('./header.js');
  const { progressOn } = require('./progress.js');
  const { rowTally } = require('./summary.js');
  const { input, size, stat } = await openInput(command.file, io);
  const { output, keep, drop } = await openOutput(command.output, stdout, stat).catch(
    async (error) => {
      // A refused output closes the input file at once, rather than leaving its handle to the
      // garbage collector, which Node.js 26 reports as an error of the process.
      if (command.file !== undefined) await new Promise((resolve) => input.close(resolve));
      throw error;
    },
  );
  const progress = progressOn(stderr, size);
  const tally = rowTally();
  const startHeader = headerStarter(people, command);
  const report = (line, problem) => {
    if (!command.quiet) progress.message(`${PROGRAM}: line ${line}: ${printable(problem.message)}`);
  };
  try {
    await declineCsv({
      input,
      output,
      encoding: command.encoding,
      maxField: command.maxField,
      startHeader,
      report,
      tally,
      progress: progress.update,
    });
    if (tally.reported()) progress.message(`${PROGRAM}: ${tally.text()}`);
    await keep();
    return tally.failed() ? 1 : 0;
  } catch (error) {
    await drop();
    // A reader that went away (`| head`) wants no more output, and no message.
    if (error.code === 'EPIPE') return tally.failed() ? 1 : 0;
    throw error;
  } finally {
    progress.stop();
  }
}

function version() {
  return require('../../package.json').version;
}

// The one line that tells of a system error (a write to a full disk, a broken device), without
// the code and the call that Node.js puts around its description.
function systemErrorLine(error) {
  const what = error.path ?? (error.syscall === 'write' ? 'the output' : 'the input');
  const description = error.message.replace(/^[A-Z0-9]+: /, '').replace(/, \w+( '.*')?$/, '');
  return `cannot ${error.syscall} ${what}: ${description} (${error.code})`;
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
    if (error.code === 'EPIPE') return 0;
    if (error instanceof UsageError) {
      io.stderr.write(
        `${PROGRAM}: ${printable(error.message)}\nTry '${PROGRAM} --help' for more.\n`,
      );
      return 2;
    }
    if (error instanceof InputError) {
      io.stderr.write(`${PROGRAM}: ${printable(error.message)}\n`);
      return 1;
    }
    if (error.syscall) {
      io.stderr.write(`${PROGRAM}: ${printable(systemErrorLine(error))}\n`);
      return 1;
    }
    throw error;
  }
}

module.exports = { main };
