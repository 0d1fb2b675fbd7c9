'use strict';
// nolva_flex: declension of Russian and Ukrainian first names, surnames and patronymics (see
// index.d.ts). flex is the engine's exact call; the people API (lib/people/) sits on top of it.

const { selectBackend } = require('./engine/load.js');
const { createPeople } = require('./people/api.mjs');
const errors = require('./people/errors.mjs');

// 'native' or 'wasm': the engine that serves every call of this process.
const { backend, engine } = selectBackend();
const people = createPeople(engine);

// Written as names only, so that import() of this CommonJS file finds each of them by name. The
// functions are taken from their objects rather than into names of this file, which would clash
// with theirs in the bundle of scripts/commonjs.js and so have theirs renamed.
module.exports = {
  flex: engine.flex,
  decline: people.decline,
  declineAll: people.declineAll,
  declineFullName: people.declineFullName,
  detectGender: people.detectGender,
  GenderUnknownError: errors.GenderUnknownError,
  NameOrderUnknownError: errors.NameOrderUnknownError,
  backend,
};
