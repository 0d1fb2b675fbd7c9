'use strict';
// The command's arguments, read with node:util parseArgs and checked before any input is read.

const { parseArgs } = require('node:util');

const {
  autoLanguage,
  caseAliases,
  caseNames,
  engineCaseOf,
  personCaseNames,
  genderSpelledBy,
  genders,
  languages,
} = require('../vocabulary.mjs');
const { UsageError } = require('./errors.js');

// The text encodings of CSV files, by the names that --encoding takes.
const ENCODINGS = new Map([
  ['utf-8', 'utf-8'],
  ['utf8', 'utf-8'],
  ['windows-1251', 'windows-1251'],
  ['cp1251', 'windows-1251'],
  ['win1251', 'windows-1251'],
]);

function encodingNamed(name) {
  const encoding = ENCODINGS.get(String(name).toLowerCase());
  if (!encoding) {
    throw new UsageError(`unknown encoding '${name}': use utf-8 (the default) or windows-1251`);
  }
  return encoding;
}

/** @type {import('node:util').ParseArgsConfig['options']} */
const OPTIONS = {
  help: { type: 'boolean', short: 'h' },
  version: { type: 'boolean' },
  case: { type: 'string', short: 'c' },
  lang: { type: 'string', short: 'l', default: languages[0] },
  gender: { type: 'string', short: 'g' },
  output: { type: 'string', short: 'o' },
  cases: { type: 'string' },
  encoding: { type: 'string', short: 'e', default: 'utf-8' },
  last: { type: 'string' },
  first: { type: 'string' },
  middle: { type: 'string' },
  full: { type: 'string' },
  'max-field': { type: 'string' },
  'full-name': { type: 'string' },
  quiet: { type: 'boolean', short: 'q' },
};

// --full-name takes its header as --full-name=NAME, or goes without one: the bare option is
// read as an empty header, which asks for the usual one.
const BARE_FULL_NAME = '--full-name';

// Options that only one of the two modes takes.
const CSV_ONLY = [
  'output',
  'cases',
  'encoding',
  'last',
  'first',
  'middle',
  'full',
  'max-field',
  'full-name',
  'quiet',
];
const NAMES_ONLY = ['case'];

// The case names that the message for an unknown one lists: the full names and their aliases
// (the engine's names are taken too).
const CASES_LISTED = [...personCaseNames, ...Object.keys(caseAliases)];

function caseNamed(name) {
  if (!Object.hasOwn(engineCaseOf, name)) {
    throw new UsageError(`unknown case '${name}': use ${CASES_LISTED.join(', ')}`);
  }
  return name;
}

// The cases of --cases as named there; two names of one case (dative and Dat) are refused.
function casesListed(list) {
  const cases = list.split(',').map((name) => caseNamed(name.trim()));
  if (new Set(cases.map((name) => engineCaseOf[name])).size !== cases.length)
    throw new UsageError(`a case is listed twice in --cases ${list}`);
  return cases;
}

// A language of the vocabulary, or 'auto': in a CSV file, each row's own, told from its letters;
// for names, each name's.
function languageNamed(lang) {
  const accepted = [...languages, autoLanguage];
  if (!accepted.includes(lang)) {
    throw new UsageError(
      `unknown language '${lang}': use ${languages.join(', ')} or ${autoLanguage}`,
    );
  }
  return lang;
}

function genderNamed(value) {
  const gender = genderSpelledBy(value);
  if (!gender) throw new UsageError(`unknown gender '${value}': use ${genders.join(' or ')}`);
  return gender;
}

function maxFieldOf(value) {
  if (value === undefined) return undefined;
  const characters = /^[1-9][0-9]*$/.test(value) ? Number(value) : Number.NaN;
  if (!Number.isSafeInteger(characters)) {
    throw new UsageError(`--max-field ${value} is not a number of characters`);
  }
  return characters;
}

function refuseOptions(values, names, mode) {
  const given = names.find(
    (name) => values[name] !== undefined && values[name] !== OPTIONS[name].default,
  );
  if (given) throw new UsageError(`--${given} is not an option of ${mode}; see --help`);
}

function csvCommand(values, positionals) {
  refuseOptions(values, NAMES_ONLY, 'nolva-flex csv');
  if (positionals.length > 1) throw new UsageError(`one file at a time: ${positionals.join(' ')}`);
  return {
    mode: 'csv',
    file: positionals[0] === '-' ? undefined : positionals[0],
    output: values.output,
    cases: values.cases === undefined ? caseNames : casesListed(values.cases),
    lang: languageNamed(values.lang),
    encoding: encodingNamed(values.encoding),
    maxField: maxFieldOf(values['max-field']),
    fullName: values['full-name'],
    quiet: Boolean(values.quiet),
    // In a CSV file --gender names the gender column.
    named: {
      lastName: values.last,
      firstName: values.first,
      middleName: values.middle,
      gender: values.gender,
      full: values.full,
    },
  };
}

function namesCommand(values, positionals) {
  refuseOptions(values, CSV_ONLY, 'nolva-flex NAME');
  return {
    mode: 'names',
    names: positionals,
    case: values.case === undefined ? undefined : caseNamed(values.case),
    lang: languageNamed(values.lang),
    gender: values.gender === undefined ? undefined : genderNamed(values.gender),
  };
}

// The arguments as parseArgs reads them, the bare --full-name before a `--` given its empty
// header.
function withOptionalValues(args) {
  const end = args.indexOf('--');
  return args.map((arg, i) =>
    arg === BARE_FULL_NAME && (end === -1 || i < end) ? `${BARE_FULL_NAME}=` : arg,
  );
}

// The options of `args` as parseArgs reads them without refusing any.
function optionTokens(args) {
  const { tokens } = parseArgs({
    args,
    options: OPTIONS,
    allowPositionals: true,
    strict: false,
    tokens: true,
  });
  return tokens.filter((token) => token.kind === 'option');
}

// The first option of `args` that the command does not have, as written.
function unknownOption(args) {
  return optionTokens(args).find((token) => !Object.hasOwn(OPTIONS, token.name))?.rawName;
}

// What is wrong with the first option of `args` given a value it does not take, or none it
// needs: parseArgs takes an option's value only from an argument that does not begin with a dash.
function misusedValue(args) {
  for (const { name, rawName, value, inlineValue } of optionTokens(args)) {
    if (!Object.hasOwn(OPTIONS, name)) continue;
    const needsValue = OPTIONS[name].type === 'string';
    if (!needsValue && value !== undefined) return `option '${rawName}' takes no value`;
    if (needsValue && value === undefined) return `option '${rawName}' needs a value`;
    if (needsValue && !inlineValue && value.startsWith('-')) {
      return (
        `option '${rawName}' needs a value, not '${value}' (to give a value that begins with ` +
        `a dash, write --${name}=${value})`
      );
    }
  }
  return undefined;
}

function parsedArgs(args) {
  try {
    return parseArgs({ args, options: OPTIONS, allowPositionals: true, strict: true });
  } catch (error) {
    // Node's own messages put the option in words of their own, and for an unknown option
    // suggest quoting it, with quotes of its own.
    if (error.code === 'ERR_PARSE_ARGS_UNKNOWN_OPTION') {
      throw new UsageError(`unknown option '${unknownOption(args)}'`);
    }
    if (error.code === 'ERR_PARSE_ARGS_INVALID_OPTION_VALUE') {
      throw new UsageError(misusedValue(args) ?? error.message);
    }
    throw new UsageError(error.message);
  }
}

// The command that `args` ask for: { mode: 'help' | 'version' | 'names' | 'csv', ... }.
function readCommand(args) {
  const parsed = parsedArgs(withOptionalValues(args));
  const { values, positionals } = parsed;
  if (values.help) return { mode: 'help' };
  if (values.version) return { mode: 'version' };
  if (positionals[0] === 'csv') return csvCommand(values, positionals.slice(1));
  return namesCommand(values, positionals);
}

module.exports = { readCommand, OPTIONS };
