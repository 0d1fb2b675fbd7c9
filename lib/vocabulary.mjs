// The words of the library and the command, each written here once: the cases, the languages,
// the genders and their spellings, and the characters and word endings that the people API reads
// names by. It imports nothing, so it runs in Node.js and in the browser alike.

// The cases in the order they are shown and declined, by their full names, with the engine's
// names in the same order (the engine's case column is the index).
export const caseNames = ['genitive', 'dative', 'accusative', 'instrumental', 'prepositional'];
export const engineCaseNames = ['Gen', 'Dat', 'Acc', 'Ins', 'Abl'];
// Other full names of a case: 'locative' is the Ukrainian name of the prepositional.
export const caseAliases = { locative: 'prepositional' };

// Two cases of the people API beside the engine's five: the nominative, the person as given
// (each field trimmed), and the vocative (кличний відмінок) of a salutation, which the engine
// declines with tables of its own for the languages that have them: Ukrainian; Russian addresses
// people in the nominative, and so its vocative is the nominative. All the people API's cases in
// the order declineAll gives them, and the names the API hands them on by.
export const nominativeCase = 'nominative';
export const vocativeCase = 'vocative';
export const personCaseNames = [nominativeCase, ...caseNames, vocativeCase];
export const engineNominative = 'Nom';
export const engineVocative = 'Voc';

// Every case name that callers may give (the full names, their aliases and the engine's names),
// with the engine's name of its case, 'Nom' and 'Voc' for the people API's own two.
export const engineCaseOf = Object.freeze({
  [nominativeCase]: engineNominative,
  ...Object.fromEntries(caseNames.map((name, column) => [name, engineCaseNames[column]])),
  [vocativeCase]: engineVocative,
  ...Object.fromEntries(
    Object.entries(caseAliases).map(([alias, name]) => [
      alias,
      engineCaseNames[caseNames.indexOf(name)],
    ]),
  ),
  ...Object.fromEntries(engineCaseNames.map((name) => [name, name])),
});

// The languages in the order of the engine's language index (rules/languages.txt).
export const languages = ['ru', 'uk'];

// The language option that tells the language from each person's letters (lettersOfLanguages),
// else takes the fallback language, by default the first.
export const autoLanguage = 'auto';
// The letters that only one of the languages writes, in small letters: Ukrainian і, ї, є and ґ,
// Russian ы, э, ъ and ё.
export const lettersOfLanguages = { uk: 'іїєґ', ru: 'ыэъё' };
// The Cyrillic letters, as a range of a pattern's character class.
export const cyrillicRange = '\\u0400-\\u04ff';
// A Latin i beside a Cyrillic letter is Ukrainian too: Ukrainian names are often typed with it for
// і (Марiя), and Russian has no letter that it could stand for.
const latinIBesideCyrillic = `(?<=[${cyrillicRange}])i|i(?=[${cyrillicRange}])`;
const letterTests = Object.entries(lettersOfLanguages).map(([lang, letters]) => ({
  lang,
  letter: new RegExp(lang === 'uk' ? `[${letters}]|${latinIBesideCyrillic}` : `[${letters}]`, 'iu'),
}));

/**
 * The language that the letters of `texts` tell: 'uk' when one has і, ї, є or ґ (or a Latin i
 * beside a Cyrillic letter), else 'ru' when one has ы, э, ъ or ё (in either letter case), else
 * `fallback`. Ukrainian is asked first, so a Ukrainian patronymic beside a Russian spelling (Юлия
 * Петрівна) is read as Ukrainian.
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

// The genders in the order of the engine's sex code: 0 the male rules, 1 the female rules.
export const genders = ['male', 'female'];

// What detectGender tells, asked to, of names that both sexes bear (Саша, Шевченко).
export const eitherGender = 'either';
// The endings of surnames that both sexes bear unchanged: Шевченко, Ковальчук, Полищук, Черных.
export const bothGendersSurnameEndings = ['ко', 'ук', 'юк', 'их', 'ых'];

// The words for a gender that people write in a gender column, as pairs of the male and the
// female word in small letters: English, Russian and Ukrainian, whole or cut short. They are read
// in any letter case, with or without a trailing dot (муж., жін.).
export const genderWordPairs = [
  ['male', 'female'],
  ['m', 'f'],
  ['м', 'ж'],
  ['ч', 'ж'],
  ['муж', 'жен'],
  ['мужской', 'женский'],
  ['чол', 'жін'],
];

// Made on first use, which most processes never come to: they pass 'male' or 'female'.
let genderBySpelling;

// The gender that `word` spells ('male' or 'female'), or undefined for any other text.
export function genderSpelledBy(word) {
  genderBySpelling ??= new Map(
    genderWordPairs.flatMap((pair) => pair.map((word, code) => [word, genders[code]])),
  );
  const key = word.trim().toLowerCase();
  return genderBySpelling.get(key.endsWith('.') ? key.slice(0, -1) : key);
}

// The characters that join the parts of a name (Салтыков-Щедрин), the engine's own first: the
// hyphen-minus, U+2010, U+2011, and the en dash, which joins only with no space on either side.
export const joiners = ['-', '\u2010', '\u2011', '\u2013'];
export const unspacedJoiners = ['\u2013'];
// The apostrophes that names are written with (Мар'яна), the engine's own first.
export const apostrophes = ["'", '\u2019', '\u02BC'];
const otherApostrophes = new RegExp(`[${apostrophes.slice(1).join('')}]`, 'g');

// `text` with each apostrophe written as the engine's own.
export function withEngineApostrophes(text) {
  return text.replace(otherApostrophes, apostrophes[0]);
}

// The apostrophe that an ending puts in when the name is written without one.
export const defaultApostrophe = '\u2019';

// The Turkic words that make a patronymic of the word before them (Гейдар оглы, Лейла кызы), in
// the spellings met in Russian and Ukrainian documents.
export const turkicParticles = {
  male: ['оглы', 'огли', 'улы', 'уулу'],
  female: ['кызы', 'гызы', 'кизи'],
};

// The endings that tell a patronymic and its gender: Ивановна, Ильинична; Иванович, Ильич.
export const patronymicEndings = {
  female: ['вна', 'ична'],
  male: ['ич'],
};

// The surname endings that tell the gender for certain (Петрова, Петров, Достоевский; Шевченко
// tells nothing), female first: -ина is read before -ин.
export const surnameGenderEndings = {
  female: ['ова', 'ева', 'ёва', 'єва', 'ина', 'ына', 'іна', 'їна', 'ская', 'цкая', 'ська', 'цька'],
  male: ['ов', 'ев', 'ёв', 'єв', 'ин', 'ын', 'ін', 'їн', 'ский', 'цкий', 'ський', 'цький'],
};
// The endings of adjectives, whose gender a listed first name outweighs (Толстой, Толстая).
export const adjectiveSurnameGenderEndings = {
  female: ['ая', 'яя'],
  male: ['ий', 'ый', 'ой'],
};

// The endings that tell a surname from a first name in a full name of two words, as patterns of
// small letters ([сц] is either letter, [^ье] any other), by how surely they tell, and counted in
// a part of at least `orderEndingMinLength` letters (Лев and Ева are first names).
// Surnames. Sure: the possessive -ов, -ев, -ів and their female forms, the adjectives in -ский and
// -цкий, -ых, and -их after a velar, a hissing consonant or н (Долгих, Синих; not Фридрих), the
// Ukrainian -енко, -ук, -юк, -ець, -шин, the Armenian -ян (not the -ьян, -еян, -ʼян and -іян of
// Демьян, Деян, Лукʼян, Маркіян), the Georgian -швили and -дзе, and -ич (a patronymic in the
// second place is told before). Likely: -ин, -ина and the like, which some first names share
// (Валентин, Марина), the other adjectives (Толстой, Толстая), -ко, -ик, -ак; in Ukrainian also
// the adjectives in -ий (Білий, Рудий) and their female forms (Чорна, Осадча).
export const surnameEndings = {
  sure: [
    ...['ов', 'ев', 'ёв', 'єв', 'ів', 'ова', 'ева', 'ёва', 'єва'],
    ...['ская', 'цкая', 'ська', 'цька', '[сц]кий', '[сц]ький', 'ых', '[гкхжшчщн]их'],
    ...['енко', 'ук', 'юк', 'ець', 'шин', "[^ьеиі'’ʼ]ян", 'швили', 'дзе', 'ич'],
  ],
  likely: [
    ...['ин', 'ын', 'ін', 'їн', 'ина', 'ына', 'іна', 'їна'],
    ...['[кгхжшчщ]ий', 'ый', 'ой', 'ая', 'яя', 'ко', 'ик', 'ак', 'як', 'ец', 'ач', 'ун'],
  ],
  likelyInUkrainian: ['ий', '[бвгджзклмпрстфхцчшщ]на', '[чщж]а'],
};
// First names. Sure: the women's -ия, -ея, -ія, -єя (Гликерия, Пелагея, Софія), the diminutives
// (Лизонька, Машечка, Ганнуся, Андрусь), -ий in Russian and -ій in Ukrainian after a letter that
// makes no adjective (Аркадий, Аркадій; not Горький, Крайній), and the Russian -акий (Акакий),
// which no adjective surname has. Likely: the Slavonic compounds in -слав, -мир, -мил and their
// women's forms, -влад, -рад, -мысл (Ярослав, Святослава, Людомила), the Central Asian -бек, -жон,
// -улла, -дин, the Greek and Hebrew -он, -ор, -иан, -аил (Платон, Диодор, Гордиан, Нафанаил; not
// the -рон, -зон and -сон of Ворон, Кобзон), -иана and -іяна (Ліліана, Севастіяна), -ьян and -ʼян
// (Демьян, Лукʼян); in Russian -ний and -ей (Арсений, Сергей); in Ukrainian -кій, -гій, -хій
// (Оникій), as its adjectives in к, г and х end in -ий (Великий). Weak: а and я, which many
// surnames end in as well (Сковорода, Дзюба, Руда); a likely ending outweighs them, so that
// Сковорода beside Артамон is the surname.
export const firstNameEndings = {
  sure: [
    'ия',
    'ея',
    'ія',
    'єя',
    '[оеєу]ньк[аоі]',
    '[ое]чк[аоі]',
    '[уюаи]ся',
    '[уюаи]сь',
    '[уюа]шк[ао]',
  ],
  sureInRussian: ['[^кгхжшчщн]ий', 'акий'],
  sureInUkrainian: ['[^кгхжшчщн]ій'],
  likely: [
    ...['слава?', 'мира?', 'мила?', 'влад', 'рад', 'мысл', 'мисл', '[иі][яа]на'],
    ...['бек', 'жон', 'улла', 'дин', '[тфмндеи]он', 'ор', '[иі]ан', '[аиу]ил', "[ьеиі'’ʼ]ян"],
  ],
  likelyInRussian: ['ний', 'ей'],
  likelyInUkrainian: ['[кгх]ій'],
  weak: ['[ая]'],
};
export const orderEndingMinLength = 4;

// The suffixes that make diminutives of first names (Юрочка, Левушка, Егорка, Ганнуся; Светик,
// Данько, Андрусь), those that make men's names apart: of a stem that a man's and a woman's name
// share, they make the man's (Богданко of Богдан, not Богдана). And the endings that the full
// name may have after the stem (Юр-а, Лев, Андрей-ка).
export const diminutiveSuffixes = {
  either: [
    ...['очка', 'ечка', 'енька', 'онька', 'ушка', 'юшка', 'ышка', 'улька'],
    ...['уля', 'юля', 'уся', 'юся', 'уня', 'юня', 'ка'],
  ],
  masculine: ['чик', 'ик', 'ок', 'ек', 'ько', 'ко', 'сь'],
};
export const diminutiveStemEndings = ['', 'а', 'я', 'й'];
