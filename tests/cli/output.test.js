'use strict';
// What the command does to its input and output under faults, run as a process: the output file
// is replaced only by a run that read all of its input, never the input itself; every row read
// before bytes that are not text is written; writes that fail, a full disk or a reader that went
// away, end the run with one line and a status that says so; messages quote cells on one line.

const assert = require('node:assert/strict');
const { spawn, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, describe, test } = require('node:test');

const bin = path.join(__dirname, '..', '..', 'bin', 'nolva-flex.js');
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'nolva-flex-output-'));
after(() => fs.rmSync(folder, { recursive: true, force: true }));

function nolvaFlex(args, { input, stdin } = {}) {
  const { status, stdout, stderr, error } = spawnSync(process.execPath, [bin, ...args], {
    input,
    stdio: [stdin ?? 'pipe', 'pipe', 'pipe'],
    cwd: folder,
  });
  if (error) throw error;
  return { status, stdout: stdout.toString(), stderr: stderr.toString() };
}

function fileWith(name, content) {
  const file = path.join(folder, name);
  fs.writeFileSync(file, content);
  return file;
}

// UTF-8 text with the byte 0xFF, which is never UTF-8, between `before` and `after`.
function withBadByte(before, after) {
  return Buffer.concat([Buffer.from(before), Buffer.from([0xff]), Buffer.from(after)]);
}

const staff = 'Фамилия;Пол\nИванов;м\nПетрова;ж\n';
const declined = 'Фамилия;Пол;Фамилия_genitive\nИванов;м;Иванова\nПетрова;ж;Петровой\n';

describe('the output file', () => {
  test('is not the input when it is standard input: status 2 and the file as it was', (t) => {
    const file = fileWith('same.csv', staff);
    const stdin = fs.openSync(file, 'r');
    // An open file cannot be deleted on Windows, nor so the folder.
    t.after(() => fs.closeSync(stdin));
    const { status, stderr } = nolvaFlex(['csv', '-', '--cases', 'genitive', '-o', file], {
      stdin,
    });
    assert.match(stderr, /same.csv is the input file: write to another one/);
    assert.equal(status, 2);
    assert.equal(fs.readFileSync(file, 'utf8'), staff);
  });

  const refused = [
    ['a header without a name column', 'A;B\n1;2\n', 2, /no name column found/],
    ['bytes that are not UTF-8', withBadByte('Фамилия\nИванов\n', '\n'), 1, /line 3/],
    ['an empty input', '', 1, /the input is empty: a CSV file starts with its header line/],
  ];
  for (const [n, [what, input, status, message]] of refused.entries()) {
    test(`is left as it was by a run refused for ${what}, with no file beside it`, () => {
      const file = fileWith(`kept-${n}.csv`, 'keep\n');
      const result = nolvaFlex(['csv', '-', '-o', file], { input });
      assert.match(result.stderr, message);
      assert.equal(result.status, status);
      assert.equal(fs.readFileSync(file, 'utf8'), 'keep\n');
      assert.deepEqual(
        fs.readdirSync(folder).filter((entry) => entry.endsWith('.tmp')),
        [],
      );
    });
  }

  test('is replaced by a run that read all its input, rows reported or not, keeping its mode', (t) => {
    // File modes and symbolic links to files are POSIX's.
    if (process.platform === 'win32')
      return t.skip('Windows has no file modes or symlinks as such');
    const file = fileWith('replaced.csv', 'old\n');
    fs.chmodSync(file, 0o640);
    const link = path.join(folder, 'link.csv');
    fs.symlinkSync(file, link);
    const input = `${staff}Ким;\n`;
    const { status, stderr } = nolvaFlex(['csv', '-', '--cases', 'genitive', '-o', link], {
      input,
    });
    assert.equal(status, 1);
    assert.match(stderr, /^nolva-flex: line 4: /);
    assert.equal(fs.readFileSync(file, 'utf8'), `${declined}Ким;;\n`);
    assert.equal(fs.statSync(file).mode & 0o777, 0o640);
    assert.ok(fs.lstatSync(link).isSymbolicLink(), 'the link stays a link');
  });

  test('that is a pipe is written as it is, and stays a pipe', async (t) => {
    if (process.platform === 'win32') return t.skip('Windows has no named pipes in its folders');
    const fifo = path.join(folder, 'fifo.csv');
    spawnSync('mkfifo', [fifo]);
    const child = spawn(process.execPath, [bin, 'csv', '-', '--cases', 'genitive', '-o', fifo]);
    child.stdin.end(staff);
    // Listened for before the read, which can end after the command has.
    const closed = new Promise((resolve) => child.on('close', resolve));
    const read = await fs.promises.readFile(fifo, 'utf8');
    const status = await closed;
    assert.equal(read, declined);
    assert.equal(status, 0);
    assert.ok(fs.statSync(fifo).isFIFO());
    assert.deepEqual(
      fs.readdirSync(folder).filter((entry) => entry.endsWith('.tmp')),
      [],
    );
  });

  test('is left as it was by a run stopped by a signal, and its temporary file removed', async (t) => {
    // kill() on Windows ends the process outright, with no signal for it to handle.
    if (process.platform === 'win32') return t.skip('Windows has no signals');
    const file = fileWith('stopped.csv', 'keep\n');
    const child = spawn(process.execPath, [bin, 'csv', '-', '-o', file], { cwd: folder });
    child.stdin.on('error', () => {});
    child.stdin.write(staff);
    // The run has started its output once the temporary file is there.
    while (!fs.readdirSync(folder).some((entry) => entry.startsWith('.stopped.csv.'))) {
      await new Promise((resolve) => setTimeout(resolve, 10));
    }
    child.kill('SIGINT');
    const status = await new Promise((resolve) => child.on('close', resolve));
    assert.equal(status, 130);
    assert.equal(fs.readFileSync(file, 'utf8'), 'keep\n');
    assert.deepEqual(
      fs.readdirSync(folder).filter((entry) => entry.endsWith('.tmp')),
      [],
    );
  });

  test('in a folder that cannot be written is a usage error', () => {
    const { status, stderr } = nolvaFlex(['csv', '-', '-o', '/nowhere/out.csv'], { input: staff });
    assert.match(stderr, /cannot write \/nowhere\/out.csv: ENOENT/);
    assert.equal(status, 2);
  });
});

describe('bytes that are not UTF-8', () => {
  test('every row before them is written, and their line, counted as physical lines, named', () => {
    const rows = Array.from({ length: 20000 }, (_, i) => `Иванов;м;${i}\r\n`).join('');
    const input = withBadByte(`Фамилия;Пол;n\n${rows}Петров;м;"a\rb"\nСидоров;м;`, '\nafter;м;x\n');
    const { status, stdout, stderr } = nolvaFlex(['csv', '--cases', 'genitive'], { input });
    assert.equal(
      stderr,
      'nolva-flex: line 20004 is not valid UTF-8. If the file is in Windows-1251 (as Excel saves ' +
        'CSV in Russian and Ukrainian settings), run again with --encoding windows-1251\n',
    );
    assert.equal(status, 1);
    const written = stdout.split(/(?<=\n)/);
    assert.equal(written.length, 20002);
    assert.equal(written[20000], 'Иванов;м;19999;Иванова\r\n');
    assert.equal(written[20001], 'Петров;м;"a\rb";Петрова\n');
  });

  test('in names read from standard input are reported by line after the names before them', () => {
    const input = withBadByte('Иванов Иван\r\nПетров Пётр\nЛев', '\nСидоров Сидор\n');
    const { status, stdout, stderr } = nolvaFlex(['-c', 'dative'], { input });
    assert.equal(stdout, 'Иванову Ивану\nПетрову Петру\n');
    assert.equal(stderr, 'nolva-flex: line 3 is not valid UTF-8. Names are read as UTF-8\n');
    assert.equal(status, 1);
  });
});

describe('writes that fail', () => {
  for (const args of [['Иванов Иван'], ['csv']]) {
    test(`nolva-flex ${args.join(' ')} > /dev/full: status 1 and one line`, () => {
      const { status, stderr } = nolvaFlex(args, { input: staff });
      assert.equal(status, 0, 'a plain run works');
      assert.equal(stderr, '');
      const full = spawnSync(process.execPath, [bin, ...args], {
        input: staff,
        stdio: ['pipe', fs.openSync('/dev/full', 'w'), 'pipe'],
      });
      assert.equal(
        full.stderr.toString(),
        'nolva-flex: cannot write the output: no space left on device (ENOSPC)\n',
      );
      assert.equal(full.status, 1);
    });
  }

  test('a reader that goes away after rows were reported: quiet, and status 1', async () => {
    const child = spawn(process.execPath, [bin, 'csv', '--cases', 'genitive']);
    let stderr = '';
    child.stderr.on('data', (data) => {
      stderr += data;
    });
    child.stdout.once('data', () => setTimeout(() => child.stdout.destroy(), 50));
    child.stdin.on('error', () => {});
    child.stdin.end(`Имя\nСаша\n${'Иван\n'.repeat(200000)}`);
    const status = await new Promise((resolve) => child.on('close', resolve));
    assert.equal(
      stderr,
      'nolva-flex: line 2: cannot tell whether Саша is male or female: add a gender column (gender, sex, Пол or Стать)\n',
    );
    assert.equal(status, 1);
  });
});

describe('messages', () => {
  test('control characters and line breaks of cells are escaped, one message a line', () => {
    const input = 'Фамилия;Пол\n"Ким";"x\r\n\u001b[2J"\n';
    const { status, stderr } = nolvaFlex(['csv', '--cases', 'genitive'], { input });
    // One line, whatever the gender values listed after the cell are, and the summary.
    assert.match(
      stderr,
      /^nolva-flex: line 2: gender 'x\\r\\n\\u001b\[2J' is none of [^\n]*\nnolva-flex: 1 row: [^\n]*\n$/,
    );

    assert.equal(status, 1);
  });

  test('a message that quotes a cell of megabytes keeps its start and end, on one line', () => {
    const input = `Фамилия;Пол\nИванов;${'x'.repeat(1e6)}\n`;
    const { status, stderr } = nolvaFlex(['csv', '--cases', 'genitive'], { input });
    const [message, ...rest] = stderr.split('\n');
    assert.match(message, /^nolva-flex: line 2: gender 'x+ … x+' is none of /);
    assert.ok(message.length <= 1100, `${message.length} characters`);
    assert.equal(
      rest.every((line) => line.length < 1100),
      true,
    );
    // The gender is told from the name instead.
    assert.equal(status, 0);
  });

  test('a field over --max-field stops at its line, the rows before it written', () => {
    const input = `Фамилия;Пол\nИванов;м\nПетров;"${'x'.repeat(100)}\n`;
    const { status, stdout, stderr } = nolvaFlex(
      ['csv', '--cases', 'genitive', '--max-field', '50'],
      { input },
    );
    assert.equal(stdout, 'Фамилия;Пол;Фамилия_genitive\nИванов;м;Иванова\n');
    assert.match(
      stderr,
      /^nolva-flex: line 3: a field is longer than 50 characters \(--max-field\)/,
    );
    assert.equal(status, 1);
  });
});
