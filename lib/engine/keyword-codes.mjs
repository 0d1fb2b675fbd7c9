// flex over the engine's flexCoded (the native module's or the WebAssembly build's, in Node.js and
// in the browser) for the usual requests: a case name and a kind that are strings, and a sex and
// a language that are numbers, are told apart here, where comparing them with the strings below
// is nearly free, and reach the module as one small number, so that it reads and converts only
// the name. Any other request, or a name that is not a string, goes to the module's own flex,
// which reads every argument. Both give the same answer: only the comparisons below run before
// the name is read, and they have no effects.
//
// The number (binding/flex_call.h, declension_of_code): bits 0-2 the case column, bit 3 the
// surnames, bit 4 Ukrainian, bit 5 the female rules.

import { engineCaseNames, languages } from '../vocabulary.mjs';

// flex truncates a number toward zero to 32 bits, so sex 1 is every number from 1 to below 2,
// and the languages 0 and 1 every number above -1 and below 2.
function caseColumn(caseName) {
  return engineCaseNames.indexOf(caseName);
}

function kindBit(kind) {
  if (kind === 'names') return 0;
  if (kind === 'surnames') return 8;
  return -1;
}

function languageBit(lang) {
  if (!(lang > -1 && lang < 2)) return -1; // NaN too
  return lang >= 1 ? 16 : 0;
}

// The answer of flexCoded: a string, or from a module that gives the changes of names of one
// part as numbers (keep * 1024 + ending, binding/flex_call.h), the name's first `keep` units
// followed by ending number `ending` of the language's endings.
function answerOf(answer, name, endings) {
  return typeof answer === 'number'
    ? name.slice(0, answer >>> 10) + endings[answer & 1023]
    : answer;
}

// The binding with its flex taken through flexCoded where it can be; a binding without
// flexCoded stays as it is. A binding with flexEndings gives the endings that its changes name.
export function withKeywordCodes(binding) {
  const { flex: readingFlex, flexCoded, flexEndings } = binding;
  if (typeof flexCoded !== 'function') return binding;
  const endingsByLanguage =
    typeof flexEndings === 'function' ? languages.map((_, lang) => flexEndings(lang)) : [[], []];
  function flex(name, sex, caseName, kind, lang) {
    // A change is made from the name's own string; a name of any other type is read by the
    // module's flex, which takes its ToString.
    if (typeof name === 'string' && typeof sex === 'number' && typeof lang === 'number') {
      const column = caseColumn(caseName);
      const kindCode = kindBit(kind);
      const languageCode = languageBit(lang);
      if (column >= 0 && kindCode >= 0 && languageCode >= 0) {
        return answerOf(
          flexCoded(name, column | kindCode | languageCode | (sex >= 1 && sex < 2 ? 32 : 0)),
          name,
          endingsByLanguage[languageCode >> 4],
        );
      }
    }
    return readingFlex(name, sex, caseName, kind, lang);
  }
  return { ...binding, flex };
}
