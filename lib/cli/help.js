'use strict';
// The text of --help.

const {
  caseAliases,
  personCaseNames,
  genderWordPairs,
  genders,
  languages,
} = require('../vocabulary.mjs');

const DESCRIPTION_COLUMN = 24;
const WIDTH = 96;

// `text` as the description of an option: in words, wrapped at WIDTH, each line after the first
// indented to DESCRIPTION_COLUMN.
function described(text) {
  const lines = [''];
  for (const word of text.split(' ')) {
    const last = lines.length - 1;
    if (lines[last] && DESCRIPTION_COLUMN + lines[last].length + 1 + word.length > WIDTH) {
      lines.push(word);
    } else lines[last] += lines[last] ? ` ${word}` : word;
  }
  return lines.join(`\n${' '.repeat(DESCRIPTION_COLUMN)}`);
}

const CASES = `${personCaseNames.join(', ')} (or ${Object.keys(caseAliases).join(', ')}); the vocative is Ukrainian (in Russian, the nominative)`;
const LANGUAGES = languages.join('|');
const GENDER_WORDS = genderWordPairs.map((pair) => pair.join('/'));

module.exports = `Usage:
  nolva-flex [options] [NAME...]       decline names (one per line from standard input if none)
  nolva-flex csv [options] [FILE]      add declined columns to a CSV file (standard input if none)

Names:
  -c, --case CASE       ${described(`print only this case: ${CASES}`)}
  -l, --lang ${LANGUAGES}      language (default: ${languages[0]})
  -g, --gender ${genders.join('|')}
                        gender, when the name does not tell it

CSV files:
  -o, --output FILE     write to FILE instead of standard output
      --cases LIST      cases to add, separated by commas (default: all five)
  -l, --lang ${LANGUAGES}      language (default: ${languages[0]})
  -e, --encoding NAME   utf-8 (default) or windows-1251; the output keeps it
      --max-field N     stop at a field longer than N characters (default: 16777216)
      --last COLUMN     the surname column (found by itself if headed lastName, last_name,
                        surname, Фамилия or Прізвище)
      --first COLUMN    the first-name column (firstName, first_name, name, Имя, Ім'я)
      --middle COLUMN   the patronymic column (middleName, middle_name, patronymic, Отчество,
                        По батькові)
      --gender COLUMN   ${described(
        `the gender column (gender, sex, Пол, Стать), with ${GENDER_WORDS.slice(0, -1).join(', ')} or ${GENDER_WORDS.at(-1)}; an empty cell is told from the name`,
      )}
      --full COLUMN     a column with the whole name (ФИО, ПІБ, full_name, fullName)

  For each case and each name column an added column <column>_<case> follows the input's own,
  such as Фамилия_genitive. The separator (',' or ';'), line ends and byte-order mark of the
  input are kept. A row that cannot be declined keeps its added cells empty and is reported on
  standard error with its line.

  -h, --help            show this help
      --version         show the version

Exit status: 0 done, 1 some input could not be declined, read or written, 2 usage error.

Examples:
  nolva-flex "Иванов Иван Иванович"
  nolva-flex -c dative "Иванов Иван Иванович" "Петрова Анна Сергеевна"
  nolva-flex -l uk -c genitive "Шевченко Тарас Григорович"
  nolva-flex -g female -c dative "Ким Саша"
  printf 'Иванов Иван\nПетрова Анна\n' | nolva-flex -c genitive
  nolva-flex csv staff.csv -o staff-declined.csv
  nolva-flex csv --cases genitive,dative --encoding windows-1251 export.csv > letters.csv
  nolva-flex csv --full "Сотрудник" --lang uk < people.csv
`;
