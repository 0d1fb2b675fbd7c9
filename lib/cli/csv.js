'use strict';
// Streams a CSV file through the row decliner: every row is written, in order, with its own
// fields unchanged and the added cells after them.

const { pipeline } = require('node:stream/promises');
const { Readable, Transform } = require('node:stream');

const { sniffFormat, readHead, utf8Decoder, NotText } = require('./csv-format.js');
const { csvRowReader, DEFAULT_MAX_FIELD } = require('./csv-reader.js');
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

// iconv-lite is loaded for the files that need it: loading it costs a process 3 ms.
const iconv = () => require('iconv-lite');

function decoder(encoding) {
  return encoding === 'utf-8' ? utf8Decoder() : iconv().decodeStream(ICONV_NAMES[encoding]);
}

function encoders(encoding) {
  return encoding === 'utf-8' ? [] : [iconv().encodeStream(ICONV_NAMES[encoding])];
}

// Text in, text out: reads the rows of each piece of text and writes each as `completeRow(row)`
// gives it (rowCompleter in rows.js), with its own line end. Input that cannot be read on (bytes
// that are not text, a field over the limit) ends the table: the rows before it are written, and
// `stopped()` gives the InputError.
function csvTable({ bom }, reader, completeRow, countRow) {
  let head = bom ? '\ufeff' : '';
  let stopped;

  const writeRow = (row) => {
    const written = completeRow(row);
    countRow();
    return written + row.lineEnd;
  };

  const written = (rows) => {
    let out = head;
    head = '';
    for (const row of rows) out += writeRow(row);
    stopped ??= reader.failure;
    return out;
  };

  const step = (read, callback) => {
    let out;
    try {
      out = stopped ? '' : written(read());
    } catch (error) {
      return callback(error);
    }
    return callback(null, out);
  };

  // With stopped(): the error that ended the input early, if one did.
  /** @type {Transform & { stopped?: () => Error | undefined }} */
  const table = new Transform({
    writableObjectMode: true,
    readableObjectMode: true,
    readableHighWaterMark: 1,
    transform(piece, _encoding, callback) {
      if (!(piece instanceof NotText)) return step(() => reader.push(piece), callback);
      // The rows before the bytes are written; the row that they are in is not.
      step(() => reader.push(piece.before, true), callback);
      stopped ??= new InputError(`line ${reader.line()} ${piece.message}`);
    },
    flush(callback) {
      step(() => reader.end(), callback);
    },
  });
  table.stopped = () => stopped;
  return table;
}

function* pieces(bytes) {
  for (let start = 0; start < bytes.length; start += PIECE_BYTES) {
    yield bytes.subarray(start, start + PIECE_BYTES);
  }
}

// Copies `input` to `output` with added cells (see rowCompleter in rows.js for `startHeader`
// and `report`), in the input's encoding (`encoding`) and format. `progress(rows, bytes)` is
// told now and then of the rows and the input bytes done. `tally` (summary.js) counts the rows
// and the reports; declineCsv resolves to it.
async function declineCsv({
  input,
  output,
  encoding,
  startHeader,
  report,
  tally = rowTally(),
  progress = (_rows, _bytes) => {},
  maxField = DEFAULT_MAX_FIELD,
}) {
  const { head, chunks } = await readHead(input);
  const format = sniffFormat(head);
  if (head.length === (format.bom ? UTF8_BOM_LENGTH : 0)) {
    throw new InputError('the input is empty: a CSV file starts with its header line');
  }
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

  const table = csvTable(format, csvRowReader(format.separator, maxField), completeRow, countRow);
  await pipeline(
    Readable.from(source(), { objectMode: false }),
    decoder(encoding),
    table,
    ...encoders(encoding),
    output,
  );
  progress(rows, bytesRead);
  if (table.stopped()) throw table.stopped();
  return tally;
}

module.exports = { declineCsv };
