'use strict';
// Streams a CSV file through the row decliner: every row is written, in order, with its own
// fields unchanged and the added cells after them.

const { pipeline } = require('node:stream/promises');
const { Readable } = require('node:stream');

const { parse } = require('csv-parse');
const { stringify } = require('csv-stringify');
const iconv = require('iconv-lite');

const { sniffFormat, readHead, utf8Checker } = require('./csv-format.js');
const { InputError } = require('./errors.js');
const { RowProblem } = require('./rows.js');

const ICONV_NAMES = { 'windows-1251': 'win1251' };

function decoder(encoding) {
  return encoding === 'utf-8' ? utf8Checker() : iconv.decodeStream(ICONV_NAMES[encoding]);
}

// The writer's text as it is, or through an encoder, which takes it as strings.
function encoded(writer, encoding) {
  if (encoding === 'utf-8') return [writer];
  writer.setEncoding('utf8');
  return [writer, iconv.encodeStream(ICONV_NAMES[encoding])];
}

// csv-parse counts a CRLF inside a quoted field as two lines, so the lines of a record that spans
// several are counted here.
function lineBreaksIn(record) {
  let count = 0;
  for (const field of record) count += field.match(/\r\n|\r|\n/g)?.length ?? 0;
  return count;
}

// csv-parse's faults of the file's structure, told by the line of the row they are in.
function inputErrorOf(error, line) {
  if (error.code === 'CSV_QUOTE_NOT_CLOSED') {
    return new InputError(`line ${line}: a quote opened in this row is never closed`);
  }
  if (error.code?.startsWith?.('CSV_')) return new InputError(`line ${line}: ${error.message}`);
  return error;
}

// Copies `input` to `output` with added cells. `startHeader(header)` is called with the header
// row and returns { added, declineRow }: the added headers and a function from a row to its
// added cells that throws RowProblem. `report(line, message)` is told of each such row, and
// `progress(rows, bytes)` now and then of the rows and the input bytes done. Resolves to the number of rows
// reported.
async function declineCsv({ input, output, encoding, startHeader, report, progress = () => {} }) {
  const { head, chunks } = await readHead(input);
  const format = sniffFormat(head);
  let declineRow = null;
  let width = 0;
  let parserLines = 0;
  let nextLine = 1;
  let reported = 0;
  let rows = 0;
  let bytesRead = 0;

  const onRecord = (record, { lines }) => {
    const line = nextLine;
    nextLine += lines - parserLines === 1 ? 1 : 1 + lineBreaksIn(record);
    parserLines = lines;
    if (++rows % 1000 === 0) progress(rows, bytesRead);
    if (!declineRow) {
      const started = startHeader(record);
      declineRow = started.declineRow;
      width = started.added.length;
      return record.concat(started.added);
    }
    try {
      return record.concat(declineRow(record));
    } catch (error) {
      if (!(error instanceof RowProblem)) throw error;
      ++reported;
      report(line, error.message);
      return record.concat(Array(width).fill(''));
    }
  };

  async function* source() {
    bytesRead = head.length;
    yield head;
    for (let next = await chunks.next(); !next.done; next = await chunks.next()) {
      bytesRead += next.value.length;
      yield next.value;
    }
  }

  try {
    await pipeline(
      Readable.from(source(), { objectMode: false }),
      decoder(encoding),
      parse({
        delimiter: format.separator,
        bom: true,
        relax_column_count: true,
        relax_quotes: true,
        on_record: onRecord,
      }),
      ...encoded(
        stringify({
          delimiter: format.separator,
          record_delimiter: format.lineEnd,
          bom: format.bom,
          // A line break of either kind inside a field must be quoted, whatever the line end.
          quoted_match: /[\r\n]/,
        }),
        encoding,
      ),
      output,
    );
  } catch (error) {
    throw inputErrorOf(error, nextLine);
  }
  progress(rows, bytesRead);
  return reported;
}

module.exports = { declineCsv };
