'use strict';
// Benchmark of `nolva-flex csv`: a generated file of people (surname, first name, patronymic,
// gender) declined into all five cases, beside a plain parse-and-write of the same file with
// papaparse. Each run is a fresh process; the medians of the runs are shown.
//   node bench/cli/bench.js [--rows N] [--runs N]

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { parseArgs } = require('node:util');

const { randomSource } = require('../../tests/js/support/names.js');

// Surnames from two syllables and a suffix (thousands of them, as in a real staff list, where
// first names and patronymics repeat far more than surnames do).
const FIRST_SYLLABLES = [
  'Бел',
  'Вор',
  'Гол',
  'Дуб',
  'Жук',
  'Зай',
  'Кар',
  'Лис',
  'Мор',
  'Нов',
  'Пет',
  'Ром',
  'Сом',
  'Тар',
  'Хол',
  'Чер',
  'Шир',
  'Яс',
  'Бар',
  'Гор',
];
const SECOND_SYLLABLES = [
  '',
  'ан',
  'ен',
  'ин',
  'ох',
  'уш',
  'ак',
  'ол',
  'ев',
  'ик',
  'от',
  'ун',
  'ас',
  'ер',
  'ал',
  'ыш',
  'яг',
  'ем',
  'ид',
  'ур',
];
const SURNAME_SUFFIXES = [
  ['ов', 'ова'],
  ['ин', 'ина'],
  ['ский', 'ская'],
  ['енко', 'енко'],
  ['ев', 'ева'],
];
const MALE_NAMES = [
  'Иван',
  'Пётр',
  'Алексей',
  'Дмитрий',
  'Никита',
  'Лев',
  'Михаил',
  'Сергей',
  'Андрей',
  'Николай',
  'Павел',
  'Игорь',
  'Юрий',
  'Олег',
  'Илья',
  'Тимур',
];
const FEMALE_NAMES = [
  'Анна',
  'Мария',
  'Ольга',
  'Наталья',
  'Любовь',
  'Елена',
  'Ирина',
  'Татьяна',
  'Юлия',
  'Светлана',
  'Дарья',
  'Ксения',
  'Вера',
  'Надежда',
  'Софья',
  'Алла',
];
const PATRONYMICS = [
  ['Иванович', 'Ивановна'],
  ['Петрович', 'Петровна'],
  ['Сергеевич', 'Сергеевна'],
  ['Андреевич', 'Андреевна'],
  ['Николаевич', 'Николаевна'],
  ['Ильич', 'Ильинична'],
  ['Юрьевич', 'Юрьевна'],
  ['Олегович', 'Олеговна'],
  ['Кузьмич', 'Кузьминична'],
  ['Евграфович', 'Евграфовна'],
];

// One row in three leaves the gender to be told from the name.
function rowMaker() {
  // The same file on every run: choices from a fixed seed.
  const { pick: choose } = randomSource(20261222);
  return (i) => {
    const sex = choose([0, 1]);
    const surname =
      choose(FIRST_SYLLABLES) + choose(SECOND_SYLLABLES) + choose(SURNAME_SUFFIXES)[sex];
    const firstName = choose(sex ? FEMALE_NAMES : MALE_NAMES);
    const patronymic = choose(PATRONYMICS)[sex];
    const gender = i % 3 === 0 ? '' : ['м', 'ж'][sex];
    return `${i + 1},${surname},${firstName},${patronymic},${gender},отдел ${i % 97}\n`;
  };
}

function writeFile(file, rows) {
  const fd = fs.openSync(file, 'w');
  fs.writeSync(fd, 'id,Фамилия,Имя,Отчество,Пол,Отдел\n');
  const row = rowMaker();
  const batch = 10000;
  for (let start = 0; start < rows; start += batch) {
    let text = '';
    for (let i = start; i < Math.min(rows, start + batch); ++i) text += row(i);
    fs.writeSync(fd, text);
  }
  fs.closeSync(fd);
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function runOnce(contender, file) {
  const output = execFileSync(process.execPath, [path.join(__dirname, 'run.js'), contender, file], {
    encoding: 'utf8',
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  return JSON.parse(output);
}

function main() {
  const options = {
    rows: { type: 'string', default: '1000000' },
    runs: { type: 'string', default: '3' },
  };
  const { values } = parseArgs({ options });
  const rows = Number(values.rows);
  const runs = Number(values.runs);
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'nolva-flex-bench-'));
  const file = path.join(folder, 'people.csv');
  try {
    writeFile(file, rows);
    console.log(
      `${rows.toLocaleString('en')} rows, ${(fs.statSync(file).size / 2 ** 20).toFixed(1)} MiB, ` +
        `${runs} runs each, Node ${process.version}`,
    );
    const results = { plain: [], command: [] };
    for (let run = 0; run < runs; ++run) {
      for (const contender of ['plain', 'command'])
        results[contender].push(runOnce(contender, file));
    }
    for (const [contender, measured] of Object.entries(results)) {
      const seconds = median(measured.map((m) => m.seconds));
      const peak = median(measured.map((m) => m.peakMiB));
      const rate = Math.round(rows / seconds).toLocaleString('en');
      const each = (key, digits) => measured.map((m) => m[key].toFixed(digits)).join(', ');
      console.log(
        `${contender.padEnd(8)} median ${seconds.toFixed(2)} s, ${rate} rows/s, peak memory ` +
          `${peak.toFixed(1)} MiB (runs: ${each('seconds', 2)} s; ${each('peakMiB', 0)} MiB)`,
      );
    }
    const ratio =
      median(results.command.map((m) => m.seconds)) / median(results.plain.map((m) => m.seconds));
    console.log(`command / plain: ${ratio.toFixed(2)}x`);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

main();
