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
// Messages go through the bars' log, which writes them above the bar at its next drawing.
function barProgress(stream, totalBytes) {
  const { MultiBar, Presets } = require('cli-progress');
  const bars = new MultiBar(
    {
      stream,
      format: totalBytes ? `{bar} {percentage}% | ${ROWS_FORMAT}` : ROWS_FORMAT,
      hideCursor: true,
      clearOnComplete: true,
    },
    Presets.shades_classic,
  );
  const bar = bars.create(totalBytes || 1, 0, { rows: 0, rate: 0 });
  const started = Date.now();
  return {
    update(rows, bytes) {
      const seconds = (Date.now() - started) / 1000;
      bar.update(totalBytes ? bytes : 0, {
        rows,
        rate: seconds > 0 ? Math.round(rows / seconds) : 0,
      });
    },
    stop() {
      // Draws once more, so that the last messages are written, then takes the bar away.
      bars.update();
      bars.stop();
    },
    message(text) {
      bars.log(`${text}\n`);
    },
  };
}

function progressOn(stream, totalBytes) {
  return stream.isTTY ? barProgress(stream, totalBytes) : silentProgress(stream);
}

module.exports = { progressOn };
