'use strict';
// The CSV layer of the command, with a stand-in decliner that marks each name with its case, so
// that what is checked here is the plumbing: format, order, columns, lines and encodings.

const assert = require('node:assert/strict');
const { Readable, Writable } = require('node:stream');
const { describe, test } = require('node:test');

const iconv = require('iconv-lite');

const { declineCsv } = require('../../lib/cli/csv.js');
const { sniffFormat, utf8Decoder, NotText } = require('../../lib/cli/csv-format.js');
const { findNameColumns, declinedColumns, addedHeaders } = require('../../lib/cli/columns.js');
const { headerStarter } = require('../../lib/cli/header.js');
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
    startHeader: headerStarter(marker, { named, cases, lang: 'ru' }),
    report: (line, problem) => reports.push([line, problem.message]),
  });
  assert.equal(tally.reported(), new Set(reports.map(([line]) => line)).size);
  return { output: output.bytes(), text: output.bytes().toString(), reports };
}

describe('format of the header line', () => {
  const cases = [
    ['comma', 'a,b,c\nx', { bom: false, separator: ',' }],
    ['semicolon with CRLF', 'a;b;c\r\n', { bom: false, separator: ';' }],
    ['tab', 'a\tb\n', { bom: false, separator: '\t' }],
    ['byte-order mark', '\ufeffa;b\n', { bom: true, separator: ';' }],
    ['separators inside quotes do not count', '"a,b,c";d;e\n', { bom: false, separator: ';' }],
    [
      'a line break inside quotes does not end the line',
      '"a\r\nb";c\n',
      { bom: false, separator: ';' },
    ],
    ['one column and no line end', 'ФИО', { bom: false, separator: ',' }],
    ['a lone CR ends the header line', 'a;b\rc,d,e,f\r', { bom: false, separator: ';' }],
  ];
  for (const [name, head, expected] of cases) {
    test(name, () => assert.deepEqual(sniffFormat(Buffer.from(head)), expected));
  }
});

describe('UTF-8 check', () => {
  async function check(bytes, chunkSize) {
    const chunks = [];
    for (let i = 0; i < bytes.length; i += chunkSize) chunks.push(bytes.subarray(i, i + chunkSize));
    const pieces = await Readable.from(chunks).pipe(utf8Decoder('hint')).toArray();
    const last = pieces.at(-1);
    const stop = last instanceof NotText ? pieces.pop() : undefined;
    const text = pieces.join('') + (stop ? stop.before : '');
    return stop ? { text, stop } : { text };
  }

  test('passes every byte on, with characters cut between chunks', async () => {
    const text = 'Ім’я,😀\nЁлкин,ß\n';
    for (const size of [1, 2, 3, 5])
      assert.deepEqual(await check(Buffer.from(text), size), { text });
  });

  test('stops at the start of the first line, ended by LF or CR, that is not UTF-8', async () => {
    const bytes = Buffer.concat([
      Buffer.from('a,b\n"x\ny",z\r\nq'),
      iconv.encode('Иванов,Иван\n', 'win1251'),
      Buffer.from('after\n'),
    ]);
    for (const size of [1, 4, 100]) {
      // The start of the bad line may have come in an earlier piece: the reader holds it.
      const { text, stop } = await check(bytes, size);
      assert.ok(['a,b\n"x\ny",z\r\n', 'a,b\n"x\ny",z\r\nq'].includes(text), text);
      assert.equal(stop.message, 'is not valid UTF-8. hint');
    }
  });

  test('a character cut short at the end of the file is not UTF-8', async () => {
    const { text, stop } = await check(Buffer.from([0x61, 0x0d, 0xd0]), 1);
    assert.equal(text, 'a\r');
    assert.ok(stop instanceof NotText);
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
  // byte-order mark.
  test('fields read without quotes are quoted where they need it, and lines still count', async () => {
    const input = 'Фамилия,Note\n Иванов,a\nДлинная,a,b\nКим ,\ufeffx\nПетров,a  b\n';
    for (const chunkSize of [7, input.length]) {
      const { text, reports } = await run(input, { cases: ['genitive'], chunkSize });
      assert.equal(
        text,
        'Фамилия,Note,Фамилия_genitive\n" Иванов",a," Иванов|genitive"\n' +
          'Длинная,a,Длинная|genitive,b\n' +
          '"Ким ","\ufeffx",Ким |genitive\nПетров,a  b,Петров|genitive\n',
      );
      assert.deepEqual(
        reports.map(([line]) => line),
        [3],
      );
    }
  });

  // As spreadsheet programs read them: CRLF, LF and a lone CR each end a line, in any mix, and
  // each row is written back with its own; inside quotes each is one line.
  const lineEnds = [
    [
      'an LF file with CRLF rows',
      'Фамилия\r\nИванов\nПетров\nСидоров\r\n',
      'Фамилия,Фамилия_genitive\r\nИванов,Иванов|genitive\nПетров,Петров|genitive\n' +
        'Сидоров,Сидоров|genitive\r\n',
      [],
    ],
    [
      'a lone-CR file',
      'Фамилия;x\rИванов;"a\rb"\r;\rПетров;y;z\r',
      'Фамилия;x;Фамилия_genitive\rИванов;"a\rb";Иванов|genitive\r;;\rПетров;y;Петров|genitive;z\r',
      [5],
    ],
    [
      'every line end in one file, and none at its end',
      'Фамилия;x\nИванов;"a\r\nb\nc\rd"\r\rДлинная;a;b\r\nОм;y',
      'Фамилия;x;Фамилия_genitive\nИванов;"a\r\nb\nc\rd";Иванов|genitive\r\r' +
        'Длинная;a;Длинная|genitive;b\r\nОм;y;Ом|genitive',
      [7],
    ],
  ];
  for (const [name, input, expected, reportedLines] of lineEnds) {
    test(`line ends: ${name}`, async () => {
      for (const chunkSize of [1, 2, 7, input.length]) {
        const { text, reports } = await run(input, { cases: ['genitive'], chunkSize });
        assert.equal(text, expected, `pieces of ${chunkSize}`);
        assert.deepEqual(
          reports.map(([line]) => line),
          reportedLines,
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

  // A quote error is reported on its line, its row written as it was read with empty added
  // cells, and every later row read and declined.
  const quoteErrors = [
    [
      'a character after a closing quote',
      'Фамилия;x\n"Иванов"x;м\nПетров;"a""b"\n',
      'Фамилия;x;Фамилия_genitive\n"Иванов"x;м;\nПетров;"a""b";Петров|genitive\n',
      [[2, 'a character follows a closing quote']],
    ],
    [
      'a space after a closing quote, a cell that is never rewritten',
      'Фамилия;x\r\n"Иванов" ;м\r\nПетров;y\r\n',
      'Фамилия;x;Фамилия_genitive\r\n"Иванов" ;м;\r\nПетров;y;Петров|genitive\r\n',
      [[2, 'a character follows a closing quote']],
    ],
    [
      'the error on the line where it is, in a field of several lines',
      'Фамилия;x\nИванов;"a\nb"c\nПетров;y\n',
      'Фамилия;x;Фамилия_genitive\nИванов;"a\nb"c;\nПетров;y;Петров|genitive\n',
      [[3, 'a character follows a closing quote']],
    ],
    [
      'a quote that is never closed: its row ends at its first line',
      'Фамилия;x\nИванов;"a\nПетров;y\nСидоров;z',
      'Фамилия;x;Фамилия_genitive\nИванов;"a;\nПетров;y;Петров|genitive\nСидоров;z;Сидоров|genitive',
      [[2, 'a quote opened in this row is never closed']],
    ],
  ];
  for (const [name, input, expected, reports] of quoteErrors) {
    test(`quotes: ${name}`, async () => {
      for (const chunkSize of [1, 5, input.length]) {
        const result = await run(input, { cases: ['genitive'], chunkSize });
        assert.equal(result.text, expected);
        assert.deepEqual(result.reports, reports);
      }
    });
  }

  test('a header whose quotes are wrong stops the run', async () => {
    await assert.rejects(
      run('"Фамилия"x;y\nИванов;z\n'),
      (error) =>
        error instanceof InputError &&
        error.message === 'line 1: a character follows a closing quote',
    );
  });
});
