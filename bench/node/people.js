'use strict';
// Benchmark of the people API against the engine calls that it makes at the least: decline of a
// person of three fields (surname, first name, patronymic) against three coded engine calls (the
// mended tables' flexMended twice, flexPatronymic once), in Russian and in Ukrainian, each over
// the native module and over the WebAssembly build; decline of the persons in capitals against
// decline; declineAll against fifteen such calls; and
// declineFullName against decline of the same fields, of three words (Фамилия Имя Отчество) in
// both languages and of two (Имя Фамилия) in Russian. Fresh processes, taken in turn:
//   node bench/node/people.js [--build-dir DIR]
// DIR (default: build) holds nolva_flex.node; the WebAssembly contenders need
// prebuilds/nolva_flex.wasm (`npm run build:wasm`). Prints the median time per person of each
// and the ratios.

const fs = require('node:fs');
const path = require('node:path');

const { commandLine, machine, measureInFreshProcesses, median, runs, timePasses } =
  require('./harness.js');
const { benchmarkNames } = require('../../tests/js/support/names.js');

const caseNames = ['genitive', 'dative', 'accusative', 'instrumental', 'prepositional'];
const engineCases = ['Gen', 'Dat', 'Acc', 'Ins', 'Abl'];
const languageNames = ['ru', 'uk'];

// The father's name as a patronymic of either sex: Иван → Иванович, Иванівна.
function patronymic(father, sex, lang) {
  const stem = father.replace(/[йь]$/, '');
  const soft = stem !== father;
  if (sex === 0) return stem + (soft ? 'евич' : 'ович');
  if (lang === 1) return stem + (soft ? 'ївна' : 'івна');
  return stem + (soft ? 'евна' : 'овна');
}

// Persons of both sexes of language `lang`: the surnames in turn, each with a first name and a
// patronymic of its sex and language.
function benchmarkPersons(lang) {
  const entries = benchmarkNames().filter((e) => e.lang === lang);
  const fathers = entries.filter((e) => e.kind === 'names' && e.sex === 0 && !/[ао]$/.test(e.name));
  return entries
    .filter((e) => e.kind === 'surnames')
    .map((surname, i) => {
      const firstNames = entries.filter((e) => e.kind === 'names' && e.sex === surname.sex);
      return {
        lastName: surname.name,
        firstName: firstNames[i % firstNames.length].name,
        middleName: patronymic(fathers[i % fathers.length].name, surname.sex, lang),
        gender: surname.sex === 1 ? 'female' : 'male',
      };
    });
}

// The three coded engine calls of a person in engine case `ca`, with the sex code `sex`.
function threeCalls(engine, p, sex, ca, lang) {
  return (
    engine.flexMended(p.lastName, sex, ca, 'surnames', lang).length +
    engine.flexMended(p.firstName, sex, ca, 'names', lang).length +
    engine.flexPatronymic(p.middleName, sex, ca, lang).length
  );
}

const fieldsLength = (d) => d.lastName.length + d.firstName.length + d.middleName.length;

// Each contender's pass over the persons of one language, given the package and its engine.
const contenders = {
  'three coded calls, ru': { lang: 0, pass: floorPass },
  'decline, ru': { lang: 0, pass: declinePass },
  'three coded calls, uk': { lang: 1, pass: floorPass },
  'decline, uk': { lang: 1, pass: declinePass },
  'fifteen coded calls, ru': { lang: 0, pass: allCasesFloorPass },
  'declineAll, ru': { lang: 0, pass: declineAllPass },
  'decline in capitals, ru': { lang: 0, pass: declinePass, select: inCapitals },
  'declineFullName, ru': { lang: 0, pass: fullNamePass },
  'declineFullName, uk': { lang: 1, pass: fullNamePass },
  'decline of two fields, ru': { lang: 0, pass: twoFieldsPass, select: toldInTwoWords },
  'declineFullName of two words, ru': { lang: 0, pass: twoWordsPass, select: toldInTwoWords },
  'three coded calls, ru (wasm)': { lang: 0, pass: floorPass, wasm: true },
  'decline, ru (wasm)': { lang: 0, pass: declinePass, wasm: true },
  'three coded calls, uk (wasm)': { lang: 1, pass: floorPass, wasm: true },
  'decline, uk (wasm)': { lang: 1, pass: declinePass, wasm: true },
};

function floorPass({ engine }, persons, lang) {
  return () => {
    let characters = 0;
    for (let i = 0; i < persons.length; ++i) {
      const p = persons[i];
      characters += threeCalls(engine, p, p.gender === 'female' ? 1 : 0, engineCases[i % 5], lang);
    }
    return characters;
  };
}

function declinePass({ decline }, persons, lang) {
  const options = { lang: languageNames[lang] };
  return () => {
    let characters = 0;
    for (let i = 0; i < persons.length; ++i) {
      characters += fieldsLength(decline(persons[i], caseNames[i % 5], options));
    }
    return characters;
  };
}

// The persons with their fields in capitals (ИВАНОВ ИВАН ИВАНОВИЧ), as many forms and lists
// have them.
function inCapitals(_nolva, persons) {
  return persons.map((p) => ({
    ...p,
    lastName: p.lastName.toUpperCase(),
    firstName: p.firstName.toUpperCase(),
    middleName: p.middleName.toUpperCase(),
  }));
}

function allCasesFloorPass({ engine }, persons, lang) {
  return () => {
    let characters = 0;
    for (const p of persons) {
      const sex = p.gender === 'female' ? 1 : 0;
      for (const ca of engineCases) characters += threeCalls(engine, p, sex, ca, lang);
    }
    return characters;
  };
}

function declineAllPass({ declineAll }, persons, lang) {
  const options = { lang: languageNames[lang] };
  return () => {
    let characters = 0;
    for (const p of persons) {
      const all = declineAll(p, options);
      for (const name of caseNames) characters += fieldsLength(all[name]);
    }
    return characters;
  };
}

// declineFullName of each person's words in the order of `fieldsOf`, the gender given.
function fullNamesPass({ declineFullName }, persons, lang, fieldsOf) {
  const options = { lang: languageNames[lang] };
  const fullNames = persons.map((p) => fieldsOf(p).join(' '));
  return () => {
    let characters = 0;
    for (let i = 0; i < persons.length; ++i) {
      options.gender = persons[i].gender;
      characters += declineFullName(fullNames[i], caseNames[i % 5], options).length;
    }
    return characters;
  };
}

function fullNamePass(nolva, persons, lang) {
  return fullNamesPass(nolva, persons, lang, (p) => [p.lastName, p.firstName, p.middleName]);
}

function twoWordsPass(nolva, persons, lang) {
  return fullNamesPass(nolva, persons, lang, (p) => [p.firstName, p.lastName]);
}

// The persons whose first name and surname, in this order, tell which is which (Нина Павлина
// does not: both are first names).
function toldInTwoWords({ declineFullName }, persons, lang) {
  const options = { lang: languageNames[lang] };
  return persons.filter((p) => {
    try {
      declineFullName(`${p.firstName} ${p.lastName}`, 'nominative', options);
      return true;
    } catch (error) {
      if (error.name === 'NameOrderUnknownError') return false;
      throw error;
    }
  });
}

// decline of each person's first name and surname, the gender given.
function twoFieldsPass({ decline }, persons, lang) {
  const options = { lang: languageNames[lang] };
  const twoFields = persons.map(({ firstName, lastName, gender }) => ({
    firstName,
    lastName,
    gender,
  }));
  return () => {
    let characters = 0;
    for (let i = 0; i < persons.length; ++i) {
      const d = decline(twoFields[i], caseNames[i % 5], options);
      characters += d.lastName.length + d.firstName.length;
    }
    return characters;
  };
}

// Child: times the passes of one contender and prints the nanoseconds per person of each.
function measure(name, buildDir) {
  const contender = contenders[name];
  if (contender.wasm) process.env.NOLVA_FLEX_BACKEND = 'wasm';
  else process.env.NOLVA_FLEX_BINDING = path.join(buildDir, 'nolva_flex.node');
  const nolva = require('../..');
  const { engine } = require('../../lib/engine/load.js').selectBackend();
  const all = benchmarkPersons(contender.lang);
  const persons = contender.select ? contender.select(nolva, all, contender.lang) : all;
  const { perItem, characters } = timePasses(
    contender.pass({ ...nolva, engine }, persons, contender.lang),
    persons.length,
  );
  process.stdout.write(JSON.stringify({ perItem, persons: persons.length, characters }));
}

function main(buildDir) {
  const wasmBuilt = fs.existsSync(path.join(__dirname, '..', '..', 'prebuilds', 'nolva_flex.wasm'));
  const names = Object.keys(contenders).filter((name) => wasmBuilt || !contenders[name].wasm);
  const { passes } = measureInFreshProcesses(__filename, names, buildDir);
  console.log(machine());
  console.log(`persons of three fields, Russian and Ukrainian apart; ${runs()}`);
  const medians = Object.fromEntries(names.map((name) => [name, median(passes[name])]));
  console.table(
    names.map((name) => ({
      contender: name,
      'median ns/person': Number(medians[name].toFixed(1)),
    })),
  );
  const ratios = [
    ['decline, ru', 'three coded calls, ru'],
    ['decline, uk', 'three coded calls, uk'],
    ['decline, ru (wasm)', 'three coded calls, ru (wasm)'],
    ['decline, uk (wasm)', 'three coded calls, uk (wasm)'],
    ['declineAll, ru', 'fifteen coded calls, ru'],
    ['decline in capitals, ru', 'decline, ru'],
    ['declineFullName, ru', 'decline, ru'],
    ['declineFullName, uk', 'decline, uk'],
    ['declineFullName of two words, ru', 'decline of two fields, ru'],
  ];
  for (const [of, to] of ratios) {
    if (medians[of] !== undefined) {
      console.log(`${of} / ${to}: ${(medians[of] / medians[to]).toFixed(2)}x`);
    }
  }
}

const { buildDir, contender } = commandLine();
if (contender) measure(contender, buildDir);
else main(buildDir);
