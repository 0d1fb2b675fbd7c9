'use strict';
// nolva_flex: declension of Russian and Ukrainian first names, surnames and patronymics (see
// index.d.ts). flex is the engine's exact call; the people API (lib/people/) sits on top of it.

const { selectBackend } = require('./engine/load.js');
const { createPeople } = require('./people/api.mjs');
const { GenderUnknownError, NameOrderUnknownError } = require('./people/errors.mjs');

// 'native' or 'wasm': the engine that serves every call of this process.
const { backend, engine } = selectBackend();
const { flex } = engine;
const { decline, declineAll, declineFullName, detectGender } = createPeople(engine);

// Written as names only, so that import() of this CommonJS file finds each of them by name.
module.exports = {
  flex,
  decline,
  declineAll,
  declineFullName,
  detectGender,
  GenderUnknownError,
  NameOrderUnknownError,
  backend,
};
