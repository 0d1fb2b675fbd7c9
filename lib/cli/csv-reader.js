'use strict';
// Takes CSV text apart into rows, as spreadsheet programs write it: fields between separators; a
// field that starts with a quote runs to its closing quote and may hold separators, doubled quotes
// and line breaks; a line ends at CRLF, LF or a lone CR, in any mix. Each row keeps the text it
// was read from and its own line end, so that it can be written back as it was. Every character
// is looked at once as it comes and once more when its row is cut into fields, and only the row
// being read is held, so time and memory grow with the input and its longest row.

const { InputError } = require('./errors.js');

// The longest field read, in characters: far more than any spreadsheet cell holds (Excel's hold
// 32,767), and little enough memory to hold.
const DEFAULT_MAX_FIELD = 16 * 1024 * 1024;

const QUOTE = 0x22;
const LINE_FEED = 0x0a;
const CARRIAGE_RETURN = 0x0d;

// Where the reader stands in a row.
const FIELD_START = 0;
const UNQUOTED = 1;
const QUOTED = 2;
// A quote inside quotes: the first of a doubled one, or the closing one.
const QUOTE_IN_QUOTES = 3;
const AFTER_CLOSING_QUOTE = 4;

const DOUBLED_QUOTES = /""/g;

function lineEndAt(text, i) {
  if (text.charCodeAt(i) === LINE_FEED) return '\n';
  return text.charCodeAt(i + 1) === LINE_FEED ? '\r\n' : '\r';
}

// A reader for `separator` (one character) that refuses a field of more than `maxField`
// characters. `push(text)` gives the rows that the text completes (`push(text, true)` for text
// after which none comes but `end()`), `end()` the last one. A row is { text, lineEnd, line,
// fields, problem }: `line` is the physical line it starts on, counted from 1, `problem` is for a
// row whose quotes are wrong ({ line, message }), which has no fields. After a refusal, `failure`
// holds the InputError and the reader takes no more.
function csvRowReader(separator, maxField) {
  const separatorCode = separator.charCodeAt(0);
  let state = FIELD_START;
  let held = []; // the text of the row read so far in earlier pieces
  let heldLength = 0;
  let line = 1;
  let breaks = 0; // line breaks inside the quotes of the row
  let firstBreak = -1; // the row offset of the first of them
  let fieldStart = 0;
  let fieldLine = 1; // the physical line that the field starts on
  let closingQuote = -1;
  let bounds = []; // per field: start, end and closing quote (-1 unquoted), as row offsets
  let problem;
  let carry = '';
  const reader = { failure: undefined };

  const startRow = () => {
    state = FIELD_START;
    held = [];
    heldLength = 0;
    breaks = 0;
    firstBreak = -1;
    fieldStart = 0;
    fieldLine = line;
    bounds = [];
    problem = undefined;
  };

  const refuseLongField = (end) => {
    if (end - fieldStart <= maxField || reader.failure) return;
    reader.failure = new InputError(
      `line ${fieldLine}: a field is longer than ${maxField} characters (--max-field): ` +
        'if a quote opened in it is never closed, close it',
    );
  };

  const endField = (end) => {
    refuseLongField(end);
    bounds.push(fieldStart, end, closingQuote);
    fieldStart = end + 1;
    fieldLine = line + breaks;
    closingQuote = -1;
  };

  const fieldsOf = (text) => {
    const fields = new Array(bounds.length / 3);
    for (let f = 0, b = 0; b < bounds.length; ++f, b += 3) {
      const close = bounds[b + 2];
      fields[f] =
        close === -1
          ? text.slice(bounds[b], bounds[b + 1])
          : text.slice(bounds[b] + 1, close).replace(DOUBLED_QUOTES, '"');
    }
    return fields;
  };

  const rowOf = (text, lineEnd) => {
    const row = { text, lineEnd, line, fields: undefined, problem };
    if (!problem) row.fields = fieldsOf(text);
    line += breaks + (lineEnd === '' ? 0 : 1);
    startRow();
    return row;
  };

  const rowText = (piece, start, end) => {
    const tail = piece.slice(start, end);
    return held.length ? held.join('') + tail : tail;
  };

  const noteBreak = (piece, i, offset) => {
    if (piece.charCodeAt(i) === LINE_FEED && i > 0 && piece.charCodeAt(i - 1) === CARRIAGE_RETURN) {
      return;
    }
    if (firstBreak === -1) firstBreak = i + offset;
    ++breaks;
  };

  function readPiece(piece) {
    const rows = [];
    let rowStart = 0;
    // The row offset of the piece's index 0.
    let offset = heldLength;
    for (let i = 0; i < piece.length; ++i) {
      const code = piece.charCodeAt(i);
      if (state === QUOTED) {
        if (code === QUOTE) state = QUOTE_IN_QUOTES;
        else if (code === LINE_FEED || code === CARRIAGE_RETURN) noteBreak(piece, i, offset);
        continue;
      }
      if (state === QUOTE_IN_QUOTES) {
        if (code === QUOTE) {
          state = QUOTED;
          continue;
        }
        closingQuote = i - 1 + offset;
        state = AFTER_CLOSING_QUOTE;
      }
      if (state === FIELD_START && code === QUOTE) {
        state = QUOTED;
        continue;
      }
      if (code === separatorCode) {
        endField(i + offset);
        if (reader.failure) return rows;
        state = FIELD_START;
      } else if (code === LINE_FEED || code === CARRIAGE_RETURN) {
        endField(i + offset);
        if (reader.failure) return rows;
        const lineEnd = lineEndAt(piece, i);
        rows.push(rowOf(rowText(piece, rowStart, i), lineEnd));
        i += lineEnd.length - 1;
        rowStart = i + 1;
        offset = -rowStart;
      } else if (state === AFTER_CLOSING_QUOTE) {
        problem ??= { line: line + breaks, message: 'a character follows a closing quote' };
        state = UNQUOTED;
      } else {
        state = UNQUOTED;
      }
    }
    if (rowStart < piece.length) {
      held.push(piece.slice(rowStart));
      heldLength += piece.length - rowStart;
    }
    refuseLongField(heldLength);
    return rows;
  }

  // The last row, which has no line end. A quote that is never closed ends its row at the first
  // line, which is reported, and the text after that is read again as rows of its own.
  function finish() {
    let rows = [];
    while (heldLength > 0 || state !== FIELD_START || bounds.length > 0) {
      const text = held.join('');
      if (state !== QUOTED) {
        if (state === QUOTE_IN_QUOTES) closingQuote = text.length - 1;
        endField(text.length);
        rows.push(rowOf(text, ''));
        break;
      }
      problem = { line, message: 'a quote opened in this row is never closed' };
      if (firstBreak === -1) {
        rows.push(rowOf(text, ''));
        break;
      }
      const lineEnd = lineEndAt(text, firstBreak);
      const rest = text.slice(firstBreak + lineEnd.length);
      breaks = 0;
      rows.push(rowOf(text.slice(0, firstBreak), lineEnd));
      rows = rows.concat(readPiece(rest));
      if (reader.failure) break;
    }
    return rows;
  }

  // A CR at the end of a piece waits for the next one, which tells whether a LF follows it,
  // unless the piece is the last that will come.
  reader.push = (text, last = false) => {
    if (reader.failure) return [];
    let piece = carry + text;
    carry = '';
    if (!last && piece.endsWith('\r')) {
      carry = '\r';
      piece = piece.slice(0, -1);
    }
    return readPiece(piece);
  };

  reader.end = () => {
    if (reader.failure) return [];
    const rows = carry ? readPiece(carry) : [];
    carry = '';
    return reader.failure ? rows : rows.concat(finish());
  };

  // The physical line that the reader has reached.
  reader.line = () => line + breaks;

  return reader;
}

module.exports = { csvRowReader, DEFAULT_MAX_FIELD };
