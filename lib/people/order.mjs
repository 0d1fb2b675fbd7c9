// The order of the words of a full name: which is the surname, the first name and the patronymic.

import { genderBySuffix, patronymicGenders } from './gender.mjs';
import { surnameOnlyEndingMinLength, surnameOnlyEndings, turkicParticles } from '../vocabulary.mjs';
import { joiner } from './text.mjs';

const turkicParticle = new RegExp(`^(${Object.values(turkicParticles).flat().join('|')})$`, 'i');

// Words at even positions, the whitespace between them at odd ones. The Turkic оглы, кызы, улы
// and уулу belong to the word before them: together they are the patronymic (Гейдар оглы).
export function wordsOf(text) {
  const pieces = text.split(/(\s+)/);
  for (let i = 2; i < pieces.length; i += 2) {
    if (turkicParticle.test(pieces[i])) {
      pieces.splice(i - 2, 3, pieces[i - 2] + pieces[i - 1] + pieces[i]);
      i -= 2;
    }
  }
  return pieces;
}

function isPatronymic(word) {
  return genderBySuffix(word.trim(), patronymicGenders) !== undefined;
}

const surnameEnding = new RegExp(`(${surnameOnlyEndings.join('|')})$`);

function looksLikeSurname(word) {
  return word.split(joiner).some((part) => {
    const lower = part.toLowerCase();
    return lower.length >= surnameOnlyEndingMinLength && surnameEnding.test(lower);
  });
}

// Which field each word is. A patronymic (told by its suffix) in the second place makes the order
// Имя Отчество Фамилия, or Имя Отчество for two words; three words without one there are
// Фамилия Имя Отчество, the official order, whether or not the third looks like a patronymic.
// Two words without one are Фамилия Имя when only the first has a surname's ending (Петрова
// Анна), else Имя Фамилия.
export function orderOfWords(words) {
  if (words.length === 3) {
    return isPatronymic(words[1])
      ? ['firstName', 'middleName', 'lastName']
      : ['lastName', 'firstName', 'middleName'];
  }
  if (words.length === 2) {
    if (isPatronymic(words[1])) return ['firstName', 'middleName'];
    return looksLikeSurname(words[0]) && !looksLikeSurname(words[1])
      ? ['lastName', 'firstName']
      : ['firstName', 'lastName'];
  }
  throw new RangeError(`a full name has two or three words, not ${words.length}`);
}
