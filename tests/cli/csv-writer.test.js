'use strict';
// The command's CSV writer against papaparse's unparse, which it stands in for: the same text for
// every kind of field, with each separator.

const assert = require('node:assert/strict');
const { describe, test } = require('node:test');

const Papa = require('papaparse');

const { csvWriter } = require('../../lib/cli/csv-writer.js');

// Fields that need quotes, fields that nearly do, and text from Windows-1251 files.
const FIELDS = [
  '',
  'Иванов',
  'a,b',
  'a;b',
  'a\tb',
  'a^b',
  'a]b',
  'say "hi"',
  '"',
  '""',
  'two\nlines',
  'cr\ronly',
  'crlf\r\nend',
  ' lead',
  'trail ',
  ' ',
  '  ',
  'in side',
  ' both ',
  '\ufeffbom',
  'x\ufeff',
  'Ґрунт №5 — «ёлка»',
  "Ім'я",
  'Іван\u2019s',
  '=1+2',
  '-5',
  'a"b,c\n d ',
];

// The unusual separators show that a separator special in a regular expression is taken as text.
const SEPARATORS = [',', ';', '\t', '^', ']'];

function unparsed(row, separator) {
  return Papa.unparse([row], { delimiter: separator, newline: '\n' });
}

for (const separator of SEPARATORS) {
  describe(`fields separated by ${JSON.stringify(separator)}`, () => {
    const writer = csvWriter(separator);

    test('each field alone is written as unparse writes it', () => {
      for (const field of FIELDS) {
        assert.equal(writer.fields([field]), unparsed([field], separator), JSON.stringify(field));
      }
    });

    test('a row of them all, and rows of each beside a plain field', () => {
      assert.equal(writer.fields([...FIELDS]), unparsed(FIELDS, separator));
      for (const field of FIELDS) {
        for (const row of [
          ['x', field],
          [field, 'x'],
          ['x', field, 'y'],
        ]) {
          assert.equal(writer.fields([...row]), unparsed(row, separator), JSON.stringify(row));
        }
      }
    });

    // A line read from text without quotes holds fields that hold neither a quote nor the
    // separator (nor the line end, here a line feed).
    test('a line read without quotes is written as unparse writes its fields', () => {
      const readable = FIELDS.filter((field) => !/["\n]/.test(field) && !field.includes(separator));
      const rows = [
        ...readable.flatMap((field) => [[field], ['x', field], [field, 'x'], ['x', field, 'y']]),
        readable,
      ];
      for (const row of rows) {
        const read = row.join(separator);
        assert.equal(writer.line([...row], read), unparsed(row, separator), JSON.stringify(row));
      }
    });

    test('a row parsed from quoted text is written from its fields', () => {
      const row = ['a', 'b c'];
      assert.equal(writer.line([...row], undefined), unparsed(row, separator));
    });
  });
}
