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
