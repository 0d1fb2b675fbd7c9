'use strict';
// Streams a CSV file through the row decliner: every row is written, in order, with its own
// fields unchanged and the added cells after them.

const { pipeline } = require('node:stream/promises');
const { Readable, Transform } = require('node:stream');

const Papa = require('papaparse');
const iconv = require('iconv-lite');

const { sniffFormat, readHead, utf8Decoder } = require('./csv-format.js');
const { csvWriter } = require('./csv-writer.js');
const { InputError } = require('./errors.js');
const { RowProblem } = require('./rows.js');

const ICONV_NAMES = { 'windows-1251': 'win1251' };
const UTF8_BOM_LENGTH = 3;
// The input is declined in pieces of at most this many bytes: the rows of a smaller piece are
// garbage sooner, which keeps the peak memory down (under 100 MiB on a million rows, against 105
// to 130 with the 64 KiB that files and pipes are read in), at no cost in speed.
const PIECE_BYTES = 16 * 1024;

function decoder(encoding) {
  return encoding === 'utf-8' ? utf8Decoder() : iconv.decodeStream(ICONV_NAMES[encoding]);
}

function encoders(encoding) {
  return encoding === 'utf-8' ? [] : [iconv.encodeStream(ICONV_NAMES[encoding])];
}

// The number of lines a row spans: one, and one more for each line break inside its fields.
function linesOf(row) {
  let lines = 1;
  for (const field of row) {
    if (field.includes('\n') || field.includes('\r')) lines += field.match(/\r\n|\r|\n/g).length;
  }
  return lines;
}

// Gives each row its added cells, in the form `written(text)` gives: the header's from
// `startHeader(header, written)`, which returns { added, declineRow }, every other row's from
// declineRow, which gives them written and throws RowProblem for a row that cannot be declined.
// Such a row gets empty cells, and `report(line, message)` is told.
function rowCompleter(startHeader, report, written) {
  let declineRow = null;
  let empty = [];
  let reported = 0;
  const addedCells = (row, line) => {
    if (!declineRow) {
      const started = startHeader(row, written);
      declineRow = started.declineRow;
      empty = Array(started.added.length).fill('');
      return started.added.map(written);
    }
    try {
      return declineRow(row);
    } catch (error) {
      if (!(error instanceof RowProblem)) throw error;
      ++reported;
      report(line, error.message);
      return empty;
    }
  };
  return { addedCells, reported: () => reported };
}

// Text in, text out: parses the rows of each piece of text, holding back the last one, which may
// go on in the next piece, and writes each row with the cells `addedCells(row, line)` gives it,
// written already, after its own.
function csvTable({ separator, lineEnd, bom }, writer, addedCells, countRow) {
  const parser = new Papa.Parser({ delimiter: separator, newline: lineEnd, quoteChar: '"' });
  let pending = '';
  let line = 1;
  let head = bom ? '\ufeff' : '';

  // `read` is the line the row was parsed from, if its text held no quote.
  const writeRow = (row, read) => {
    const cells = addedCells(row, line);
    const own = writer.line(row, read);
    // A line written as it was read holds no line break; quoting the fields keeps theirs.
    line += own === read ? 1 : linesOf(row);
    countRow();
    return cells.length ? own + separator + cells.join(separator) : own;
  };

  const convert = (text, last) => {
    const { data, errors, meta } = parser.parse(text, 0, !last);
    // Text without quotes is rows split at the line ends.
    const read = text.includes('"') ? [] : text.split(lineEnd);
    const out = new Array(data.length + 1);
    for (let i = 0; i < data.length; ++i) {
      if (
        errors.length &&
        errors.some((error) => error.code === 'MissingQuotes' && error.row === i)
      ) {
        throw new InputError(`line ${line}: a quote opened in this row is never closed`);
      }
      out[i] = writeRow(data[i], read[i]);
    }
    pending = last ? '' : text.substring(meta.cursor);
    out[data.length] = '';
    const written = head + out.join(lineEnd);
    head = '';
    return written;
  };

  const step = (text, last, callback) => {
    let out;
    try {
      out = convert(text, last);
    } catch (error) {
      return callback(error);
    }
    return callback(null, out);
  };

  return new Transform({
    writableObjectMode: true,
    readableObjectMode: true,
    readableHighWaterMark: 1,
    transform(text, _encoding, callback) {
      step(pending + text, false, callback);
    },
    flush(callback) {
      step(pending, true, callback);
    },
  });
}

function* pieces(bytes) {
  for (let start = 0; start < bytes.length; start += PIECE_BYTES) {
    yield bytes.subarray(start, start + PIECE_BYTES);
  }
}

// Copies `input` to `output` with added cells (see rowCompleter for `startHeader` and
// `report`), in the input's encoding (`encoding`) and format. `progress(rows, bytes)` is told now
// and then of the rows and the input bytes done. Resolves to the number of rows reported.
async function declineCsv({ input, output, encoding, startHeader, report, progress = () => {} }) {
  const { head, chunks } = await readHead(input);
  const format = sniffFormat(head);
  const writer = csvWriter(format.separator);
  const { addedCells, reported } = rowCompleter(startHeader, report, writer.field);
  let bytesRead = 0;
  let rows = 0;
  const countRow = () => {
    if (++rows % 1000 === 0) progress(rows, bytesRead);
  };

  async function* source() {
    bytesRead = head.length;
    yield* pieces(format.bom ? head.subarray(UTF8_BOM_LENGTH) : head);
    for (let next = await chunks.next(); !next.done; next = await chunks.next()) {
      bytesRead += next.value.length;
      yield* pieces(next.value);
    }
  }

  await pipeline(
    Readable.from(source(), { objectMode: false }),
    decoder(encoding),
    csvTable(format, writer, addedCells, countRow),
    ...encoders(encoding),
    output,
  );
  progress(rows, bytesRead);
  return reported();
}

module.exports = { declineCsv };
