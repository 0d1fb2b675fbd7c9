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
import {
  caseNames,
  defaultApostrophe,
  engineCaseNames,
  engineCaseOf,
  genders,
  languages,
} from '../vocabulary.mjs';

const languageIndex = Object.fromEntries(languages.map((lang, index) => [lang, index]));
const sexCodes = Object.fromEntries(genders.map((gender, code) => [gender, code]));
const fieldNames = ['lastName', 'firstName', 'middleName'];
const fieldKinds = { lastName: 'surnames', firstName: 'names', middleName: 'patronymics' };
// The engine declines no name longer than this many characters (engine/nolva_flex.h); a longer
// field is refused before any work that grows with it.
const longestName = 1024;

function listed(values) {
  return values.map((value) => `'${value}'`).join(', ');
}

// A value that is not a string as a message names it: a primitive by its value, anything else
// by its type alone, since its toString may say anything (or throw).
function notAString(value) {
  const type = value === null ? 'null' : typeof value;
  const kind = `${/^[aeiou]/.test(type) ? 'an' : 'a'} ${type}, not a string`;
  const shown = type === 'number' || type === 'boolean' || type === 'bigint';
  return shown ? `${String(value)} (${kind})` : `(${kind})`;
}

// What `table` gives for `key`, or a RangeError that lists the keys it takes.
function accepted(what, key, table) {
  if (typeof key === 'string' && Object.hasOwn(table, key)) return table[key];
  const given = typeof key === 'string' ? key : notAString(key);
  throw new RangeError(`unknown ${what} ${given}: use one of ${listed(Object.keys(table))}`);
}

function engineCase(caseName) {
  return accepted('case', caseName, engineCaseOf);
}

function readOptions(options) {
  if (options === undefined) options = {};
  if (options === null || typeof options !== 'object') {
    throw new TypeError('options must be an object');
  }
  const lang = accepted(
    'lang',
    options.lang === undefined ? languages[0] : options.lang,
    languageIndex,
  );
  const apostrophe = options.apostrophe === undefined ? defaultApostrophe : options.apostrophe;
  if (typeof apostrophe !== 'string') throw new TypeError('options.apostrophe must be a string');
  return { lang, apostrophe, raw: Boolean(options.raw), gender: options.gender };
}

function readGender(gender) {
  if (gender !== undefined) accepted('gender', gender, sexCodes);
  return gender;
}

function boundedName(field, name) {
  if (name.length <= longestName) return name;
  throw new RangeError(
    `${field} is ${name.length} characters long: a name has at most ${longestName}`,
  );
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
    fields[field] = boundedName(field, value.trim());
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
    caseNames.forEach((name, column) => {
      out[name] = withGender(declineFields(fields, sex, engineCaseNames[column], settings));
    });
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
    const [, leading, body, trailing] = fullName.match(/^(\s*)([\s\S]*?)(\s*)$/);
    const words = body === '' ? [] : wordsOf(body);
    const order = orderOfWords(words.filter((_, i) => i % 2 === 0));
    const fields = {};
    order.forEach((field, w) => {
      fields[field] = boundedName(field, words[2 * w]);
    });
    const sex = sexCodes[requiredGender(fields, gender, settings.lang, flex)];
    const declined = declineFields(fields, sex, ca, settings);
    const text = words.map((piece, i) => (i % 2 === 0 ? declined[order[i / 2]] : piece)).join('');
    return leading + text + trailing;
  }

  return { decline, declineAll, declineFullName, detectGender };
}
