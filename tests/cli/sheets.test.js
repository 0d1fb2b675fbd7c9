'use strict';
// `nolva-flex csv` on spreadsheets as people keep them: gender words, rows shorter or longer than
// the header, blank lines, header spellings, a full name joined from the parts, and the summary.
// The command runs in this process, on the fixtures of tests/cli/fixtures and on generated sheets.

const assert = require('node:assert/strict');
const path = require('node:path');
const { Readable, Writable } = require('node:stream');
const { describe, test } = require('node:test');

const Papa = require('papaparse');

const { main } = require('../../lib/cli/main.js');
const { findNameColumns, HEADERS } = require('../../lib/cli/columns.js');
const { SEPARATORS, sniffFormat } = require('../../lib/cli/csv-format.js');
const { OPTIONS } = require('../../lib/cli/options.js');
const { genderWordPairs } = require('../../lib/vocabulary.mjs');
const { randomSource } = require('../js/support/names.js');

const fixtures = path.join(__dirname, 'fixtures');

function collector() {
  const chunks = [];
  const stream = new Writable({
    write(chunk, _encoding, callback) {
      chunks.push(Buffer.from(chunk));
      callback();
    },
  });
  return { stream, text: () => Buffer.concat(chunks).toString() };
}

// Runs the command with `args` (a fixture's name is taken from tests/cli/fixtures) on `input`.
async function nolvaFlex(args, input = '') {
  const stdout = collector();
  const stderr = collector();
  const withPaths = args.map((arg) => (arg.endsWith('.csv') ? path.join(fixtures, arg) : arg));
  const status = await main(withPaths, {
    stdin: Readable.from([Buffer.from(input)]),
    stdout: stdout.stream,
    stderr: stderr.stream,
  });
  return { status, stdout: stdout.text(), stderr: stderr.text() };
}

function lines(...rows) {
  return rows.map((row) => `${row}\n`).join('');
}

const GENDER_WORDS = 'male/female, m/f, м/ж, ч/ж, муж/жен, мужской/женский, чол/жін';

describe('gender cells', () => {
  test('every spelling of the vocabulary, with a dot or not; an unknown word is the name’s sex', async () => {
    const { status, stdout, stderr } = await nolvaFlex([
      'csv',
      '--cases',
      'genitive',
      'gender-words.csv',
    ]);
    assert.equal(
      stdout,
      lines(
        'Фамилия;Имя;Пол;Фамилия_genitive;Имя_genitive',
        'Ким;Саша;Мужской;Кима;Саши',
        'Ким;Саша;Женский;Ким;Саши',
        'Ким;Саша;муж.;Кима;Саши',
        'Ким;Саша;жен.;Ким;Саши',
        'Ким;Саша;чол;Кима;Саши',
        'Ким;Саша;Чол.;Кима;Саши',
        'Ким;Саша;жін;Ким;Саши',
        'Ким;Саша;ЖІН.;Ким;Саши',
        'Ким;Анна;женск;Ким;Анны',
        'Ким;Саша;женск;;',
      ),
    );
    assert.equal(
      stderr,
      lines(
        `nolva-flex: line 10: gender 'женск' is none of ${GENDER_WORDS}: declined as female, as ` +
          'the name tells',
        `nolva-flex: line 11: gender 'женск' is none of ${GENDER_WORDS}, and Ким Саша does not ` +
          'tell it: correct its gender cell',
        'nolva-flex: 10 rows: 9 declined, 1 not declined; 2 reported: 2 gender cell not understood',
      ),
    );
    assert.equal(status, 1);
  });

  test('a gender cell against the patronymic is obeyed and reported; the run still succeeds', async () => {
    const { status, stdout, stderr } = await nolvaFlex([
      'csv',
      '--cases',
      'genitive',
      'contradiction.csv',
    ]);
    assert.equal(
      stdout,
      lines(
        'Фамилия,Имя,Отчество,Пол,Фамилия_genitive,Имя_genitive,Отчество_genitive',
        'Петрова,Анна,Сергеевна,м,Петровы,Анны,Сергеевна',
        'Иванов,Иван,Иванович,м,Иванова,Ивана,Ивановича',
      ),
    );
    assert.equal(
      stderr,
      lines(
        "nolva-flex: line 2: gender 'м' is against the patronymic 'Сергеевна': declined as male, " +
          'as the gender cell says',
        'nolva-flex: 2 rows: 2 declined; 1 reported: 1 gender cell against the patronymic',
      ),
    );
    assert.equal(status, 0);
  });

  test('a full-name column is reported against its patronymic as the separate columns are', async () => {
    // The same people, each as three cells and as a full name in either order; Рабинович beside a
    // woman's name is her surname, as declineFullName reads it, and tells no gender.
    const people = [
      ['Петрова', 'Анна', 'Сергеевна', 'м', 'Петрова Анна Сергеевна'],
      ['Петрова', 'Анна', 'Сергеевна', 'м', 'Анна Сергеевна Петрова'],
      ['Иванов', 'Иван', 'Иванович', 'ж', 'Иванов Иван Иванович'],
      ['Иванов', 'Иван', 'Иванович', 'м', 'Иванов Иван Иванович'],
      ['Рабинович', 'Анна', '', 'м', 'Анна Рабинович'],
      ['Шевченко', 'Олена', 'Петрівна', 'ч', 'Шевченко Олена Петрівна'],
    ];
    const args = ['csv', '-l', 'auto', '--cases', 'genitive'];
    const parts = await nolvaFlex(
      args,
      lines('Фамилия;Имя;Отчество;Пол', ...people.map((p) => p.slice(0, 4).join(';'))),
    );
    const full = await nolvaFlex(args, lines('ФИО;Пол', ...people.map((p) => `${p[4]};${p[3]}`)));
    assert.equal(
      full.stdout,
      lines(
        'ФИО;Пол;ФИО_genitive',
        'Петрова Анна Сергеевна;м;Петровы Анны Сергеевна',
        'Анна Сергеевна Петрова;м;Анны Сергеевна Петровы',
        'Иванов Иван Иванович;ж;Иванов Иван Иванович',
        'Иванов Иван Иванович;м;Иванова Ивана Ивановича',
        'Анна Рабинович;м;Анны Рабиновича',
        'Шевченко Олена Петрівна;ч;Шевченка Олени Петрівна',
      ),
    );
    const against = (line, cell, patronymic, gender) =>
      `nolva-flex: line ${line}: gender '${cell}' is against the patronymic '${patronymic}': ` +
      `declined as ${gender}, as the gender cell says`;
    const reports = lines(
      against(2, 'м', 'Сергеевна', 'male'),
      against(3, 'м', 'Сергеевна', 'male'),
      against(4, 'ж', 'Иванович', 'female'),
      against(7, 'ч', 'Петрівна', 'male'),
      'nolva-flex: 6 rows: 6 declined; 4 reported: 4 gender cell against the patronymic',
    );
    assert.equal(full.stderr, reports);
    assert.equal(parts.stderr, reports);
    assert.equal(full.status, 0);
    assert.equal(parts.status, 0);
  });

  test('a gender word in a full-name sheet: the full name tells the sex', async () => {
    const input = 'ФИО;Пол\nАнна Петрова;женск\nСаша Ким;женск\n';
    const { status, stdout, stderr } = await nolvaFlex(['csv', '--cases', 'dative'], input);
    assert.equal(
      stdout,
      lines('ФИО;Пол;ФИО_dative', 'Анна Петрова;женск;Анне Петровой', 'Саша Ким;женск;'),
    );
    const [declined, refused] = stderr.split('\n');
    assert.match(
      declined,
      /^nolva-flex: line 2: gender 'женск' is none of .*: declined in the gender, as the name tells$/,
    );
    assert.match(
      refused,
      /^nolva-flex: line 3: gender 'женск' is none of .*, and Саша Ким does not tell it/,
    );
    assert.equal(status, 1);
  });
});

describe('rows as they come', () => {
  test('short rows filled, a long row reported with its extra fields after the added cells, blank lines kept', async () => {
    const { status, stdout, stderr } = await nolvaFlex([
      'csv',
      '--cases',
      'genitive',
      'ragged.csv',
    ]);
    assert.equal(
      stdout,
      '\ufeffФамилия;Имя;Отчество;Пол;Фамилия_genitive;Имя_genitive;Отчество_genitive\r\n' +
        'Иванов;Иван;;;Иванова;Ивана;\r\n' +
        '\r\n' +
        'Петрова;Анна;Сергеевна;ж;Петровой;Анны;Сергеевны;"каб. 12; этаж 3";примечание\r\n' +
        'Сидоров;;;;Сидорова;;\r\n' +
        ';;;;;;\r\n',
    );
    assert.equal(
      stderr,
      lines(
        "nolva-flex: line 4: has 6 fields where the header has 4: the added cells follow the header's " +
          'columns, and the 2 fields beyond them follow the added cells',
        'nolva-flex: 4 rows: 3 declined, 1 without a name; 1 reported: 1 more fields than the header',
      ),
    );
    assert.equal(status, 0);
  });

  test('a blank line in a one-column sheet is kept blank too', async () => {
    const { status, stdout, stderr } = await nolvaFlex(
      ['csv', '--cases', 'dative'],
      'ФИО\n\nИван Иванов\n\n',
    );
    assert.equal(stdout, lines('ФИО,ФИО_dative', '', 'Иван Иванов,Ивану Иванову', ''));
    assert.equal(stderr, '');
    assert.equal(status, 0);
  });
});

describe('--lang auto', () => {
  test('each row in the language its letters tell, Russian where they tell none', async () => {
    const { status, stdout } = await nolvaFlex([
      'csv',
      '-l',
      'auto',
      '--cases',
      'genitive',
      'mixed.csv',
    ]);
    assert.equal(
      stdout,
      lines(
        'Прізвище;Имя;Отчество;Пол;Прізвище_genitive;Имя_genitive;Отчество_genitive',
        'Коваленко;Андрій;Іванович;ч;Коваленка;Андрія;Івановича',
        'Шевченко;Олена;Петрівна;ж;Шевченко;Олени;Петрівни',
        'Коваленко;Андрей;Иванович;м;Коваленко;Андрея;Ивановича',
        'Ковалёв;Пётр;Ильич;м;Ковалёва;Петра;Ильича',
      ),
    );
    assert.equal(status, 0);
  });

  test('for names, a table in the language of each name: a Ukrainian one ends with the vocative', async () => {
    const ukrainian = 'Шевченко Олена Петрівна';
    const russian = 'Иванов Иван Иванович';
    const { status, stdout } = await nolvaFlex(['-l', 'auto', ukrainian, russian]);
    const [uk, ru] = await Promise.all(
      [
        ['uk', ukrainian],
        ['ru', russian],
      ].map(async ([lang, name]) => (await nolvaFlex(['-l', lang, name])).stdout),
    );
    assert.equal(stdout, `${uk}\n${ru}`);
    assert.match(uk, /\nvocative {7}Шевченко Олено Петрівно\n$/);
    assert.match(ru, /\nprepositional {2}Иванове Иване Ивановиче\n$/);
    assert.equal(status, 0);
  });

  test('for names, each name in its own', async () => {
    const { status, stdout } = await nolvaFlex([
      '-l',
      'auto',
      '-c',
      'genitive',
      'Коваленко Андрій Іванович',
      'Коваленко Андрей Иванович',
    ]);
    assert.equal(stdout, lines('Коваленка Андрія Івановича', 'Коваленко Андрея Ивановича'));
    assert.equal(status, 0);
  });
});

describe('headers', () => {
  const fullNameHeaders = [
    'ФИО',
    'Ф.И.О.',
    'ф. и. о.',
    'ФИО полностью',
    'Фамилия, имя, отчество',
    'Фамилия Имя Отчество',
    'Полное имя',
    'ПІБ',
    'П.І.Б.',
    "Прізвище, ім'я, по батькові",
    'Прізвище, ім’я, по батькові',
    "Повне ім'я",
    'full_name',
    'Full Name',
    'FULL-NAME',
  ];
  for (const header of fullNameHeaders) {
    test(`${header} is a full-name column`, () => {
      assert.equal(findNameColumns(['id', header]).full, 1);
    });
  }

  const partHeaders = [
    ['Last Name', 'lastName'],
    ['LAST_NAME', 'lastName'],
    ['First name', 'firstName'],
    ['middle-name', 'middleName'],
    ['по-батькові', 'middleName'],
    ['Пол.', 'gender'],
  ];
  for (const [header, field] of partHeaders) {
    test(`${header} is the ${field} column`, () => {
      assert.equal(findNameColumns(['id', 'ФИО', header])[field], 2);
    });
  }

  test('Ф.И.О. in a sheet, and a quoted Прізвище, ім’я, по батькові', async () => {
    const fio = await nolvaFlex(['csv', '--cases', 'genitive', 'fio-dots.csv']);
    assert.equal(
      fio.stdout,
      lines(
        'Таб. №;Ф.И.О.;Пол;Ф.И.О._genitive',
        '17;Петрова Анна Сергеевна;ж;Петровой Анны Сергеевны',
      ),
    );
    const pib = await nolvaFlex(['csv', '-l', 'uk', '--cases', 'genitive', 'pib.csv']);
    assert.equal(
      pib.stdout,
      lines(
        `"Прізвище, ім'я, по батькові",Посада,"Прізвище, ім'я, по батькові_genitive"`,
        'Шевченко Тарас Григорович,поет,Шевченка Тараса Григоровича',
      ),
    );
    assert.equal(fio.status + pib.status, 0);
  });
});

describe('--full-name', () => {
  test('full_name_<case> for English headers, in the sheet’s order, the empty parts left out', async () => {
    const { status, stdout } = await nolvaFlex([
      'csv',
      '--full-name',
      '--cases',
      'dative',
      'parts-en.csv',
    ]);
    assert.equal(
      stdout,
      lines(
        'last_name,first_name,middle_name,email,last_name_dative,first_name_dative,' +
          'middle_name_dative,full_name_dative',
        'Иванов,Иван,Иванович,ivanov@example.com,Иванову,Ивану,Ивановичу,Иванову Ивану Ивановичу',
        'Петрова,Анна,,petrova@example.com,Петровой,Анне,,Петровой Анне',
      ),
    );
    assert.equal(status, 0);
  });

  test('ФИО_<case> for Russian headers and ПІБ_<case> for Ukrainian ones, after each case’s cells', async () => {
    const ru = await nolvaFlex(
      ['csv', '--full-name', '--cases', 'genitive,dative'],
      'Имя;Фамилия\nАнна;Петрова\n',
    );
    assert.equal(
      ru.stdout,
      lines(
        'Имя;Фамилия;Имя_genitive;Фамилия_genitive;ФИО_genitive;Имя_dative;Фамилия_dative;ФИО_dative',
        'Анна;Петрова;Анны;Петровой;Анны Петровой;Анне;Петровой;Анне Петровой',
      ),
    );
    const uk = await nolvaFlex([
      'csv',
      '--full-name',
      '-l',
      'uk',
      '--cases',
      'dative',
      'ukrainian.csv',
    ]);
    assert.equal(
      uk.stdout.split('\n').slice(0, 2).join('\n'),
      'Прізвище,Ім’я,По батькові,Стать,Прізвище_dative,Ім’я_dative,По батькові_dative,ПІБ_dative\n' +
        'Шевченко,Тарас,Григорович,ч,Шевченкові,Тарасу,Григоровичу,Шевченкові Тарасу Григоровичу',
    );
  });

  test('--full-name=NAME heads the column NAME_<case>; a quote in the joined name is written quoted', async () => {
    const { stdout } = await nolvaFlex(
      ['csv', '--full-name=Получатель', '--cases', 'dative'],
      'Фамилия,Имя\n"Иванов ""мл.""",Иван\n',
    );
    assert.equal(
      stdout,
      lines(
        'Фамилия,Имя,Фамилия_dative,Имя_dative,Получатель_dative',
        '"Иванов ""мл.""",Иван,"Иванов ""мл.""",Ивану,"Иванов ""мл."" Ивану"',
      ),
    );
  });

  test('a sheet with a column headed as the joined one would be is a usage error', async () => {
    const input = 'ФИО;Фамилия;Имя\nИван Иванов;Петрова;Анна\n';
    const { status, stderr } = await nolvaFlex(['csv', '--full-name'], input);
    assert.match(stderr, /--full-name would head its columns ФИО_<case>, as the column ФИО has/);
    assert.equal(status, 2);
    const named = await nolvaFlex(['csv', '--full-name=Адресат', '--cases', 'dative'], input);
    assert.equal(
      named.stdout,
      lines(
        'ФИО;Фамилия;Имя;ФИО_dative;Фамилия_dative;Имя_dative;Адресат_dative',
        'Иван Иванов;Петрова;Анна;Ивану Иванову;Петровой;Анне;Петровой Анне',
      ),
    );
  });

  test('a sheet with only a full-name column is a usage error', async () => {
    const { status, stderr } = await nolvaFlex(['csv', '--full-name'], 'ФИО\nИван Иванов\n');
    assert.match(stderr, /--full-name joins the surname, first-name and patronymic columns/);
    assert.equal(status, 2);
  });
});

describe('summary', () => {
  test('with --quiet, only the summary', async () => {
    const { status, stdout, stderr } = await nolvaFlex([
      'csv',
      '-q',
      '--cases',
      'genitive',
      'bad-rows.csv',
    ]);
    assert.equal(stdout.split('\n').length, 8);
    assert.equal(
      stderr,
      lines(
        'nolva-flex: 6 rows: 4 declined, 1 not declined, 1 without a name; 2 reported: ' +
          '1 gender not told, 1 gender cell not understood',
      ),
    );
    assert.equal(status, 1);
  });

  test('a row whose quotes are wrong counts as not declined, a long one as declined', async () => {
    const input = 'Фамилия;x\n"Иванов"x;м\nПетров;y;z\n';
    const { status, stderr } = await nolvaFlex(['csv', '-q', '--cases', 'genitive'], input);
    assert.equal(
      stderr,
      lines(
        'nolva-flex: 2 rows: 1 declined, 1 not declined; 2 reported: 1 more fields than the ' +
          'header, 1 quotes out of place',
      ),
    );
    assert.equal(status, 1);
  });

  test('nothing reported, no summary', async () => {
    const { status, stderr } = await nolvaFlex(['csv', '--quiet', 'patronymics.csv']);
    assert.equal(stderr, '');
    assert.equal(status, 0);
  });
});

describe('options of the CSV mode alone', () => {
  for (const option of ['--full-name', '--full-name=ФИО', '-q', '--quiet']) {
    test(`${option} with names is a usage error`, async () => {
      const { status, stderr } = await nolvaFlex([option, 'Иванов Иван']);
      assert.match(stderr, /^nolva-flex: --(full-name|quiet) is not an option of nolva-flex NAME/);
      assert.equal(status, 2);
    });
  }
});

describe('help', () => {
  test('lists every header word, gender word and option', async () => {
    const { stdout } = await nolvaFlex(['--help']);
    const help = stdout.replace(/\s+/g, ' ');
    for (const word of Object.values(HEADERS).flat()) assert.ok(help.includes(word), word);
    for (const pair of genderWordPairs) assert.ok(help.includes(pair.join('/')), pair.join('/'));
    for (const name of Object.keys(OPTIONS)) assert.ok(help.includes(`--${name}`), name);
  });

  test('names the separators that the reader tells from the header line', async () => {
    const { stdout } = await nolvaFlex(['--help']);
    const help = stdout.replace(/\s+/g, ' ');
    const named = { ',': "','", ';': "';'", '\t': 'a tab' };
    for (const separator of SEPARATORS) {
      assert.equal(sniffFormat(Buffer.from(`a${separator}b\n`)).separator, separator);
      assert.ok(help.includes(named[separator]), JSON.stringify(separator));
    }
    assert.match(help, /The separator \(',', ';' or a tab\)/);
  });

  test('the printf example shows its \\n as typed', async () => {
    const { stdout } = await nolvaFlex(['--help']);
    assert.ok(
      stdout.includes("  printf 'Иванов Иван\\nПетрова Анна\\n' | nolva-flex -c genitive\n"),
    );
  });
});

// Odd sheets made from a fixed seed: every separator and line end, a byte-order mark or none,
// name columns under their usual headers among others, rows shorter and longer than the header,
// blank lines, fields with separators, quotes and line breaks, quoted or not, names that cannot
// be declined and gender cells of every kind.
function oddChoices(seed) {
  const { next, pick } = randomSource(seed);
  return { pick, below: (n) => Math.floor(next() * n), chance: (p) => next() < p };
}

const NAME_CELLS = {
  lastName: ['Иванов', 'Петрова', 'Ким', 'Шевченко', 'Салтыков-Щедрин', ' Ли ', '', 'Müller'],
  firstName: ['Иван', 'Анна', 'Саша', 'Олена', 'Мар’яна', '', 'ИВАН'],
  middleName: ['Иванович', 'Сергеевна', 'Ильич', 'Петрівна', 'оглы', ''],
  full: ['Иванов Иван Иванович', 'Анна Петрова', 'Саша Ким', 'Иван', 'а б в г д', '', '😀 Ким'],
  gender: ['', 'м', 'Ж', 'жін.', 'Мужской', 'x', ' f '],
};
const OTHER_CELLS = [
  '1',
  'Склад; смена 2',
  'a, b',
  'say "hi"',
  'two\nlines',
  'r\r\nn',
  ' lead',
  '',
];

function oddSheet(random) {
  const fields = Object.keys(NAME_CELLS).filter(() => random.chance(0.5));
  if (!fields.some((field) => field !== 'gender')) fields.push('lastName');
  const columns = [...fields, ...Array(random.below(3)).fill('other')].sort(
    () => random.below(3) - 1,
  );
  // The separator is told from the header line, where one column has none: the comma.
  const separator = columns.length === 1 ? ',' : random.pick([',', ';', '\t']);
  const lineEnd = random.pick(['\n', '\r\n']);
  const header = columns.map((field, i) =>
    field === 'other' ? `note${i}` : random.pick(HEADERS[field]),
  );
  const cell = (field) => random.pick(field === 'other' ? OTHER_CELLS : NAME_CELLS[field]);
  const rows = Array.from({ length: random.below(12) }, () => {
    if (random.chance(0.1)) return [''];
    const row = columns.map(cell);
    if (random.chance(0.2)) return row.slice(0, 1 + random.below(row.length));
    if (random.chance(0.15))
      return [
        ...row,
        ...Array(1 + random.below(3))
          .fill(0)
          .map(() => cell('other')),
      ];
    return row;
  });
  const written = (field) =>
    /[",;\t\r\n]/.test(field) || random.chance(0.1) ? `"${field.replace(/"/g, '""')}"` : field;
  const lastEnd = rows.length && rows.at(-1).join('') !== '' && random.chance(0.3) ? '' : lineEnd;
  const text =
    (random.chance(0.3) ? '\ufeff' : '') +
    [header, ...rows].map((row) => row.map(written).join(separator)).join(lineEnd) +
    lastEnd;
  return {
    text,
    separator,
    lineEnd,
    header,
    rows,
    parts: fields.filter((f) => !['gender', 'full'].includes(f)),
    hasFullName: fields.includes('full'),
  };
}

describe('round trip', () => {
  test('every row of an odd sheet comes out, in order, with its own cells unchanged', async () => {
    const random = oddChoices(20261224);
    for (let sheet = 0; sheet < 200; ++sheet) {
      const { text, separator, lineEnd, header, rows, parts, hasFullName } = oddSheet(random);
      const cases = random.chance(0.5) ? ['genitive'] : ['dative', 'instrumental'];
      // A full-name column may have the header that the joined one would take.
      const joined = parts.length > 0 && random.chance(0.3);
      const fullName = hasFullName ? '--full-name=Адресат' : '--full-name';
      const args = ['csv', '--cases', cases.join(','), ...(joined ? [fullName] : [])];
      const { status, stdout, stderr } = await nolvaFlex(args, text);
      const where = `sheet ${sheet}: ${JSON.stringify(text)}`;
      assert.ok(status === 0 || status === 1, `${where}: status ${status}, ${stderr}`);
      assert.equal(stdout.startsWith('\ufeff'), text.startsWith('\ufeff'), where);
      const body = stdout.replace(/^\ufeff/, '');
      const out = Papa.parse(body.endsWith(lineEnd) ? body.slice(0, -lineEnd.length) : body, {
        delimiter: separator,
        newline: lineEnd,
      }).data;
      assert.equal(out.length, rows.length + 1, where);
      const width = header.length;
      const added = out[0].length - width;
      assert.deepEqual(out[0].slice(0, width), header, where);
      rows.forEach((row, i) => {
        const got = out[i + 1];
        if (row.length === 1 && row[0] === '') {
          assert.deepEqual(got, [''], where);
          return;
        }
        const own = Math.min(row.length, width);
        assert.deepEqual(got.slice(0, own), row.slice(0, own), `${where}, row ${i + 1}`);
        assert.deepEqual(got.slice(own, width), Array(width - own).fill(''), where);
        assert.deepEqual(got.slice(width + added), row.slice(width), `${where}, row ${i + 1}`);
      });
      const counted = rows.filter((row) => row.join('') !== '' || row.length > 1).length;
      if (stderr)
        assert.match(
          stderr,
          new RegExp(`\\nnolva-flex: ${counted} rows?: [^\\n]*\\n$|^nolva-flex: ${counted} rows?:`),
          where,
        );
    }
  });
});
