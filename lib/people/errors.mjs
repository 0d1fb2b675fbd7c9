import { genders } from '../vocabulary.mjs';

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
