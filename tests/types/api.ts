// Compiled by `tsc -p tests/types` in npm test: what index.d.ts accepts, and below each
// expect-error directive a call that it must refuse.
import {
  decline,
  declineAll,
  declineFullName,
  detectGender,
  flex,
  GenderUnknownError,
  NameOrderUnknownError,
} from '../..';
import type { DetectOptions, Gender, NameField } from '../..';

const dative: { lastName: string; firstName: string; gender: 'male' } = decline(
  { lastName: 'Иванов', firstName: 'Иван', gender: 'male' },
  'dative',
);
const olena: string = decline({ firstName: 'Олена' }, 'locative', {
  lang: 'uk',
  raw: true,
}).firstName;
const engineCase: string | undefined = decline({ middleName: 'Ильич' }, 'Ins').middleName;
const all: string = declineAll({ firstName: 'Анна' }).nominative.firstName;
const full: string = declineFullName('Иванов Иван Иванович', 'genitive', {
  gender: 'male',
  apostrophe: "'",
});
const gender: Gender | undefined = detectGender({ firstName: 'Анна' }, { lang: 'ru' });
const either: Gender | 'either' | undefined = detectGender({ firstName: 'Саша' }, { either: true });
const detectOptions: DetectOptions = { either: true };
const eitherByOptions: Gender | 'either' | undefined = detectGender(
  { firstName: 'Саша' },
  detectOptions,
);
const saidEither: boolean = eitherByOptions === 'either';
const nullOptions: Gender | undefined = detectGender(
  { firstName: 'Анна' },
  { lang: null, fallbackLang: null, apostrophe: null, raw: null, either: null },
);
const nullRaw: string = decline({ firstName: 'Анна' }, 'dative', { raw: null }).firstName;
const vocative: string = decline({ firstName: 'Олена', gender: 'Ж' }, 'vocative', {
  lang: 'uk',
}).firstName;
const readGender: Gender = decline({ firstName: 'Олена', gender: 'жін.' }, 'vocative').gender;
const allVocative: string = declineAll({ firstName: 'Анна' }).vocative.firstName;
const asGiven: string = decline({ firstName: 'Анна' }, 'nominative').firstName;
const fromRow: string | undefined = decline(
  { lastName: null, firstName: 'Анна', middleName: null, gender: null },
  'dative',
).lastName;
const auto: string = declineFullName('Шевченко Олена Петрівна', 'dative', {
  lang: 'auto',
  fallbackLang: 'uk',
  gender: 'F',
});
const name: string = flex('Иван', 0, 'Gen', 'names', 1);
let unknownFields: NameField[] = [];
try {
  declineFullName('Саша Ким', 'dative');
} catch (error) {
  if (error instanceof GenderUnknownError) unknownFields = error.fields;
}
let unorderedName = '';
try {
  declineFullName('Кох Шварц', 'genitive');
} catch (error) {
  if (error instanceof NameOrderUnknownError) unorderedName = error.fullName;
}

// @ts-expect-error the lower-case engine case name is no case
flex('Иван', 0, 'gen', 'names', 0);
// @ts-expect-error a case name of another library
flex('Иван', 0, 'Prep', 'names', 0);
// @ts-expect-error the kind is 'names'
flex('Иван', 0, 'Gen', 'name', 0);
// @ts-expect-error the language is an index, 0 or 1
flex('Иван', 0, 'Gen', 'names', 2);
// @ts-expect-error the language is an index, not its code
flex('Иван', 0, 'Gen', 'names', 'ru');
// @ts-expect-error the sex code is 0 or 1
flex('Иван', 'male', 'Gen', 'names', 0);
// @ts-expect-error no such case
decline({ firstName: 'Анна' }, 'nom');
// @ts-expect-error an unknown key of the person
decline({ lastname: 'Петрова', firstName: 'Анна' }, 'dative');
// @ts-expect-error an unknown option
decline({ firstName: 'Анна' }, 'dative', { language: 'ru' });
// @ts-expect-error 'auto' needs a language to fall back on, not itself
decline({ firstName: 'Анна' }, 'dative', { lang: 'auto', fallbackLang: 'auto' });
// @ts-expect-error with either: true the answer may be 'either'
const notEither: Gender | undefined = detectGender({ firstName: 'Саша' }, { either: true });
// @ts-expect-error with options that may ask for it, the answer may be 'either'
const notEitherByOptions: Gender | undefined = detectGender({ firstName: 'Саша' }, detectOptions);
// @ts-expect-error the engine's case names are exact
decline({ firstName: 'Анна' }, 'gen');
// @ts-expect-error no such language
decline({ firstName: 'Анна' }, 'dative', { lang: 'be' });
// @ts-expect-error no such gender
decline({ firstName: 'Анна', gender: 'fem' }, 'dative');
// @ts-expect-error a name is a string
decline({ firstName: 42 }, 'dative');
// @ts-expect-error a field not given is not in the result
decline({ firstName: 'Анна' }, 'dative').lastName;
// @ts-expect-error gender is no name field
const genderField: NameField = 'gender';
// @ts-expect-error the full name is a string
declineFullName(['Иванов', 'Иван'], 'dative');

export {
  dative,
  olena,
  engineCase,
  all,
  full,
  gender,
  either,
  eitherByOptions,
  saidEither,
  nullOptions,
  nullRaw,
  vocative,
  readGender,
  allVocative,
  asGiven,
  fromRow,
  auto,
  notEither,
  notEitherByOptions,
  name,
  unknownFields,
  unorderedName,
  genderField,
};
