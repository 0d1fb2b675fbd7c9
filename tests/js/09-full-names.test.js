'use strict';
// Full names: which word is which field (tests/data/full-name-orders.tsv), the error when that
// cannot be told, the Turkic particles, and time that grows with the text, not with its square.

const assert = require('node:assert/strict');
const { describe, test } = require('node:test');

const { decline, declineFullName, NameOrderUnknownError } = require('../..');
const { assertLinearGrowth } = require('./support/growth.js');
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

  test("a GenderUnknownError's fields are its own: changing them changes no later error", () => {
    const fieldsOf = (fullName) => {
      try {
        declineFullName(fullName, 'genitive');
      } catch (error) {
        assert.equal(error.name, 'GenderUnknownError');
        return error.fields;
      }
      assert.fail(`${fullName} told a gender`);
    };
    const first = fieldsOf('Саша Ким');
    assert.deepEqual(first, ['firstName', 'lastName']);
    first.push('middleName');
    first[0] = 'gender';
    assert.deepEqual(fieldsOf('Женя Ким'), ['firstName', 'lastName']);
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
      // A quadratic cost would take sixty-four times as long; the bound leaves room for the
      // garbage collector's share.
      const call = quietly((text) => declineFullName(text, 'genitive'));
      assertLinearGrowth(call, makeText(50000), makeText(400000), { factor: 8, bound: 24 });
    });
  }

  test('spaces between two words are kept', () => {
    const spaces = ' '.repeat(100000);
    assert.equal(declineFullName(`Иван${spaces}Петров`, 'genitive'), `Ивана${spaces}Петрова`);
  });
});
