'use strict';
// Chooses the engine behind the package: the native module when one fits this platform, else the
// WebAssembly build, which runs everywhere. NOLVA_FLEX_BACKEND=native|wasm forces one;
// NOLVA_FLEX_BINDING names a native build to take (and so forces native as well).
//
// Native modules, in order: NOLVA_FLEX_BINDING; build/nolva_flex.node, built from source in a
// clone; prebuilds/<platform>-<arch>/nolva_flex.node, shipped in the package.

const fs = require('node:fs');
const path = require('node:path');

const { withKeywordCodes } = require('./keyword_codes.mjs');
const { loadBinding } = require('./load.js');

const packageRoot = path.join(__dirname, '..');
const backends = ['native', 'wasm'];

function prebuiltBindingPath() {
  return path.join(packageRoot, 'prebuilds', `${process.platform}-${process.arch}`,
    'nolva_flex.node');
}

function wasmPath() {
  return path.join(packageRoot, 'prebuilds', 'nolva_flex.wasm');
}

// The native module that fits, or undefined when there is none.
function nativeBindingPath(env) {
  if (env.NOLVA_FLEX_BINDING) return env.NOLVA_FLEX_BINDING;
  const built = path.join(packageRoot, 'build', 'nolva_flex.node');
  return [built, prebuiltBindingPath()].find((file) => fs.existsSync(file));
}

// The WebAssembly build as it is, its flex reading every argument.
function wasmEngine() {
  const file = wasmPath();
  let bytes;
  try {
    bytes = fs.readFileSync(file);
  } catch (cause) {
    throw new Error(
      `nolva_flex: cannot read the WebAssembly module ${file}: ${cause.message}\n` +
        'The package ships it; in a clone of the repository, build it with `npm run build:wasm` ' +
        '(clang 14 or later with the wasm32-wasi C and C++ libraries).',
      { cause });
  }
  // Node.js compiles a module of this size synchronously, so require() stays synchronous.
  const { createWasmEngine } = require('./wasm.mjs');
  return createWasmEngine(new WebAssembly.Module(bytes));
}

// The WebAssembly build, its flex taken through flexCoded for the usual requests.
function loadWasm() {
  return withKeywordCodes(wasmEngine());
}

// The native module, its flex taken through flexCoded for the usual requests.
function loadNative(file) {
  return withKeywordCodes(loadBinding(file));
}

function requestedBackend(env) {
  const requested = env.NOLVA_FLEX_BACKEND;
  if (requested === undefined || requested === '') return undefined;
  if (!backends.includes(requested)) {
    throw new RangeError(`nolva_flex: NOLVA_FLEX_BACKEND is '${requested}'; it takes ` +
      `${backends.map((name) => `'${name}'`).join(' or ')}`);
  }
  return requested;
}

// { backend: 'native' | 'wasm', engine: { flex, ... } }
function selectBackend(env = process.env) {
  const requested = requestedBackend(env);
  if (requested === 'wasm') return { backend: 'wasm', engine: loadWasm() };
  const native = nativeBindingPath(env);
  if (requested === 'native' || env.NOLVA_FLEX_BINDING) {
    return { backend: 'native', engine: loadNative(native ?? prebuiltBindingPath()) };
  }
  if (native !== undefined) {
    try {
      return { backend: 'native', engine: loadNative(native) };
    } catch {
      // A module for another C library or an older Node.js: the WebAssembly build serves.
    }
  }
  return { backend: 'wasm', engine: loadWasm() };
}

module.exports = { selectBackend, loadWasm, wasmEngine };
