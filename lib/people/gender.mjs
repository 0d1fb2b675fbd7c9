// The gender of a person, told from the patronymic, the first name and the surname.

import { capitalised, joiner, apostrophes } from './text.mjs';
import { femaleFirstNames, maleFirstNames, unisexFirstNames } from './gender-words.mjs';

const surnameGenders = [
  [/(ова|ева|ёва|єва|ина|ына|іна|їна|ая|яя|ская|цкая|ська|цька)$/, 'female'],
  [/(ов|ев|ёв|єв|ин|ын|ін|їн|ий|ый|ой|ський|цький)$/, 'male'],
];
export const patronymicGenders = [
  [/(вна|чна)$|(^|[\s\-\u2010\u2011\u2013])(кызы|гызы|кизи)$/, 'female'],
  [/ич$|(^|[\s\-\u2010\u2011\u2013])(оглы|огли|улы|уулу)$/, 'male'],
];

export function genderBySuffix(text, table) {
  const word = text.toLowerCase();
  for (const [suffix, gender] of table) if (suffix.test(word)) return gender;
  return undefined;
}

// A first name tells its gender by the lists of names whose ending misleads; else when the
// first-name rules decline it for one sex only (a name in a consonant has no female rule); else
// by its ending: а or я female, a consonant, й or ь male.
function genderOfFirstName(text, lang, flex) {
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

export function requiredGender(fields, gender, lang, flex) {
  const known = gender ?? genderOf(fields, lang, flex);
  if (known !== undefined) return known;
  const given = Object.keys(fields);
  throw new Error(
    `cannot tell the gender from ${given.length ? given.join(', ') : 'no name'}: ` +
      "pass gender: 'male' or 'female'",
  );
}
