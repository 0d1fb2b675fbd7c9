'use strict';
// Writes CSV fields, byte for byte as papaparse's unparse writes them, at a fraction of its cost
// (unparse took half the command's time): one test of a regular expression per field, the quotes
// doubled only in the fields that need them, and a line read without quotes written back as it
// was read when none of its fields needs them.

const QUOTES = /"/g;

function escapedForClass(separator) {
  return separator.replace(/[\\\]^-]/g, '\\$&');
}

// A field is written in quotes, with its quotes doubled, when it holds the separator, a quote, a
// line break or a byte-order mark, or when it starts or ends with a space.
function fieldQuoter(separator) {
  const needsQuotes = new RegExp(`[${escapedForClass(separator)}"\\r\\n\\ufeff]|^ | $`);
  return (field) => (needsQuotes.test(field) ? `"${field.replace(QUOTES, '""')}"` : field);
}

// `field(text)` writes one field. `fields(row)` writes a row's fields, replacing them with their
// written form, without a line end. `line(row, read)` writes the row as `fields` does, given
// `read`: the line it was parsed from, if the text held no quote, or undefined. Such a line holds
// the fields as they are, split at the separator, so it is their written form when none of them
// needs quotes.
function csvWriter(separator) {
  const quoted = fieldQuoter(separator);
  const sep = escapedForClass(separator);
  const anyNeedsQuotes = new RegExp(`[\\r\\n"\\ufeff]|^ | $|[${sep}] | [${sep}]`);
  const fields = (row) => {
    for (let i = 0; i < row.length; ++i) row[i] = quoted(row[i]);
    return row.join(separator);
  };
  const line = (row, read) =>
    read === undefined || anyNeedsQuotes.test(read) ? fields(row) : read;
  return { field: quoted, fields, line };
}

module.exports = { csvWriter };
