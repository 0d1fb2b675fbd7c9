'use strict';
// The closing summary of a run over a sheet: how many rows, how many declined, how many
// reported, and the reports by reason.

const { REASONS } = require('./rows.js');

// Counts the rows by what became of them, and the reports by reason, as rowCompleter tells it:
// row(outcome) once for each row ('declined', 'nameless' or 'failed'), problem(reason, line)
// for each report.
function rowTally() {
  const rows = { declined: 0, nameless: 0, failed: 0 };
  const reasons = Object.fromEntries(Object.keys(REASONS).map((reason) => [reason, 0]));
  let reported = 0;
  let lastLine = 0;
  return {
    row(outcome) {
      ++rows[outcome];
    },
    problem(reason, line) {
      ++reasons[reason];
      if (line !== lastLine) ++reported;
      lastLine = line;
    },
    // Any row that could not be declined.
    failed: () => rows.failed > 0,
    reported: () => reported,
    // "6 rows: 4 declined, 1 not declined, 1 without a name; 3 reported: 2 gender not told, ..."
    text() {
      const total = rows.declined + rows.nameless + rows.failed;
      const outcomes = [`${rows.declined} declined`];
      if (rows.failed) outcomes.push(`${rows.failed} not declined`);
      if (rows.nameless) outcomes.push(`${rows.nameless} without a name`);
      const byReason = Object.entries(REASONS)
        .filter(([reason]) => reasons[reason] > 0)
        .map(([reason, words]) => `${reasons[reason]} ${words}`);
      return (
        `${total} ${total === 1 ? 'row' : 'rows'}: ${outcomes.join(', ')}; ` +
        `${reported} reported: ${byReason.join(', ')}`
      );
    },
  };
}

module.exports = { rowTally };
