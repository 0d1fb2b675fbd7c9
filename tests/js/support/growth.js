'use strict';
// Checks that a call's time grows linearly with its input, as a ratio of two sizes rather than a
// wall-clock limit, so that the check holds on a slow machine and still fails a quadratic cost.

const assert = require('node:assert/strict');

// The best of several runs of `call`, in milliseconds: the least disturbed by other work.
function fastest(call) {
  let best = Number.POSITIVE_INFINITY;
  for (let run = 0; run < 9; ++run) {
    const start = process.hrtime.bigint();
    call();
    best = Math.min(best, Number(process.hrtime.bigint() - start) / 1e6);
    if (best > 200) break; // a run this long needs no second one
  }
  return best;
}

// `factor` times the input (`small` against `large`) must take less than `bound` times as long. A
// busy machine can slow one side of a measure: it is taken up to three times, and a cost that
// really grows faster than the bound fails all three.
function assertLinearGrowth(run, small, large, { factor, bound }) {
  const ratios = [];
  while (ratios.length < 3) {
    ratios.push(fastest(() => run(large)) / fastest(() => run(small)));
    if (ratios.at(-1) < bound) return;
  }
  const shown = ratios.map((ratio) => ratio.toFixed(1)).join(', ');
  assert.fail(`${factor} times the input took ${shown} times as long (the bound is ${bound})`);
}

module.exports = { assertLinearGrowth };
