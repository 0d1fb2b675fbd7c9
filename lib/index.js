'use strict';
// nolva_flex: declension of Russian and Ukrainian first names and surnames (see index.d.ts).

const { bindingPath, loadBinding } = require('./load.js');

const { flex } = loadBinding(bindingPath());

module.exports = { flex };
