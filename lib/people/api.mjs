// The people API: whole persons (surname, first name, patronymic) put into a case, the gender
// told from the name, and text that is right as it stands. It runs unchanged in Node.js and in a
// browser: it imports nothing of either, only the engine it is given.
//
// The engine is an object with the functions of the native module (or of the WebAssembly build),
// as lib/engine/keyword-codes.mjs gives them:
//   flex(name, sex, caseName, kind, lang)          first names ('names') and surnames ('surnames')
//   flexMended(name, sex, caseName, kind, lang)    the same with the mends of the rule data
//   flexPatronymic(name, sex, caseName, lang)      patronymics, from tables of their own
//   flexVocative(name, sex, kind, lang)            the vocative of any of the three kinds
// The people API declines with flexMended, and with flex when it is asked for raw endings. All
// take the sex code (1 female, 0 male), the engine's case name ('Gen', 'Dat', 'Acc', 'Ins',
// 'Abl') and the language index (0 Russian, 1 Ukrainian), and return the name unchanged when
// they cannot read it (flexVocative a name of a language without vocative tables, too).

import { genderOf, genderOrEither, requiredGender } from './gender.mjs';
import { holdsSpace, orderOfWords, spacedWords, wordsOf } from './order.mjs';
import { declineField } from './text.mjs';
import { decliners } from './decliners.mjs';
import { shownValue } from './errors.mjs';
import {
  apostrophes,
  autoLanguage,
  defaultApostrophe,
  engineCaseOf,
  engineNominative,
  engineVocative,
  genderSpelledBy,
  genderWordPairs,
  genders,
  languageOfLetters,
  languages,
  personCaseNames,
} from '../vocabulary.mjs';

const languageIndex = Object.fromEntries(languages.map((lang, index) => [lang, index]));
const languageOptions = { ...languageIndex, [autoLanguage]: -1 };
const genderSpellings = genderWordPairs
  .slice(1)
  .map((pair) => pair.join('/'))
  .join(', ');
// The engine's sex code of 'male' or 'female': its index.
const sexCode = (gender) => (gender === genders[1] ? 1 : 0);
const fieldNames = ['lastName', 'firstName', 'middleName'];
const personKeys = [...fieldNames, 'gender'];

function listed(values) {
  return values.map((value) => `'${value}'`).join(', ');
}

// What `table` gives for `key`, or a RangeError that lists the keys it takes.
function accepted(what, key, table) {
  if (typeof key === 'string' && Object.hasOwn(table, key)) return table[key];
  const refused = key === undefined ? `no ${what} given` : `unknown ${what} ${shownValue(key)}`;
  throw new RangeError(`${refused}: use one of ${listed(Object.keys(table))}`);
}

// Whether `keys` holds `key`: a loop of comparisons, which on these few keys costs half of what
// a call of includes does.
function holds(keys, key) {
  for (let i = 0; i < keys.length; ++i) if (keys[i] === key) return true;
  return false;
}

// A TypeError for the first own key of `object` that `keys` does not hold: a misspelt field or
// option would otherwise be left out without a word.
function refuseUnknownKeys(object, keys, what) {
  for (const key in object) {
    if (!holds(keys, key) && Object.hasOwn(object, key)) throw unknownKey(key, keys, what);
  }
}

function unknownKey(key, keys, what) {
  return new TypeError(`unknown key ${shownValue(key)} in the ${what}: use ${keys.join(', ')}`);
}

// Whether `key` is one of personKeys, by four comparisons: the check of every person's keys
// costs less so than through holds, whose loop serves the options too.
const [lastNameKey, firstNameKey, middleNameKey, genderKey] = personKeys;
function isPersonKey(key) {
  return key === lastNameKey || key === firstNameKey || key === middleNameKey || key === genderKey;
}

// null, as database rows have it, is "not given" like undefined.
const given = (value) => value !== undefined && value !== null;

// The engine's name of a case, through a Map: callers pass many case names at one site, where a
// keyed load of a frozen object falls to its slowest form.
const engineCaseByName = new Map(Object.entries(engineCaseOf));

function engineCase(caseName) {
  return engineCaseByName.get(caseName) ?? accepted('case', caseName, engineCaseOf);
}

// The options each call takes: every call the language and how endings are written, and one
// call each the gender of a full name and whether to tell names that both sexes bear.
const commonOptions = ['lang', 'fallbackLang', 'apostrophe', 'raw'];
const fullNameOptions = [...commonOptions, 'gender'];
const detectOptions = [...commonOptions, 'either'];

// The options as the calls use them: the language index, or with lang 'auto' the index of
// fallbackLang and `auto` set, to be told from each person's letters (languageOf). Options that
// set nothing but a language, as most calls pass, give settings made once (settingsOfLanguage);
// a full name's gender, which declineFullName reads itself, is no setting.
function readOptions(options, keys = commonOptions) {
  if (!given(options)) return settingsOfLanguage[0];
  if (typeof options !== 'object') throw new TypeError('options must be an object');
  refuseUnknownKeys(options, keys, 'options');
  const fallback = given(options.fallbackLang) ? options.fallbackLang : languages[0];
  const fallbackIndex =
    fallback === languages[0] ? 0 : accepted('fallbackLang', fallback, languageIndex);
  const lang = given(options.lang) ? options.lang : languages[0];
  const auto = lang === autoLanguage;
  const apostrophe = given(options.apostrophe) ? options.apostrophe : defaultApostrophe;
  if (typeof apostrophe !== 'string') throw new TypeError('options.apostrophe must be a string');
  // An ending puts it in as it is: more or less than one character would be no apostrophe.
  if (apostrophe.length !== 1) {
    throw new RangeError(
      `options.apostrophe is ${shownValue(apostrophe)}: it takes one character, such as ${listed(apostrophes)}`,
    );
  }
  const index = languages.indexOf(lang);
  const raw = Boolean(options.raw);
  const either = Boolean(options.either);
  const plain = !raw && !either && apostrophe === defaultApostrophe;
  if (plain && index >= 0 && fallbackIndex === 0) return settingsOfLanguage[index];
  return {
    lang: auto ? fallbackIndex : index >= 0 ? index : accepted('lang', lang, languageOptions),
    auto,
    fallback,
    apostrophe,
    raw,
    either,
  };
}

// The settings of each language with every other option left out, as readOptions makes them.
const settingsOfLanguage = languages.map((_, index) =>
  Object.freeze({
    lang: index,
    auto: false,
    fallback: languages[0],
    apostrophe: defaultApostrophe,
    raw: false,
    either: false,
  }),
);

// The settings for the names of one person: with lang 'auto', in the language of their letters.
function languageOf(settings, fields) {
  if (!settings.auto) return settings;
  const lang = languageIndex[languageOfLetters(Object.values(fields), settings.fallback)];
  return lang === settings.lang ? settings : { ...settings, lang };
}

// The gender a caller gave, in any of its spellings ('female', 'F', 'ж', 'Женский'), as 'male'
// or 'female'; undefined when not given.
function readGender(gender) {
  if (!given(gender)) return undefined;
  return gender === genders[0] || gender === genders[1] ? gender : spelledGender(gender);
}

// readGender of a gender in another spelling, or of none: apart, which leaves the calls that
// read every gender small enough to be inlined whole.
function spelledGender(gender) {
  const spelled = typeof gender === 'string' ? genderSpelledBy(gender) : undefined;
  if (spelled) return spelled;
  throw new RangeError(
    `unknown gender ${shownValue(gender)}: use ${listed(genders)} or ${genderSpellings}`,
  );
}

// The name of `field`, or a RangeError for one longer than `longestName` characters, which the
// engine does not decline: such a field is refused before any work that grows with it.
function boundedName(field, name, longestName) {
  if (name.length <= longestName) return name;
  throw tooLong(field, name, longestName);
}

// The errors of reading a field, made apart from the reading: the few bytes of the calls that
// read every field leave more of them to be inlined.
function tooLong(field, name, longestName) {
  return new RangeError(
    `${field} is ${name.length} characters long: a name has at most ${longestName}`,
  );
}

function notAString(field, value) {
  return new TypeError(`${field} must be a string, not ${typeof value}`);
}

// A unit that trim never removes, which tells most fields' ends without trimming them.
function isKeptByTrim(unit) {
  return (unit > 0x20 && unit < 0x7f) || (unit >= 0x400 && unit <= 0x4ff);
}

function trimmed(value) {
  const last = value.length - 1;
  if (last >= 0 && isKeptByTrim(value.charCodeAt(0)) && isKeptByTrim(value.charCodeAt(last))) {
    return value;
  }
  return value.trim();
}

// A field's value trimmed, or undefined when it is not given.
function readField(field, value, longestName) {
  if (!given(value)) return undefined;
  if (typeof value !== 'string') throw notAString(field, value);
  return boundedName(field, trimmed(value), longestName);
}

// The fields that are given, and the gender when it is given, always in this key order, which
// keeps the objects of one shape; a whole person is one literal.
/** @param {string} [gender] */
function fieldsObject(lastName, firstName, middleName, gender) {
  if (lastName !== undefined && firstName !== undefined && middleName !== undefined) {
    return gender === undefined
      ? { lastName, firstName, middleName }
      : { lastName, firstName, middleName, gender };
  }
  const out = {};
  if (lastName !== undefined) out.lastName = lastName;
  if (firstName !== undefined) out.firstName = firstName;
  if (middleName !== undefined) out.middleName = middleName;
  if (gender !== undefined) out.gender = gender;
  return out;
}

// The fields given, trimmed, in the order of fieldNames; the person's gender is read after them
// (readGender). A field that is absent, undefined or null is not given.
function readFields(person, longestName) {
  if (person === null || typeof person !== 'object') {
    throw new TypeError('person must be an object');
  }
  for (const key in person) {
    if (!isPersonKey(key) && Object.hasOwn(person, key))
      throw unknownKey(key, personKeys, 'person');
  }
  const lastName = readField('lastName', person.lastName, longestName);
  const firstName = readField('firstName', person.firstName, longestName);
  const middleName = readField('middleName', person.middleName, longestName);
  return fieldsObject(lastName, firstName, middleName);
}

// The engine's kind of the names of `field`, told by comparisons: the few names at one site
// would make a keyed load its slowest form.
function kindOf(field) {
  if (field === 'lastName') return 'surnames';
  return field === 'firstName' ? 'names' : 'patronymics';
}

// The words of a full name as the fields that `order` tells, of the shape of a person's fields.
function fieldsOfWords(order, words) {
  let lastName;
  let firstName;
  let middleName;
  for (let w = 0; w < order.length; ++w) {
    if (order[w] === 'lastName') lastName = words[w];
    else if (order[w] === 'firstName') firstName = words[w];
    else middleName = words[w];
  }
  return fieldsObject(lastName, firstName, middleName);
}

export function createPeople(engine) {
  const { flexMended, requestCode, vocativeUnchanged } = engine;
  const { longestName } = engine.flexProtocol;

  const { mended, raw, rawPlain, plainFor } = decliners(engine);

  // The request code of the case `ca`, the sex code `sex` and the language of `settings`, made
  // once for all the fields of a person; -1 when the names stay as read: in the nominative, and
  // in the vocative of a language without one.
  function requestFor(ca, sex, settings) {
    if (ca === engineNominative) return -1;
    const request = requestCode(ca, sex, settings.lang);
    return ca === engineVocative && vocativeUnchanged(request) ? -1 : request;
  }

  // Whether the names stay as they are in the case `ca`, whatever the sex: the nominative, and
  // the vocative of a language that has none of its own (Russian addresses in the nominative).
  function unchangedIn(ca, settings) {
    if (ca === engineNominative) return true;
    return ca === engineVocative && vocativeUnchanged(requestCode(ca, 0, settings.lang));
  }

  // A name of `kind` for `request` (requestFor) through the decliners of `settings`
  // (declineField); a name not given, or empty, as it is.
  /** @param {string | undefined} name */
  function declinedName(name, kind, request, settings) {
    if (!name || request < 0) return name;
    const general = settings.raw ? raw : mended;
    return declineField(name, kind, request, settings, general, plainDecliner(settings));
  }

  // The decliner of `settings` for plain names only (decliners.mjs), undefined for any other.
  function plainDecliner(settings) {
    return settings.raw ? rawPlain : plainFor(settings.apostrophe);
  }

  // The fields in the case `ca`, and the gender when it is given.
  /**
   * @param {{ lastName?: string, firstName?: string, middleName?: string }} fields
   * @param {string} [gender]
   */
  function declineFields(fields, sex, ca, settings, gender) {
    const request = requestFor(ca, sex, settings);
    return fieldsObject(
      declinedName(fields.lastName, 'surnames', request, settings),
      declinedName(fields.firstName, 'names', request, settings),
      declinedName(fields.middleName, 'patronymics', request, settings),
      gender,
    );
  }

  // The gender given, else the one the names tell: they are read only then, and the bundled
  // entry loads the reading of names (gender.mjs) on that first need. `written`, the fields in
  // the order the caller wrote them, is what a GenderUnknownError names.
  function genderFor(fields, gender, settings, written) {
    return gender ?? requiredGender(fields, gender, settings.lang, flexMended, written);
  }

  // The sex code of the fields; a case in which they stay as they are (unchangedIn) needs none.
  function sexFor(ca, fields, gender, settings, written) {
    if (unchangedIn(ca, settings)) return sexCode(gender ?? genders[0]);
    return sexCode(genderFor(fields, gender, settings, written));
  }

  function decline(person, caseName, options) {
    const ca = engineCase(caseName);
    const read = readOptions(options);
    const fields = readFields(person, longestName);
    const gender = readGender(person.gender);
    const settings = languageOf(read, fields);
    const sex = sexFor(ca, fields, gender, settings);
    return declineFields(fields, sex, ca, settings, gender);
  }

  function declineAll(person, options) {
    const read = readOptions(options);
    const fields = readFields(person, longestName);
    const gender = readGender(person.gender);
    const settings = languageOf(read, fields);
    const sex = sexCode(genderFor(fields, gender, settings));
    const out = {};
    for (const name of personCaseNames) {
      out[name] = declineFields(fields, sex, engineCaseOf[name], settings, gender);
    }
    return out;
  }

  function detectGender(person, options) {
    const read = readOptions(options, detectOptions);
    const fields = readFields(person, longestName);
    const gender = readGender(person.gender);
    const { lang, either } = languageOf(read, fields);
    return gender ?? (either ? genderOrEither : genderOf)(fields, lang, flexMended);
  }

  function declineFullName(fullName, caseName, options) {
    if (typeof fullName !== 'string') {
      throw new TypeError(`fullName must be a string, not ${typeof fullName}`);
    }
    const ca = engineCase(caseName);
    const read = readOptions(options, fullNameOptions);
    // The gender of a full name is an option, which the settings leave out: they stay those made
    // once for a language (readOptions) whatever gender is given.
    const gender = readGender(options?.gender);
    // Most full names are words between single spaces, which spacedWords finds at a fraction of
    // the cost of wordsOf; they are the text's words if none holds other whitespace, which a
    // plain name does not. Else the words are read by wordsOf and declined anew, which gives the
    // answer, or the error, of the text as it is.
    const spaced = spacedWords(fullName);
    if (spaced !== undefined) {
      try {
        const text = declinedWords(fullName, spaced, undefined, spaced.length, ca, read, gender);
        if (text !== undefined) return text;
      } catch {
        // Read by wordsOf below: a word split at spaces alone may hold other whitespace.
      }
    }
    const { words, bounds, count } = wordsOf(fullName);
    return declinedWords(fullName, words, bounds, count, ca, read, gender);
  }

  // The full name in the case `ca`, each of its words declined as the field it is. Words with
  // `bounds` (wordsOf) keep the whitespace around and between them as it was; the words of
  // spacedWords, which has none, are joined by single spaces, and give undefined when one holds
  // other whitespace.
  /**
   * @param {string[]} words
   * @param {number[] | undefined} bounds
   * @param {number} count
   */
  function declinedWords(fullName, words, bounds, count, ca, read, gender) {
    // Each word is a name, refused when too long before the order and language are told.
    for (let w = 0; w < words.length; ++w) {
      boundedName('a word of the full name', words[w], longestName);
    }
    const settings = languageOf(read, words);
    const order = orderOfWords(words, count, settings.lang, fullName);
    // The words as fields are read only to tell a gender not given.
    const fields = gender === undefined ? fieldsOfWords(order, words) : undefined;
    const sex = sexFor(ca, fields, gender, settings, order);
    const request = requestFor(ca, sex, settings);
    if (bounds !== undefined)
      return declinedInPlace(fullName, words, bounds, order, request, settings);
    // Names that stay as read leave the text as it is, when these are its words.
    if (request < 0) return words.some(holdsSpace) ? undefined : fullName;
    return spacedDeclined(words, order, request, settings);
  }

  // The words declined, with the whitespace around and between them (`bounds`) as it was.
  function declinedInPlace(fullName, words, bounds, order, request, settings) {
    let text = fullName.slice(0, bounds[0]);
    for (let w = 0; w < words.length; ++w) {
      const declined = declinedName(words[w], kindOf(order[w]), request, settings);
      text += declined + fullName.slice(bounds[2 * w + 1], bounds[2 * w + 2]);
    }
    return text;
  }

  // The words of spacedWords declined, joined by single spaces: each plain name in one call of
  // the plain decliner, any other word as declinedName declines it unless it holds whitespace,
  // which gives undefined.
  function spacedDeclined(words, order, request, settings) {
    const plain = plainDecliner(settings);
    let text = '';
    for (let w = 0; w < words.length; ++w) {
      const kind = kindOf(order[w]);
      const declined =
        plain(words[w], kind, request) ?? unspacedDeclined(words[w], kind, request, settings);
      if (declined === undefined) return undefined;
      text = w === 0 ? declined : `${text} ${declined}`;
    }
    return text;
  }

  function unspacedDeclined(word, kind, request, settings) {
    return holdsSpace(word) ? undefined : declinedName(word, kind, request, settings);
  }

  return { decline, declineAll, declineFullName, detectGender };
}
