'use strict';
// The progress of a long file on standard error: a bar with the rows done and the rate, drawn
// only when standard error is a terminal. Messages about rows go to standard error either way.

const ROWS_FORMAT = '{rows} rows | {rate} rows/s';

function silentProgress(stream) {
  return {
    update() {},
    stop() {},
    message(text) {
      stream.write(`${text}\n`);
    },
  };
}

// `totalBytes` is the size of the input file, or 0 for standard input, which has no end to show.
function barProgress(stream, totalBytes) {
  const { SingleBar, Presets } = require('cli-progress');
  const bar = new SingleBar(
    {
      stream,
      format: totalBytes ? `{bar} {percentage}% | ${ROWS_FORMAT}` : ROWS_FORMAT,
      hideCursor: true,
      clearOnComplete: true,
    },
    Presets.shades_classic,
  );
  const started = Date.now();
  bar.start(totalBytes || 1, 0, { rows: 0, rate: 0 });
  return {
    update(rows, bytes) {
      const seconds = (Date.now() - started) / 1000;
      bar.update(totalBytes ? bytes : 0, { rows, rate: seconds > 0 ? Math.round(rows / seconds) : 0 });
    },
    stop() {
      bar.stop();
    },
    message(text) {
      // Clears the bar's line first; the bar is drawn again at its next update.
      stream.write(`\r\x1b[2K${text}\n`);
    },
  };
}

function progressOn(stream, totalBytes) {
  return stream.isTTY ? barProgress(stream, totalBytes) : silentProgress(stream);
}

module.exports = { progressOn };
