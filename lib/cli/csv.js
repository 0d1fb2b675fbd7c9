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
const { rowCompleter } = require('./rows.js');
const { rowTally } = require('./summary.js');

const ICONV_NAMES = { 'windows-1251': 'win1251' };
const UTF8_BOM_LENGTH = 3;
// The input is declined in pieces of at most this many bytes: the rows of a smaller piece are
// garbage sooner, which keeps the peak memory down (under 100 MiB on a million rows, against 105
// to 130 with the 64 KiB that files and pipes are read in), at no cost in speed.
const PIECE_BYTES = 16 * 1024;
const LINE_BREAK = /[\r\n]/;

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

// Text in, text out: parses the rows of each piece of text, holding back the last one, which may
// go on in the next piece, and writes each row as `completeRow(row, read, line)` gives it.
function csvTable({ separator, lineEnd, bom }, completeRow, countRow) {
  const parser = new Papa.Parser({ delimiter: separator, newline: lineEnd, quoteChar: '"' });
  let pending = '';
  let line = 1;
  let head = bom ? '\ufeff' : '';

  // `read` is the line the row was parsed from, if its text held no quote.
  const writeRow = (row, read) => {
    const written = completeRow(row, read, line);
    // A line read without quotes holds no line break but for a lone \r or \n; quoting the
    // fields keeps theirs.
    line += read === undefined || LINE_BREAK.test(read) ? linesOf(row) : 1;
    countRow();
    return written;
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

// Copies `input` to `output` with added cells (see rowCompleter in rows.js for `startHeader`
// and `report`), in the input's encoding (`encoding`) and format. `progress(rows, bytes)` is
// told now and then of the rows and the input bytes done. Resolves to the rows' tally
// (summary.js).
async function declineCsv({ input, output, encoding, startHeader, report, progress = () => {} }) {
  const { head, chunks } = await readHead(input);
  const format = sniffFormat(head);
  const tally = rowTally();
  const completeRow = rowCompleter({
    startHeader,
    report,
    writer: csvWriter(format.separator),
    separator: format.separator,
    tally,
  });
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
    csvTable(format, completeRow, countRow),
    ...encoders(encoding),
    output,
  );
  progress(rows, bytesRead);
  return tally;
}

module.exports = { declineCsv };
