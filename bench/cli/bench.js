'use strict';
// Benchmark of `nolva-flex csv`: a generated file of people (surname, first name, patronymic,
// gender) declined into all five cases, beside a plain parse-and-write of the same file with the
// same CSV library. Each run is a fresh process; the medians of the runs are shown.
//   node bench/cli/bench.js [--rows N] [--runs N]

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { parseArgs } = require('node:util');

const MALE = [
  ['Иванов', 'Иван', 'Иванович'], ['Петров', 'Пётр', 'Петрович'], ['Сидоров', 'Алексей', 'Сергеевич'],
  ['Кузнецов', 'Дмитрий', 'Андреевич'], ['Смирнов', 'Никита', 'Ильич'], ['Попов', 'Лев', 'Николаевич'],
  ['Салтыков-Щедрин', 'Михаил', 'Евграфович'], ['Шевченко', 'Тарас', 'Григорьевич'],
];
const FEMALE = [
  ['Иванова', 'Анна', 'Ивановна'], ['Петрова', 'Мария', 'Петровна'], ['Сидорова', 'Ольга', 'Сергеевна'],
  ['Кузнецова', 'Наталья', 'Андреевна'], ['Смирнова', 'Любовь', 'Ильинична'], ['Попова', 'Елена', 'Николаевна'],
];

// Row i mixes the lists so that neighbouring rows differ; one row in three leaves the gender to
// be told from the name.
function row(i) {
  const female = i % 2 === 1;
  const names = female ? FEMALE : MALE;
  const [lastName] = names[i % names.length];
  const [, firstName] = names[(i >> 1) % names.length];
  const [, , middleName] = names[(i >> 2) % names.length];
  const gender = i % 3 === 0 ? '' : female ? 'ж' : 'м';
  return `${i + 1},${lastName},${firstName},${middleName},${gender},отдел ${i % 97}\n`;
}

function writeFile(file, rows) {
  const fd = fs.openSync(file, 'w');
  fs.writeSync(fd, 'id,Фамилия,Имя,Отчество,Пол,Отдел\n');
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
  const { values } = parseArgs({ options: { rows: { type: 'string', default: '1000000' }, runs: { type: 'string', default: '3' } } });
  const rows = Number(values.rows);
  const runs = Number(values.runs);
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'nolva-flex-bench-'));
  const file = path.join(folder, 'people.csv');
  try {
    writeFile(file, rows);
    console.log(`${rows.toLocaleString('en')} rows, ${(fs.statSync(file).size / 2 ** 20).toFixed(1)} MiB, ` +
      `${runs} runs each, Node ${process.version}`);
    const results = {};
    for (let run = 0; run < runs; ++run) {
      for (const contender of ['plain', 'command']) (results[contender] ??= []).push(runOnce(contender, file));
    }
    for (const [contender, measured] of Object.entries(results)) {
      const seconds = median(measured.map((m) => m.seconds));
      const peak = median(measured.map((m) => m.peakMiB));
      console.log(`${contender.padEnd(8)} median ${seconds.toFixed(2)} s, ${Math.round(rows / seconds).toLocaleString('en')} rows/s, ` +
        `peak memory ${peak.toFixed(1)} MiB (runs: ${measured.map((m) => m.seconds.toFixed(2)).join(', ')} s)`);
    }
    const ratio = median(results.command.map((m) => m.seconds)) / median(results.plain.map((m) => m.seconds));
    console.log(`command / plain: ${ratio.toFixed(2)}x`);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

main();
