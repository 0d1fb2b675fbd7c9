'use strict';
// The text of --help. The case names, languages, header words and gender words it lists are the
// ones the command reads.

const {
  autoLanguage,
  caseAliases,
  lettersOfLanguages,
  personCaseNames,
  genderWordPairs,
  genders,
  languages,
} = require('../vocabulary.mjs');
const { HEADERS } = require('./columns.js');
const { SEPARATORS } = require('./csv-format.js');
const { DEFAULT_MAX_FIELD } = require('./csv-reader.js');

const WIDTH = 96;
const DESCRIPTION_INDENT = ' '.repeat(24);

// `text` after `prefix`, broken into lines of at most WIDTH characters that start with `indent`.
function wrapped(prefix, text, indent) {
  const lines = [];
  let line = prefix;
  for (const word of text.split(' ')) {
    const fresh = line.endsWith(' ');
    if (!fresh && line.length + 1 + word.length > WIDTH) {
      lines.push(line);
      line = indent + word;
    } else {
      line += fresh ? word : ` ${word}`;
    }
  }
  lines.push(line);
  return lines.join('\n');
}

// An option and what it does, the description in its column (below the option if it is long).
function option(flags, text) {
  const prefix = `  ${flags}`;
  return prefix.length < DESCRIPTION_INDENT.length
    ? wrapped(prefix.padEnd(DESCRIPTION_INDENT.length), text, DESCRIPTION_INDENT)
    : `${prefix}\n${wrapped(DESCRIPTION_INDENT, text, DESCRIPTION_INDENT)}`;
}

function options(...lines) {
  return lines.map((line) => option(...line)).join('\n');
}

function listed(words) {
  return `${words.slice(0, -1).join(', ')} or ${words.at(-1)}`;
}

const CASES =
  `${personCaseNames.join(', ')} (or ${Object.keys(caseAliases).join(', ')}); the vocative is ` +
  'Ukrainian (in Russian, the nominative)';
const LANGUAGES = [...languages, autoLanguage].join('|');
const LETTERS = Object.entries(lettersOfLanguages)
  .map(([lang, letters]) => `${[...letters].join(', ')} ${lang}`)
  .join('; ');
const language = (what) =>
  `language (default: ${languages[0]}); ${autoLanguage} tells it for each ${what} from its ` +
  `letters (${LETTERS}; else ${languages[0]})`;
const GENDER_WORDS = listed(genderWordPairs.map((pair) => pair.join('/')));
const SEPARATORS_LISTED = listed(SEPARATORS.map((c) => (c === '\t' ? 'a tab' : `'${c}'`)));

module.exports = `Usage:
  nolva-flex [options] [NAME...]       decline names (one per line from standard input if none)
  nolva-flex csv [options] [FILE]      add declined columns to a CSV file (standard input if none)

Names:
${options(
  ['-c, --case CASE', `print only this case: ${CASES}`],
  [`-l, --lang ${LANGUAGES}`, language('name')],
  [`-g, --gender ${genders.join('|')}`, 'gender, when the name does not tell it'],
)}

CSV files:
${options(
  ['-o, --output FILE', 'write to FILE instead of standard output'],
  ['    --cases LIST', 'cases to add, separated by commas (default: all five)'],
  [`-l, --lang ${LANGUAGES}`, language('row')],
  ['-e, --encoding NAME', 'utf-8 (default) or windows-1251; the output keeps it'],
  ['    --max-field N', `stop at a field longer than N characters (default: ${DEFAULT_MAX_FIELD})`],
  [
    '    --last COLUMN',
    `the surname column (found by itself if headed ${listed(HEADERS.lastName)})`,
  ],
  ['    --first COLUMN', `the first-name column (${listed(HEADERS.firstName)})`],
  ['    --middle COLUMN', `the patronymic column (${listed(HEADERS.middleName)})`],
  [
    '    --gender COLUMN',
    `the gender column (${listed(HEADERS.gender)}), with ${GENDER_WORDS}, in any letter case ` +
      'and with a dot or not; an empty cell is told from the name',
  ],
  ['    --full COLUMN', `a column with the whole name (${listed(HEADERS.full)})`],
  [
    '    --full-name[=NAME]',
    'add a column of the whole name, joined from the surname, first-name and patronymic ' +
      'columns in their order, headed NAME_<case> (by default ФИО_<case>, ПІБ_<case> or ' +
      'full_name_<case>, in the language of their headers)',
  ],
  ['-q, --quiet', 'report no rows, only the summary at the end'],
)}

${wrapped(
  '  ',
  'Headers are read in any letter case, their spaces, dots, commas, underscores and hyphens ' +
    'aside: Ф.И.О. is ФИО, lastName is last_name. ' +
    'For each case and each name column an added column <column>_<case> follows the ' +
    `input's own, such as Фамилия_genitive. The separator (${SEPARATORS_LISTED}), line ends and ` +
    'byte-order mark of the input are kept, and so is every row: a blank line as it is, a ' +
    'row shorter than the header with empty cells up to the added ones, a row longer than it ' +
    'with its fields beyond the header after the added cells. A row that cannot be declined ' +
    'keeps its added cells empty. Standard error names the line of each row reported, and ' +
    'the run ends with a summary of the rows and the reports by reason.',
  '  ',
)}

${options(['-h, --help', 'show this help'], ['    --version', 'show the version'])}

Exit status: 0 done, 1 some row could not be declined, the input read or the output written,
2 usage error.

Examples:
  nolva-flex "Иванов Иван Иванович"
  nolva-flex -c dative "Иванов Иван Иванович" "Петрова Анна Сергеевна"
  nolva-flex -l uk -c genitive "Шевченко Тарас Григорович"
  nolva-flex -g female -c dative "Ким Саша"
  printf 'Иванов Иван\\nПетрова Анна\\n' | nolva-flex -c genitive
  nolva-flex csv staff.csv -o staff-declined.csv
  nolva-flex csv --cases genitive,dative --encoding windows-1251 export.csv > letters.csv
  nolva-flex csv --full "Сотрудник" --lang uk < people.csv
  nolva-flex csv --full-name --cases dative --quiet staff.csv -o letters.csv
`;
