#!/usr/bin/env node
'use strict';
// nolva-flex: declines names given on the command line, and the name columns of CSV files.

const { main } = require('../prebuilds/commonjs/cli.cjs');

// A failed write to standard output (a reader that went away, a full disk) reaches the command
// through the write's callback or its pipeline, which tell it in the exit status; the event
// would otherwise end the process with a stack trace.
process.stdout.on('error', () => {});

// Stopped by Ctrl+C or a kill, the command exits as a shell expects (128 and the signal's number),
// and its exit handlers remove the temporary file of an output that it had not finished.
const SIGNAL_NUMBERS = { SIGINT: 2, SIGTERM: 15, SIGHUP: 1 };
for (const [signal, number] of Object.entries(SIGNAL_NUMBERS)) {
  process.once(signal, () => process.exit(128 + number));
}

main(process.argv.slice(2), process).then((status) => {
  process.exitCode = status;
});
