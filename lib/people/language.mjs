// The language of a person told from the letters of the names: a mixed list of Russian and
// Ukrainian names is declined each in its own language.

import { languages, lettersOfLanguages } from '../vocabulary.mjs';

const letterTests = Object.entries(lettersOfLanguages).map(([lang, letters]) => ({
  lang,
  letter: new RegExp(`[${letters}]`, 'iu'),
}));

/**
 * The language that the letters of `texts` tell: 'uk' when one has і, ї, є or ґ, else 'ru' when
 * one has ы, э, ъ or ё (in either letter case), else `fallback`. Ukrainian is asked first, so a
 * Ukrainian patronymic beside a Russian spelling (Наталья Петрівна) is read as Ukrainian.
 * @param {readonly string[]} texts
 * @param {string} [fallback]
 * @returns {string}
 */
export function languageOfLetters(texts, fallback = languages[0]) {
  for (const { lang, letter } of letterTests) {
    for (const text of texts) if (letter.test(text)) return lang;
  }
  return fallback;
}
