// Text as callers type it: joiners, apostrophes and letter case kept from the name as typed, and
// only the characters that an ending added made plain and put into the name's letter case.

import {
  apostrophes,
  cyrillicRange,
  joiners,
  unspacedJoiners,
  withEngineApostrophes,
} from '../vocabulary.mjs';

// The joiners between the parts of a name, captured. The engine splits at the hyphen-minus only,
// so every joiner reaches it as one.
export const joiner = new RegExp(
  `(${joiners.map((c) => (unspacedJoiners.includes(c) ? `(?<=\\S)${c}(?=\\S)` : c)).join('|')})`,
);
// The joiners' units: the hyphen-minus first, then the others, none below lowestOtherJoiner,
// which the letters of ASCII and Cyrillic are.
const joinerUnits = joiners.map((character) => character.charCodeAt(0));
const lowestOtherJoiner = Math.min(...joinerUnits.slice(1));

// Whether the text has none of the joiners' characters, and so is one part: told by a scan, which
// costs less than a run of the joiner pattern, whose en dash looks at the units around it.
export function isOnePart(text) {
  for (let i = 0; i < text.length; ++i) {
    const unit = text.charCodeAt(i);
    if ((unit === joinerUnits[0] || unit >= lowestOtherJoiner) && joinerUnits.includes(unit)) {
      return false;
    }
  }
  return true;
}
const anyApostrophe = new RegExp(`[${apostrophes.join('')}]`);
// The Latin i and I, which Ukrainian names are often typed with for і and І (the letters look
// alike, and older keyboard layouts had no і): in a part with Cyrillic letters they are read as
// the Cyrillic ones, and stay as typed (Марiя, Марiї).
const latinI = /[iI]/g;
const cyrillicLetter = new RegExp(`[${cyrillicRange}]`);
// What the engine cannot take as typed, and the stored forms that plain text replaces.
const typedForms = new RegExp(
  `[${[...joiners.slice(1), ...apostrophes.slice(1), 'i', 'I'].join('')}]`,
);
const eachStoredForm = /i|I|&#39;/g;
// The Cyrillic letters of the stored Latin ones, which are those of a name typed with them too.
const plainForms = { i: '\u0456', I: '\u0406' };

// How a part is written: in capitals, in small letters, or as it should be declined ('kept'). A
// single capital is a capitalised part already.
function letterCase(part) {
  if (part.length > 1 && isCapital(part.charCodeAt(0)) && isSmall(part.charCodeAt(1))) {
    return 'kept';
  }
  const cyrillic = cyrillicCase(part);
  if (cyrillic !== undefined) return cyrillic;
  const upper = part.toUpperCase();
  const lower = part.toLowerCase();
  const sameLength = upper.length === part.length && lower.length === part.length;
  if (upper === lower || !sameLength) return 'kept';
  if (part === upper) return hasTwoLetters(part) ? 'upper' : 'kept';
  return part === lower ? 'lower' : 'kept';
}

// letterCase of a part of Cyrillic letters (Ѐ..я..џ) alone, all capitals or all small, told by a
// scan, without the two conversions of the whole part that any other part takes; else undefined.
function cyrillicCase(part) {
  const first = part.charCodeAt(0);
  const capitals = first >= 0x400 && first <= 0x42f;
  if (!capitals && !(first >= 0x430 && first <= 0x45f)) return undefined;
  const [low, high] = capitals ? [0x400, 0x42f] : [0x430, 0x45f];
  for (let i = 1; i < part.length; ++i) {
    const unit = part.charCodeAt(i);
    if (unit < low || unit > high) return undefined;
  }
  if (!capitals) return 'lower';
  return part.length > 1 ? 'upper' : 'kept';
}

// The unit as toLowerCase would write it where it is compared with a small Cyrillic letter: the
// capitals А..Я and Ѐ..Џ as their small letters, any other unit as it is. No other character has
// a small form with a letter а..џ in it, and each of these letters is one unit whatever stands
// around it, so the units of a text read so are those of its small copy where they are Cyrillic.
export function smallUnitOf(unit) {
  if (unit >= 0x410 && unit <= 0x42f) return unit + 0x20;
  if (unit >= 0x400 && unit <= 0x40f) return unit + 0x50;
  return unit;
}

// The small Cyrillic letters а..џ (U+0430..U+045F), each a slot of its own in a table that is
// read by a letter: its slot from 0 to smallLetterCount - 1, or -1 for any other unit.
export const smallLetterCount = 0x30;

export function smallLetterSlot(unit) {
  return unit >= 0x430 && unit <= 0x45f ? unit - 0x430 : -1;
}

// Capitals and small letters of the Cyrillic block and of ASCII, which tell most names' case
// without a conversion.
function isCapital(unit) {
  return (unit >= 0x400 && unit <= 0x42f) || (unit >= 0x41 && unit <= 0x5a);
}

function isSmall(unit) {
  return (unit >= 0x430 && unit <= 0x45f) || (unit >= 0x61 && unit <= 0x7a);
}

// Any letter, made on first use: V8 builds \p{L} from its Unicode tables, which at start-up
// costs as much as loading the engine.
let letter;

// Whether the text has two letters or more: told by its first two units when they are letters
// of the Cyrillic block or ASCII (most names), else by the pattern, character by character.
function hasTwoLetters(text) {
  const first = text.charCodeAt(0);
  const second = text.charCodeAt(1);
  if ((isCapital(first) || isSmall(first)) && (isCapital(second) || isSmall(second))) return true;
  letter ??= /\p{L}/u;
  let count = 0;
  for (const character of text) {
    if (letter.test(character) && ++count > 1) return true;
  }
  return false;
}

const anySpace = /\s/;

// The unit as toUpperCase writes it, for a unit of the Cyrillic block (U+0400..U+045F): the small
// letters а..я and ѐ..џ as their capitals, any other unit as it is (smallUnitOf's inverse).
function capitalUnitOf(unit) {
  if (unit >= 0x430 && unit <= 0x44f) return unit - 0x20;
  if (unit >= 0x450 && unit <= 0x45f) return unit - 0x50;
  return unit;
}

// The text with its first unit written by `firstUnitOf` and every other by `unitOf`, where each
// is of the Cyrillic block (U+0400..U+045F), whose letters change case by these fixed offsets;
// undefined for any other text. Unit by unit, this costs half of toLowerCase or toUpperCase,
// which convert a text beyond Latin-1 through the Unicode tables.
function cyrillicRecased(text, firstUnitOf, unitOf) {
  let out = '';
  for (let i = 0; i < text.length; ++i) {
    const unit = text.charCodeAt(i);
    if (unit < 0x400 || unit > 0x45f) return undefined;
    out += String.fromCharCode(i === 0 ? firstUnitOf(unit) : unitOf(unit));
  }
  return out;
}

// The text in small letters, with a capital at its start and after each whitespace: by the
// Cyrillic block's offsets for a text of that block alone (most parts of names), else one
// conversion of each for a text without whitespace, else a pattern.
export function capitalised(part) {
  const cyrillic = cyrillicRecased(part, capitalUnitOf, smallUnitOf);
  if (cyrillic !== undefined) return cyrillic;
  const lower = part.toLowerCase();
  if (!anySpace.test(lower)) return lower.charAt(0).toUpperCase() + lower.slice(1);
  return lower.replace(/(^|\s)(\S)/g, (_, space, first) => space + first.toUpperCase());
}

function commonPrefixLength(a, b) {
  const end = Math.min(a.length, b.length);
  let k = 0;
  while (k < end && a.charCodeAt(k) === b.charCodeAt(k)) ++k;
  return k;
}

// The characters that an ending added, as plain text: the Cyrillic і for the stored Latin i and
// the apostrophe for the stored &#39;.
export function plainEnding(added, apostrophe) {
  if (!hasStoredForm(added)) return added;
  return added.replace(eachStoredForm, (form) => plainForms[form] ?? apostrophe);
}

// Whether the text holds a stored form (i, I, &), told by a scan, which costs less than a
// regular expression on the short texts of endings and names.
function hasStoredForm(text) {
  for (let i = 0; i < text.length; ++i) {
    const unit = text.charCodeAt(i);
    if (unit === 0x69 || unit === 0x49 || unit === 0x26) return true;
  }
  return false;
}

// The characters that an ending added, in the letter case of the part (letterCase's mode).
export function recased(added, mode) {
  if (mode === 'upper') {
    return cyrillicRecased(added, capitalUnitOf, capitalUnitOf) ?? added.toUpperCase();
  }
  if (mode === 'lower') {
    return cyrillicRecased(added, smallUnitOf, smallUnitOf) ?? added.toLowerCase();
  }
  return added;
}

// The engine reads a name up to its first U+0000 and puts U+FFFD for a lone surrogate, so such a
// name would come back cut or changed: it is no name, and is given back as it came.
function unreadable(text) {
  return text.includes('\0') || !text.isWellFormed();
}

// True when the engine can take the text as typed: no joiner but the hyphen-minus, no apostrophe
// but U+0027, and every part written as it should be declined.
function takenAsTyped(text) {
  if (typedForms.test(text)) return false;
  if (!text.includes('-')) return letterCase(text) === 'kept';
  return text.split('-').every((part) => letterCase(part) === 'kept');
}

// One field of `kind`, as declineText gives it through `engine`: a plain name (Иванов,
// Салтыков-Щедрин: parts of Cyrillic letters joined by the hyphen-minus, each a capital, a small
// letter and letters), which the engine takes as typed and whose answer differs from
// declineText's general way at most by its stored forms, is declined in one call through
// `plainEngine`, which tells such names itself and gives undefined for any other (decliners.mjs,
// plainFor and rawPlain): raw, or writing its answers as plain text with settings.apostrophe as a
// whole, since the name itself holds no stored form. A name of Cyrillic letters alone in
// capitals or in small letters (ИВАНОВ, as many forms have it) is declined so too, in the form
// declineText would give the engine (Иванов), its ending then put into the name's case. Any other
// field takes declineText's general way; most names are plain.
export function declineField(text, kind, request, settings, engine, plainEngine) {
  return (
    (maybePlain(text) ? plainEngine(text, kind, request) : undefined) ??
    declinedInItsCase(text, kind, request, plainEngine) ??
    declineText(text, kind, request, settings, engine)
  );
}

// False for a text whose second unit is a capital of the Cyrillic block (ИВАНОВ), or that has
// none: the engine tells it is no plain name, whose parts begin with a capital and a small
// letter, and so it skips that call. One unit is read, as the check costs every plain name.
function maybePlain(text) {
  const second = text.charCodeAt(1);
  return second < 0x400 || second > 0x42f;
}

// declineText's answer to a name of cyrillicCase 'upper' or 'lower', through `plainEngine`;
// undefined for any other name.
function declinedInItsCase(text, kind, request, plainEngine) {
  const mode = cyrillicCase(text);
  if (mode !== 'upper' && mode !== 'lower') return undefined;
  const normalised = capitalised(text);
  const answer = plainEngine(normalised, kind, request);
  if (answer === undefined) return undefined;
  const kept = commonPrefixLength(normalised, answer);
  return text.slice(0, kept) + recased(answer.slice(kept), mode);
}

// A part with each Latin i and I read as the Cyrillic і and І, when it has Cyrillic letters.
function withCyrillicI(part) {
  if (!cyrillicLetter.test(part)) return part;
  return part.replace(latinI, (letter) => plainForms[letter]);
}

// One field of `kind` through `engine` for the request code of the person's case, sex and
// language (decliners.mjs), with the settings of readOptions (raw, apostrophe). Most fields go as
// typed and come back with no stored form to replace. Otherwise the parts are normalised and
// joined by hyphens for one call, and the answer is taken apart again: of each part the
// characters that the engine kept come from the part as typed; only the characters after them,
// which an ending added, are made plain and put into the part's letter case.
export function declineText(text, kind, request, settings, engine) {
  if (text === '' || unreadable(text)) return text;
  const asTyped = takenAsTyped(text);
  const typedAnswer = asTyped ? engine(text, kind, request) : undefined;
  if (asTyped && (settings.raw || !hasStoredForm(typedAnswer))) return typedAnswer;
  // The parts at even positions, the joiners between them.
  const pieces = isOnePart(text) ? [text] : text.split(joiner);
  const modes = [];
  const normalised = [];
  for (let i = 0; i < pieces.length; i += 2) {
    const part = pieces[i];
    const mode = letterCase(part);
    modes.push(mode);
    const cased = mode === 'kept' ? part : capitalised(part);
    normalised.push(withCyrillicI(withEngineApostrophes(cased)));
  }
  // A text taken as typed is its own normalised form.
  const answer = asTyped ? typedAnswer : engine(normalised.join('-'), kind, request);
  const answerParts = answer.split('-');
  if (answerParts.length !== normalised.length) return text;
  const apostrophe = text.match(anyApostrophe)?.[0] ?? settings.apostrophe;
  let out = '';
  for (let p = 0; p < normalised.length; ++p) {
    const typed = pieces[2 * p];
    const declined = answerParts[p];
    const kept = commonPrefixLength(normalised[p], declined);
    const added = declined.slice(kept);
    const ending = settings.raw ? added : plainEnding(added, apostrophe);
    out += (p > 0 ? pieces[2 * p - 1] : '') + typed.slice(0, kept) + recased(ending, modes[p]);
  }
  return out;
}
