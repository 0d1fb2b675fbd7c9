// The sex of a listed first name. Each language's lists become one Map on first use, from the
// name's key to 'male', 'female' or 'either'.

import { firstNameLists } from './first-name-lists.mjs';

const listsByLanguage = [firstNameLists.ru, firstNameLists.uk];
const maps = [];

// A name's key: small letters, ё read as е (Семён and Семен are one name) and every apostrophe
// as U+0027 (Мар’яна, Мар'яна).
export function nameKey(name) {
  return name
    .toLowerCase()
    .replaceAll('ё', 'е')
    .replace(/[\u2019\u02BC]/g, "'");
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

// 'male', 'female' or 'either' for a first name of the language's lists, else of the other
// language's (Russian names are written in Ukrainian documents and the other way round); else
// undefined.
export function listedSex(name, lang) {
  const key = nameKey(name);
  return mapOf(lang).get(key) ?? mapOf(1 - lang).get(key);
}
