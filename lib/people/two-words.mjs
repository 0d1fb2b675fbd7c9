// Which of a full name's two words is the surname, and whether a word is a woman's first name:
// told by their endings and the first-name lists (first-names.mjs), which the bundled entry loads
// only for a full name of two words.

import {
  eitherGender,
  firstNameEndings,
  orderEndingMinLength,
  surnameEndings,
} from '../vocabulary.mjs';
import {
  diminutiveSex,
  listedOrDiminutiveSex,
  listedSex,
  plainListedSex,
  sexByEnding,
} from './first-names.mjs';
import { clearSurnameGenders, endingIn, genderBySuffix } from './gender.mjs';
import { isOnePart, joiner } from './text.mjs';

// The endings of lib/vocabulary.mjs that tell a surname or a first name, as patterns, with the
// language's own (Russian first, as the engine's language index has it).
const ending = (endings) => new RegExp(endingIn(endings));
const sureSurnameEnding = ending(surnameEndings.sure);
const likelySurnameEndingOf = [
  ending(surnameEndings.likely),
  ending([...surnameEndings.likely, ...surnameEndings.likelyInUkrainian]),
];
const sureFirstNameEndingOf = [
  ending([...firstNameEndings.sure, ...firstNameEndings.sureInRussian]),
  ending([...firstNameEndings.sure, ...firstNameEndings.sureInUkrainian]),
];
const likelyFirstNameEndingOf = [
  ending([...firstNameEndings.likely, ...firstNameEndings.likelyInRussian]),
  ending([...firstNameEndings.likely, ...firstNameEndings.likelyInUkrainian]),
];

const weakFirstNameEnding = ending(firstNameEndings.weak);
// The one sure surname ending that ends in a diminutive's suffix (-ко): -енко.
const diminutiveLikeSurname = /енко$/;

// From 4 (surely a surname) down to -4 (surely a first name), 0 when the ending tells nothing:
// 2 and -2 for a likely ending, -1 for a first name's weak one (а, я). A diminutive of a listed
// first name is surely a first name, or likely a surname when its ending is a surname's sure one
// (Євгенко of Євген, beside Кузьменко a first name, beside Нагорний not told).
function surnameWeight(part, lang) {
  if (part.length < orderEndingMinLength) return 0;
  if (sureSurnameEnding.test(part)) {
    return diminutiveLikeSurname.test(part) && diminutiveSex(part, lang) !== undefined ? 2 : 4;
  }
  if (sureFirstNameEndingOf[lang].test(part) || diminutiveSex(part, lang) !== undefined) return -4;
  if (likelySurnameEndingOf[lang].test(part)) return 2;
  if (likelyFirstNameEndingOf[lang].test(part)) return -2;
  return weakFirstNameEnding.test(part) ? -1 : 0;
}

// The parts of a word joined by hyphens or dashes (Салтыков-Щедрин).
function partsOf(word) {
  if (isOnePart(word)) return [word];
  return word.split(joiner).filter((_, i) => i % 2 === 0);
}

// How much a word looks like a surname: the weight of its part that looks most like one.
function surnameLikeness(word, lang) {
  let most = -Infinity;
  for (const part of partsOf(word.toLowerCase())) {
    most = Math.max(most, surnameWeight(part, lang));
  }
  return most;
}

// The sex of a first name: as listed, else 'female' in а or я, 'male' in a consonant, й or ь.
function firstNameSex(word, lang) {
  const first = partsOf(word)[0];
  return listedOrDiminutiveSex(first, lang) ?? sexByEnding(first);
}

// A first name that a woman bears: listed as a woman's, or not listed and in а or я. Beside it a
// man's patronymic is a surname of the same form (Анна Рабинович).
export function isWomansName(word, lang) {
  return firstNameSex(word, lang) === 'female';
}

// Whether the reading of `surname` as the surname and `firstName` as the first name makes a
// person of two sexes: a surname whose form tells one (Леонтина read as a surname is a woman's)
// beside a first name of the other (Апостол).
function sexesDisagree(surname, firstName, lang) {
  const bySurname = genderBySuffix(surname, clearSurnameGenders);
  if (bySurname === undefined) return false;
  const byFirstName = firstNameSex(firstName, lang);
  return byFirstName !== undefined && byFirstName !== eitherGender && byFirstName !== bySurname;
}

// A plain word is one part, which plainListedSex tells with its sex in the same scan.
function isListedFirstName(word, lang) {
  const plain = plainListedSex(word, lang);
  if (plain !== null) return plain !== undefined;
  return partsOf(word).every((part) => listedSex(part, lang) !== undefined);
}

// Whether the first of two words, neither a patronymic, is the surname: so when only the other
// is a listed first name; else, in Ukrainian, when their endings tell little apart (a likely
// ending at most), when only the other reading makes a person of two sexes; else when it looks
// more like a surname than the other (by its ending); undefined when they look alike.
// The sexes are weighed in Ukrainian only: Russian has many women's names in a consonant that no
// list holds (Тогжан, Гульнур) beside surnames in -ина (Сафина), which would be read the wrong way.
const closeLikeness = 2;
const weighsSexes = [false, true];
export function surnameFirst(words, lang) {
  const listedSecond = isListedFirstName(words[1], lang);
  if (isListedFirstName(words[0], lang) !== listedSecond) return listedSecond;
  const first = surnameLikeness(words[0], lang);
  const second = surnameLikeness(words[1], lang);
  if (weighsSexes[lang] && Math.abs(first - second) <= closeLikeness) {
    const disagree = [
      sexesDisagree(words[0], words[1], lang),
      sexesDisagree(words[1], words[0], lang),
    ];
    if (disagree[0] !== disagree[1]) return disagree[1];
  }
  return first === second ? undefined : first > second;
}
