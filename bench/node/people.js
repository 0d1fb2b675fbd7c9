'use strict';
// Benchmark of the people API: decline of a three-field person (surname, first name, patronymic)
// against the three engine calls that decline the same fields (flex twice, flexPatronymic once),
// over the benchmark's names of both languages, in fresh processes:
//   node bench/node/people.js [--build-dir DIR]
// DIR (default: build) holds nolva_flex.node, which `npm install` builds. Prints the median time
// per person of each and their ratio.

const path = require('node:path');

const { commandLine, machine, measureInFreshProcesses, median, runs, timePasses } =
  require('./harness.js');
const { benchmarkNames } = require('../../tests/js/support/names.js');

const caseNames = ['genitive', 'dative', 'accusative', 'instrumental', 'prepositional'];
const engineCases = ['Gen', 'Dat', 'Acc', 'Ins', 'Abl'];

// The father's name as a patronymic of either sex: Иван → Иванович, Иванівна.
function patronymic(father, sex, lang) {
  const stem = father.replace(/[йь]$/, '');
  const soft = stem !== father;
  if (sex === 0) return stem + (soft ? 'евич' : 'ович');
  if (lang === 1) return stem + (soft ? 'ївна' : 'івна');
  return stem + (soft ? 'евна' : 'овна');
}

// Persons of both sexes and languages: the surnames in turn, each with a first name and a
// patronymic of its sex and language.
function benchmarkPersons() {
  const entries = benchmarkNames();
  const fathers = entries.filter((e) => e.kind === 'names' && e.sex === 0 && !/[ао]$/.test(e.name));
  const persons = [];
  entries
    .filter((e) => e.kind === 'surnames')
    .forEach((surname, i) => {
      const firstNames = entries.filter(
        (e) => e.kind === 'names' && e.sex === surname.sex && e.lang === surname.lang,
      );
      const ofLanguage = fathers.filter((e) => e.lang === surname.lang);
      persons.push({
        person: {
          lastName: surname.name,
          firstName: firstNames[i % firstNames.length].name,
          middleName: patronymic(ofLanguage[i % ofLanguage.length].name, surname.sex, surname.lang),
          gender: surname.sex === 1 ? 'female' : 'male',
        },
        lang: surname.lang,
      });
    });
  return persons;
}

// Child: times `rounds` passes over every person, each in one of the five cases in turn, and
// prints the nanoseconds per person of every pass as JSON.
function measure(contender, buildDir) {
  process.env.NOLVA_FLEX_BINDING = path.join(buildDir, 'nolva_flex.node');
  const { decline } = require('../..');
  const { flex, flexPatronymic } = require('../../lib/engine/load.js').selectBackend().engine;
  const persons = benchmarkPersons();
  const options = [{ lang: 'ru' }, { lang: 'uk' }];
  const pass =
    contender === 'decline'
      ? () => {
          let characters = 0;
          for (let i = 0; i < persons.length; ++i) {
            const { person, lang } = persons[i];
            const declined = decline(person, caseNames[i % 5], options[lang]);
            characters +=
              declined.lastName.length + declined.firstName.length + declined.middleName.length;
          }
          return characters;
        }
      : () => {
          let characters = 0;
          for (let i = 0; i < persons.length; ++i) {
            const { person: p, lang } = persons[i];
            const sex = p.gender === 'female' ? 1 : 0;
            const ca = engineCases[i % 5];
            characters +=
              flex(p.lastName, sex, ca, 'surnames', lang).length +
              flex(p.firstName, sex, ca, 'names', lang).length +
              flexPatronymic(p.middleName, sex, ca, lang).length;
          }
          return characters;
        };
  const { perItem, characters } = timePasses(pass, persons.length);
  process.stdout.write(JSON.stringify({ perItem, persons: persons.length, characters }));
}

function main(buildDir) {
  const contenders = ['three engine calls', 'decline'];
  const { passes, last } = measureInFreshProcesses(__filename, contenders, buildDir);
  console.log(machine());
  console.log(`${last.persons} persons of three fields per pass; ${runs()}`);
  const medians = contenders.map((contender) => median(passes[contender]));
  console.table(
    contenders.map((contender, i) => ({
      contender,
      'median ns/person': Number(medians[i].toFixed(1)),
    })),
  );
  console.log(`decline / three engine calls: ${(medians[1] / medians[0]).toFixed(2)}x`);
}

const { buildDir, contender } = commandLine();
if (contender) measure(contender, buildDir);
else main(buildDir);
