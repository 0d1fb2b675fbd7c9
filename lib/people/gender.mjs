// The gender of a person, told from the patronymic, the first name and the surname.

import {
  adjectiveSurnameGenderEndings,
  bothGendersSurnameEndings,
  eitherGender,
  joiners,
  patronymicEndings,
  surnameGenderEndings,
  turkicParticles,
  withEngineApostrophes,
} from '../vocabulary.mjs';
import { GenderUnknownError } from './errors.mjs';
import { listedOrDiminutiveSex, sexByEnding } from './first-names.mjs';
import {
  capitalised,
  isOnePart,
  joiner,
  smallLetterCount,
  smallLetterSlot,
  smallUnitOf,
} from './text.mjs';

// A word ending in one of `endings`.
export const endingIn = (endings) => `(${endings.join('|')})$`;

// A table of endings by gender, read in order (the female endings first: -ина before -ин): each
// gender's endings, and the Turkic particles that end its patronymics as a word of their own or
// after a joiner, kept by their last unit, which tells most texts apart at once: of each last
// unit its suffixes in the order they are read.
function gendersOf(endings, particles = {}) {
  const byLastUnit = new Array(smallLetterCount).fill(undefined);
  for (const gender of Object.keys(endings)) {
    fileSuffixes(byLastUnit, gender, endings[gender], false);
    fileSuffixes(byLastUnit, gender, particles[gender] ?? [], true);
  }
  return byLastUnit;
}

function fileSuffixes(byLastUnit, gender, texts, particle) {
  for (const text of texts) {
    const slot = smallLetterSlot(text.charCodeAt(text.length - 1));
    byLastUnit[slot] ??= [];
    byLastUnit[slot].push({ gender, text, particle });
  }
}

// A table of gendersOf, made on its first reading: a process whose persons come with their gender
// reads none, and starts sooner by a fifth of a millisecond.
function gendersTable(endings, particles) {
  let table;
  return () => {
    table ??= gendersOf(endings, particles);
    return table;
  };
}
export const clearSurnameGenders = gendersTable(surnameGenderEndings);
const adjectiveSurnameGenders = gendersTable(adjectiveSurnameGenderEndings);
export const patronymicGenders = gendersTable(patronymicEndings, turkicParticles);

// The gender of the first suffix of the table of `tableOf` (of small Cyrillic letters) that the
// text's small letters end in, or undefined: only the suffixes of the text's last unit are
// compared. The text's last units are read as small letters one by one (smallUnitOf), with no
// small copy of the whole text.
export function genderBySuffix(text, tableOf) {
  if (text === '') return undefined;
  const slot = smallLetterSlot(smallUnitOf(text.charCodeAt(text.length - 1)));
  const suffixes = slot < 0 ? undefined : tableOf()[slot];
  if (suffixes === undefined) return undefined;
  for (let i = 0; i < suffixes.length; ++i) {
    const suffix = suffixes[i];
    if (suffix.particle ? endsInParticle(text, suffix.text) : endsIn(text, suffix.text)) {
      return suffix.gender;
    }
  }
  return undefined;
}

// Whether the small letters of `text` end in `ending`, compared from the last unit back.
function endsIn(text, ending) {
  const start = text.length - ending.length;
  if (start < 0) return false;
  for (let i = ending.length - 1; i >= 0; --i) {
    if (smallUnitOf(text.charCodeAt(start + i)) !== ending.charCodeAt(i)) return false;
  }
  return true;
}

// What stands before a Turkic particle that is a word of its own or follows a joiner.
const beforeParticle = new RegExp(`[\\s${joiners.join('').replace('-', '\\-')}]`);

// Whether `text` ends in `particle` as a word of its own or after a joiner (Гейдар оглы).
function endsInParticle(text, particle) {
  if (!endsIn(text, particle)) return false;
  const start = text.length - particle.length;
  return start === 0 || beforeParticle.test(text[start - 1]);
}

// The first part of the first name (Анна of Анна-Мария), or undefined when none is given.
function firstNameOf(fields) {
  const text = fields.firstName;
  if (!text) return undefined;
  if (isOnePart(text)) return text;
  const end = text.search(joiner);
  return end < 0 ? text : text.slice(0, end);
}

// The gender of a first name that the lists do not hold, guessed: the sex for which alone the
// first-name rules with their mends, as the people API declines, decline it (a name in a consonant
// has no female rule; the mends give women's names in -ь such as Назгуль the female rule that the
// rule data lacks), else its ending: а or я female, a consonant, й or ь male.
function guessedGenderOfFirstName(part, lang, flexMended) {
  const name = capitalised(withEngineApostrophes(part));
  const asMale = flexMended(name, 0, 'Gen', 'names', lang) !== name;
  const asFemale = flexMended(name, 1, 'Gen', 'names', lang) !== name;
  if (asMale !== asFemale) return asMale ? 'male' : 'female';
  return asMale ? sexByEnding(name) : undefined;
}

// Each source in the order of its weight: the patronymic, a listed first name or a diminutive of
// one (a name that both sexes bear tells nothing and ends the look at the first name), a surname
// of a certain sex, a first name's guess, an adjective surname.
export function genderOf(fields, lang, flexMended) {
  if (fields.middleName) {
    const gender = genderBySuffix(fields.middleName, patronymicGenders);
    if (gender) return gender;
  }
  const firstName = firstNameOf(fields);
  const listed = firstName === undefined ? undefined : listedOrDiminutiveSex(firstName, lang);
  if (listed === 'male' || listed === 'female') return listed;
  const lastName = fields.lastName;
  const clear = lastName ? genderBySuffix(lastName, clearSurnameGenders) : undefined;
  if (clear) return clear;
  if (firstName !== undefined && listed === undefined) {
    const guessed = guessedGenderOfFirstName(firstName, lang, flexMended);
    if (guessed) return guessed;
  }
  return lastName ? genderBySuffix(lastName, adjectiveSurnameGenders) : undefined;
}

const bothGendersSurname = new RegExp(endingIn(bothGendersSurnameEndings));

// Whether a name field is one that both sexes bear: a first name listed as either's (Саша, Женя)
// or a surname of a form that does not change with the sex (Шевченко, Ковальчук).
function bornByBoth(fields, lang) {
  const firstName = firstNameOf(fields);
  return (
    (firstName !== undefined && listedOrDiminutiveSex(firstName, lang) === eitherGender) ||
    (fields.lastName !== undefined && bothGendersSurname.test(fields.lastName.toLowerCase()))
  );
}

// genderOf, or 'either' when no field tells the gender and a name that both sexes bear is among
// them.
export function genderOrEither(fields, lang, flexMended) {
  return (
    genderOf(fields, lang, flexMended) ?? (bornByBoth(fields, lang) ? eitherGender : undefined)
  );
}

// The gender given, else told by genderOf, else a GenderUnknownError that names the fields as
// `written` (by default in the key order of `fields`), a copy of its own: orderOfWords gives
// orders that every call shares.
export function requiredGender(fields, gender, lang, flexMended, written) {
  const known = gender ?? genderOf(fields, lang, flexMended);
  if (known !== undefined) return known;
  throw new GenderUnknownError(written ? [...written] : Object.keys(fields));
}
