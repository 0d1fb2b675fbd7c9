'use strict';
// The WebAssembly module's own heap (wasm/heap.cc): the tables unpacked at start-up take blocks
// that they keep, and a name too long for the answer's own units takes one that its call gives
// back, so the memory stops growing once the module has started, however many such names it
// declines. Through the module's exports themselves, whose memory the engine does not show.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');

const { loadBinding, nativeBindingPath } = require('../../lib/engine/load.js');

const native = loadBinding(nativeBindingPath());
const wasmFile = path.join(__dirname, '..', '..', 'prebuilds', 'nolva_flex.wasm');

// The module's exports, started; its imports report a broken table invariant, which fails.
function startedModule() {
  const refused = () => assert.fail('the module wrote a report of a broken invariant');
  const { exports } = new WebAssembly.Instance(new WebAssembly.Module(fs.readFileSync(wasmFile)), {
    wasi_snapshot_preview1: { fd_write: refused, fd_seek: refused, fd_close: refused },
  });
  exports._initialize();
  return exports;
}

function writeUnits(exports, address, text) {
  const units = new Uint16Array(exports.memory.buffer, address, text.length);
  for (let i = 0; i < text.length; ++i) units[i] = text.charCodeAt(i);
  return text.length;
}

// flex through the module's own call: the units written, the answer's read.
function flexOf(exports, name, sex, caseName, kind, lang) {
  const count = exports.nolva_flex_flex(
    writeUnits(exports, exports.nolva_flex_name_units(), name),
    writeUnits(exports, exports.nolva_flex_case_units(), caseName),
    writeUnits(exports, exports.nolva_flex_kind_units(), kind),
    sex,
    lang,
  );
  assert.ok(count >= 0, `${name.slice(0, 20)}… is declined`);
  const answer = new Uint16Array(exports.memory.buffer, exports.nolva_flex_answer_units(), count);
  return String.fromCharCode(...answer);
}

// Names of 455 to 1,024 letters, past the answer's own units, of several parts.
const longNames = [
  ['Петров-'.repeat(80).slice(0, -1), 0, 'Ins', 'surnames', 0],
  ['Олена-'.repeat(170).slice(0, -1), 1, 'Dat', 'names', 1],
  ['Иванова'.repeat(146), 1, 'Gen', 'surnames', 0],
  ['Ковальчук-'.repeat(46).slice(0, -1), 0, 'Abl', 'surnames', 1],
];

test('a long name declines as natively, and its block comes back: the memory stays as it was', () => {
  const exports = startedModule();
  for (const args of longNames) {
    assert.ok(args[0].length > 454 && args[0].length <= 1024, `${args[0].length} letters`);
    assert.equal(flexOf(exports, ...args), native.flex(...args));
  }
  const bytes = exports.memory.buffer.byteLength;
  // Were each call's block kept, these would take some 100 MB more.
  for (let i = 0; i < 10000; ++i) flexOf(exports, ...longNames[i % longNames.length]);
  assert.equal(exports.memory.buffer.byteLength, bytes);
});
