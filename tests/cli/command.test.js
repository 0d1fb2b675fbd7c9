'use strict';
// The nolva-flex command, run as a process on the fixture files in tests/cli/fixtures.

const assert = require('node:assert/strict');
const { spawn, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { describe, test } = require('node:test');

const iconv = require('iconv-lite');

const root = path.join(__dirname, '..', '..');
const bin = path.join(root, 'bin', 'nolva-flex.js');
const fixtures = path.join(__dirname, 'fixtures');

function nolvaFlex(args, { input, env = process.env } = {}) {
  const { status, stdout, stderr, error } = spawnSync(process.execPath, [bin, ...args], {
    input,
    cwd: fixtures,
    env,
  });
  if (error) throw error;
  return { status, stdout: stdout.toString(), bytes: stdout, stderr: stderr.toString() };
}

function lines(...rows) {
  return rows.map((row) => `${row}\n`).join('');
}

describe('names', () => {
  test('a full name gives an aligned table of the six cases, nominative first', () => {
    const { status, stdout, stderr } = nolvaFlex(['Иванов Иван Иванович']);
    assert.equal(
      stdout,
      lines(
        'nominative     Иванов Иван Иванович',
        'genitive       Иванова Ивана Ивановича',
        'dative         Иванову Ивану Ивановичу',
        'accusative     Иванова Ивана Ивановича',
        'instrumental   Ивановым Иваном Ивановичем',
        'prepositional  Иванове Иване Ивановиче',
      ),
    );
    assert.equal(stderr, '');
    assert.equal(status, 0);
  });

  test('a Ukrainian table ends with the vocative', () => {
    const { status, stdout } = nolvaFlex(['-l', 'uk', 'Олена Петрівна']);
    assert.match(stdout, /^nominative {5}Олена Петрівна\n(.*\n){5}vocative {7}Олено Петрівно\n$/);
    assert.equal(status, 0);
  });

  test('several names give a table each, a blank line between', () => {
    const { status, stdout } = nolvaFlex(['Иван Иванов', 'Анна Петрова']);
    const tables = stdout.split('\n\n');
    assert.equal(tables.length, 2);
    assert.match(tables[0], /^nominative {5}Иван Иванов\ngenitive {7}Ивана Иванова\n/);
    assert.match(
      tables[1],
      /^nominative {5}Анна Петрова\n(.*\n){4}prepositional {2}Анне Петровой\n$/,
    );
    assert.equal(status, 0);
  });

  const oneCase = [
    [['-c', 'dative', 'Иван Иванов', 'Анна Петрова'], lines('Ивану Иванову', 'Анне Петровой')],
    [['--case', 'instrumental', 'Анна Петрова'], lines('Анной Петровой')],
    [['-l', 'uk', '-c', 'genitive', 'Тарас Шевченко'], lines('Тараса Шевченка')],
    [
      ['-c', 'dative', 'Иванов Иван Иванович', 'Анна Сергеевна Петрова'],
      lines('Иванову Ивану Ивановичу', 'Анне Сергеевне Петровой'),
    ],
    [['-c', 'instrumental', 'Смирнов Никита Ильич'], lines('Смирновым Никитой Ильичом')],
    [
      ['-l', 'uk', '-c', 'genitive', 'Шевченко Тарас Григорович'],
      lines('Шевченка Тараса Григоровича'),
    ],
    [['--lang', 'uk', '-c', 'dative', 'Олена Ковальова'], lines('Олені Ковальовій')],
    [['-g', 'female', '-c', 'dative', 'Саша Ким'], lines('Саше Ким')],
    [['--gender', 'male', '-c', 'genitive', 'Саша Ким'], lines('Саши Кима')],
    [['-c', 'Gen', 'Иван Иванов'], lines('Ивана Иванова')],
    [['-c', 'locative', '-l', 'uk', 'Олена Ковальова'], lines('Олені Ковальовій')],
    [['-g', 'Женский', '-c', 'Dat', 'Саша Ким'], lines('Саше Ким')],
    [['-g', 'чол.', '-c', 'genitive', 'Саша Ким'], lines('Саши Кима')],
    [
      ['-l', 'uk', '-c', 'vocative', 'Шевченко Тарас Григорович', 'Олена Петрівна Бандера'],
      lines('Шевченку Тарасе Григоровичу', 'Олено Петрівно Бандеро'),
    ],
    [['-c', 'vocative', 'Иванов Иван Иванович'], lines('Иванов Иван Иванович')],
    [['-c', 'nominative', 'Саша  Ким'], lines('Саша  Ким')],
  ];
  for (const [args, expected] of oneCase) {
    test(`nolva-flex ${args.join(' ')}`, () => {
      const { status, stdout, stderr } = nolvaFlex(args);
      assert.equal(stdout, expected);
      assert.equal(stderr, '');
      assert.equal(status, 0);
    });
  }

  test('with no names, one name a line from standard input; each answer on the line of its name', () => {
    const { status, stdout } = nolvaFlex(['-c', 'genitive'], {
      input: 'Иван Иванов\r\n\nАнна Петрова\n',
    });
    assert.equal(stdout, lines('Ивана Иванова', '', 'Анны Петровой'));
    assert.equal(status, 0);
  });

  test('a name whose gender cannot be told is reported, its line left empty, and the status is 1', () => {
    const { status, stdout, stderr } = nolvaFlex(['-c', 'dative'], {
      input: 'Иван Иванов\nСаша Ким\nАнна Петрова\n',
    });
    assert.equal(stdout, lines('Ивану Иванову', '', 'Анне Петровой'));
    assert.equal(
      stderr,
      'nolva-flex: Саша Ким: cannot tell whether the name is male or female: give -g male or -g female\n',
    );
    assert.equal(status, 1);
  });
});

describe('names refused, in words for the command line', () => {
  const fileAdvice =
    'it is a file: to decline the columns of a CSV file: nolva-flex csv quoted.csv';
  const refused = [
    [
      ['Кох Шварц'],
      '',
      "Кох Шварц: cannot tell the surname from the first name in 'Кох Шварц': add the " +
        'patronymic (three words are read as surname, first name and patronymic), or decline ' +
        'it from a CSV file with a surname and a first-name column (nolva-flex csv)',
    ],
    [['quoted.csv'], '', `quoted.csv: ${fileAdvice}`],
    [['-c', 'genitive', 'quoted.csv'], '\n', `quoted.csv: ${fileAdvice}`],
    // A name is a name where no file holds it, and when it is one of many or read from input.
    [['Иван'], '', 'Иван: a full name has two or three words, not 1'],
    [
      ['-c', 'genitive', 'quoted.csv', 'Иван Иванов'],
      '\nИвана Иванова\n',
      'quoted.csv: a full name has two or three words, not 1',
    ],
    [
      ['-c', 'genitive'],
      '\n',
      'quoted.csv: a full name has two or three words, not 1',
      'quoted.csv\n',
    ],
  ];
  for (const [args, stdout, message, input] of refused) {
    test(`nolva-flex ${args.join(' ')}${input ? ' < input' : ''}`, () => {
      const run = nolvaFlex(args, { input });
      assert.equal(run.stderr, `nolva-flex: ${message}\n`);
      assert.equal(run.stdout, stdout);
      assert.equal(run.status, 1);
    });
  }

  test("the command advised for a file is one the platform's shell takes, its path quoted", () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'nolva-flex-test-'));
    try {
      const file = path.join(folder, "staff's list.csv");
      fs.writeFileSync(file, 'ФИО\nИван Иванов\n');
      const { status, stderr } = nolvaFlex([file]);
      const advised = stderr.match(
        /: it is a file: to decline the columns of a CSV file: nolva-flex csv (.*)\n$/,
      );
      assert.ok(advised, stderr);
      if (process.platform === 'win32') {
        assert.equal(advised[1], `"${file}"`);
      } else {
        const read = spawnSync('sh', ['-c', `printf '%s' ${advised[1]}`], { encoding: 'utf8' });
        assert.equal(read.stdout, file);
      }
      assert.equal(status, 1);
    } finally {
      fs.rmSync(folder, { recursive: true, force: true });
    }
  });

  test('a row of two words that nothing orders: separate columns are advised', () => {
    const { status, stdout, stderr } = nolvaFlex(['csv', '--cases', 'genitive'], {
      input: 'ФИО\nКох Шварц\nИван Иванов\n',
    });
    assert.equal(stdout, lines('ФИО,ФИО_genitive', 'Кох Шварц,', 'Иван Иванов,Ивана Иванова'));
    assert.equal(
      stderr,
      lines(
        "nolva-flex: line 2: cannot tell the surname from the first name in 'Кох Шварц': put " +
          'the surname and the first name in columns of their own (--last and --first, or ' +
          'headers such as Фамилия and Имя)',
        'nolva-flex: 2 rows: 1 declined, 1 not declined; 1 reported: 1 name not declined',
      ),
    );
    assert.equal(status, 1);
  });
});

describe('CSV files', () => {
  test('Excel in a Russian locale: byte-order mark, semicolons, CRLF and quoted separators kept', () => {
    const { status, bytes, stderr } = nolvaFlex([
      'csv',
      'excel-ru.csv',
      '--cases',
      'genitive,dative',
    ]);
    const expected =
      '\ufeffФамилия;Имя;Пол;Отдел;Фамилия_genitive;Имя_genitive;Фамилия_dative;Имя_dative\r\n' +
      'Иванов;Иван;м;Бухгалтерия;Иванова;Ивана;Иванову;Ивану\r\n' +
      'Петрова;Анна;ж;"Склад; смена 2";Петровой;Анны;Петровой;Анне\r\n';
    assert.equal(bytes.toString(), expected);
    assert.equal(stderr, '');
    assert.equal(status, 0);
  });

  test('--cases takes the vocative', () => {
    const { status, stdout } = nolvaFlex(['csv', '--lang', 'uk', '--cases', 'vocative'], {
      input: "Прізвище,Ім'я,По батькові\nШевченко,Тарас,Григорович\n",
    });
    assert.equal(
      stdout,
      lines(
        "Прізвище,Ім'я,По батькові,Прізвище_vocative,Ім'я_vocative,По батькові_vocative",
        'Шевченко,Тарас,Григорович,Шевченку,Тарасе,Григоровичу',
      ),
    );
    assert.equal(status, 0);
  });

  test('all five cases by default; quoted fields with commas, quotes and line breaks come back', () => {
    const { status, stdout } = nolvaFlex(['csv', 'quoted.csv']);
    const cases = ['genitive', 'dative', 'accusative', 'instrumental', 'prepositional'];
    assert.equal(
      stdout,
      lines(
        `id,lastName,firstName,note,${cases.map((c) => `lastName_${c},firstName_${c}`).join(',')}`,
        '1,Иванов,Иван,"Москва, ул. Ленина",Иванова,Ивана,Иванову,Ивану,Иванова,Ивана,Ивановым,Иваном,Иванове,Иване',
        '2,Петрова,Анна,"две\nстроки, и ""кавычки""",Петровой,Анны,Петровой,Анне,Петрову,Анну,Петровой,Анной,Петровой,Анне',
        '3,Сидоров,Пётр,,Сидорова,Петра,Сидорову,Петру,Сидорова,Петра,Сидоровым,Петром,Сидорове,Петре',
      ),
    );
    assert.equal(status, 0);
  });

  test('Windows-1251 in and out with --encoding windows-1251', () => {
    const { status, bytes } = nolvaFlex([
      'csv',
      '--encoding',
      'windows-1251',
      '--cases',
      'genitive',
      'windows-1251.csv',
    ]);
    assert.equal(
      iconv.decode(bytes, 'win1251'),
      'Фамилия;Имя;Пол;Фамилия_genitive;Имя_genitive\r\n' +
        'Иванов;Иван;муж;Иванова;Ивана\r\nПетрова;Анна;жен;Петровой;Анны\r\n',
    );
    assert.equal(status, 0);
  });

  test('a Windows-1251 file read as UTF-8 stops with a message that suggests --encoding windows-1251', () => {
    const { status, stdout, stderr } = nolvaFlex(['csv', 'windows-1251.csv']);
    assert.equal(stdout, '');
    assert.match(stderr, /^nolva-flex: line 1 is not valid UTF-8.*--encoding windows-1251/);
    assert.equal(status, 1);
  });

  test('a full name that cannot be declined is reported by line: its gender unknown, or one word', () => {
    const input = 'ФИО;Пол\nСаша Ким;\nСаша Ким;ж\nИван;\n';
    const { status, stdout, stderr } = nolvaFlex(['csv', '--cases', 'genitive'], { input });
    assert.equal(
      stdout,
      lines('ФИО;Пол;ФИО_genitive', 'Саша Ким;;', 'Саша Ким;ж;Саши Ким', 'Иван;;'),
    );
    const [unknownGender, oneWord, summary, end] = stderr.split('\n');
    assert.equal(
      unknownGender,
      'nolva-flex: line 2: cannot tell whether Саша Ким is male or female: fill in its gender cell',
    );
    assert.match(oneWord, /^nolva-flex: line 4: .*\b1\b/);
    assert.equal(
      summary,
      'nolva-flex: 3 rows: 1 declined, 2 not declined; 2 reported: 1 gender not told, ' +
        '1 name not declined',
    );
    assert.equal(end, '');
    assert.equal(status, 1);
  });

  test('a full-name column, its words in each order', () => {
    const { status, stdout } = nolvaFlex(['csv', '--cases', 'dative', 'full-name.csv']);
    assert.equal(
      stdout,
      lines(
        'ФИО,Должность,ФИО_dative',
        'Иван Иванов,инженер,Ивану Иванову',
        'Анна Петрова,бухгалтер,Анне Петровой',
        'Иванов Иван Иванович,директор,Иванову Ивану Ивановичу',
        'Анна Сергеевна Петрова,юрист,Анне Сергеевне Петровой',
      ),
    );
    assert.equal(status, 0);
  });

  test('Ukrainian headers; an empty gender told from the patronymic, or by the Ukrainian rules', () => {
    const { status, stdout } = nolvaFlex([
      'csv',
      '-l',
      'uk',
      '--cases',
      'genitive,dative',
      'ukrainian.csv',
    ]);
    assert.equal(
      stdout,
      lines(
        'Прізвище,Ім’я,По батькові,Стать,Прізвище_genitive,Ім’я_genitive,По батькові_genitive,' +
          'Прізвище_dative,Ім’я_dative,По батькові_dative',
        'Шевченко,Тарас,Григорович,ч,Шевченка,Тараса,Григоровича,Шевченкові,Тарасу,Григоровичу',
        'Ковальова,Олена,Петрівна,,Ковальової,Олени,Петрівни,Ковальовій,Олені,Петрівні',
        'Шевченко,Петро,,,Шевченка,Петра,,Шевченкові,Петру,',
      ),
    );
    assert.equal(status, 0);
  });

  test('patronymics: an empty gender cell is told from the name, the patronymic first', () => {
    const { status, stdout, stderr } = nolvaFlex([
      'csv',
      '--cases',
      'genitive,instrumental',
      'patronymics.csv',
    ]);
    assert.equal(
      stdout,
      lines(
        'Фамилия;Имя;Отчество;Пол;Фамилия_genitive;Имя_genitive;Отчество_genitive;' +
          'Фамилия_instrumental;Имя_instrumental;Отчество_instrumental',
        'Иванов;Иван;Иванович;м;Иванова;Ивана;Ивановича;Ивановым;Иваном;Ивановичем',
        'Петрова;Анна;Сергеевна;;Петровой;Анны;Сергеевны;Петровой;Анной;Сергеевной',
        'Смирнов;Никита;Ильич;;Смирнова;Никиты;Ильича;Смирновым;Никитой;Ильичом',
        'Ким;Саша;Алексеевна;;Ким;Саши;Алексеевны;Ким;Сашей;Алексеевной',
      ),
    );
    assert.equal(stderr, '');
    assert.equal(status, 0);
  });

  test('every row is written; rows reported by line, and the summary after them', () => {
    const { status, stdout, stderr } = nolvaFlex(['csv', '--cases', 'genitive', 'bad-rows.csv']);
    assert.equal(
      stdout,
      lines(
        'last_name,first_name,gender,last_name_genitive,first_name_genitive',
        'Иванов,Иван,male,Иванова,Ивана',
        'Ким,Саша,,,',
        'Петрова,Анна,,Петровой,Анны',
        'Сидоров,Пётр,x,Сидорова,Петра',
        ',,,,',
        'Петрова,Анна,f,Петровой,Анны',
      ),
    );
    assert.equal(
      stderr,
      lines(
        'nolva-flex: line 3: cannot tell whether Ким Саша is male or female: fill in its gender cell',
        "nolva-flex: line 5: gender 'x' is none of male/female, m/f, м/ж, ч/ж, муж/жен, мужской/женский, " +
          'чол/жін: declined as male, as the name tells',
        'nolva-flex: 6 rows: 4 declined, 1 not declined, 1 without a name; 2 reported: ' +
          '1 gender not told, 1 gender cell not understood',
      ),
    );
    assert.equal(status, 1);
  });

  test('a file without a gender column: a name that does not tell its gender asks for one', () => {
    const input = 'Фамилия,Имя\nКим,Саша\nКим,Анна\n';
    const { status, stdout, stderr } = nolvaFlex(['csv', '--cases', 'dative'], { input });
    assert.equal(
      stdout,
      lines('Фамилия,Имя,Фамилия_dative,Имя_dative', 'Ким,Саша,,', 'Ким,Анна,Ким,Анне'),
    );
    assert.equal(
      stderr,
      lines(
        'nolva-flex: line 2: cannot tell whether Ким Саша is male or female: ' +
          'add a gender column (gender, sex, Пол or Стать)',
        'nolva-flex: 2 rows: 1 declined, 1 not declined; 1 reported: 1 gender not told',
      ),
    );
    assert.equal(status, 1);
  });

  test('a full name against its gender cell is reported from the bundled command too', () => {
    const { status, stdout, stderr } = nolvaFlex(['csv', '--cases', 'genitive'], {
      input: 'ФИО;Пол\nПетрова Анна Сергеевна;м\n',
    });
    assert.equal(
      stdout,
      lines('ФИО;Пол;ФИО_genitive', 'Петрова Анна Сергеевна;м;Петровы Анны Сергеевна'),
    );
    assert.equal(
      stderr,
      lines(
        "nolva-flex: line 2: gender 'м' is against the patronymic 'Сергеевна': declined as " +
          'male, as the gender cell says',
        'nolva-flex: 1 row: 1 declined; 1 reported: 1 gender cell against the patronymic',
      ),
    );
    assert.equal(status, 0);
  });

  test('standard input to a file named with -o', () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'nolva-flex-test-'));
    try {
      const output = path.join(folder, 'out.csv');
      const input = fs.readFileSync(path.join(fixtures, 'excel-ru.csv'));
      const { status, stdout } = nolvaFlex(['csv', '--cases', 'instrumental', '-o', output], {
        input,
      });
      assert.equal(stdout, '');
      assert.equal(
        fs.readFileSync(output, 'utf8').split('\r\n')[1],
        'Иванов;Иван;м;Бухгалтерия;Ивановым;Иваном',
      );
      assert.equal(status, 0);
    } finally {
      fs.rmSync(folder, { recursive: true, force: true });
    }
  });
});

describe('usage', () => {
  const usageErrors = [
    [['--bogus'], /^nolva-flex: unknown option '--bogus'\n/],
    [['csv', '-x', 'quoted.csv'], /^nolva-flex: unknown option '-x'\n/],
    [['-c'], /^nolva-flex: option '-c' needs a value\n/],
    [['csv', 'quoted.csv', '--cases'], /^nolva-flex: option '--cases' needs a value\n/],
    [
      ['-c', '--lang', 'uk', 'Олена Петрівна'],
      /^nolva-flex: option '-c' needs a value, not '--lang' \(to give a value that begins with a dash, write --case=--lang\)\n/,
    ],
    [['--help=all'], /^nolva-flex: option '--help' takes no value\n/],
    [
      ['-c', 'gen', 'Иванов Иван'],
      /unknown case 'gen': use nominative, genitive, dative, accusative, instrumental, prepositional, vocative, locative/,
    ],
    [['-l', 'by', 'Иванов Иван'], /unknown language 'by': use ru, uk or auto/],
    [['-g', 'x', 'Иванов Иван'], /unknown gender 'x': use male or female/],
    [['--cases', 'dative', 'Иванов Иван'], /--cases is not an option of nolva-flex NAME/],
    [['csv', '-c', 'dative', 'quoted.csv'], /--case is not an option of nolva-flex csv/],
    [['csv', '--cases', 'genitive,nominativ', 'quoted.csv'], /unknown case 'nominativ'/],
    [['csv', '--cases', 'dative,dative', 'quoted.csv'], /a case is listed twice/],
    [['csv', '--cases', 'dative,Dat', 'quoted.csv'], /a case is listed twice/],
    [['csv', '--cases', 'prepositional,locative', 'quoted.csv'], /a case is listed twice/],
    [
      ['csv', '--encoding', 'koi8-r', 'quoted.csv'],
      /unknown encoding 'koi8-r': use utf-8 \(the default\) or windows-1251/,
    ],
    [['csv', 'quoted.csv', 'full-name.csv'], /one file at a time/],
    [['csv', 'missing.csv'], /cannot read missing.csv: ENOENT/],
    [
      ['csv', '--middle', 'Отчество', 'quoted.csv'],
      /no column 'Отчество' in the header: id, lastName, firstName, note/,
    ],
    [['csv', '--full', 'Должность', '--last', 'note', 'quoted.csv'], /no column 'Должность'/],
    [['csv', 'quoted.csv', '-o', 'quoted.csv'], /quoted.csv is the input file/],
  ];
  for (const [args, message] of usageErrors) {
    test(`nolva-flex ${args.join(' ')}: status 2`, () => {
      const { status, stdout, stderr } = nolvaFlex(args);
      assert.match(stderr, message);
      assert.match(stderr, /Try 'nolva-flex --help' for more.\n$/);
      assert.equal(stdout, '');
      assert.equal(status, 2);
    });
  }

  test('a header without a name column: status 2, naming the options to use', () => {
    const { status, stderr } = nolvaFlex(['csv'], { input: 'id;Отдел\n1;x\n' });
    assert.match(stderr, /no name column found in the header: id, Отдел\. Name it with --last/);
    assert.equal(status, 2);
  });

  for (const [args, header] of [
    [['-c', 'genitive'], ''],
    [['csv'], 'ФИО\n'],
  ]) {
    test(`nolva-flex ${args.join(' ')} | head: a reader that stops early ends the command quietly`, async () => {
      const child = spawn(process.execPath, [bin, ...args]);
      let stderr = '';
      child.stderr.on('data', (data) => {
        stderr += data;
      });
      child.stdout.once('data', () => child.stdout.destroy());
      child.stdin.on('error', () => {});
      child.stdin.end(header + 'Иван Иванов\n'.repeat(100000));
      const status = await new Promise((resolve) => child.on('close', resolve));
      assert.equal(stderr, '');
      assert.equal(status, 0);
    });
  }

  test('--help shows both modes and examples', () => {
    const { status, stdout } = nolvaFlex(['--help']);
    assert.match(stdout, /^Usage:\n {2}nolva-flex \[options\] \[NAME\.\.\.\]/);
    assert.match(stdout, /\nExamples:\n {2}nolva-flex "Иванов Иван Иванович"\n/);
    assert.equal(status, 0);
  });

  test('--version is the package version', () => {
    const { status, stdout } = nolvaFlex(['--version']);
    assert.equal(stdout, `${require('../../package.json').version}\n`);
    assert.equal(status, 0);
  });

  test('--help and --version load no engine, and so answer where none loads', () => {
    const env = { ...process.env, NOLVA_FLEX_BACKEND: 'neither' };
    assert.match(nolvaFlex(['-c', 'dative', 'Иван Иванов'], { env }).stderr, /NOLVA_FLEX_BACKEND/);
    for (const option of ['--help', '--version']) {
      const { status, stdout, stderr } = nolvaFlex([option], { env });
      assert.equal(stderr, '');
      assert.notEqual(stdout, '');
      assert.equal(status, 0);
    }
  });

  test("require('nolva_flex') loads none of the command's libraries", () => {
    const script =
      "require('./lib/index.js'); console.log(JSON.stringify(Object.keys(require.cache)))";
    const { stdout, status } = spawnSync(process.execPath, ['-e', script], {
      cwd: root,
      encoding: 'utf8',
    });
    const loaded = JSON.parse(stdout).map((file) => path.relative(root, file));
    assert.ok(loaded.includes(path.join('lib', 'index.js')));
    const commandOnly = (file) =>
      file.startsWith('node_modules') || file.startsWith(path.join('lib', 'cli'));
    assert.deepEqual(loaded.filter(commandOnly), []);
    assert.equal(status, 0);
  });
});
