#!/usr/bin/env node
'use strict';
// nolva-flex: declines names given on the command line, and the name columns of CSV files.

const { main } = require('../lib/cli/main.js');

// A reader that went away (`nolva-flex ... | head`) wants no more output, and no message. Any
// other error here is one that the CSV pipeline passed on to standard output as it stopped,
// and reports itself.
process.stdout.on('error', (error) => {
  if (error.code === 'EPIPE') process.exit(0);
});

main(process.argv.slice(2), process).then((status) => {
  process.exitCode = status;
});
