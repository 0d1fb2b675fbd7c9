'use strict';
// nolva_flex: declension of Russian and Ukrainian first names and surnames (see index.d.ts).

const { selectBackend } = require('./backend.js');

// 'native' or 'wasm': the engine that serves every call of this process.
const { backend, engine } = selectBackend();
const { flex } = engine;

module.exports = { flex, backend };
