// The people API: whole persons (surname, first name, patronymic) put into a case, the gender
// told from the name, and text that is right as it stands. It runs unchanged in Node.js and in a
// browser: it imports nothing of either, only the engine it is given.
//
// The engine is an object with the functions of the native module (or of the WebAssembly build):
//   flex(name, sex, caseName, kind, lang)          first names ('names') and surnames ('surnames')
//   flexPatronymic(name, sex, caseName, lang)      patronymics, from tables of their own
// Both take the sex code (1 female, 0 male), the engine's case name ('Gen', 'Dat', 'Acc', 'Ins',
// 'Abl') and the language index (0 Russian, 1 Ukrainian), and return the name unchanged when
// they cannot read it.

import { genderOf, requiredGender } from './gender.mjs';
import { orderOfWords, wordsOf } from './order.mjs';
import { declineText } from './text.mjs';

export { NameOrderUnknownError } from './order.mjs';

const caseNames = {
  genitive: 'Gen',
  dative: 'Dat',
  accusative: 'Acc',
  instrumental: 'Ins',
  prepositional: 'Abl',
  locative: 'Abl',
  Gen: 'Gen',
  Dat: 'Dat',
  Acc: 'Acc',
  Ins: 'Ins',
  Abl: 'Abl',
};
const caseOrder = ['genitive', 'dative', 'accusative', 'instrumental', 'prepositional'];
const languages = { ru: 0, uk: 1 };
const sexCodes = { male: 0, female: 1 };
const fieldNames = ['lastName', 'firstName', 'middleName'];
const fieldKinds = { lastName: 'surnames', firstName: 'names', middleName: 'patronymics' };

function listed(values) {
  return values.map((value) => `'${value}'`).join(', ');
}

// What `table` gives for `key`, or a RangeError that lists the keys it takes.
function accepted(what, key, table) {
  if (typeof key === 'string' && Object.hasOwn(table, key)) return table[key];
  throw new RangeError(`unknown ${what} ${String(key)}: use one of ${listed(Object.keys(table))}`);
}

function engineCase(caseName) {
  return accepted('case', caseName, caseNames);
}

function readOptions(options) {
  if (options === undefined) options = {};
  if (options === null || typeof options !== 'object') {
    throw new TypeError('options must be an object');
  }
  const lang = accepted('lang', options.lang === undefined ? 'ru' : options.lang, languages);
  const apostrophe = options.apostrophe === undefined ? '\u2019' : options.apostrophe;
  if (typeof apostrophe !== 'string') throw new TypeError('options.apostrophe must be a string');
  return { lang, apostrophe, raw: Boolean(options.raw), gender: options.gender };
}

function readGender(gender) {
  if (gender !== undefined) accepted('gender', gender, sexCodes);
  return gender;
}

// The fields given, trimmed. A field that is absent or undefined is not given.
function readPerson(person) {
  if (person === null || typeof person !== 'object') {
    throw new TypeError('person must be an object');
  }
  const fields = {};
  for (const field of fieldNames) {
    const value = person[field];
    if (value === undefined) continue;
    if (typeof value !== 'string') {
      throw new TypeError(`${field} must be a string, not ${typeof value}`);
    }
    fields[field] = value.trim();
  }
  return { fields, gender: readGender(person.gender) };
}

export function createPeople(engine) {
  const flex = engine.flex;
  const flexPatronymic = engine.flexPatronymic;

  function declineWith(name, kind, sex, ca, lang) {
    return kind === 'patronymics'
      ? flexPatronymic(name, sex, ca, lang)
      : flex(name, sex, ca, kind, lang);
  }

  function declineFields(fields, sex, ca, settings) {
    const out = {};
    for (const field of fieldNames) {
      if (!Object.hasOwn(fields, field)) continue;
      out[field] = declineText(fields[field], fieldKinds[field], sex, ca, settings, declineWith);
    }
    return out;
  }

  function decline(person, caseName, options) {
    const ca = engineCase(caseName);
    const settings = readOptions(options);
    const { fields, gender } = readPerson(person);
    const sex = sexCodes[requiredGender(fields, gender, settings.lang, flex)];
    const out = declineFields(fields, sex, ca, settings);
    if (gender !== undefined) out.gender = gender;
    return out;
  }

  function declineAll(person, options) {
    const settings = readOptions(options);
    const { fields, gender } = readPerson(person);
    const sex = sexCodes[requiredGender(fields, gender, settings.lang, flex)];
    const withGender = (declined) => (gender === undefined ? declined : { ...declined, gender });
    const out = { nominative: withGender({ ...fields }) };
    for (const name of caseOrder) {
      out[name] = withGender(declineFields(fields, sex, caseNames[name], settings));
    }
    return out;
  }

  function detectGender(person, options) {
    const settings = readOptions(options);
    const { fields, gender } = readPerson(person);
    return gender ?? genderOf(fields, settings.lang, flex);
  }

  function declineFullName(fullName, caseName, options) {
    if (typeof fullName !== 'string') {
      throw new TypeError(`fullName must be a string, not ${typeof fullName}`);
    }
    const ca = engineCase(caseName);
    const settings = readOptions(options);
    const gender = readGender(settings.gender);
    const body = fullName.trim();
    const start = fullName.length - fullName.trimStart().length;
    const leading = fullName.slice(0, start);
    const trailing = fullName.slice(start + body.length);
    const { pieces, count } = wordsOf(body);
    const words = pieces.filter((_, i) => i % 2 === 0);
    const order = orderOfWords(words, count, settings.lang, body);
    const fields = {};
    order.forEach((field, w) => {
      fields[field] = words[w];
    });
    const sex = sexCodes[requiredGender(fields, gender, settings.lang, flex)];
    const declined = declineFields(fields, sex, ca, settings);
    const text = pieces.map((piece, i) => (i % 2 === 0 ? declined[order[i / 2]] : piece)).join('');
    return leading + text + trailing;
  }

  return { decline, declineAll, declineFullName, detectGender };
}
