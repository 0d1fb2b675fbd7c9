// The gender of a person, told from the patronymic, the first name and the surname.

import {
  bothGendersSurnameEndings,
  eitherGender,
  joiners,
  patronymicEndings,
  surnameGenderEndings,
  turkicParticles,
  withEngineApostrophes,
} from '../vocabulary.mjs';
import { GenderUnknownError } from './errors.mjs';
import { femaleFirstNames, maleFirstNames, unisexFirstNames } from './gender-words.mjs';
import { capitalised, joiner } from './text.mjs';

// A word ending in one of `endings`.
const endingIn = (endings) => `(${endings.join('|')})$`;
// A Turkic particle standing as a word of its own or after a joiner.
const particleIn = (particles) =>
  `(^|[\\s${joiners.join('').replace('-', '\\-')}])${endingIn(particles)}`;

// [pattern, gender] pairs, read in order: the female endings first (-ина before -ин).
const surnameGenders = Object.keys(surnameGenderEndings).map((gender) => [
  new RegExp(endingIn(surnameGenderEndings[gender])),
  gender,
]);
export const patronymicGenders = Object.keys(patronymicEndings).map((gender) => [
  new RegExp(`${endingIn(patronymicEndings[gender])}|${particleIn(turkicParticles[gender])}`),
  gender,
]);

export function genderBySuffix(text, table) {
  const word = text.toLowerCase();
  for (const [suffix, gender] of table) if (suffix.test(word)) return gender;
  return undefined;
}

// A first name tells its gender by the lists of names whose ending misleads; else when the
// first-name rules decline it for one sex only (a name in a consonant has no female rule); else
// by its ending: а or я female, a consonant, й or ь male.
function genderOfFirstName(text, lang, flex) {
  const name = capitalised(withEngineApostrophes(text.split(joiner)[0]));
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

export function genderOf(fields, lang, flex) {
  if (fields.middleName) {
    const gender = genderBySuffix(fields.middleName, patronymicGenders);
    if (gender) return gender;
  }
  if (fields.firstName) {
    const gender = genderOfFirstName(fields.firstName, lang, flex);
    if (gender) return gender;
  }
  if (fields.lastName) return genderBySuffix(fields.lastName, surnameGenders);
  return undefined;
}

const bothGendersSurname = new RegExp(endingIn(bothGendersSurnameEndings));

// Whether a name field is one that both sexes bear: a first name of the unisex list (Саша,
// Женя) or a surname of a form that does not change with the sex (Шевченко, Ковальчук).
function bornByBoth(fields) {
  const firstName = fields.firstName?.split(joiner)[0].toLowerCase();
  return (
    (firstName !== undefined && unisexFirstNames.has(withEngineApostrophes(firstName))) ||
    (fields.lastName !== undefined && bothGendersSurname.test(fields.lastName.toLowerCase()))
  );
}

// genderOf, or 'either' when no field tells the gender and a name that both sexes bear is among
// them.
export function genderOrEither(fields, lang, flex) {
  return genderOf(fields, lang, flex) ?? (bornByBoth(fields) ? eitherGender : undefined);
}

export function requiredGender(fields, gender, lang, flex) {
  const known = gender ?? genderOf(fields, lang, flex);
  if (known !== undefined) return known;
  throw new GenderUnknownError(Object.keys(fields));
}
