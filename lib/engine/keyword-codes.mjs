// flex over the engine's flexCoded (the native module's or the WebAssembly build's, in Node.js and
// in the browser) for the usual requests: a case name and a kind that are strings, and a sex and
// a language that are numbers, are told apart here, where comparing them with the strings below
// is nearly free, and reach the module as one small number, so that it reads and converts only
// the name. Any other request, or a name that is not a string, goes to the module's own flex,
// which reads every argument. Both give the same answer: only the comparisons below run before
// the name is read, and they have no effects.
//
// The number's layout and the other numbers of the call are the module's, read from its
// flexProtocol (binding/flex_call.h, declension_of_code). Its mendedCode asks for the rule data
// with its mends (rules/*_mends.txt), which flexMended declines with.

import { engineCaseNames } from '../vocabulary.mjs';

// The coded parts of a request, each -1 when it is none that flexCoded takes. flex truncates a
// number toward zero to 32 bits, so sex 1 is every number from 1 to below 2, and language n every
// number above n - 1 and below n + 1 (above -1 for language 0).
function requestCoder({ surnamesCode, femaleCode, languageShift, languageCount }) {
  return {
    caseColumn: (caseName) => engineCaseNames.indexOf(caseName),
    kindCode(kind) {
      if (kind === 'names') return 0;
      if (kind === 'surnames') return surnamesCode;
      return -1;
    },
    // NaN too is none.
    languageCode: (lang) => (lang > -1 && lang < languageCount ? (lang | 0) << languageShift : -1),
    sexCode: (sex) => (sex >= 1 && sex < 2 ? femaleCode : 0),
  };
}

// The answer of flexCoded: a string, or from a module that gives the changes of names of one
// part as numbers (keep << changeEndingBits | ending, binding/flex_call.h), the name's first
// `keep` units followed by ending number `ending` of the language's endings.
function answerReader({ changeEndingBits }) {
  const endingMask = (1 << changeEndingBits) - 1;
  return (answer, name, endings) =>
    typeof answer === 'number'
      ? name.slice(0, answer >>> changeEndingBits) + endings[answer & endingMask]
      : answer;
}

// A language's list from `listOf(lang)`, made on its first request: a process that declines only
// Russian names never reads nor writes the Ukrainian endings, and start-up reads none.
function perLanguage(listOf) {
  const lists = [];
  return (lang) => {
    lists[lang] ??= listOf(lang);
    return lists[lang];
  };
}

// The binding with its flex, flexPatronymic and flexVocative taken through flexCoded where they
// can be, and flexMended; a binding without flexCoded stays as it is. A binding with flexEndings gives the
// endings that its changes name, the same numbers with the mends as without, and those of the
// patronymics apart.
export function withKeywordCodes(binding) {
  const {
    flex: readingFlex,
    flexPatronymic: readingFlexPatronymic,
    flexVocative: readingFlexVocative,
    flexCoded,
    flexEndings,
    flexProtocol,
  } = binding;
  if (typeof flexCoded !== 'function') return binding;
  const { caseColumn, kindCode, languageCode, sexCode } = requestCoder(flexProtocol);
  const answerOf = answerReader(flexProtocol);
  const endingsOf = (patronymics) =>
    perLanguage((lang) =>
      typeof flexEndings === 'function' ? flexEndings(lang, patronymics) : [],
    );
  const wordEndings = endingsOf(false);
  const patronymicEndings = endingsOf(true);

  // The code of a usual request, or -1.
  function codeOf(name, sex, caseName, kind, lang) {
    if (typeof name !== 'string' || typeof sex !== 'number' || typeof lang !== 'number') return -1;
    const column = caseColumn(caseName);
    const kindPart = kindCode(kind);
    const languagePart = languageCode(lang);
    if (column < 0 || kindPart < 0 || languagePart < 0) return -1;
    return column | kindPart | languagePart | sexCode(sex);
  }

  // The code of a usual vocative request (its case column is caseCount), or -1.
  function vocativeCodeOf(name, sex, kind, lang) {
    const patronymic = kind === 'patronymics';
    const code = codeOf(name, sex, engineCaseNames[0], patronymic ? 'names' : kind, lang);
    if (code < 0) return code;
    return code | flexProtocol.caseCount | (patronymic ? flexProtocol.patronymicCode : 0);
  }

  function flex(name, sex, caseName, kind, lang) {
    // A change is made from the name's own string; a name of any other type is read by the
    // module's flex, which takes its ToString.
    const code = codeOf(name, sex, caseName, kind, lang);
    if (code < 0) return readingFlex(name, sex, caseName, kind, lang);
    return answerOf(flexCoded(name, code), name, wordEndings(lang | 0));
  }

  // flexVocative through flexCoded where it can be: its answers come as strings, since its
  // tables' endings are none that flexEndings numbers.
  function flexVocative(name, sex, kind, lang) {
    const code = vocativeCodeOf(name, sex, kind, lang);
    return code < 0 ? readingFlexVocative(name, sex, kind, lang) : flexCoded(name, code);
  }

  // flexMended and flexPatronymic whose changes take their endings from `words(lang)` and
  // `patronymics(lang)`, the endings of each language as flexEndings gives them or written otherwise,
  // and whose answers that come as strings go through `writeAnswer`.
  function declinersWith(words, patronymics, writeAnswer) {
    const answerWith = (answer, name, endings) =>
      typeof answer === 'number' ? answerOf(answer, name, endings) : writeAnswer(answer);
    // flex over the rule data with its mends, for the people API, which passes a name that is a
    // string, a case name and a kind of the engine's and numbers for the sex and the language.
    function flexMended(name, sex, caseName, kind, lang) {
      const code = codeOf(name, sex, caseName, kind, lang);
      if (code < 0) throw new RangeError(`flexMended takes no request ${caseName}, ${kind}`);
      return answerWith(flexCoded(name, code | flexProtocol.mendedCode), name, words(lang | 0));
    }

    // flexPatronymic through flexCoded where it can be: the patronymics' tables by their bit of
    // the code, their changes by the patronymics' endings.
    function flexPatronymic(name, sex, caseName, lang) {
      const code = codeOf(name, sex, caseName, 'names', lang);
      if (code < 0) return writeAnswer(readingFlexPatronymic(name, sex, caseName, lang));
      const answer = flexCoded(name, code | flexProtocol.patronymicCode);
      return answerWith(answer, name, patronymics(lang | 0));
    }
    return { flexMended, flexPatronymic };
  }
  const { flexMended, flexPatronymic } = declinersWith(
    wordEndings,
    patronymicEndings,
    (answer) => answer,
  );

  // flexMended and flexPatronymic whose answers are written through `write` (the people API's
  // plain text): an answer made from a change takes endings written so already, at no cost of its
  // own, and one that comes as a string is written as a whole.
  function withEndingsWritten(write) {
    const written = (endings) => perLanguage((lang) => endings(lang).map(write));
    return declinersWith(written(wordEndings), written(patronymicEndings), write);
  }
  return { ...binding, flex, flexMended, flexPatronymic, flexVocative, withEndingsWritten };
}
