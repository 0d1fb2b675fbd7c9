// Type declarations for nolva_flex: declension of Russian and Ukrainian first names and surnames.

/** The five grammatical cases, by the names flex knows them (exactly: "gen" is unknown). */
export type CaseName =
  | 'Gen' // genitive: Ивана
  | 'Dat' // dative: Ивану
  | 'Acc' // accusative: Ивана
  | 'Ins' // instrumental: Иваном
  | 'Abl'; // prepositional: Иване

/** The word kinds: first names or surnames (compared exactly). */
export type WordKind = 'names' | 'surnames';

/** Sex codes: 1 selects the female rules; every other value the male rules. */
export type SexCode = 0 | 1;

/** Language indices: 0 Russian, 1 Ukrainian. */
export type LanguageIndex = 0 | 1;

/**
 * Puts a first name or a surname into a grammatical case. A hyphenated name is declined part by
 * part (Салтыков-Щедрин → Салтыкова-Щедрина); nothing else splits it.
 *
 * Every argument goes through the JavaScript conversions: the name, the case name and the kind
 * through ToString (a missing one reads as "undefined", a number as its decimal text), the sex
 * and the language through ToNumber truncated toward zero to a signed 32-bit integer (so 1.9 and
 * "1" are 1, -0.9 is 0; NaN, a missing argument, infinities and values outside 32 bits are
 * -2147483648, never a wrapped value). A conversion that throws (a Symbol, a throwing toString or
 * valueOf, a BigInt for a number) ends the call with that exception. Text is read up to its first
 * U+0000.
 *
 * @param name The first name or surname. Matching is by exact letters: capitals differ from small
 *   letters, Ё is not Е, the Latin i and I are not the Cyrillic і and І.
 * @param sex 1 for the female rules; any other value for the male rules.
 * @param caseName "Gen", "Dat", "Acc", "Ins" or "Abl".
 * @param kind "names" for first names, "surnames" for surnames.
 * @param lang 0 for Russian, 1 for Ukrainian.
 * @returns The declined name. The name comes back exactly as passed when the request is refused:
 *   an unknown case name, kind or language, a name longer than 1,024 Windows-1251 characters, or
 *   a name with a character that flex cannot read into Windows-1251. It reads ASCII, the
 *   Cyrillic letters of the code page and its few Latin-1 signs (the no-break space, §, «, »),
 *   but not é or other Latin letters, €, dashes, curly quotes or emoji; each lone surrogate in
 *   a name that comes back is replaced by one U+FFFD, the same under every runtime. An
 *   empty name gives the empty string. A name that no rule changes comes back unchanged. Some
 *   Ukrainian endings, as the rules store them, carry the Latin small i (Оленi) and the HTML
 *   reference &#39; for the apostrophe (Любов&#39;ю); they are returned as such. The result is
 *   undefined only when the host cannot make the string.
 */
export function flex(
  name: string,
  sex: SexCode | number,
  caseName: CaseName | string,
  kind: WordKind | string,
  lang: LanguageIndex | number,
): string;
