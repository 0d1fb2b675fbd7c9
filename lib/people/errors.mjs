import { genders } from '../vocabulary.mjs';

// Messages show a value the caller gave cut to this many characters.
const shownLength = 40;

// A value as a message shows it: a string JSON-quoted (so that '' and ' ' show), cut to
// shownLength characters; a number, boolean or bigint by its value and type; anything else by
// its type alone, since its toString may say anything (or throw).
export function shownValue(value) {
  if (typeof value === 'string') {
    const characters = Array.from(value);
    return characters.length > shownLength
      ? `${JSON.stringify(characters.slice(0, shownLength).join(''))}…`
      : JSON.stringify(value);
  }
  const type = value === null ? 'null' : typeof value;
  const kind = `${/^[aeiou]/.test(type) ? 'an' : 'a'} ${type}, not a string`;
  const plain = type === 'number' || type === 'boolean' || type === 'bigint';
  return plain ? `${String(value)} (${kind})` : `(${kind})`;
}

// The errors of the people API that callers act on, as classes of their own, so that a caller
// tells them apart with instanceof rather than by reading the message.

// No gender was given and the names do not tell it (Саша Ким): pass `gender`. `fields` names the
// fields that were read.
export class GenderUnknownError extends Error {
  constructor(fields) {
    super(
      `cannot tell the gender from ${fields.length ? fields.join(', ') : 'no name'}: ` +
        `pass gender: ${genders.map((gender) => `'${gender}'`).join(' or ')}`,
    );
    this.name = 'GenderUnknownError';
    this.fields = fields;
  }
}

// Nothing in a full name of two words tells which is the surname (Кох Шварц): pass the fields to
// decline. `fullName` is the name without the whitespace around it.
export class NameOrderUnknownError extends Error {
  constructor(fullName) {
    super(
      `cannot tell the surname from the first name in '${fullName}': ` +
        'pass the fields to decline ({ lastName, firstName })',
    );
    this.name = 'NameOrderUnknownError';
    this.fullName = fullName;
  }
}
