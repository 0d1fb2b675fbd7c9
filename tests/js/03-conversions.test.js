'use strict';
// Argument conversions that run script: their order, exceptions that end the call, and calls of
// flex made from inside them.

const assert = require('node:assert/strict');
const { describe, test } = require('node:test');

const { flex } = require('../..');

const positions = ['name', 'sex', 'case name', 'kind', 'language'];
const textPositions = [0, 2, 3];
const numberPositions = [1, 4];

// The arguments of a call that declines Анна to Анны, with `value` at `position`.
function argsWith(position, value) {
  const args = ['Анна', 1, 'Gen', 'names', 0];
  args[position] = value;
  return args;
}

function assertNextCallWorks() {
  assert.equal(flex('Анна', 1, 'Gen', 'names', 0), 'Анны');
}

describe('conversion order', () => {
  test('name, case name, kind, sex, language, each converted once', () => {
    const log = [];
    const logged = (label, value) => ({
      toString() {
        log.push(label);
        return value;
      },
      valueOf() {
        log.push(label);
        return value;
      },
    });
    const result = flex(
      logged('name', 'Анна'),
      logged('sex', 1),
      logged('case', 'Gen'),
      logged('kind', 'names'),
      logged('lang', 0),
    );
    assert.equal(result, 'Анны');
    assert.deepEqual(log, ['name', 'case', 'kind', 'sex', 'lang']);
  });
});

describe('a conversion that throws ends the call with the host exception', () => {
  for (const position of textPositions.concat(numberPositions)) {
    test(`a Symbol as the ${positions[position]}: TypeError`, () => {
      assert.throws(() => flex(...argsWith(position, Symbol('x'))), TypeError);
      assertNextCallWorks();
    });
  }

  for (const position of textPositions) {
    test(`a throwing toString as the ${positions[position]}: its own error object`, () => {
      const thrown = new Error('toString failed');
      assert.throws(
        () =>
          flex(
            ...argsWith(position, {
              toString() {
                throw thrown;
              },
            }),
          ),
        (error) => error === thrown,
      );
      assertNextCallWorks();
    });
  }

  for (const position of numberPositions) {
    test(`a throwing valueOf as the ${positions[position]}: its own error object`, () => {
      const thrown = { reason: 'not an Error at all' };
      assert.throws(
        () =>
          flex(
            ...argsWith(position, {
              valueOf() {
                throw thrown;
              },
            }),
          ),
        (error) => error === thrown,
      );
      assertNextCallWorks();
    });

    test(`a BigInt as the ${positions[position]}: TypeError`, () => {
      assert.throws(() => flex(...argsWith(position, 1n)), TypeError);
      assertNextCallWorks();
    });
  }

  test('the conversions after the throwing one do not run', () => {
    const log = [];
    const watched = (label, value) => ({
      toString() {
        log.push(label);
        return value;
      },
      valueOf() {
        log.push(label);
        return value;
      },
    });
    assert.throws(
      () =>
        flex(
          watched('name', 'Анна'),
          watched('sex', 1),
          {
            toString() {
              throw new RangeError('case');
            },
          },
          watched('kind', 'names'),
          watched('lang', 0),
        ),
      RangeError,
    );
    assert.deepEqual(log, ['name']);
  });

  test('an object without a usable primitive: TypeError', () => {
    const bare = Object.create(null);
    for (const position of textPositions.concat(numberPositions)) {
      assert.throws(() => flex(...argsWith(position, bare)), TypeError, positions[position]);
    }
    assertNextCallWorks();
  });
});

describe('calls of flex from inside a conversion', () => {
  // A value whose conversion first declines `inner` and records the answer.
  function reentrant(value, inner, answers) {
    const convert = () => {
      answers.push(flex(...inner));
      return value;
    };
    return { toString: convert, valueOf: convert };
  }

  for (let position = 0; position < positions.length; ++position) {
    test(`inside the conversion of the ${positions[position]}`, () => {
      const answers = [];
      const outer = ['Иванов', 0, 'Ins', 'surnames', 0];
      outer[position] = reentrant(outer[position], ['Шевченко', 0, 'Dat', 'surnames', 1], answers);
      assert.equal(flex(...outer), 'Ивановым');
      assert.deepEqual(answers, ['Шевченковi']);
    });
  }

  test('nested two deep, with every argument converting', () => {
    const answers = [];
    const innermost = ['Олена', 1, 'Ins', 'names', 1];
    const middle = [
      reentrant('Анна-Мария', innermost, answers),
      1,
      'Abl',
      'names',
      reentrant(0, ['Лев', 0, 'Gen', 'names', 0], answers),
    ];
    const outer = [reentrant('Салтыков-Щедрин', middle, answers), 2, 'Dat', 'surnames', 0];
    assert.equal(flex(...outer), 'Салтыкову-Щедрину');
    assert.deepEqual(answers, ['Оленою', 'Льва', 'Анне-Марии']);
  });

  test('a nested call that throws leaves the outer call its answer', () => {
    let caught;
    const name = {
      toString() {
        try {
          flex(Symbol('inner'));
        } catch (error) {
          caught = error;
        }
        return 'Иван';
      },
    };
    assert.equal(flex(name, 0, 'Gen', 'names', 0), 'Ивана');
    assert.ok(caught instanceof TypeError);
  });
});
