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

import { engineCaseNames, engineVocative } from '../vocabulary.mjs';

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

// A change of flexCoded (keep << changeEndingBits | ending, binding/flex_call.h) as the answer it
// stands for: the name's first `keep` units followed by ending number `ending` of `endings`.
function changeReader({ changeEndingBits }) {
  const endingMask = (1 << changeEndingBits) - 1;
  return (change, name, endings) =>
    name.slice(0, change >>> changeEndingBits) + endings[change & endingMask];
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

const kept = (answer) => answer;

// The numbers of flexProtocol that this file and the people API read. A module built from older
// sources than the JavaScript (a build folder not built again) lacks some, and its codes would
// give wrong text rather than an error.
const protocolNames = [
  ...['longestName', 'caseCount', 'caseMask', 'vocativeLanguages', 'languageCount'],
  ...['surnamesCode', 'femaleCode', 'mendedCode', 'patronymicCode', 'plainOnlyCode'],
  ...['plainTextCode', 'plainApostrophe', 'languageShift', 'changeEndingBits'],
];

function checkProtocol(flexProtocol) {
  const missing = protocolNames.filter((name) => typeof flexProtocol?.[name] !== 'number');
  if (missing.length === 0) return;
  throw new Error(
    `the engine module is older than its JavaScript: its flexProtocol lacks ${missing.join(', ')}; build it again (npm run build)`,
  );
}

// The binding with its flex, flexPatronymic and flexVocative taken through flexCoded where they
// can be, and flexMended; a binding without flexCoded stays as it is. A binding with flexEndings
// gives the endings that its changes name, the same numbers with the mends as without, and those
// of the patronymics apart. For the people API, which has read its requests already, it adds
// requestCode and declinerByCode.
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
  checkProtocol(flexProtocol);
  const { caseColumn, kindCode, languageCode, sexCode } = requestCoder(flexProtocol);
  const { caseCount, caseMask, surnamesCode, femaleCode, mendedCode, patronymicCode } =
    flexProtocol;
  const { plainOnlyCode, plainTextCode } = flexProtocol;
  const { languageShift, vocativeLanguages } = flexProtocol;
  const changed = changeReader(flexProtocol);
  const endingsOf = (patronymics) =>
    perLanguage((lang) =>
      typeof flexEndings === 'function' ? flexEndings(lang, patronymics) : [],
    );
  const wordEndings = endingsOf(false);
  const patronymicEndings = endingsOf(true);

  // The answer of flexCoded to `name` and `code`: a change made with `endings`, a string
  // through `write`; undefined for a name that is not plain, asked with plainOnlyCode.
  function answered(name, code, endings, write) {
    const answer = flexCoded(name, code);
    if (typeof answer !== 'number') return write(answer);
    return answer < 0 ? undefined : changed(answer, name, endings);
  }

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
    return code | caseCount | (patronymic ? patronymicCode : 0);
  }

  function flex(name, sex, caseName, kind, lang) {
    // A change is made from the name's own string; a name of any other type is read by the
    // module's flex, which takes its ToString.
    const code = codeOf(name, sex, caseName, kind, lang);
    if (code < 0) return readingFlex(name, sex, caseName, kind, lang);
    return answered(name, code, wordEndings(lang | 0), kept);
  }

  // flexVocative through flexCoded where it can be: its answers come as strings, since its
  // tables' endings are none that flexEndings numbers.
  function flexVocative(name, sex, kind, lang) {
    const code = vocativeCodeOf(name, sex, kind, lang);
    return code < 0 ? readingFlexVocative(name, sex, kind, lang) : flexCoded(name, code);
  }

  // flex over the rule data with its mends, for the people API, which passes a name that is a
  // string, a case name and a kind of the engine's and numbers for the sex and the language.
  function flexMended(name, sex, caseName, kind, lang) {
    const code = codeOf(name, sex, caseName, kind, lang);
    if (code < 0) throw new RangeError(`flexMended takes no request ${caseName}, ${kind}`);
    return answered(name, code | mendedCode, wordEndings(lang | 0), kept);
  }

  // flexPatronymic through flexCoded where it can be: the patronymics' tables by their bit of
  // the code, their changes by the patronymics' endings.
  function flexPatronymic(name, sex, caseName, lang) {
    const code = codeOf(name, sex, caseName, 'names', lang);
    if (code < 0) return readingFlexPatronymic(name, sex, caseName, lang);
    return answered(name, code | patronymicCode, patronymicEndings(lang | 0), kept);
  }

  // The part of a code that the fields of one person share, for the people API, made once per
  // person: the case column of the engine's case name `ca` (caseCount for 'Voc'), the sex code
  // (0 or 1) and the language index, each one of the module's.
  function requestCode(ca, sex, lang) {
    const column = ca === engineVocative ? caseCount : caseColumn(ca);
    return column | (sex === 1 ? femaleCode : 0) | (lang << languageShift);
  }

  // Whether the vocative of the language of `request` is every name unchanged: it has no
  // vocative tables.
  const vocativeUnchanged = (request) =>
    ((vocativeLanguages >>> (request >>> languageShift)) & 1) === 0;

  // A decliner of the people API, (name, kind, request) for a name that is a string, the kind
  // 'names', 'surnames' or 'patronymics' and a request of requestCode: flexMended (with `mended`
  // false, flex), flexPatronymic and flexVocative as one call of flexCoded, whose answers come
  // written through `write`. A change takes endings written so already, at no cost of its own, and
  // an answer that comes as a string is written as a whole, or with `plainText` and `plainOnly`
  // by the module (plainTextCode: its stored forms as plain text with the apostrophe
  // plainApostrophe, as `write` must then write them too). With `plainOnly`, a name that is not
  // plain (the module's plain_name: Cyrillic letters, each part capitalised, joined by hyphens)
  // gives undefined.
  function declinerByCode({ mended, write = kept, plainOnly = false, plainText = false }) {
    const written = (endings) =>
      write === kept ? endings : perLanguage((lang) => endings(lang).map(write));
    const words = written(wordEndings);
    const patronymics = written(patronymicEndings);
    const tables = mended ? mendedCode : 0;
    // The module writes plain text only of the plain names that it alone declines.
    const writtenByModule = plainText && plainOnly;
    const plainBits = (plainOnly ? plainOnlyCode : 0) | (writtenByModule ? plainTextCode : 0);
    const writeString = writtenByModule ? kept : write;
    return (name, kind, request) => {
      const surnames = kind === 'surnames' ? surnamesCode : 0;
      if ((request & caseMask) === caseCount) {
        const code = request | plainBits | (kind === 'patronymics' ? patronymicCode : surnames);
        const answer = flexCoded(name, code);
        return typeof answer === 'number' ? undefined : writeString(answer);
      }
      const lang = request >>> languageShift;
      if (kind === 'patronymics') {
        return answered(name, request | plainBits | patronymicCode, patronymics(lang), writeString);
      }
      return answered(name, request | plainBits | tables | surnames, words(lang), writeString);
    };
  }
  return {
    ...binding,
    flex,
    flexMended,
    flexPatronymic,
    flexVocative,
    requestCode,
    vocativeUnchanged,
    declinerByCode,
  };
}
