'use strict';
// Properties of the CSV layer over generated files: every row out, in order, its cells
// unchanged and blank lines as they were; quote errors reported on their physical line and every
// other row declined; a failed run (status 1) exactly when something was reported. And time that
// grows in proportion to the input, whatever its longest field.

const assert = require('node:assert/strict');
const { Readable, Writable } = require('node:stream');
const { describe, test } = require('node:test');

const { declineCsv } = require('../../lib/cli/csv.js');
const { csvRowReader } = require('../../lib/cli/csv-reader.js');
const { assertLinearGrowth } = require('../js/support/growth.js');
const { randomSource } = require('../js/support/names.js');

// Declines each name as `name|case`, so that each added cell tells which cell it came from.
function startHeader(header, written) {
  const index = header.indexOf('Фамилия');
  return {
    added: ['Фамилия_genitive'].map(written),
    declineRow: (row) => [written(`${row[index]}|genitive`)],
  };
}

async function declined(text, pieceSize) {
  const pieces = [];
  const bytes = Buffer.from(text);
  for (let i = 0; i < bytes.length; i += pieceSize) pieces.push(bytes.subarray(i, i + pieceSize));
  const chunks = [];
  const output = new Writable({
    write(chunk, _encoding, callback) {
      chunks.push(chunk);
      callback();
    },
  });
  const reports = [];
  const tally = await declineCsv({
    input: Readable.from(pieces),
    output,
    encoding: 'utf-8',
    startHeader,
    report: (line, message) => reports.push([line, message]),
  });
  return { text: Buffer.concat(chunks).toString(), reports, failed: tally.failed() };
}

const LINE_ENDS = ['\n', '\r\n', '\r'];
const BREAKS = /\r\n|\n|\r/g;

// A file of odd but valid rows and mutated ones: cells plain or quoted with separators, quotes,
// every line break and spaces; line ends mixed; blank lines; a character after a closing quote;
// a quote never closed on the last line. With the rows as written, each with its line, its
// cells (or its fault) and its line end.
function generatedFile({ next, pick }, separator) {
  const words = ['Иванов', 'Ёлкин', 'O’Brien', 'a b', ' x ', '', '😀', 'Ким\u00a0Ли', '\ufeffz'];
  const cellOf = () => {
    const word = pick(words);
    if (next() < 0.6) return { text: word, cell: word };
    const inner = `${word}${pick(['', separator, '"', ...LINE_ENDS])}${pick(words)}`;
    return { text: `"${inner.replaceAll('"', '""')}"`, cell: inner };
  };
  const rows = [];
  let line = 1;
  const add = (text, row) => {
    rows.push({ ...row, text, line });
    line += (text.match(BREAKS) ?? []).length + (row.lineEnd === '' ? 0 : 1);
  };
  add(['Фамилия', 'x', 'y'].join(separator), { cells: ['Фамилия', 'x', 'y'], lineEnd: '\n' });
  const count = 1 + Math.floor(next() * 12);
  for (let r = 0; r < count; ++r) {
    const lineEnd = r === count - 1 && next() < 0.3 ? '' : pick(LINE_ENDS);
    if (next() < 0.08) {
      // A blank line, which a file cannot end in without a line end, and whose LF would join a
      // lone CR before it into a CRLF.
      const blankEnd = rows.at(-1).lineEnd === '\r' ? '\r' : lineEnd || '\n';
      add('', { cells: [''], lineEnd: blankEnd });
      continue;
    }
    const cells = [cellOf(), cellOf(), cellOf()];
    const fault = next() < 0.1 ? Math.floor(next() * 3) : -1;
    if (fault !== -1) {
      cells[fault] = {
        text: `"${pick(words).replaceAll('"', '')}"${pick(['x', ' ', "'"])}`,
        cell: '',
      };
      const before = cells
        .slice(0, fault)
        .map((cell) => cell.text)
        .join(separator);
      const faultLine = line + (before.match(BREAKS) ?? []).length;
      add(cells.map((cell) => cell.text).join(separator), { problemLine: faultLine, lineEnd });
      continue;
    }
    add(cells.map((cell) => cell.text).join(separator), {
      cells: cells.map((c) => c.cell),
      lineEnd,
    });
  }
  if (rows.at(-1).lineEnd !== '' && next() < 0.1)
    add(`Петров${separator}"never closed`, { problemLine: line, lineEnd: '' });
  const text = rows.map((row) => row.text + row.lineEnd).join('');
  return { text: (next() < 0.2 ? '\ufeff' : '') + text, rows };
}

function rowsOf(text, separator) {
  const reader = csvRowReader(separator, Number.MAX_SAFE_INTEGER);
  return reader.push(text.replace(/^\ufeff/, '')).concat(reader.end());
}

describe('generated files', () => {
  test('every row comes out in order with its cells and line end; reports on their lines', async () => {
    const random = randomSource(2023);
    for (let file = 0; file < 400; ++file) {
      const separator = random.pick([',', ';', '\t']);
      const { text, rows } = generatedFile(random, separator);
      const where = `file ${file}: ${JSON.stringify(text)}`;
      const out = await declined(text, 1 + Math.floor(random.next() * 40));
      const written = rowsOf(out.text, separator);
      assert.equal(written.length, rows.length, where);
      const expectedReports = [];
      rows.forEach((row, r) => {
        const back = written[r];
        assert.equal(back.lineEnd, row.lineEnd, `${where}, row ${r}`);
        if (row.problemLine !== undefined) {
          expectedReports.push(row.problemLine);
          assert.ok(back.text.startsWith(row.text), `${where}, row ${r} is written as read`);
          return;
        }
        if (r > 0 && row.cells.length !== 3) {
          assert.equal(back.text, '', `${where}, row ${r} is a blank line as it was`);
          return;
        }
        assert.deepEqual(back.fields.slice(0, row.cells.length), row.cells, `${where}, row ${r}`);
        if (r > 0) assert.equal(back.fields[3], `${row.cells[0]}|genitive`, `${where}, row ${r}`);
      });
      assert.deepEqual(
        out.reports.map(([line]) => line),
        expectedReports,
        where,
      );
      assert.equal(out.failed, expectedReports.length > 0, `${where}: status 1 iff reported`);
    }
  });
});

describe('time', () => {
  // Four times the input takes about four times as long: a reader that went over the row read so
  // far for each new piece would take sixteen times as long.
  const shapes = [
    ['one quoted field of megabytes', (n) => `Фамилия\n"${'ф'.repeat(n)}"\n`],
    [
      'one row of long fields with no line end',
      (n) => `Ф;x\n${`${'ф'.repeat(1023)};`.repeat(n / 1024)}`,
    ],
    ['many short rows', (n) => `Фамилия\n${'Иванов\r\n'.repeat(n / 8)}`],
  ];
  for (const [shape, textOf] of shapes) {
    test(`${shape}: four times the input, less than eight times the time`, () => {
      const readAll = (text) => {
        const reader = csvRowReader(';', Number.MAX_SAFE_INTEGER);
        for (let i = 0; i < text.length; i += 16384) reader.push(text.slice(i, i + 16384));
        reader.end();
      };
      assertLinearGrowth(readAll, textOf(1 << 20), textOf(1 << 22), { factor: 4, bound: 8 });
    });
  }
});
