// Type declarations for nolva_flex: declension of Russian and Ukrainian first names, surnames and
// patronymics.

/**
 * The cases of the people API by their full names: the nominative (the person as normalised),
 * the five cases of the engine, and the vocative (Ukrainian; a Russian vocative is the
 * nominative); 'locative' is the Ukrainian name of 'prepositional'.
 */
export type CaseFullName =
  | 'nominative'
  | 'genitive'
  | 'dative'
  | 'accusative'
  | 'instrumental'
  | 'prepositional'
  | 'vocative'
  | 'locative';

export type Gender = 'male' | 'female';

/** The words for a gender, in small letters, male and female by turns. */
export type GenderWord =
  | 'male'
  | 'female'
  | 'm'
  | 'f'
  | 'м'
  | 'ж'
  | 'ч'
  | 'муж'
  | 'жен'
  | 'мужской'
  | 'женский'
  | 'чол'
  | 'жін';

type GenderWordCased = GenderWord | Capitalize<GenderWord> | Uppercase<GenderWord>;

/**
 * How a gender may be given: a gender word in small letters, capitalised or in capitals, with or
 * without a trailing dot (M, f, Ж, муж., Женский, чол). At run time any letter case is read.
 */
export type GenderSpelling = GenderWordCased | `${GenderWordCased}.`;

export type Language = 'ru' | 'uk';

/**
 * A person: any of the three names, and the gender when it is known. null, as database rows
 * have it, is "not given", like a field left out. No other key is taken.
 */
export interface Person {
  lastName?: string | null;
  firstName?: string | null;
  middleName?: string | null;
  gender?: GenderSpelling | null;
}

/** A person of type P with no key that Person does not have. */
type OnlyPersonKeys<P> = P & Record<Exclude<keyof P, keyof Person>, never>;

export interface LanguageOptions {
  /**
   * 'ru' (the default), 'uk', or 'auto': Ukrainian for a person whose names have і, ї, є or ґ
   * (or a Latin i beside a Cyrillic letter, typed for і), Russian for ы, э, ъ or ё, else
   * `fallbackLang`.
   */
  lang?: Language | 'auto' | null;
  /** The language of 'auto' for names whose letters tell none; default 'ru'. */
  fallbackLang?: Language | null;
}

export interface DeclineOptions extends LanguageOptions {
  /**
   * The apostrophe an ending puts in when the name has none of its own, one character; default
   * '\u2019'.
   */
  apostrophe?: string | null;
  /**
   * true: the answers exactly as flex gives them, from the rule data without its mends (the Latin
   * i, the reference &#39;).
   */
  raw?: boolean | null;
}

export interface FullNameOptions extends DeclineOptions {
  /** The gender, when it should not be told from the name. */
  gender?: GenderSpelling | null;
}

export interface DetectOptions extends DeclineOptions {
  /** true: tell 'either' for names that both sexes bear (Саша, Шевченко) from undefined. */
  either?: boolean | null;
}

/** The gender of a result: as given when given as 'male' or 'female', else as read. */
type GenderOf<G> = G extends Gender ? G : Gender;

/**
 * A declined person: the fields that were given (a null field is left out), and the gender as
 * 'male' or 'female' when it was given.
 */
export type DeclinedPerson<P extends Person> = {
  [F in keyof P & keyof Person]: F extends 'gender'
    ? GenderOf<Exclude<P[F], null | undefined>>
    : Exclude<P[F], null> | (null extends P[F] ? undefined : never);
};

/** The person in every case; nominative is the input as normalised (each field trimmed). */
export type AllCases<P extends Person> = {
  [C in Exclude<CaseFullName, 'locative'>]: DeclinedPerson<P>;
};

/**
 * Puts each given name of a person into a case. Parts joined by a hyphen-minus, U+2010, U+2011
 * or an en dash with no space around it are declined one by one and keep their joiner; a part in
 * capitals or in small letters is declined as its capitalised form and keeps its letter case;
 * the three apostrophes ' \u2019 \u02BC decline alike and stay as typed, and so does a Latin i
 * or I in a part of Cyrillic letters, as the Cyrillic і or І (Марiя, Марiї). Unless `raw`, the
 * characters an ending adds are plain text: the Cyrillic і, and the name's own apostrophe (else
 * `apostrophe`) for the reference &#39;.
 *
 * @throws TypeError when a name is not a string, or the person or the options have a key they do
 *   not take; RangeError for an unknown case, language or gender; GenderUnknownError when no
 *   gender is given and the names do not tell it (the nominative needs none, nor does the
 *   Russian vocative, which is the nominative).
 */
export function decline<P extends Person>(
  person: OnlyPersonKeys<P>,
  caseName: CaseFullName | CaseName,
  options?: DeclineOptions,
): DeclinedPerson<P>;

/** The person in the nominative (as normalised), the five cases and the vocative. */
export function declineAll<P extends Person>(
  person: OnlyPersonKeys<P>,
  options?: DeclineOptions,
): AllCases<P>;

/**
 * Declines a full name of two or three words: "Фамилия Имя Отчество", "Имя Отчество Фамилия",
 * "Имя Фамилия" or "Фамилия Имя" ("Имя Отчество" too), the order told by where the patronymic
 * stands and, for two words without one, by the listed first names and the surnames' endings
 * (Блок Александр, Петрова Анна). The whitespace around and between the words is kept.
 *
 * @throws GenderUnknownError as decline does; NameOrderUnknownError when nothing tells which of
 *   two words is the surname; RangeError when the text does not have two or three words (a
 *   Turkic оглы or кызы counts with the word before it, once).
 */
export function declineFullName(
  fullName: string,
  caseName: CaseFullName | CaseName,
  options?: FullNameOptions,
): string;

/**
 * The gender of a person: the given one, else told by the patronymic, then the first name, then
 * the surname; undefined when they cannot tell. With `either: true`, 'either' when they tell
 * nothing and one of them is a name that both sexes bear (Саша, Женя; Шевченко, Ковальчук).
 */
export function detectGender<P extends Person>(
  person: OnlyPersonKeys<P>,
  options?: DetectOptions & { either?: false | null },
): Gender | undefined;
export function detectGender<P extends Person>(
  person: OnlyPersonKeys<P>,
  options?: DetectOptions | null,
): Gender | 'either' | undefined;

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

/**
 * Thrown by declineFullName when nothing tells which of two words is the surname (Кох Шварц):
 * pass the fields to decline.
 */
export class NameOrderUnknownError extends Error {
  constructor(fullName: string);
  readonly name: 'NameOrderUnknownError';
  /** The full name, without the whitespace around it. */
  readonly fullName: string;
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
