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

import { femaleFirstNames, maleFirstNames, unisexFirstNames } from './gender_words.mjs';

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

// Joiners between the parts of a name: hyphen-minus, U+2010, U+2011, and an en dash with no space
// on either side. The engine splits at the hyphen-minus only, so every joiner reaches it as one.
const joiner = /(-|\u2010|\u2011|(?<=\S)\u2013(?=\S))/;
const apostrophes = /[\u2019\u02BC]/g;
const anyApostrophe = /['\u2019\u02BC]/;
// What the engine cannot take as typed, and the stored forms that plain text replaces.
const typedForms = /[\u2010\u2011\u2013\u2019\u02BC]/;
const storedForms = /[iI&]/;
const letter = /\p{L}/u;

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

// How a part is written: in capitals, in small letters, or as it should be declined ('kept'). A
// single capital is a capitalised part already.
function letterCase(part) {
  if (part.length > 1 && isCapital(part.charCodeAt(0)) && isSmall(part.charCodeAt(1))) {
    return 'kept';
  }
  const upper = part.toUpperCase();
  const lower = part.toLowerCase();
  const sameLength = upper.length === part.length && lower.length === part.length;
  if (upper === lower || !sameLength) return 'kept';
  if (part === upper) return countLetters(part) > 1 ? 'upper' : 'kept';
  return part === lower ? 'lower' : 'kept';
}

// Capitals and small letters of the Cyrillic block and of ASCII, which tell most names' case
// without a conversion.
function isCapital(unit) {
  return (unit >= 0x400 && unit <= 0x42f) || (unit >= 0x41 && unit <= 0x5a);
}

function isSmall(unit) {
  return (unit >= 0x430 && unit <= 0x45f) || (unit >= 0x61 && unit <= 0x7a);
}

function countLetters(text) {
  let count = 0;
  for (const character of text) if (letter.test(character)) ++count;
  return count;
}

function capitalised(part) {
  return part.toLowerCase()
    .replace(/(^|\s)(\S)/g, (_, space, first) => space + first.toUpperCase());
}

function commonPrefixLength(a, b) {
  const end = Math.min(a.length, b.length);
  let k = 0;
  while (k < end && a.charCodeAt(k) === b.charCodeAt(k)) ++k;
  return k;
}

// The characters that an ending added, as plain text: the Cyrillic і for the stored Latin i and
// the apostrophe for the stored &#39;.
function plainEnding(added, apostrophe) {
  if (!storedForms.test(added)) return added;
  return added.replaceAll('i', '\u0456').replaceAll('I', '\u0406').replaceAll('&#39;', apostrophe);
}

function recased(added, mode) {
  if (mode === 'upper') return added.toUpperCase();
  if (mode === 'lower') return added.toLowerCase();
  return added;
}

// True when the engine can take the text as typed: no joiner but the hyphen-minus, no apostrophe
// but U+0027, and every part written as it should be declined.
function takenAsTyped(text) {
  if (typedForms.test(text)) return false;
  if (!text.includes('-')) return letterCase(text) === 'kept';
  return text.split('-').every((part) => letterCase(part) === 'kept');
}

// One field of `kind` through `engine` for the sex code and the case, with the settings of
// readOptions (lang, raw, apostrophe). Most fields go as typed and come back with no stored form
// to replace. Otherwise the parts are
// normalised and joined by hyphens for one call, and the answer is taken apart again: of each
// part the characters that the engine kept come from the part as typed; only the characters after
// them, which an ending added, are made plain and put into the part's letter case.
function declineText(text, kind, sex, ca, settings, engine) {
  if (text === '') return text;
  const asTyped = takenAsTyped(text);
  const typedAnswer = asTyped ? engine(text, kind, sex, ca, settings.lang) : undefined;
  if (asTyped && (settings.raw || !storedForms.test(typedAnswer))) return typedAnswer;
  const pieces = text.split(joiner);  // parts at even positions, joiners between them
  const modes = [];
  const normalised = [];
  for (let i = 0; i < pieces.length; i += 2) {
    const part = pieces[i];
    const mode = letterCase(part);
    modes.push(mode);
    const cased = mode === 'kept' ? part : capitalised(part);
    normalised.push(cased.replace(apostrophes, "'"));
  }
  // A text taken as typed is its own normalised form.
  const answer = asTyped ? typedAnswer : engine(normalised.join('-'), kind, sex, ca, settings.lang);
  const answerParts = answer.split('-');
  if (answerParts.length !== normalised.length) return text;
  const apostrophe = text.match(anyApostrophe)?.[0] ?? settings.apostrophe;
  let out = '';
  for (let p = 0; p < normalised.length; ++p) {
    const typed = pieces[2 * p];
    const declined = answerParts[p];
    const kept = commonPrefixLength(normalised[p], declined);
    const added = declined.slice(kept);
    const ending = settings.raw ? added : plainEnding(added, apostrophe);
    out += (p > 0 ? pieces[2 * p - 1] : '') + typed.slice(0, kept) + recased(ending, modes[p]);
  }
  return out;
}

const surnameGenders = [
  [/(ова|ева|ёва|єва|ина|ына|іна|їна|ая|яя|ская|цкая|ська|цька)$/, 'female'],
  [/(ов|ев|ёв|єв|ин|ын|ін|їн|ий|ый|ой|ський|цький)$/, 'male'],
];
const turkicParticle = /^(оглы|огли|кызы|гызы|кизи|улы|уулу)$/i;
const patronymicGenders = [
  [/(вна|чна)$|(^|[\s\-\u2010\u2011\u2013])(кызы|гызы|кизи)$/, 'female'],
  [/ич$|(^|[\s\-\u2010\u2011\u2013])(оглы|огли|улы|уулу)$/, 'male'],
];

function genderBySuffix(text, table) {
  const word = text.toLowerCase();
  for (const [suffix, gender] of table) if (suffix.test(word)) return gender;
  return undefined;
}

export function createPeople(engine) {
  const flex = engine.flex;
  const flexPatronymic = engine.flexPatronymic;

  function declineWith(name, kind, sex, ca, lang) {
    return kind === 'patronymics' ? flexPatronymic(name, sex, ca, lang)
      : flex(name, sex, ca, kind, lang);
  }

  // A first name tells its gender by the lists of names whose ending misleads; else when the
  // first-name rules decline it for one sex only (a name in a consonant has no female rule); else
  // by its ending: а or я female, a consonant, й or ь male.
  function genderOfFirstName(text, lang) {
    const name = capitalised(text.split(joiner)[0].replace(apostrophes, "'"));
    const key = name.toLowerCase();
    if (unisexFirstNames.has(key)) return undefined;
    if (femaleFirstNames.has(key)) return 'female';
    if (maleFirstNames.has(key)) return 'male';
    const asMale = flex(name, 0, 'Gen', 'names', lang) !== name;
    const asFemale = flex(name, 1, 'Gen', 'names', lang) !== name;
    if (asMale !== asFemale) return asMale ? 'male' : 'female';
    if (!asMale) return undefined;
    if (/[ая]$/.test(key)) return 'female';
    if (/[бвгджзйклмнпрстфхцчшщь]$/.test(key)) return 'male';
    return undefined;
  }

  function genderOf(fields, lang) {
    if (fields.middleName) {
      const gender = genderBySuffix(fields.middleName, patronymicGenders);
      if (gender) return gender;
    }
    if (fields.firstName) {
      const gender = genderOfFirstName(fields.firstName, lang);
      if (gender) return gender;
    }
    if (fields.lastName) return genderBySuffix(fields.lastName, surnameGenders);
    return undefined;
  }

  function requiredGender(fields, gender, lang) {
    const known = gender ?? genderOf(fields, lang);
    if (known !== undefined) return known;
    const given = Object.keys(fields);
    throw new Error(`cannot tell the gender from ${given.length ? given.join(', ') : 'no name'}: ` +
      "pass gender: 'male' or 'female'");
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
    const sex = sexCodes[requiredGender(fields, gender, settings.lang)];
    const out = declineFields(fields, sex, ca, settings);
    if (gender !== undefined) out.gender = gender;
    return out;
  }

  function declineAll(person, options) {
    const settings = readOptions(options);
    const { fields, gender } = readPerson(person);
    const sex = sexCodes[requiredGender(fields, gender, settings.lang)];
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
    return gender ?? genderOf(fields, settings.lang);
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
    order.forEach((field, w) => { fields[field] = words[2 * w]; });
    const sex = sexCodes[requiredGender(fields, gender, settings.lang)];
    const declined = declineFields(fields, sex, ca, settings);
    const text = words.map((piece, i) => (i % 2 === 0 ? declined[order[i / 2]] : piece)).join('');
    return leading + text + trailing;
  }

  return { decline, declineAll, declineFullName, detectGender };
}

// Words at even positions, the whitespace between them at odd ones. The Turkic оглы, кызы, улы
// and уулу belong to the word before them: together they are the patronymic (Гейдар оглы).
function wordsOf(text) {
  const pieces = text.split(/(\s+)/);
  for (let i = 2; i < pieces.length; i += 2) {
    if (turkicParticle.test(pieces[i])) {
      pieces.splice(i - 2, 3, pieces[i - 2] + pieces[i - 1] + pieces[i]);
      i -= 2;
    }
  }
  return pieces;
}

function isPatronymic(word) {
  return genderBySuffix(word.trim(), patronymicGenders) !== undefined;
}

// Endings that surnames have and first names do not, in a part of five letters or more (Лев and
// Ева are first names): Петров, Петрова, Достоевский, Шевченко, Ковальчук.
const surnameEnding = /(ов|ев|ёв|єв|ова|ева|ёва|єва|ский|цкий|ская|цкая|ський|цький|ська|цька|енко|ук|юк)$/;

function looksLikeSurname(word) {
  return word.split(joiner).some((part) => {
    const lower = part.toLowerCase();
    return lower.length >= 5 && surnameEnding.test(lower);
  });
}

// Which field each word is. A patronymic (told by its suffix) in the second place makes the order
// Имя Отчество Фамилия, or Имя Отчество for two words; three words without one there are
// Фамилия Имя Отчество, the official order, whether or not the third looks like a patronymic.
// Two words without one are Фамилия Имя when only the first has a surname's ending (Петрова
// Анна), else Имя Фамилия.
function orderOfWords(words) {
  if (words.length === 3) {
    return isPatronymic(words[1]) ? ['firstName', 'middleName', 'lastName']
      : ['lastName', 'firstName', 'middleName'];
  }
  if (words.length === 2) {
    if (isPatronymic(words[1])) return ['firstName', 'middleName'];
    return looksLikeSurname(words[0]) && !looksLikeSurname(words[1]) ? ['lastName', 'firstName']
      : ['firstName', 'lastName'];
  }
  throw new RangeError(`a full name has two or three words, not ${words.length}`);
}
