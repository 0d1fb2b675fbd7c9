'use strict';
// lib/vocabulary.mjs against the other places its words are written: the rule tables' languages,
// the literal types of index.d.ts; and the gender words it reads.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { describe, test } = require('node:test');

const vocabulary = require('../../lib/vocabulary.mjs');

const root = path.join(__dirname, '..', '..');

// The prefixes of rules/languages.txt, in the order of the language index.
function ruleLanguages() {
  return fs
    .readFileSync(path.join(root, 'rules', 'languages.txt'), 'utf8')
    .split('\n')
    .filter((line) => line.trim() !== '' && !line.startsWith('#'))
    .map((line) => line.split(/\s+/)[1]);
}

// What the type alias `name` of index.d.ts stands for, without comments.
function typeBody(name) {
  const declarations = fs.readFileSync(path.join(root, 'index.d.ts'), 'utf8');
  const alias = declarations.match(new RegExp(`export type ${name} =([^;]*);`));
  assert.ok(alias, `index.d.ts has no type ${name}`);
  return alias[1].replace(/\/\/.*$/gm, '');
}

// The string literals of the type alias `name`.
function literalsOfType(name) {
  return [...typeBody(name).matchAll(/'([^']*)'/g)].map((match) => match[1]);
}

// The number literals of the type alias `name`.
function numbersOfType(name) {
  return typeBody(name).split('|').map(Number);
}

describe('the vocabulary', () => {
  test('has the languages of the rule tables, in their order', () => {
    assert.deepEqual(vocabulary.languages, ruleLanguages());
  });

  const types = [
    ['CaseFullName', [...vocabulary.personCaseNames, ...Object.keys(vocabulary.caseAliases)]],
    ['GenderWord', [...new Set(vocabulary.genderWordPairs.flat())]],
    ['CaseName', vocabulary.engineCaseNames],
    ['Gender', vocabulary.genders],
    ['Language', vocabulary.languages],
  ];
  for (const [type, words] of types) {
    test(`index.d.ts's ${type} is ${words.join(', ')}`, () => {
      assert.deepEqual(literalsOfType(type), words);
    });
  }

  test("index.d.ts's indices are those of the languages and the genders", () => {
    assert.deepEqual(numbersOfType('LanguageIndex'), [...vocabulary.languages.keys()]);
    assert.deepEqual(numbersOfType('SexCode'), [...vocabulary.genders.keys()]);
  });

  test('takes each case by its full name, an alias and the engine name', () => {
    assert.deepEqual(vocabulary.engineCaseOf, {
      nominative: 'Nom',
      genitive: 'Gen',
      dative: 'Dat',
      accusative: 'Acc',
      instrumental: 'Ins',
      prepositional: 'Abl',
      vocative: 'Voc',
      locative: 'Abl',
      Gen: 'Gen',
      Dat: 'Dat',
      Acc: 'Acc',
      Ins: 'Ins',
      Abl: 'Abl',
    });
  });

  const genderWords = [
    ['male', ['male', 'Male', 'M', 'm', 'м', 'М', 'ч', 'муж', 'муж.', 'Мужской', 'чол', 'Чол.']],
    ['female', ['female', 'FEMALE', 'F', 'f', 'ж', 'Ж.', 'жен', 'Жен.', 'Женский', 'жін', 'жін.']],
    [undefined, ['', ' ', '.', 'x', 'males', 'm..', 'мужчина', 'муж ж', 'ма']],
  ];
  for (const [gender, words] of genderWords) {
    test(`reads ${words.map((word) => `'${word}'`).join(', ')} as ${gender}`, () => {
      for (const word of words) assert.equal(vocabulary.genderSpelledBy(word), gender, word);
    });
  }

  test('writes every apostrophe as the engine reads it', () => {
    assert.equal(
      vocabulary.withEngineApostrophes("Мар\u2019яна Мар\u02BCяна Мар'яна"),
      "Мар'яна Мар'яна Мар'яна",
    );
  });
});
