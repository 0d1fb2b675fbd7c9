#!/usr/bin/env node
'use strict';
// nolva-flex: declines names given on the command line, and the name columns of CSV files.

const { main } = require('../lib/cli/main.js');

main(process.argv.slice(2), process).then((status) => {
  process.exitCode = status;
});
