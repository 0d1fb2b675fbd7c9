'use strict';
// Every path of flex, a few rounds each, for a run under valgrind's memcheck (scripts/memcheck.sh):
// declined and refused names, the empty name, texts that the conversion to Windows-1251 cannot
// take (a character outside the code page, a lone surrogate), U+0000, names over 1,024 bytes and
// answers longer than the module's stack units, conversions that throw, and conversions that
// call flex again; flexPatronymic over the patronymics of the data file; flexVocative over
// tests/data/vocative.tsv; and the mends' overlay through the people API, over the forms of
// tests/data/people-mends.tsv. Each call is
// checked, so that a path that stops being taken fails the run instead of going unexercised.
//   node tests/memcheck/exercise.js [ROUNDS]

const assert = require('node:assert/strict');

const { decline, flex } = require('../..');
const { selectBackend } = require('../../lib/engine/load.js');
const { cases, readDeclensions, readFlexDeclensions } = require('../js/support/declensions.js');
const { readTsv } = require('../js/support/tsv.js');

const { flexPatronymic, flexVocative } = selectBackend().engine;

const rounds = Number(process.argv[2] || 3);

const calls = [];
// flex(...args) must give `expected`.
function answers(expected, ...args) {
  calls.push(() => assert.equal(flex(...args), expected, `flex(${args.map(String).join(', ')})`));
}
// flex(...args) must throw what `matches` accepts.
function throws(matches, ...args) {
  calls.push(() => assert.throws(() => flex(...args), matches));
}

// Declined, through every case, both languages, both kinds, both sexes, hyphenated: every
// example of the data file that the C++ and the JavaScript tests decline.
for (const { lang, kind, sex, name, results } of readFlexDeclensions()) {
  cases.forEach((caseName, ca) => {
    if (results[ca] !== '.') answers(results[ca], name, sex, caseName, kind, lang);
  });
}

// The patronymics of the data file through flexPatronymic, and its refusals.
const patronymics = readDeclensions().filter((row) => row.kind === 'patronymics');
for (const { lang, sex, name, results } of patronymics) {
  cases.forEach((caseName, ca) => {
    if (results[ca] !== '.') {
      calls.push(() => assert.equal(flexPatronymic(name, sex, caseName, lang), results[ca]));
    }
  });
}
const refusedPatronymics = [
  ['Иванович', 0, 'gen', 0],
  ['Иванович', 0, 'Gen', 2],
  ['Иванович€', 0, 'Gen', 0],
];
for (const args of refusedPatronymics) {
  calls.push(() => assert.equal(flexPatronymic(...args), args[0]));
}

// The vocative's tables through flexVocative, and a language without them.
for (const {
  cells: [kind, sex, name, vocative],
} of readTsv('vocative.tsv')) {
  calls.push(() => assert.equal(flexVocative(name, Number(sex), kind, 1), vocative));
}
calls.push(() => assert.equal(flexVocative('Тарас', 0, 'names', 0), 'Тарас'));

// The mends' overlay under the people API's flexMended.
for (const { cells } of readTsv('people-mends.tsv')) {
  const [lang, field, gender, name, ...expected] = cells;
  cases.forEach((caseName, ca) => {
    calls.push(() =>
      assert.equal(decline({ [field]: name, gender }, caseName, { lang })[field], expected[ca]),
    );
  });
}

// Refused: unknown case name, kind or language; no arguments at all; the empty name.
answers('Иван', 'Иван', 0, 'gen', 'names', 0);
answers('Иван', 'Иван', 0, 'Gen', 'Names', 0);
answers('Иван', 'Иван', 0, 'Gen', 'names', 2);
answers('Иван', 'Иван', 0, 'Gen', 'names', -1);
answers('undefined');
answers('', '', 0, 'Gen', 'names', 0);
answers('42', 42, 0, 'Gen', 'names', 0);

// Texts the conversion cannot take: the name comes back as passed.
answers('Renée', 'Renée', 1, 'Gen', 'names', 0);
answers('Иван€', 'Иван€', 0, 'Gen', 'names', 0);
answers('Иван中', 'Иван中', 0, 'Gen', 'names', 0);
answers('Иван', 'Иван', 0, 'Ge\uD800', 'names', 0);

// U+0000 ends the name; a lone surrogate in a name that comes back is one U+FFFD.
answers('Ивана', 'Иван\u0000Петров', 0, 'Gen', 'names', 0);
answers('Иван', 'Иван\u0000Петров', 0, 'gen', 'names', 0);
answers('Иван\uFFFD', 'Иван\uD800', 0, 'Gen', 'names', 0);
answers('a\uFFFDb', 'a\uDFFFb', 0, 'gen', 'names', 0);

// Long names: exactly 1,024 bytes is declined, more comes back as passed (also when the
// conversion fails or U+0000 lies beyond the units read), and 512 one-letter parts decline to
// an answer longer than the module keeps on its stack.
const letters = (count) => 'А'.repeat(count);
answers(`${letters(1020)}Ивана`, `${letters(1020)}Иван`, 0, 'Gen', 'names', 0);
answers(letters(1500), letters(1500), 0, 'Gen', 'names', 0);
answers(`${letters(1500)}\uFFFD`, `${letters(1500)}\uDC00`, 0, 'Gen', 'names', 0);
answers(letters(1400), `${letters(1400)}\u0000Иван`, 0, 'Gen', 'names', 0);
const parts = (part) => Array(512).fill(part).join('-');
answers(parts('бовi'), parts('б'), 0, 'Abl', 'names', 1); // 2,559 units

// Conversions that throw end the call with the host's exception.
const thrown = new Error('conversion');
const throwingText = {
  toString() {
    throw thrown;
  },
};
const throwingNumber = {
  valueOf() {
    throw thrown;
  },
};
for (const position of [0, 2, 3]) {
  const args = ['Анна', 1, 'Gen', 'names', 0];
  throws(TypeError, ...Object.assign([...args], { [position]: Symbol('s') }));
  throws((error) => error === thrown, ...Object.assign([...args], { [position]: throwingText }));
}
for (const position of [1, 4]) {
  const args = ['Анна', 1, 'Gen', 'names', 0];
  throws(TypeError, ...Object.assign([...args], { [position]: Symbol('s') }));
  throws(TypeError, ...Object.assign([...args], { [position]: 1n }));
  throws((error) => error === thrown, ...Object.assign([...args], { [position]: throwingNumber }));
}

// Conversions that call flex again before the outer call declines.
const reentrant = (value) => ({
  toString() {
    flex('Иванов', 0, 'Ins', 'surnames', 0);
    return value;
  },
  valueOf() {
    flex('Анна-Мария', 1, 'Abl', 'names', 0);
    return value;
  },
});
answers(
  'Анны',
  reentrant('Анна'),
  reentrant(1),
  reentrant('Gen'),
  reentrant('names'),
  reentrant(0),
);

for (let round = 0; round < rounds; ++round) {
  for (const call of calls) call();
}
console.log(`memcheck exercise: ${calls.length} calls, ${rounds} rounds, all as expected`);
