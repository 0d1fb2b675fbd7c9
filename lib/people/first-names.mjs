// The sex of a listed first name. Each language's lists become one Map on first use, from the
// name's key to 'male', 'female' or 'either'.

import { firstNameLists } from './first-name-lists.mjs';

const listsByLanguage = [firstNameLists.ru, firstNameLists.uk];
const maps = [];

const otherLetters = /[ё\u2019\u02BC]/;
const otherApostrophes = /[\u2019\u02BC]/g;

// A name's key: small letters, ё read as е (Семён and Семен are one name) and every apostrophe
// as U+0027 (Мар’яна, Мар'яна).
export function nameKey(name) {
  const lower = name.toLowerCase();
  return otherLetters.test(lower)
    ? lower.replaceAll('ё', 'е').replace(otherApostrophes, "'")
    : lower;
}

function mapOf(lang) {
  if (maps[lang] === undefined) {
    const map = new Map();
    for (const [sex, names] of Object.entries(listsByLanguage[lang])) {
      for (const name of names.split(/\s+/)) if (name !== '') map.set(nameKey(name), sex);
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

// The suffixes of diminutives, longest first (Юрочка, Левушка, Егорка, Светик, Данько, Андрусь),
// and the endings that the full name may have after the stem (Юр-а, Лев, Андрей-ка).
const diminutiveSuffixes =
  /(очка|ечка|енька|онька|ушка|юшка|ышка|улька|уля|юля|уся|юся|уня|юня|чик|ка|ик|ок|ек|ько|ко|сь)$/;
const stemEndings = ['', 'а', 'я', 'й'];
// The suffixes that make men's diminutives: of a stem that both a man's and a woman's name share,
// the man's (Богданко of Богдан, not Богдана).
const masculineSuffix = /^(чик|ик|ок|ек|ько|ко|сь)$/;

// The sex of a diminutive made from a listed first name by one of the suffixes above (Егорка of
// Егор, Юрочка of Юра, Светик of Света), 'either' when it may come from a man's name and a
// woman's alike (Яночка of Ян and Яна), else undefined.
export function diminutiveSex(name, lang) {
  const key = nameKey(name);
  const suffix = key.match(diminutiveSuffixes);
  if (suffix === null || key.length - suffix[0].length < 2) return undefined;
  const stem = key.slice(0, key.length - suffix[0].length);
  const sexes = new Set();
  for (const ending of stemEndings) sexes.add(sexOfKey(stem + ending, lang));
  sexes.delete(undefined);
  if (sexes.has('male') && masculineSuffix.test(suffix[0])) return 'male';
  if (sexes.size > 1) return 'either';
  return sexes.values().next().value;
}
