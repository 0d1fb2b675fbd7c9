'use strict';
// Assertions on strings whose differences may be invisible: U+0000, U+FFFD, the Latin i beside the
// Cyrillic і. Failures show both strings with every code unit outside printable ASCII escaped.

const assert = require('node:assert/strict');

function escaped(text) {
  if (typeof text !== 'string') return String(text);
  let shown = '';
  for (let i = 0; i < text.length; ++i) {
    const unit = text.charCodeAt(i);
    shown += unit >= 0x20 && unit < 0x7f ? text[i] : `\\u${unit.toString(16).padStart(4, '0')}`;
  }
  return `"${shown}"`;
}

function assertText(actual, expected, context = '') {
  if (actual === expected) return;
  const shortened = (text) =>
    typeof text === 'string' && text.length > 80
      ? `${escaped(text.slice(0, 40))}...${escaped(text.slice(-40))} (${text.length} units)`
      : escaped(text);
  throw new assert.AssertionError({
    message: `${context}${context ? ': ' : ''}got ${shortened(actual)}, expected ${shortened(expected)}`,
    actual,
    expected,
    operator: 'strictEqual',
  });
}

module.exports = { assertText, escaped };
