// The order of the words of a full name: which is the surname, the first name and the patronymic.

import { turkicParticles } from '../vocabulary.mjs';
import { NameOrderUnknownError } from './errors.mjs';
import { genderBySuffix, patronymicGenders } from './gender.mjs';
import { smallUnitOf } from './text.mjs';
import { isWomansName, surnameFirst } from './two-words.mjs';

// The most words that a full name has: the words after them are only counted.
const mostWords = 3;

// Whitespace as the regular expression \s has it. The units between the space and U+1680 but the
// no-break space, ASCII's and Cyrillic's letters among them, are told first.
function isSpace(unit) {
  if (unit > 0x20 && unit < 0x1680) return unit === 0xa0;
  if (unit <= 0x20) return unit === 0x20 || (unit >= 0x09 && unit <= 0x0d);
  return (
    unit === 0x1680 ||
    (unit >= 0x2000 && unit <= 0x200a) ||
    unit === 0x2028 ||
    unit === 0x2029 ||
    unit === 0x202f ||
    unit === 0x205f ||
    unit === 0x3000 ||
    unit === 0xfeff
  );
}

// The lengths of the Turkic particles and their first units (small letters), which tell most
// words apart from them without a run of the pattern.
const particleList = Object.values(turkicParticles).flat();
const longestParticle = Math.max(...particleList.map((p) => p.length));
const shortestParticle = Math.min(...particleList.map((p) => p.length));
const particleFirstUnits = particleList.map((p) => p.charCodeAt(0));
const turkicParticle = new RegExp(`^(${particleList.join('|')})$`, 'i');
const isTurkicParticle = (word) =>
  word.length <= longestParticle &&
  word.length >= shortestParticle &&
  particleFirstUnits.includes(smallUnitOf(word.charCodeAt(0))) &&
  turkicParticle.test(word);

// The words of a full name as typed, and how many there are, told in one pass. The Turkic оглы,
// кызы, улы and уулу belong to the word before them: together they are the patronymic (Гейдар
// оглы). Of the first three words the text is kept, and where each starts and ends in the text
// (`bounds`: the start and the end of each, then the text's length), which tells the whitespace
// around and between them; the words after them are only counted, so that a long text costs one
// pass and no more room than three words.
export function wordsOf(text) {
  const words = [];
  const bounds = [0, 0, 0, 0, 0, 0, 0];
  let count = 0;
  let previous;
  for (let end = 0; end < text.length; ) {
    const start = skipSpace(text, end);
    if (start === text.length) break;
    end = skipWord(text, start);
    const piece = text.slice(start, end);
    if (!isTurkicParticle(piece)) {
      ++count;
      if (count <= mostWords) {
        words.push(piece);
        bounds[2 * count - 2] = start;
        bounds[2 * count - 1] = end;
      }
    } else if (previous === undefined || isTurkicParticle(previous)) {
      throw misplacedParticle(piece, previous);
    } else if (count <= mostWords) {
      words[count - 1] = text.slice(bounds[2 * count - 2], end);
      bounds[2 * count - 1] = end;
    }
    previous = piece;
  }
  bounds[2 * words.length] = text.length;
  return { words, bounds, count };
}

// The words of a full name of two or three words between single spaces, with no whitespace
// around them, as wordsOf gives them when no word holds other whitespace, without their bounds:
// found by indexOf, which costs a fraction of wordsOf's scan of every unit, and not read for
// other whitespace, which the caller must rule out (a plain name holds none): a third word may
// hold more words, which that rules out too. Undefined for a text of any other form, or with a
// word that may be a Turkic particle.
export function spacedWords(text) {
  const first = text.indexOf(' ');
  if (first <= 0) return undefined;
  const second = text.indexOf(' ', first + 1);
  const last = second < 0 ? first : second;
  if (second === first + 1 || last === text.length - 1) return undefined;
  const words =
    second < 0
      ? [text.slice(0, first), text.slice(first + 1)]
      : [text.slice(0, first), text.slice(first + 1, second), text.slice(second + 1)];
  for (let w = 0; w < words.length; ++w) if (isTurkicParticle(words[w])) return undefined;
  return words;
}

// The error of a Turkic particle that begins a name, or follows another.
function misplacedParticle(particle, previous) {
  if (previous === undefined) {
    return new RangeError(
      `${particle} follows the father's name (Гейдар оглы): it cannot begin a name`,
    );
  }
  return new RangeError(
    `${particle} comes once, after the father's name (Гейдар оглы), not after another ${previous}`,
  );
}

// The index of the first unit at or after `i` that is not whitespace, or the text's length.
function skipSpace(text, i) {
  while (i < text.length && isSpace(text.charCodeAt(i))) ++i;
  return i;
}

// The index of the first whitespace after `i`, or the text's length.
function skipWord(text, i) {
  while (i < text.length && !isSpace(text.charCodeAt(i))) ++i;
  return i;
}

// Whether the text holds whitespace.
export function holdsSpace(text) {
  return skipWord(text, 0) < text.length;
}

// A patronymic has a father's name before its suffix: Ильич, of five letters, is the shortest, so
// Рич is a first name.
const shortestPatronymic = 5;

function isPatronymic(word) {
  return word.length >= shortestPatronymic && genderBySuffix(word, patronymicGenders) !== undefined;
}

function isMale(patronymic) {
  return genderBySuffix(patronymic, patronymicGenders) === 'male';
}

// The orders of the fields that orderOfWords gives: made once, which its callers only read.
const orders = {
  firstMiddleLast: ['firstName', 'middleName', 'lastName'],
  lastFirstMiddle: ['lastName', 'firstName', 'middleName'],
  firstLast: ['firstName', 'lastName'],
  firstMiddle: ['firstName', 'middleName'],
  lastFirst: ['lastName', 'firstName'],
};

// Which field each word is. A patronymic (told by its suffix) in the second place makes the order
// Имя Отчество Фамилия, or Имя Отчество for two words (Имя Фамилия when a man's patronymic
// follows a woman's name); three words without one there are Фамилия Имя Отчество, the official
// order, whether or not the third looks like a patronymic. Two words without one are Фамилия Имя
// or Имя Фамилия as surnameFirst tells, else a NameOrderUnknownError, which shows `fullName`, the
// text as typed, without the whitespace around it.
export function orderOfWords(words, count, lang, fullName) {
  if (count === 3) return isPatronymic(words[1]) ? orders.firstMiddleLast : orders.lastFirstMiddle;
  if (count === 2) {
    if (isPatronymic(words[1])) {
      return isWomansName(words[0], lang) && isMale(words[1])
        ? orders.firstLast
        : orders.firstMiddle;
    }
    const lastFirst = surnameFirst(words, lang);
    if (lastFirst === undefined) throw new NameOrderUnknownError(fullName.trim());
    return lastFirst ? orders.lastFirst : orders.firstLast;
  }
  throw new RangeError(`a full name has two or three words, not ${count}`);
}
