'use strict';
// The CSV layer of the command, with a stand-in decliner that marks each name with its case, so
// that what is checked here is the plumbing: format, order, columns, lines and encodings.

const assert = require('node:assert/strict');
const { Readable, Writable } = require('node:stream');
const { describe, test } = require('node:test');

const iconv = require('iconv-lite');

const { declineCsv } = require('../../lib/cli/csv.js');
const { sniffFormat, utf8Decoder } = require('../../lib/cli/csv-format.js');
const { findNameColumns, declinedColumns, addedHeaders } = require('../../lib/cli/columns.js');
const { rowDecliner } = require('../../lib/cli/rows.js');
const { InputError, UsageError } = require('../../lib/cli/errors.js');

// Declines nothing: each name comes back as `name|case`; Саша has no gender of its own.
const marker = {
  decline: (person, caseName) =>
    Object.fromEntries(
      Object.entries(person).map(([field, value]) => [
        field,
        field === 'gender' ? value : `${value}|${caseName}`,
      ]),
    ),
  detectGender: (person) => (person.firstName === 'Саша' ? undefined : 'male'),
  declineFullName: (text, caseName, options) =>
    `${text}|${caseName}${options.gender ? `|${options.gender}` : ''}`,
};

function collector() {
  const chunks = [];
  const stream = new Writable({
    write(chunk, _encoding, callback) {
      chunks.push(chunk);
      callback();
    },
  });
  return { stream, bytes: () => Buffer.concat(chunks) };
}

// Runs `input` (text or bytes, given in chunks of `chunkSize` bytes) through declineCsv.
async function run(
  input,
  { cases = ['genitive', 'dative'], named = {}, encoding = 'utf-8', chunkSize = 7 } = {},
) {
  const bytes = Buffer.isBuffer(input) ? input : Buffer.from(input);
  const chunks = [];
  for (let i = 0; i < bytes.length; i += chunkSize) chunks.push(bytes.subarray(i, i + chunkSize));
  const output = collector();
  const reports = [];
  const tally = await declineCsv({
    input: Readable.from(chunks),
    output: output.stream,
    encoding,
    startHeader: (header, written) => {
      const columns = findNameColumns(header, named);
      return {
        added: addedHeaders(header, declinedColumns(columns), cases),
        declineRow: rowDecliner(marker, { columns, cases, lang: 'ru', written }),
      };
    },
    report: (line, problem) => reports.push([line, problem.message]),
  });
  assert.equal(tally.reported(), new Set(reports.map(([line]) => line)).size);
  return { output: output.bytes(), text: output.bytes().toString(), reports, tally };
}

describe('format of the header line', () => {
  const cases = [
    ['comma', 'a,b,c\nx', { bom: false, separator: ',', lineEnd: '\n' }],
    ['semicolon with CRLF', 'a;b;c\r\n', { bom: false, separator: ';', lineEnd: '\r\n' }],
    ['tab', 'a\tb\n', { bom: false, separator: '\t', lineEnd: '\n' }],
    ['byte-order mark', '\ufeffa;b\n', { bom: true, separator: ';', lineEnd: '\n' }],
    [
      'separators inside quotes do not count',
      '"a,b,c";d;e\n',
      { bom: false, separator: ';', lineEnd: '\n' },
    ],
    [
      'a line break inside quotes does not end the line',
      '"a\r\nb";c\n',
      { bom: false, separator: ';', lineEnd: '\n' },
    ],
    ['one column and no line end', 'ФИО', { bom: false, separator: ',', lineEnd: '\n' }],
  ];
  for (const [name, head, expected] of cases) {
    test(name, () => assert.deepEqual(sniffFormat(Buffer.from(head)), expected));
  }
});

describe('UTF-8 check', () => {
  async function check(bytes, chunkSize) {
    const chunks = [];
    for (let i = 0; i < bytes.length; i += chunkSize) chunks.push(bytes.subarray(i, i + chunkSize));
    const out = collector();
    await require('node:stream/promises').pipeline(
      Readable.from(chunks),
      utf8Decoder(),
      out.stream,
    );
    return out.bytes();
  }

  test('passes every byte on, with characters cut between chunks', async () => {
    const bytes = Buffer.from('Ім’я,😀\nЁлкин,ß\n');
    for (const size of [1, 2, 3, 5]) assert.deepEqual(await check(bytes, size), bytes);
  });

  test('names the first line that is not UTF-8 and suggests Windows-1251', async () => {
    const bytes = Buffer.concat([
      Buffer.from('a,b\n"x\ny",z\n'),
      iconv.encode('Иванов,Иван\n', 'win1251'),
    ]);
    for (const size of [1, 4, 100]) {
      await assert.rejects(
        check(bytes, size),
        (error) =>
          error instanceof InputError &&
          /^line 4 is not valid UTF-8\b/.test(error.message) &&
          error.message.includes('--encoding windows-1251'),
      );
    }
  });

  test('a character cut short at the end of the file is not UTF-8', async () => {
    await assert.rejects(check(Buffer.from([0x61, 0x0a, 0xd0]), 1), /line 2 is not valid UTF-8/);
  });
});

describe('header', () => {
  const found = [
    [
      'Фамилия;Имя;Отчество;Пол',
      { lastName: 0, firstName: 1, middleName: 2, gender: 3, full: undefined },
    ],
    [
      'LASTNAME,FirstName,MIDDLE_NAME,Sex',
      { lastName: 0, firstName: 1, middleName: 2, gender: 3, full: undefined },
    ],
    [
      'id,surname,name,patronymic,gender',
      { lastName: 1, firstName: 2, middleName: 3, gender: 4, full: undefined },
    ],
    [
      'Прізвище,ІМ’Я,По батькові,Стать',
      { lastName: 0, firstName: 1, middleName: 2, gender: 3, full: undefined },
    ],
    [
      "ім'я,прізвище",
      { lastName: 1, firstName: 0, middleName: undefined, gender: undefined, full: undefined },
    ],
    [
      '  фио  ,x',
      {
        lastName: undefined,
        firstName: undefined,
        middleName: undefined,
        gender: undefined,
        full: 0,
      },
    ],
    [
      'ПІБ',
      {
        lastName: undefined,
        firstName: undefined,
        middleName: undefined,
        gender: undefined,
        full: 0,
      },
    ],
    [
      'full_name,fullName',
      {
        lastName: undefined,
        firstName: undefined,
        middleName: undefined,
        gender: undefined,
        full: 0,
      },
    ],
  ];
  for (const [header, columns] of found) {
    test(`finds the columns of ${header}`, () =>
      assert.deepEqual(findNameColumns(header.split(/[;,]/)), columns));
  }

  test('columns named on the command line, in any letter case, win over the usual headers', () => {
    const columns = findNameColumns(['Фамилия', 'Сотрудник', 'Род'], {
      full: 'сотрудник',
      gender: 'Род',
    });
    assert.deepEqual(columns, {
      lastName: 0,
      firstName: undefined,
      middleName: undefined,
      gender: 2,
      full: 1,
    });
  });

  test('a named column that is not there is a usage error', () => {
    assert.throws(
      () => findNameColumns(['Фамилия', 'Имя'], { middleName: 'Отчество' }),
      (error) =>
        error instanceof UsageError &&
        /no column 'Отчество' in the header: Фамилия, Имя/.test(error.message),
    );
  });

  test('a header without a name column is a usage error that names the options', () => {
    assert.throws(
      () => findNameColumns(['id', 'Пол']),
      (error) =>
        error instanceof UsageError &&
        /no name column found in the header: id, Пол.*--last, --first, --middle or --full/.test(
          error.message,
        ),
    );
  });

  test('added columns: each case in the order given, each name column in the order of the input', () => {
    const header = ['Имя', 'x', 'Фамилия', 'Пол'];
    const declined = declinedColumns(findNameColumns(header));
    assert.deepEqual(addedHeaders(header, declined, ['dative', 'genitive']), [
      'Имя_dative',
      'Фамилия_dative',
      'Имя_genitive',
      'Фамилия_genitive',
    ]);
  });
});

describe('rows', () => {
  test('Excel in a Russian locale: byte-order mark, semicolons and CRLF are kept', async () => {
    const { text, reports } = await run('\ufeffФамилия;Имя;Пол\r\nИванов;Иван;м\r\n', {
      cases: ['dative'],
    });
    assert.equal(
      text,
      '\ufeffФамилия;Имя;Пол;Фамилия_dative;Имя_dative\r\nИванов;Иван;м;Иванов|dative;Иван|dative\r\n',
    );
    assert.deepEqual(reports, []);
  });

  test('quoted fields with separators, quotes and line breaks come back as they were read', async () => {
    const input =
      'lastName,note\r\n"Иванов","a, b"\r\nПетров,"two\r\nlines, ""quoted"""\r\nСидоров,"x\ny"\r\n';
    const { text } = await run(input, { cases: ['genitive'] });
    assert.equal(
      text,
      'lastName,note,lastName_genitive\r\nИванов,"a, b",Иванов|genitive\r\n' +
        'Петров,"two\r\nlines, ""quoted""",Петров|genitive\r\nСидоров,"x\ny",Сидоров|genitive\r\n',
    );
  });

  test('every row is written in order; a row that cannot be declined is reported by its line', async () => {
    const input =
      'Фамилия,Имя,Пол,Note\nИванов,Иван,,"a\r\nb"\nКим,Саша,,c\nКороткая\nПетров,Пётр,x,d\n,,,e\n' +
      'Ли,Саша,ж,"f\ng\nh"\nОм,Ян,,i';
    const { text, reports } = await run(input, { cases: ['genitive'] });
    assert.equal(
      text,
      [
        'Фамилия,Имя,Пол,Note,Фамилия_genitive,Имя_genitive',
        'Иванов,Иван,,"a\r\nb",Иванов|genitive,Иван|genitive',
        'Ким,Саша,,c,,',
        'Короткая,,,,Короткая|genitive,',
        'Петров,Пётр,x,d,Петров|genitive,Пётр|genitive',
        ',,,e,,',
        'Ли,Саша,ж,"f\ng\nh",Ли|genitive,Саша|genitive',
        'Ом,Ян,,i,Ом|genitive,Ян|genitive',
        '',
      ].join('\n'),
    );
    assert.deepEqual(reports, [
      [4, 'cannot tell whether Ким Саша is male or female: fill in its gender cell'],
      [
        6,
        "gender 'x' is none of male/female, m/f, м/ж, ч/ж, муж/жен, мужской/женский, чол/жін: " +
          'declined as male, as the name tells',
      ],
    ]);
  });

  // Text without quotes, whose fields still need them on the way out: spaces at their ends, a
  // byte-order mark, a line break other than the file's line end (which also counts as a line).
  const unquoted = [
    [
      'line feeds',
      'Фамилия,Note\n Иванов,a\rb\nДлинная,a,b\nКим ,\ufeffx\nПетров,a  b\n',
      'Фамилия,Note,Фамилия_genitive\n" Иванов","a\rb"," Иванов|genitive"\n' +
        'Длинная,a,Длинная|genitive,b\n' +
        '"Ким ","\ufeffx",Ким |genitive\nПетров,a  b,Петров|genitive\n',
    ],
    [
      'CRLF',
      'Фамилия;Note\r\nИванов;a\nb\r\nДлинная;a;b\r\nОм ;c\r\n',
      'Фамилия;Note;Фамилия_genitive\r\nИванов;"a\nb";Иванов|genitive\r\nДлинная;a;Длинная|genitive;b\r\n' +
        '"Ом ";c;Ом |genitive\r\n',
    ],
  ];
  for (const [name, input, expected] of unquoted) {
    test(`fields read without quotes are quoted where they need it (${name}), and lines still count`, async () => {
      for (const chunkSize of [7, input.length]) {
        const { text, reports } = await run(input, { cases: ['genitive'], chunkSize });
        assert.equal(text, expected);
        assert.deepEqual(
          reports.map(([line]) => line),
          [4],
        );
      }
    });
  }

  test('gender values of every accepted spelling reach the decliner', async () => {
    const values = ['male', 'M', 'м', 'Ч', 'муж', 'female', 'f', 'Ж', 'жен'];
    const input = `ФИО;Пол\n${values.map((value) => `Ким Саша;${value}`).join('\n')}\n`;
    const { text, reports } = await run(input, { cases: ['dative'] });
    const genders = text
      .trim()
      .split('\n')
      .slice(1)
      .map((line) => line.split('|')[2]);
    assert.deepEqual(genders, [
      'male',
      'male',
      'male',
      'male',
      'male',
      'female',
      'female',
      'female',
      'female',
    ]);
    assert.deepEqual(reports, []);
  });

  test('a name is declined once for each gender it comes with, however often it repeats', async () => {
    const calls = [];
    const people = {
      decline: (person, caseName) => {
        calls.push(`${person.firstName} ${person.gender} ${caseName}`);
        return { firstName: `${person.firstName}|${caseName}|${person.gender}` };
      },
      detectGender: () => 'male',
    };
    const header = ['Имя', 'Пол'];
    const columns = findNameColumns(header);
    const declineRow = rowDecliner(people, {
      header,
      columns,
      cases: ['genitive', 'dative'],
      lang: 'ru',
    });
    const rows = [
      ['Саша', 'м'],
      ['Саша', 'ж'],
      ['Саша', ''],
      ['Саша', 'ж'],
      ['Женя', 'ж'],
    ];
    assert.deepEqual(
      rows.map((row) => declineRow(row)),
      [
        ['Саша|genitive|male', 'Саша|dative|male'],
        ['Саша|genitive|female', 'Саша|dative|female'],
        ['Саша|genitive|male', 'Саша|dative|male'],
        ['Саша|genitive|female', 'Саша|dative|female'],
        ['Женя|genitive|female', 'Женя|dative|female'],
      ],
    );
    assert.deepEqual(calls, [
      'Саша male genitive',
      'Саша male dative',
      'Саша female genitive',
      'Саша female dative',
      'Женя female genitive',
      'Женя female dative',
    ]);
  });

  test('a full-name column and name parts are both declined, each in its place', async () => {
    const { text } = await run('ФИО,Фамилия\nИванов Иван,Петров\n', {
      cases: ['genitive', 'dative'],
    });
    assert.equal(
      text.split('\n')[1],
      'Иванов Иван,Петров,Иванов Иван|genitive,Петров|genitive,Иванов Иван|dative,Петров|dative',
    );
  });

  test('Windows-1251 in, Windows-1251 out', async () => {
    const input = iconv.encode('Фамилия;Имя;Пол\r\nЁлкин;Іван;м\r\n', 'win1251');
    const { output } = await run(input, {
      cases: ['genitive'],
      encoding: 'windows-1251',
      chunkSize: 3,
    });
    assert.equal(
      iconv.decode(output, 'win1251'),
      'Фамилия;Имя;Пол;Фамилия_genitive;Имя_genitive\r\nЁлкин;Іван;м;Ёлкин|genitive;Іван|genitive\r\n',
    );
  });

  test('Windows-1251 read as UTF-8 stops at its first line with a Cyrillic letter', async () => {
    const input = iconv.encode('Фамилия;Имя\r\nИванов;Иван\r\n', 'win1251');
    await assert.rejects(
      run(input),
      (error) => error instanceof InputError && /^line 1 is not valid UTF-8/.test(error.message),
    );
  });

  test('a quote that is never closed stops with the line it was opened on', async () => {
    await assert.rejects(
      run('Фамилия,x\nИванов,"a\nb\n'),
      (error) =>
        error instanceof InputError &&
        error.message === 'line 2: a quote opened in this row is never closed',
    );
  });
});
