'use strict';
// The people API's fast way for a field (declineField: a name of Cyrillic letters and hyphens in
// the case it is declined in, declined as typed, its endings written as plain text by the
// engine's changes) against its general way (declineText), which every other field takes: the
// same answer for a large generated set of fields of every kind, case, sex and language, raw and
// plain, with the default apostrophe and another: names as typed, in capitals and in small
// letters, with joiners, apostrophes, spaces, stored forms of their own, U+0000 and lone
// surrogates.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { selectBackend } = require('../../lib/engine/load.js');
const { decliners } = require('../../lib/people/decliners.mjs');
const {
  capitalised,
  declineField,
  declineText,
  plainEnding,
  recased,
} = require('../../lib/people/text.mjs');
const { engineCaseNames, engineVocative } = require('../../lib/vocabulary.mjs');
const { benchmarkNames, randomSource } = require('./support/names.js');
const { escaped } = require('./support/text.js');

const { engine } = selectBackend();
const { mended, raw, rawPlain, plainFor } = decliners(engine);
// mended for plain names with each answer written as plain text afterwards, as a whole, which the
// plain decliners' endings written already must equal on the names they take.
const plainMended = engine.declinerByCode({ mended: true, plainOnly: true });
const plainAfterwardsFor = (apostrophe) => (name, kind, request) => {
  const answer = plainMended(name, kind, request);
  return answer === undefined ? answer : plainEnding(answer, apostrophe);
};

const patronymics = ['Иванович', 'Ильич', 'Петровна', 'Ильинична', 'Григорович', 'Петрівна'];
const strangers = [
  '-',
  '‐',
  '–',
  ' – ',
  "'",
  '’',
  'ʼ',
  ' ',
  '\t',
  'i',
  'I',
  '&#39;',
  '\0',
  '\uD800',
];
const letters = [...'абвгдеёжзийклмнопрстуфхцчшщъыьэюяєіїґАЕЁІЇЄҐ'];

function generatedField(random, stems) {
  let name = random.pick(stems);
  const roll = random.next();
  if (roll < 0.3) {
    name = name.slice(0, name.length - Math.floor(random.next() * 3)) + random.pick(letters);
  } else if (roll < 0.5) {
    name += `${random.pick(['-', '-', '‐', '‑', '–'])}${random.pick(stems)}`;
  } else if (roll < 0.65) {
    name = random.inserted(name, strangers);
  } else if (roll < 0.7) {
    name = random.pick(['', 'Я', 'я', 'Ян', 'МакКормик', 'ЯН-Ли', 'John']);
  }
  return random.cased(name, 0.08, 0.14);
}

test('declineField gives what declineText gives, on 200,000 generated fields', () => {
  const random = randomSource(20261224);
  const stems = [...benchmarkNames().map((entry) => entry.name), ...patronymics];
  const kinds = ['surnames', 'names', 'patronymics'];
  const caseNames = [...engineCaseNames, engineVocative];
  const apostrophes = ['\u2019', "'"];
  let fast = 0;
  let unchanged = 0;
  for (let i = 0; i < 200000; ++i) {
    const text = generatedField(random, stems);
    const kind = random.pick(kinds);
    const sex = random.pick([0, 1]);
    const ca = random.pick(caseNames);
    const apostrophe = random.pick(apostrophes);
    const lang = random.pick([0, 1]);
    const settings = { raw: random.next() < 0.2, apostrophe };
    const general = settings.raw ? raw : mended;
    const plain = settings.raw ? rawPlain : random.pick([plainFor, plainAfterwardsFor])(apostrophe);
    const request = engine.requestCode(ca, sex, lang);
    const expected = declineText(text, kind, request, settings, general);
    const got = declineField(text, kind, request, settings, general, plain);
    if (got !== expected) {
      assert.equal(
        got,
        expected,
        `'${escaped(text)}' ${kind} sex ${sex} ${ca} lang ${lang} ${JSON.stringify(settings)}`,
      );
    }
    // A language without a vocative leaves every field as it is, which the people API gives
    // without asking the engine.
    if (ca === engineVocative && engine.vocativeUnchanged(request)) {
      assert.equal(expected, text, `'${escaped(text)}' ${kind} sex ${sex} lang ${lang}`);
      ++unchanged;
    }
    if (/^[А-ЯЁЄІЇ][а-яёєії]/.test(text) && !/[^-А-Яа-яЁёЄєІіЇї]/.test(text)) ++fast;
  }
  // Both ways are exercised: most fields are plain names, and many are not.
  assert.ok(fast > 80000 && fast < 180000, `${fast} plain names`);
  assert.ok(unchanged > 10000, `${unchanged} fields of a language without a vocative`);
});

// A name in capitals or small letters is declined in its capitalised form, the ending then put
// into the name's case: the conversions that do so for the Cyrillic block by its offsets must
// write what the Unicode conversions write, for every text of two units of it and of others.
test('a part capitalised and an ending recased as toLowerCase and toUpperCase write them', () => {
  const units = [];
  for (let unit = 0x400; unit <= 0x45f; ++unit) units.push(String.fromCharCode(unit));
  units.push(..."AZaz-'’ʼґҐİßѠѡ".split(''), ' ');
  for (const first of units) {
    for (const second of units) {
      const text = first + second;
      const lower = text.toLowerCase();
      const expected = /\s/.test(lower)
        ? lower.replace(/(^|\s)(\S)/g, (_, space, letter) => space + letter.toUpperCase())
        : lower.charAt(0).toUpperCase() + lower.slice(1);
      assert.equal(capitalised(text), expected, escaped(text));
      assert.equal(recased(text, 'upper'), text.toUpperCase(), escaped(text));
      assert.equal(recased(text, 'lower'), lower, escaped(text));
      assert.equal(recased(text, 'kept'), text, escaped(text));
    }
  }
});

test('a plain decliner writes stored forms as plain text, a raw one leaves them', () => {
  for (const plain of [plainFor('\u2019'), plainAfterwardsFor('\u2019')]) {
    assert.equal(plain('Олена', 'names', engine.requestCode('Dat', 1, 1)), 'Олені');
    assert.equal(plain('Любовь', 'names', engine.requestCode('Ins', 1, 1)), 'Любов’ю');
    assert.equal(plain('Іванович', 'patronymics', engine.requestCode('Dat', 0, 1)), 'Івановичу');
  }
  assert.equal(raw('Любовь', 'names', engine.requestCode('Ins', 1, 1)), 'Любов&#39;ю');
  assert.equal(mended('Олена', 'names', engine.requestCode('Dat', 1, 1)), 'Оленi');
});
