'use strict';
// The command's arguments, read with node:util parseArgs and checked before any input is read.

const { parseArgs } = require('node:util');

const { encodingNamed } = require('./csv-format.js');
const { UsageError } = require('./errors.js');
const { genderWord } = require('./rows.js');

// The five cases, in the order they are shown and added; 'locative' is the Ukrainian name of the
// last one.
const CASES = ['genitive', 'dative', 'accusative', 'instrumental', 'prepositional'];
const CASE_NAMES = [...CASES, 'locative'];
const LANGUAGES = ['ru', 'uk'];

const OPTIONS = {
  help: { type: 'boolean', short: 'h' },
  version: { type: 'boolean' },
  case: { type: 'string', short: 'c' },
  lang: { type: 'string', short: 'l', default: 'ru' },
  gender: { type: 'string', short: 'g' },
  output: { type: 'string', short: 'o' },
  cases: { type: 'string' },
  encoding: { type: 'string', short: 'e', default: 'utf-8' },
  last: { type: 'string' },
  first: { type: 'string' },
  middle: { type: 'string' },
  full: { type: 'string' },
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
  'full-name',
  'quiet',
];
const NAMES_ONLY = ['case'];

function caseNamed(name) {
  if (!CASE_NAMES.includes(name)) {
    throw new UsageError(`unknown case '${name}': use ${CASE_NAMES.join(', ')}`);
  }
  return name;
}

function casesListed(list) {
  const cases = list.split(',').map((name) => caseNamed(name.trim()));
  if (new Set(cases).size !== cases.length)
    throw new UsageError(`a case is listed twice in --cases ${list}`);
  return cases;
}

function languageNamed(lang) {
  if (!LANGUAGES.includes(lang)) throw new UsageError(`unknown language '${lang}': use ru or uk`);
  return lang;
}

function genderNamed(value) {
  const gender = genderWord(value);
  if (!gender) throw new UsageError(`unknown gender '${value}': use male or female`);
  return gender;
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
    cases: values.cases === undefined ? CASES : casesListed(values.cases),
    lang: languageNamed(values.lang),
    encoding: encodingNamed(values.encoding),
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

// The first option of `args` that the command does not have, as written.
function unknownOption(args) {
  const { tokens } = parseArgs({
    args,
    options: OPTIONS,
    allowPositionals: true,
    strict: false,
    tokens: true,
  });
  return tokens.find((token) => token.kind === 'option' && !Object.hasOwn(OPTIONS, token.name))
    ?.rawName;
}

function parsedArgs(args) {
  try {
    return parseArgs({ args, options: OPTIONS, allowPositionals: true, strict: true });
  } catch (error) {
    // Node's own message for an unknown option suggests quoting it, with quotes of its own.
    if (error.code === 'ERR_PARSE_ARGS_UNKNOWN_OPTION') {
      throw new UsageError(`unknown option '${unknownOption(args)}'`);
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

module.exports = { readCommand, CASES, OPTIONS };
