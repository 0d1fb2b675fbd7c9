'use strict';
// The two ways the command stops early: a usage error (exit status 2) and input that cannot be
// read on (exit status 1). Both carry a message for standard error.

class UsageError extends Error {}

class InputError extends Error {}

// Characters that a message must not print as they are: the C0 and C1 controls (line breaks,
// the terminal's escape), U+2028 and U+2029, and the lone halves of surrogate pairs.
const UNPRINTABLE = /[\p{Cc}\u2028\u2029]|\p{Cs}/gu;
const NAMED = { '\n': '\\n', '\r': '\\r', '\t': '\\t' };

// The longest message printed whole; a longer one (a cell of megabytes quoted in it) keeps its
// start and its end, which says what to do.
const LONGEST_MESSAGE = 1000;

// `text` with the characters that would break its line or drive the terminal written as escapes,
// so that one message stays one line of plain text whatever the cells it quotes hold, and of a
// length to read.
function printable(text) {
  const short =
    text.length > LONGEST_MESSAGE ? `${text.slice(0, 600)} … ${text.slice(-300)}` : text;
  return short.replace(
    UNPRINTABLE,
    (c) => NAMED[c] ?? `\\u${c.charCodeAt(0).toString(16).padStart(4, '0')}`,
  );
}

// The command's words for a NameOrderUnknownError of the people API, whose message advises its
// callers to pass the fields: `remedy` says what a user of the command can do instead.
function nameOrderUnknown(error, remedy) {
  return `cannot tell the surname from the first name in '${error.fullName}': ${remedy}`;
}

module.exports = { UsageError, InputError, nameOrderUnknown, printable };
