// The sex of a listed first name. The lists of both languages become hash tables from a name's
// key to its sex in each language ('male', 'female' or 'either'), a table for each first letter
// of the keys, made on the first lookup of a name of that letter.

import { diminutiveStemEndings, diminutiveSuffixes } from '../vocabulary.mjs';
import {
  firstNameLists,
  mostUnitsOf,
  NameReader,
  runsOf,
  unitsOfLatin,
} from './first-name-lists.mjs';
import { smallLetterCount, smallLetterSlot, smallUnitOf } from './text.mjs';

const listsByLanguage = [firstNameLists.ru, firstNameLists.uk];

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
  if (isPlainCapital(first)) return String.fromCharCode(smallUnitOf(first)) + name.slice(1);
  return undefined;
}

function isSmallLetter(unit) {
  return unit >= 0x430 && unit <= 0x45f && unit !== 0x451;
}

function isPlainCapital(unit) {
  return (unit >= 0x410 && unit <= 0x42f) || (unit >= 0x400 && unit <= 0x40f && unit !== 0x401);
}

// A unit of a name as its key has it, for a name of Cyrillic letters: small, and ё as е.
function keyUnitOf(unit) {
  const small = smallUnitOf(unit);
  return small === 0x451 ? 0x435 : small;
}

// A table: `keys`, the units of each listed key once, one after another, key k's from
// `starts[k]`, `lengths[k]` of them; `sexes`, of each key its sex in each language as a code (the
// index in sexNames plus one, 0 for not listed) of codeBits bits at codeBits * lang; and `slots`,
// open-addressed by the hash of a key (hashOf) with linear probing, each a key's number plus one,
// 0 for an empty slot. A name is looked up by the hash of its key, told as its units are read
// (plainKeyHash), with no key made for a name of Cyrillic letters.
const sexNames = Object.keys(listsByLanguage[0]);
const codeBits = 2;
const codeMask = (1 << codeBits) - 1;

function isCyrillicSmall(unit) {
  return unit >= 0x430 && unit <= 0x45f;
}

// The table of a key's first unit: one for each small letter а..џ, one for any other unit. A
// process that tells the sex of a few names reads the runs of the lists of a few letters rather
// than all of them.
const otherFirst = smallLetterCount;
const tables = Array.from({ length: otherFirst + 1 }, () => null);
let listedRuns;

function blockOf(unit) {
  const slot = smallLetterSlot(unit);
  return slot < 0 ? otherFirst : slot;
}

function madeTable(block) {
  listedRuns ??= runsByBlock();
  tables[block] = listedTable(listedRuns.byBlock[block] ?? [], listedRuns.keyUnits);
  return tables[block];
}

// The runs of every list (runsOf) by the table of their first letter, in the order of the lists,
// with the key units of the lists' characters.
function runsByBlock() {
  const keyUnits = unitsOfLatin((letter) => nameKey(letter).charCodeAt(0));
  const byBlock = [];
  listsByLanguage.forEach((bySex, lang) => {
    for (const [sex, list] of Object.entries(bySex)) {
      const code = sexNames.indexOf(sex) + 1;
      for (const run of runsOf(list)) {
        const block = blockOf(keyUnits[run.first]);
        byBlock[block] ??= [];
        byBlock[block].push({ list, run, lang, code });
      }
    }
  });
  return { keyUnits, byBlock };
}

// The table of the names of `runs`, each read as its key's units, with no string made of them.
function listedTable(runs, keyUnits) {
  const made = emptyTable(runs.reduce((sum, { run }) => sum + run.end - run.start, 0));
  const { sexes } = made;
  for (const { list, run, lang, code } of runs) {
    const shift = codeBits * lang;
    const reader = new NameReader(list, keyUnits, run);
    while (reader.next()) {
      const key = addedKey(made, reader.units, reader.length);
      // A later list of the language overrides an earlier one.
      sexes[key] = (sexes[key] & ~(codeMask << shift)) | (code << shift);
    }
  }
  made.keys = made.keys.slice(0, made.used);
  return made;
}

// A table for the names written in `characters` characters, a name in one at least.
function emptyTable(characters) {
  const size = 2 ** Math.ceil(Math.log2(2 * characters + 1));
  return {
    keys: new Uint16Array(mostUnitsOf(characters)),
    used: 0,
    starts: new Int32Array(characters),
    lengths: new Uint8Array(characters),
    count: 0,
    sexes: new Uint8Array(characters),
    slots: new Int32Array(size),
    mask: size - 1,
  };
}

// The number of the key of `length` `units` in the table, added to it when it is not there yet.
function addedKey(made, units, length) {
  const { starts, lengths, slots, mask } = made;
  let hash = hashSeed;
  for (let i = 0; i < length; ++i) hash = mix(hash, units[i]);
  let slot = hash & 0x7fffffff & mask;
  for (; slots[slot] !== 0; slot = (slot + 1) & mask) {
    const key = slots[slot] - 1;
    if (lengths[key] !== length) continue;
    const start = starts[key];
    let i = 0;
    while (i < length && made.keys[start + i] === units[i]) ++i;
    if (i === length) return key;
  }
  made.keys.set(units.subarray(0, length), made.used);
  starts[made.count] = made.used;
  lengths[made.count] = length;
  made.used += length;
  slots[slot] = ++made.count;
  return made.count - 1;
}

// FNV-1a over the units of a key, kept non-negative. A key's units are those that keyUnitOf
// gives, so that plainKeyHash, which reads a name's units by it, tells the hash of its key.
const hashSeed = 0x811c9dc5 | 0;
const mix = (hash, unit) => Math.imul(hash ^ unit, 0x01000193);

function hashOf(key) {
  let hash = hashSeed;
  for (let i = 0; i < key.length; ++i) hash = mix(hash, key.charCodeAt(i));
  return hash & 0x7fffffff;
}

// hashOf the key of a name of small Cyrillic letters after a capital or none, whose key is its
// units read by keyUnitOf, or -1 for any other name.
function plainKeyHash(name) {
  const first = name.charCodeAt(0);
  if (!(first >= 0x400 && first <= 0x45f)) return -1;
  let hash = mix(hashSeed, keyUnitOf(first));
  for (let i = 1; i < name.length; ++i) {
    const unit = name.charCodeAt(i);
    if (!isCyrillicSmall(unit)) return -1;
    hash = mix(hash, keyUnitOf(unit));
  }
  return hash & 0x7fffffff;
}

// Whether `text`, its units read by keyUnitOf, are the units of `keys` from `start` on.
function isKey(text, keys, start) {
  for (let i = 0; i < text.length; ++i) {
    if (keyUnitOf(text.charCodeAt(i)) !== keys[start + i]) return false;
  }
  return true;
}

// The sex codes of `text`'s key, which `hash` is the hash of, in the table of its first letter:
// 0 for a name that no list holds.
function codesOf(text, hash) {
  const block = blockOf(keyUnitOf(text.charCodeAt(0)));
  const table = tables[block] ?? madeTable(block);
  const { keys, starts, lengths, slots, mask } = table;
  for (let slot = hash & mask; slots[slot] !== 0; slot = (slot + 1) & mask) {
    const key = slots[slot] - 1;
    if (lengths[key] === text.length && isKey(text, keys, starts[key])) return table.sexes[key];
  }
  return 0;
}

// The sex that `codes` give in the language's lists, else in the other language's.
function sexOf(codes, lang) {
  const code =
    (codes >> (codeBits * lang)) & codeMask || (codes >> (codeBits * (1 - lang))) & codeMask;
  return code === 0 ? undefined : sexNames[code - 1];
}

function sexOfKey(key, lang) {
  return sexOf(codesOf(key, hashOf(key)), lang);
}

// 'male', 'female' or 'either' for a first name of the language's lists, else of the other
// language's (Russian names are written in Ukrainian documents and the other way round); else
// undefined.
export function listedSex(name, lang) {
  const sex = plainListedSex(name, lang);
  return sex === null ? sexOfKey(nameKey(name), lang) : sex;
}

// listedSex of a plain name (of small Cyrillic letters after a capital or none), null for any
// other name: one scan tells a name of one part and its sex.
export function plainListedSex(name, lang) {
  const hash = plainKeyHash(name);
  return hash < 0 ? null : sexOf(codesOf(name, hash), lang);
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
