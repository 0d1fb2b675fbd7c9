'use strict';
// nolva_flex: declension of Russian and Ukrainian first names, surnames and patronymics (see
// index.d.ts). flex is the engine's exact call; the people API (lib/people/) sits on top of it.

const { selectBackend } = require('./engine/load.js');
const { createPeople } = require('./people/api.mjs');
const errors = require('./people/errors.mjs');

// 'native' or 'wasm': the engine that serves every call of this process.
const { backend, engine } = selectBackend();
const people = createPeople(engine);

// Each export is set by name, so that import() of this CommonJS file finds it. The functions are
// taken from their objects rather than into names of this file, which would clash with their own
// in the bundle of scripts/commonjs.js and so have those renamed.
exports.flex = engine.flex;
exports.decline = people.decline;
exports.declineAll = people.declineAll;
exports.declineFullName = people.declineFullName;
exports.detectGender = people.detectGender;
exports.GenderUnknownError = errors.GenderUnknownError;
exports.NameOrderUnknownError = errors.NameOrderUnknownError;
exports.backend = backend;
