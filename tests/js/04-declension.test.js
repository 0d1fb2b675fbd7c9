'use strict';
// Declension end to end, from JavaScript strings to JavaScript strings: both languages, both word
// kinds, both sexes and all five cases. Ukrainian endings carry the Latin i (written \u0069 here
// where a Cyrillic і would look the same) and the reference &#39; as the rule data stores them.

const { describe, test } = require('node:test');

const { flex } = require('../..');
const { assertText } = require('./support/text.js');

const cases = ['Gen', 'Dat', 'Acc', 'Ins', 'Abl'];
const [RU, UK] = [0, 1];
const [MALE, FEMALE] = [0, 1];

// [name, kind, language, sex, the five cases in the order Gen, Dat, Acc, Ins, Abl]
const allCases = [
  ['Иванов', 'surnames', RU, MALE, ['Иванова', 'Иванову', 'Иванова', 'Ивановым', 'Иванове']],
  ['Иванова', 'surnames', RU, FEMALE, ['Ивановой', 'Ивановой', 'Иванову', 'Ивановой', 'Ивановой']],
  ['Иванов', 'surnames', RU, FEMALE, ['Иванов', 'Иванов', 'Иванов', 'Иванов', 'Иванов']],
  ['Салтыков-Щедрин', 'surnames', RU, 2, ['Салтыкова-Щедрина', 'Салтыкову-Щедрину',
    'Салтыкова-Щедрина', 'Салтыковым-Щедриным', 'Салтыкове-Щедрине']],
  ['Анна-Мария', 'names', RU, FEMALE, ['Анны-Марии', 'Анне-Марии', 'Анну-Марию', 'Анной-Марией',
    'Анне-Марии']],
  ['Лев', 'names', RU, MALE, ['Льва', 'Льву', 'Льва', 'Львом', 'Льве']],
  ['Иван-Лев', 'names', RU, MALE, ['Ивана-Льва', 'Ивану-Льву', 'Ивана-Льва', 'Иваном-Львом',
    'Иване-Льве']],
  ['Левон', 'names', RU, MALE, ['Левона', 'Левону', 'Левона', 'Левоном', 'Левоне']],
  ['Анна', 'names', RU, FEMALE, ['Анны', 'Анне', 'Анну', 'Анной', 'Анне']],
  ['Андреа', 'names', RU, FEMALE, ['Андреа', 'Андреа', 'Андреа', 'Андреа', 'Андреа']],
  ['Ка', 'names', RU, FEMALE, ['Кы', 'Ке', 'Ку', 'Кой', 'Ке']],
  ['Ка-Ка', 'names', RU, FEMALE, ['Ка-Кы', 'Ка-Ке', 'Ка-Ку', 'Ка-Кой', 'Ка-Ке']],
  ['Аль', 'surnames', RU, MALE, ['Аля', 'Алю', 'Аля', 'Алем', 'Але']],
  ['Аль-Фараби', 'surnames', RU, MALE, ['Аль-Фараби', 'Аль-Фараби', 'Аль-Фараби', 'Аль-Фараби',
    'Аль-Фараби']],
  ['John', 'names', RU, MALE, ['John', 'John', 'John', 'John', 'John']],
  ['Иван-', 'names', RU, MALE, ['Ивана-', 'Ивану-', 'Ивана-', 'Иваном-', 'Иване-']],
  ['-Иван', 'names', RU, MALE, ['-Ивана', '-Ивану', '-Ивана', '-Иваном', '-Иване']],
  ['Анна--Мария', 'names', RU, FEMALE, ['Анны--Марии', 'Анне--Марии', 'Анну--Марию',
    'Анной--Марией', 'Анне--Марии']],
  ['-', 'names', RU, MALE, ['-', '-', '-', '-', '-']],
  ['Шевченко', 'surnames', UK, MALE, ['Шевченка', 'Шевченков\u0069', 'Шевченка', 'Шевченком',
    'Шевченку']],
  ['Олена', 'names', UK, FEMALE, ['Олени', 'Олен\u0069', 'Олену', 'Оленою', 'Олен\u0069']],
  ['Ковальчук', 'surnames', UK, FEMALE, ['Ковальчук', 'Ковальчук', 'Ковальчук', 'Ковальчук',
    'Ковальчук']],
];

// [name, kind, language, sex, case, result]
const singleCases = [
  // Russian first names
  ['Иван', 'names', RU, MALE, 'Dat', 'Ивану'],
  ['Иван', 'names', RU, FEMALE, 'Dat', 'Иван'],
  ['Никита', 'names', RU, MALE, 'Ins', 'Никитой'],
  ['Ольга', 'names', RU, FEMALE, 'Gen', 'Ольги'],
  ['Мария', 'names', RU, FEMALE, 'Dat', 'Марии'],
  ['Мария', 'names', RU, MALE, 'Dat', 'Марие'],
  ['Зульфия', 'names', RU, FEMALE, 'Dat', 'Зульфие'],
  ['Любовь', 'names', RU, FEMALE, 'Acc', 'Любовь'],
  ['Любовь', 'names', RU, FEMALE, 'Ins', 'Любовью'],
  ['Игорь', 'names', RU, MALE, 'Ins', 'Игорем'],
  ['Николь', 'names', RU, FEMALE, 'Gen', 'Николь'],
  ['Лев', 'names', RU, FEMALE, 'Ins', 'Лев'],
  ['Юрок', 'names', RU, MALE, 'Gen', 'Юрка'],
  ['Дондок', 'names', RU, MALE, 'Gen', 'Дондока'],
  ['Аль', 'names', RU, MALE, 'Gen', 'Аля'],
  ['Аль-Иван', 'names', RU, MALE, 'Gen', 'Аль-Ивана'],
  ['ИВАН', 'names', RU, MALE, 'Gen', 'ИВАНа'],
  ['Мишель', 'names', RU, FEMALE, 'Gen', 'Мишель'],
  ['Мишель', 'names', RU, MALE, 'Gen', 'Мишеля'],
  ['Адель', 'names', RU, FEMALE, 'Dat', 'Адели'],
  // Russian surnames
  ['Иванов Петров', 'surnames', RU, MALE, 'Gen', 'Иванов Петрова'],
  ['Иванова', 'surnames', RU, MALE, 'Gen', 'Ивановы'],
  ['Пушкин', 'surnames', RU, MALE, 'Ins', 'Пушкиным'],
  ['Кин', 'surnames', RU, MALE, 'Ins', 'Кином'],
  ['Толстой', 'surnames', RU, MALE, 'Gen', 'Толстого'],
  ['Цой', 'surnames', RU, MALE, 'Gen', 'Цоя'],
  ['Толстая', 'surnames', RU, FEMALE, 'Acc', 'Толстую'],
  ['Достоевский', 'surnames', RU, MALE, 'Dat', 'Достоевскому'],
  ['Горобец', 'surnames', RU, MALE, 'Ins', 'Горобцом'],
  ['Немец', 'surnames', RU, MALE, 'Ins', 'Немцем'],
  ['Швец', 'surnames', RU, MALE, 'Gen', 'Швеца'],
  ['Орёл', 'surnames', RU, MALE, 'Gen', 'Орла'],
  ['Ремень', 'surnames', RU, MALE, 'Gen', 'Ремня'],
  ['Шевченко', 'surnames', RU, MALE, 'Gen', 'Шевченко'],
  ['Черных', 'surnames', RU, FEMALE, 'Dat', 'Черных'],
  ['ван Рой', 'surnames', RU, MALE, 'Gen', 'ван Роя'],
  ['Петров-Водкин', 'surnames', RU, MALE, 'Ins', 'Петровым-Водкиным'],
  ['Ван-Дамм', 'surnames', RU, MALE, 'Gen', 'Ван-Дамма'],
  ['Ван', 'surnames', RU, MALE, 'Gen', 'Вана'],
  ['Шчарбакоў', 'surnames', RU, MALE, 'Gen', 'Шчарбакоў'],
  ['Синяя', 'surnames', RU, FEMALE, 'Gen', 'Синей'],
  ['Синяя', 'surnames', RU, MALE, 'Gen', 'Синяя'],
  // Ukrainian first names
  ['Іван', 'names', UK, MALE, 'Abl', 'Іванов\u0069'],
  ['Іван', 'names', UK, FEMALE, 'Gen', 'Іван'],
  ['Ольга', 'names', UK, FEMALE, 'Dat', 'Ольз\u0069'],
  ['Марія', 'names', UK, FEMALE, 'Ins', 'Марією'],
  ['Настасья', 'names', UK, FEMALE, 'Gen', 'Настас\u0069ї'],
  ['Любовь', 'names', UK, FEMALE, 'Ins', 'Любов&#39;ю'],
  ['Ігор', 'names', UK, MALE, 'Dat', 'Ігорев\u0069'],
  ['\u0049гор', 'names', UK, MALE, 'Gen', 'Ігоря'],
  ['Яків', 'names', UK, MALE, 'Gen', 'Якова'],
  ['Петро', 'names', UK, MALE, 'Abl', 'Петров\u0069'],
  ['Олесь', 'names', UK, MALE, 'Dat', 'Олесев\u0069'],
  ['Андрій', 'names', UK, MALE, 'Ins', 'Андрієм'],
  ['Юрий', 'names', UK, MALE, 'Gen', 'Юр\u0069я'],
  ['Ніколь', 'names', UK, FEMALE, 'Gen', 'Ніколь'],
  // Ukrainian surnames
  ['Шевченко', 'surnames', UK, MALE, 'Dat', 'Шевченков\u0069'],
  ['Шевченко', 'surnames', UK, FEMALE, 'Gen', 'Шевченко'],
  ['Шевчук', 'surnames', UK, MALE, 'Abl', 'Шевчуков\u0069'],
  ['Ковальов', 'surnames', UK, MALE, 'Ins', 'Ковальовим'],
  ['Ковальова', 'surnames', UK, FEMALE, 'Dat', 'Ковальов\u0069й'],
  ['Коцюбинська', 'surnames', UK, FEMALE, 'Gen', 'Коцюбинської'],
  ['Грушевський', 'surnames', UK, MALE, 'Gen', 'Грушевського'],
  ['Білий', 'surnames', UK, MALE, 'Abl', 'Біл\u0069м'],
  ['Кравець', 'surnames', UK, MALE, 'Gen', 'Кравця'],
  ['Швець', 'surnames', UK, MALE, 'Gen', 'Швеця'],
  ['Воробей', 'surnames', UK, MALE, 'Gen', 'Вороб&#39;я'],
  ['Палій', 'surnames', UK, MALE, 'Gen', 'Палія'],
  ['Кіт', 'surnames', UK, MALE, 'Gen', 'Кота'],
  ['Бобро', 'surnames', UK, MALE, 'Gen', 'Бобро'],
  ['Молода', 'surnames', UK, FEMALE, 'Acc', 'Молодую'],
  ['Кобзар', 'surnames', UK, MALE, 'Dat', 'Кобзарев\u0069'],
  ['Гончар', 'surnames', UK, MALE, 'Dat', 'Гончару'],
];

const languageName = ['Russian', 'Ukrainian'];
const sexName = (sex) => (sex === FEMALE ? 'female' : `male (${sex})`);

describe('names in all five cases', () => {
  for (const [name, kind, lang, sex, results] of allCases) {
    test(`${name}: ${languageName[lang]} ${kind}, ${sexName(sex)}`, () => {
      cases.forEach((caseName, ca) => {
        assertText(flex(name, sex, caseName, kind, lang), results[ca], caseName);
      });
    });
  }
});

describe('single declensions', () => {
  for (const [name, kind, lang, sex, caseName, result] of singleCases) {
    test(`${name}: ${languageName[lang]} ${kind}, ${sexName(sex)}, ${caseName}`, () => {
      assertText(flex(name, sex, caseName, kind, lang), result);
    });
  }
});
