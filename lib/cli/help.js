'use strict';
// The text of --help.

module.exports = `Usage:
  nolva-flex [options] [NAME...]       decline names (one per line from standard input if none)
  nolva-flex csv [options] [FILE]      add declined columns to a CSV file (standard input if none)

Names:
  -c, --case CASE       print only this case: genitive, dative, accusative, instrumental,
                        prepositional (or locative)
  -l, --lang ru|uk      language (default: ru)
  -g, --gender male|female
                        gender, when the name does not tell it

CSV files:
  -o, --output FILE     write to FILE instead of standard output
      --cases LIST      cases to add, separated by commas (default: all five)
  -l, --lang ru|uk      language (default: ru)
  -e, --encoding NAME   utf-8 (default) or windows-1251; the output keeps it
      --max-field N     stop at a field longer than N characters (default: 16777216)
      --last COLUMN     the surname column (found by itself if headed lastName, last_name,
                        surname, Фамилия or Прізвище)
      --first COLUMN    the first-name column (firstName, first_name, name, Имя, Ім'я)
      --middle COLUMN   the patronymic column (middleName, middle_name, patronymic, Отчество,
                        По батькові)
      --gender COLUMN   the gender column (gender, sex, Пол, Стать), with male/female, m/f, м/ж,
                        ч/ж or муж/жен; an empty cell is told from the name
      --full COLUMN     a column with the whole name (ФИО, ПІБ, full_name, fullName)

  For each case and each name column an added column <column>_<case> follows the input's own,
  such as Фамилия_genitive. The separator (',' or ';'), line ends and byte-order mark of the
  input are kept. A row that cannot be declined keeps its added cells empty and is reported on
  standard error with its line.

  -h, --help            show this help
      --version         show the version

Exit status: 0 done, 1 some input could not be declined, 2 usage error.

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
