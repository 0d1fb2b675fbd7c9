'use strict';
// One contender of bench/cli/bench.js, in a process of its own:
//   node bench/cli/run.js plain|command FILE
// `plain` parses the file and writes it back with papaparse, a widely used streaming CSV library,
// declining nothing; `command` runs `nolva-flex csv FILE` with all five cases. Both write to /dev/null and
// print { seconds, peakMiB } as JSON.

const fs = require('node:fs');

const Papa = require('papaparse');

const { main } = require('../../lib/cli/main.js');

// The library's own streaming: each piece of the file parsed, then written back.
function plain(file) {
  const output = fs.createWriteStream('/dev/null');
  const input = fs.createReadStream(file, { encoding: 'utf8' });
  return new Promise((resolve, reject) => {
    Papa.parse(input, {
      delimiter: ',',
      newline: '\n',
      chunk: ({ data }, parser) => {
        if (
          data.length &&
          !output.write(`${Papa.unparse(data, { delimiter: ',', newline: '\n' })}\n`)
        ) {
          parser.pause();
          output.once('drain', () => parser.resume());
        }
      },
      complete: () => output.end(resolve),
      error: reject,
    });
  });
}

async function command(file) {
  const status = await main(['csv', file, '-o', '/dev/null'], process);
  if (status !== 0) throw new Error(`nolva-flex exited with ${status}`);
}

async function measure() {
  const [contender, file] = process.argv.slice(2);
  const contenders = { plain, command };
  if (!Object.hasOwn(contenders, contender) || !file) {
    console.error('usage: node bench/cli/run.js plain|command FILE');
    process.exit(2);
  }
  const started = process.hrtime.bigint();
  await contenders[contender](file);
  const seconds = Number(process.hrtime.bigint() - started) / 1e9;
  // maxRSS is in KiB.
  console.log(JSON.stringify({ seconds, peakMiB: process.resourceUsage().maxRSS / 1024 }));
}

measure();
