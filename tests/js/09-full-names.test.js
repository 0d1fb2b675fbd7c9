'use strict';
// Full names: which word is which field (tests/data/full-name-orders.tsv), the error when that
// cannot be told, the Turkic particles, and time that grows with the text, not with its square.

const assert = require('node:assert/strict');
const { describe, test } = require('node:test');

const { decline, declineFullName, NameOrderUnknownError } = require('../..');
const { readTsv } = require('./support/tsv.js');

const cases = ['genitive', 'dative', 'accusative', 'instrumental', 'prepositional'];

describe('the order of two words', () => {
  for (const { cells, line } of readTsv('full-name-orders.tsv')) {
    const [lang, fullName, order] = cells;
    if (order === '?') {
      test(`${line}: ${fullName} cannot be told`, () => {
        assert.throws(() => declineFullName(fullName, 'genitive', { lang }), NameOrderUnknownError);
      });
      continue;
    }
    test(`${line}: ${fullName} is ${order}`, () => {
      const words = fullName.split(' ');
      const fields = order.split(' ');
      const person = Object.fromEntries(fields.map((field, i) => [field, words[i]]));
      for (const caseName of cases) {
        const declined = decline(person, caseName, { lang });
        const expected = fields.map((field) => declined[field]).join(' ');
        assert.equal(declineFullName(fullName, caseName, { lang }), expected, caseName);
      }
    });
  }
});

describe('errors of full names', () => {
  test('an order that cannot be told is a NameOrderUnknownError that asks for the fields', () => {
    assert.throws(
      () => declineFullName(' Кох  Шварц ', 'genitive'),
      (error) => {
        assert.ok(error instanceof Error);
        assert.equal(error.name, 'NameOrderUnknownError');
        assert.match(error.message, /'Кох {2}Шварц'.*lastName, firstName/);
        return true;
      },
    );
  });

  test('a given gender does not settle the order', () => {
    assert.throws(
      () => declineFullName('Кох Шварц', 'genitive', { gender: 'male' }),
      NameOrderUnknownError,
    );
  });

  const particles = [
    ['Иван оглы оглы оглы', /оглы comes once, after the father's name .*not after another оглы/],
    ['оглы Иван', /оглы follows the father's name .*cannot begin a name/],
    ['Алиев Ильхам Гейдар оглы кызы', /кызы comes once.*not after another оглы/],
  ];
  for (const [fullName, message] of particles) {
    test(`${fullName}: a particle out of place is a RangeError that says so`, () => {
      assert.throws(
        () => declineFullName(fullName, 'genitive'),
        (error) => {
          assert.equal(error.constructor, RangeError);
          assert.match(error.message, message);
          return true;
        },
      );
    });
  }
});

// The best of several runs of `call`, in milliseconds.
function fastest(call) {
  let best = Infinity;
  for (let run = 0; run < 9; ++run) {
    const start = process.hrtime.bigint();
    call();
    best = Math.min(best, Number(process.hrtime.bigint() - start) / 1e6);
    if (best > 200) break; // a run this long needs no second one
  }
  return best;
}

// Doubling a text of `size` three times must not take much more than eight times as long: a
// quadratic cost would take sixty-four. The bound is three times eight, for the garbage
// collector's share, and the measure is taken up to three times, for a busy machine: a cost that
// grows faster fails all three.
function assertLinear(makeText, call, size) {
  const small = makeText(size);
  const large = makeText(8 * size);
  const ratios = [];
  while (ratios.length < 3) {
    ratios.push(fastest(() => call(large)) / fastest(() => call(small)));
    if (ratios.at(-1) < 24) return;
  }
  assert.fail(
    `eight times the text took ${ratios.map((r) => r.toFixed(1)).join(', ')} times as long`,
  );
}

function quietly(call) {
  return (text) => {
    try {
      call(text);
    } catch {}
  };
}

describe('time linear in the text', () => {
  const rows = [
    ['spaces between two words', (n) => `Иван${' '.repeat(n)}Петров`],
    ['spaces around two words', (n) => `${' \t'.repeat(n)}Иван Петров${'\n '.repeat(n)}`],
    ['Turkic particles after a name', (n) => `Иван${' оглы'.repeat(n)}`],
    ['many words', (n) => 'Иван '.repeat(n)],
  ];
  for (const [what, makeText] of rows) {
    test(what, () => {
      assertLinear(
        makeText,
        quietly((text) => declineFullName(text, 'genitive')),
        50000,
      );
    });
  }

  test('spaces between two words are kept', () => {
    const spaces = ' '.repeat(100000);
    assert.equal(declineFullName(`Иван${spaces}Петров`, 'genitive'), `Ивана${spaces}Петрова`);
  });
});
