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
import { capitalised, joiner } from './text.mjs';

// A word ending in one of `endings`.
export const endingIn = (endings) => `(${endings.join('|')})$`;
// A Turkic particle standing as a word of its own or after a joiner.
const particleIn = (particles) =>
  `(^|[\\s${joiners.join('').replace('-', '\\-')}])${endingIn(particles)}`;

// [pattern, gender] pairs of a table of endings by gender, read in order: the female endings
// first (-ина before -ин).
const gendersOf = (endings) =>
  Object.keys(endings).map((gender) => [new RegExp(endingIn(endings[gender])), gender]);
export const clearSurnameGenders = gendersOf(surnameGenderEndings);
const adjectiveSurnameGenders = gendersOf(adjectiveSurnameGenderEndings);
export const patronymicGenders = Object.keys(patronymicEndings).map((gender) => [
  new RegExp(`${endingIn(patronymicEndings[gender])}|${particleIn(turkicParticles[gender])}`),
  gender,
]);

export function genderBySuffix(text, table) {
  const word = text.toLowerCase();
  for (const [suffix, gender] of table) if (suffix.test(word)) return gender;
  return undefined;
}

// The first part of the first name (Анна of Анна-Мария), or undefined when none is given.
function firstNameOf(fields) {
  const text = fields.firstName;
  if (!text) return undefined;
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

export function requiredGender(fields, gender, lang, flexMended) {
  const known = gender ?? genderOf(fields, lang, flexMended);
  if (known !== undefined) return known;
  throw new GenderUnknownError(Object.keys(fields));
}
