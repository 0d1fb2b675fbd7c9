'use strict';
// nolva_flex: declension of Russian and Ukrainian first names, surnames and patronymics (see
// index.d.ts). flex is the engine's exact call; the people API (lib/people.mjs) sits on top of it.

const { bindingPath, loadBinding } = require('./load.js');
const { createPeople } = require('./people.mjs');

const binding = loadBinding(bindingPath());
const { flex } = binding;
const { decline, declineAll, declineFullName, detectGender } = createPeople(binding);
const backend = 'native';

// Written as names only, so that import() of this CommonJS file finds each of them by name.
module.exports = { flex, decline, declineAll, declineFullName, detectGender, backend };
