'use strict';
// declineFullName against its plainest reading: the text split at whitespace by a regular
// expression, each Turkic particle joined to the word before it, the fields as orderOfWords tells
// them declined by decline (the gender told by detectGender when none is given), and the
// whitespace put back as it was. The same answer, or the same error, for a large generated set of
// full names: every order, two and three words and more or fewer, Turkic particles in place and
// out of it, whitespace of every kind around and between the words, letter cases, joiners,
// over-long words, every case, language, gender and way of writing endings.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { decline, declineFullName, detectGender } = require('../..');
const { selectBackend } = require('../../lib/engine/load.js');
const { GenderUnknownError } = require('../../lib/people/errors.mjs');
const { orderOfWords } = require('../../lib/people/order.mjs');
const { languageOfLetters, languages, turkicParticles } = require('../../lib/vocabulary.mjs');
const { benchmarkNames, randomSource } = require('./support/names.js');
const { escaped } = require('./support/text.js');

const { longestName } = selectBackend().engine.flexProtocol;
const particles = Object.values(turkicParticles).flat();
const particle = new RegExp(`^(${particles.join('|')})$`, 'i');

// The words of a text and the whitespace between them, a particle joined to the word before it.
function wordsAndSpaces(text) {
  const tokens = text === '' ? [] : text.split(/(\s+)/);
  const words = [];
  const spaces = [];
  for (let i = 0; i < tokens.length; i += 2) {
    const token = tokens[i];
    const previous = tokens[i - 2];
    if (!particle.test(token)) {
      if (i > 0) spaces.push(tokens[i - 1]);
      words.push(token);
    } else if (previous === undefined) {
      throw new RangeError(
        `${token} follows the father's name (Гейдар оглы): it cannot begin a name`,
      );
    } else if (particle.test(previous)) {
      throw new RangeError(
        `${token} comes once, after the father's name (Гейдар оглы), not after another ${previous}`,
      );
    } else {
      words[words.length - 1] += tokens[i - 1] + token;
    }
  }
  return { words, spaces };
}

function modelFullName(fullName, caseName, options) {
  const { gender, ...common } = options;
  const body = fullName.trim();
  const { words, spaces } = wordsAndSpaces(body);
  const read = words.slice(0, 3);
  for (const word of read) {
    if (word.length > longestName) {
      throw new RangeError(
        `a word of the full name is ${word.length} characters long: a name has at most ${longestName}`,
      );
    }
  }
  const lang =
    common.lang === 'auto' ? languageOfLetters(read, common.fallbackLang ?? 'ru') : common.lang;
  const order = orderOfWords(read, words.length, languages.indexOf(lang ?? 'ru'), body);
  const person = Object.fromEntries(order.map((field, w) => [field, read[w]]));
  let known = gender;
  // The names stay as they are in the nominative, and in the vocative of Russian, which has none
  // of its own: neither needs a gender.
  const unchanged = caseName === 'nominative' || (caseName === 'vocative' && lang !== 'uk');
  if (known === undefined && !unchanged) {
    known = detectGender(person, common);
    if (known === undefined) throw new GenderUnknownError(order);
  }
  const declined = decline({ ...person, gender: known }, caseName, common);
  const lead = fullName.slice(0, fullName.length - fullName.trimStart().length);
  const tail = fullName.slice(fullName.trimEnd().length);
  return (
    lead + order.map((field, w) => (w > 0 ? spaces[w - 1] : '') + declined[field]).join('') + tail
  );
}

const entries = benchmarkNames();
const surnames = [0, 1].map((sex) =>
  entries.filter((e) => e.kind === 'surnames' && e.sex === sex).map((e) => e.name),
);
const firstNames = [0, 1].map((sex) =>
  entries.filter((e) => e.kind === 'names' && e.sex === sex).map((e) => e.name),
);
const fathers = firstNames[0].filter((name) => !/[аоя]$/.test(name));
// Joiners of a double name: the hyphen-minus, U+2010, U+2011, the en dash, and one between spaces.
const joiners = ['-', '-', '\u2010', '\u2011', '\u2013', ' \u2013 '];
const strangers = ['Кох', 'Шварц', 'Саша', 'Ким', 'Женя', 'Анна-Мария', 'Рабинович', 'Ильич'];
// Names that either sex bears, which tell no gender.
const eitherSurnames = ['Ким', 'Шевченко', 'Ковальчук', 'Черных'];
const eitherFirstNames = ['Саша', 'Женя', 'Валя', 'Сашко'];
const spaces = [' ', ' ', ' ', '  ', '\t', '\n', ' \r\n ', '\u00a0', '\u2009', '\u3000', '\ufeff'];
const caseNames = ['nominative', 'genitive', 'dative', 'accusative', 'instrumental'];
const moreCases = ['prepositional', 'locative', 'vocative', 'Gen', 'Abl'];

function patronymicOf(random, sex) {
  const father = random.pick(fathers);
  if (random.next() < 0.1) return `${father} ${random.pick(particles)}`;
  const stem = father.replace(/[йь]$/, '');
  const soft = stem !== father;
  if (sex === 0) return stem + (soft ? 'евич' : 'ович');
  return stem + random.pick(soft ? ['евна', 'ївна'] : ['овна', 'івна']);
}

// The words of a person in one of the orders people write them, now and then with one word
// too many or too few, a particle out of place, or a word too long to be a name.
function generatedWords(random) {
  const sex = random.next() < 0.5 ? 0 : 1;
  const last = random.next() < 0.9 ? random.pick(surnames[sex]) : random.pick(strangers);
  const first = random.next() < 0.9 ? random.pick(firstNames[sex]) : random.pick(strangers);
  const middle = patronymicOf(random, sex);
  const orders = [
    [last, first, middle],
    [first, middle, last],
    [first, middle],
    [first, last],
    [last, first],
    [random.pick(eitherSurnames), random.pick(eitherFirstNames)],
    [random.pick(eitherFirstNames), random.pick(eitherSurnames)],
  ];
  const odd = [[first], [last, first, middle, random.pick(strangers)], []];
  const words = random
    .pick(random.next() < 0.9 ? orders : odd)
    .map((word) => random.cased(word, 0.05, 0.08));
  const roll = random.next();
  if (roll < 0.03) words.unshift(random.pick(particles));
  else if (roll < 0.06) words.push(random.pick(particles), random.pick(particles));
  else if (roll < 0.08) words.splice(Math.floor(random.next() * 3), 0, 'Щ'.repeat(longestName + 1));
  else if (roll < 0.12)
    words[0] = `${words[0]}${random.pick(joiners)}${random.pick(surnames[sex])}`;
  return words;
}

// The words with whitespace around them now and then, and between them one kind of whitespace, or
// now and then a kind of its own between each two (Иванов Иван\tИванович), which a text split at
// single spaces alone would read as two words.
function generatedFullName(random) {
  const around = () => (random.next() < 0.8 ? '' : random.pick(spaces));
  const words = generatedWords(random);
  const mixed = random.next() < 0.1;
  const between = random.next() < 0.8 ? ' ' : random.pick(spaces);
  const separator = () => (mixed ? random.pick(spaces) : between);
  return around() + words.map((word, w) => (w > 0 ? separator() : '') + word).join('') + around();
}

function generatedOptions(random) {
  const options = {};
  const lang = random.pick(['ru', 'ru', 'uk', 'uk', 'auto', undefined]);
  if (lang !== undefined) options.lang = lang;
  if (lang === 'auto' && random.next() < 0.5) options.fallbackLang = 'uk';
  if (random.next() < 0.1) options.raw = true;
  if (random.next() < 0.1) options.apostrophe = "'";
  const gender = random.pick([undefined, undefined, 'male', 'female', 'ж', 'M']);
  if (gender !== undefined) options.gender = gender;
  return options;
}

// What a call gives: its answer, or the name and message of what it threw. The errors are told by
// their names: the model's come from lib/, the package's from its bundle, each of its own classes.
const knownErrors = ['RangeError', 'NameOrderUnknownError', 'GenderUnknownError'];
function outcome(call) {
  try {
    return { answer: call() };
  } catch (error) {
    if (!knownErrors.includes(error.name)) throw error;
    return { error: error.name, message: error.message };
  }
}

test('declineFullName gives what decline of its words gives, on 100,000 generated full names', () => {
  const random = randomSource(20270103);
  const seen = new Map();
  for (let i = 0; i < 100000; ++i) {
    const fullName = generatedFullName(random);
    const caseName = random.next() < 0.8 ? random.pick(caseNames) : random.pick(moreCases);
    const options = generatedOptions(random);
    const expected = outcome(() => modelFullName(fullName, caseName, options));
    const got = outcome(() => declineFullName(fullName, caseName, { ...options }));
    if (got.answer !== expected.answer || got.message !== expected.message) {
      assert.deepEqual(
        got,
        expected,
        `${escaped(fullName)} ${caseName} ${JSON.stringify(options)}`,
      );
    }
    const kind = expected.error ?? 'answer';
    seen.set(kind, (seen.get(kind) ?? 0) + 1);
  }

  // Every outcome is met often enough to be tried.
  for (const kind of ['answer', ...knownErrors]) {
    assert.ok((seen.get(kind) ?? 0) >= 300, `${kind}: ${seen.get(kind) ?? 0} times`);
  }
});
