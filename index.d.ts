// Type declarations for nolva_flex: declension of Russian and Ukrainian first names, surnames and
// patronymics.

/** The cases by their full names; 'locative' is the Ukrainian name of 'prepositional'. */
export type CaseFullName =
  'genitive' | 'dative' | 'accusative' | 'instrumental' | 'prepositional' | 'locative';

export type Gender = 'male' | 'female';

export type Language = 'ru' | 'uk';

/** A person: any of the three names, and the gender when it is known. */
export interface Person {
  lastName?: string;
  firstName?: string;
  middleName?: string;
  gender?: Gender;
}

export interface DeclineOptions {
  /** 'ru' (the default) or 'uk'. */
  lang?: Language;
  /** The apostrophe an ending puts in when the name has none of its own; default '\u2019'. */
  apostrophe?: string;
  /**
   * true: the answers exactly as flex gives them, from the rule data without its mends (the Latin
   * i, the reference &#39;).
   */
  raw?: boolean;
}

export interface FullNameOptions extends DeclineOptions {
  /** The gender, when it should not be told from the name. */
  gender?: Gender;
}

/** A declined person: the fields that were given. */
export type DeclinedPerson<P extends Person> = { [F in keyof P & keyof Person]: P[F] };

/** The person in every case; nominative is the input as normalised (each field trimmed). */
export type AllCases<P extends Person> = {
  [C in 'nominative' | Exclude<CaseFullName, 'locative'>]: DeclinedPerson<P>;
};

/**
 * Puts each given name of a person into a case. Parts joined by a hyphen-minus, U+2010, U+2011
 * or an en dash with no space around it are declined one by one and keep their joiner; a part in
 * capitals or in small letters is declined as its capitalised form and keeps its letter case;
 * the three apostrophes ' \u2019 \u02BC decline alike and stay as typed. Unless `raw`, the
 * characters an ending adds are plain text: the Cyrillic і, and the name's own apostrophe (else
 * `apostrophe`) for the reference &#39;.
 *
 * @throws TypeError when a name is not a string; RangeError for an unknown case, language or
 *   gender; GenderUnknownError when no gender is given and the names do not tell it.
 */
export function decline<P extends Person>(
  person: P,
  caseName: CaseFullName | CaseName,
  options?: DeclineOptions,
): DeclinedPerson<P>;

/** The person in the nominative (as normalised) and the five cases. */
export function declineAll<P extends Person>(person: P, options?: DeclineOptions): AllCases<P>;

/**
 * Declines a full name of two or three words: "Фамилия Имя Отчество", "Имя Отчество Фамилия",
 * "Имя Фамилия" or "Фамилия Имя" ("Имя Отчество" too), the order told by where the patronymic
 * stands and, for two words without one, by a surname's ending on the first (Петрова Анна). The
 * whitespace around and between the words is kept.
 *
 * @throws GenderUnknownError as decline does; RangeError when the text does not have two or three
 *   words (a Turkic оглы or кызы counts with the word before it).
 */
export function declineFullName(
  fullName: string,
  caseName: CaseFullName | CaseName,
  options?: FullNameOptions,
): string;

/**
 * The gender of a person: the given one, else told by the patronymic, then the first name, then
 * the surname; undefined when they cannot tell.
 */
export function detectGender(
  person: Person,
  options?: Pick<DeclineOptions, 'lang'>,
): Gender | undefined;

/**
 * Thrown by decline, declineAll and declineFullName when no gender is given and the names do not
 * tell it (Саша Ким): pass `gender`.
 */
export class GenderUnknownError extends Error {
  constructor(fields: NameField[]);
  readonly name: 'GenderUnknownError';
  /** The name fields that were given. */
  readonly fields: NameField[];
}

/** The fields of a person that hold a name. */
export type NameField = Exclude<keyof Person, 'gender'>;

/** Which engine serves the calls: the native module or the WebAssembly build. */
export const backend: 'native' | 'wasm';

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
 * @param sex 1 for the female rules, 0 for the male rules (at run time any other number acts as 0).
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
  sex: SexCode,
  caseName: CaseName,
  kind: WordKind,
  lang: LanguageIndex,
): string;
