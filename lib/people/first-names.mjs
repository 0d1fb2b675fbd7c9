// The sex of a listed first name. Each language's lists become one Map on first use, from the
// name's key to 'male', 'female' or 'either'.

import { diminutiveStemEndings, diminutiveSuffixes } from '../vocabulary.mjs';
import { firstNameLists, namesOf } from './first-name-lists.mjs';

const listsByLanguage = [firstNameLists.ru, firstNameLists.uk];
const maps = [];

const otherLetters = /[ё\u2019\u02BC]/;
const otherApostrophes = /[\u2019\u02BC]/g;

// A name's key: small letters, ё read as е (Семён and Семен are one name) and every apostrophe
// as U+0027 (Мар’яна, Мар'яна). Most names are told by plainKey.
export function nameKey(name) {
  const plain = plainKey(name);
  if (plain !== undefined) return plain;
  const lower = name.toLowerCase();
  return otherLetters.test(lower)
    ? lower.replaceAll('ё', 'е').replace(otherApostrophes, "'")
    : lower;
}

// The key of a name of small Cyrillic letters (а..џ but ё) after a capital (А..Џ but Ё) or none,
// whose small letters are those units with the first made small: told by one scan, without a
// run of toLowerCase; undefined for any other name.
function plainKey(name) {
  for (let i = 1; i < name.length; ++i) if (!isSmallLetter(name.charCodeAt(i))) return undefined;
  const first = name.charCodeAt(0);
  if (isSmallLetter(first)) return name;
  if (first >= 0x410 && first <= 0x42f) return String.fromCharCode(first + 0x20) + name.slice(1);
  if (first >= 0x400 && first <= 0x40f && first !== 0x401) {
    return String.fromCharCode(first + 0x50) + name.slice(1);
  }
  return undefined;
}

function isSmallLetter(unit) {
  return unit >= 0x430 && unit <= 0x45f && unit !== 0x451;
}

function mapOf(lang) {
  if (maps[lang] === undefined) {
    const map = new Map();
    for (const [sex, list] of Object.entries(listsByLanguage[lang])) {
      for (const name of namesOf(list)) map.set(nameKey(name), sex);
    }
    maps[lang] = map;
  }
  return maps[lang];
}

function sexOfKey(key, lang) {
  return mapOf(lang).get(key) ?? mapOf(1 - lang).get(key);
}

// 'male', 'female' or 'either' for a first name of the language's lists, else of the other
// language's (Russian names are written in Ukrainian documents and the other way round); else
// undefined.
export function listedSex(name, lang) {
  return sexOfKey(nameKey(name), lang);
}

// The longest suffix of a diminutive that a name ends in, and whether it makes men's names.
const diminutiveSuffix = new RegExp(
  `(${[...diminutiveSuffixes.either, ...diminutiveSuffixes.masculine].join('|')})$`,
);
const masculineSuffix = new RegExp(`^(${diminutiveSuffixes.masculine.join('|')})$`);
// The last units of the suffixes, which a name must end in for the pattern to be run.
const suffixLastUnits = [
  ...new Set(
    [...diminutiveSuffixes.either, ...diminutiveSuffixes.masculine].map((suffix) =>
      suffix.charCodeAt(suffix.length - 1),
    ),
  ),
];

// The sex of a diminutive made from a listed first name by one of the suffixes above (Егорка of
// Егор, Юрочка of Юра, Светик of Света), 'either' when it may come from a man's name and a
// woman's alike (Яночка of Ян and Яна), else undefined.
export function diminutiveSex(name, lang) {
  const key = nameKey(name);
  if (!suffixLastUnits.includes(key.charCodeAt(key.length - 1))) return undefined;
  const suffix = key.match(diminutiveSuffix);
  if (suffix === null || key.length - suffix[0].length < 2) return undefined;
  const stem = key.slice(0, key.length - suffix[0].length);
  const masculine = masculineSuffix.test(suffix[0]);
  let found;
  for (const ending of diminutiveStemEndings) {
    const sex = sexOfKey(stem + ending, lang);
    if (sex === undefined || sex === found) continue;
    if (sex === 'male' && masculine) return sex;
    found = found === undefined ? sex : 'either';
  }
  return found;
}

// The sex that the lists give a first name, or the name it is a diminutive of.
export function listedOrDiminutiveSex(name, lang) {
  return listedSex(name, lang) ?? diminutiveSex(name, lang);
}

// The sex that a first name's ending suggests: а or я a woman's, a consonant, й or ь a man's.
export function sexByEnding(name) {
  if (/[ая]$/i.test(name)) return 'female';
  return /[бвгджзйклмнпрстфхцчшщь]$/i.test(name) ? 'male' : undefined;
}
