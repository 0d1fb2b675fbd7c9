#!/usr/bin/env node
'use strict';
// nolva-flex: declines names given on the command line, and the name columns of CSV files.

const { main } = require('../lib/cli/main.js');

// A failed write to standard output (a reader that went away, a full disk) reaches the command
// through the write's callback or its pipeline, which tell it in the exit status; the event
// would otherwise end the process with a stack trace.
process.stdout.on('error', () => {});

main(process.argv.slice(2), process).then((status) => {
  process.exitCode = status;
});
