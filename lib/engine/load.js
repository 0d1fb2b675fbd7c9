'use strict';
// Loads the engine behind the package: the native module when one fits this platform, else the
// WebAssembly build, which runs everywhere. NOLVA_FLEX_BACKEND=native|wasm forces one;
// NOLVA_FLEX_BINDING names a native build to take (and so forces native as well).
//
// Native modules, in order: NOLVA_FLEX_BINDING; build/nolva_flex.node, built from source in a
// clone; prebuilds/<platform>-<arch>/nolva_flex.node, shipped in the package. The native module is
// a Node-API module with no state of its own, so every runtime that provides Node-API 8 loads the
// same file, in any thread and any context.

const fs = require('node:fs');
const path = require('node:path');

const { withKeywordCodes } = require('./keyword-codes.mjs');

const packageRoot = path.join(__dirname, '..', '..');
const backends = ['native', 'wasm'];

function prebuiltBindingPath() {
  return path.join(
    packageRoot,
    'prebuilds',
    `${process.platform}-${process.arch}`,
    'nolva_flex.node',
  );
}

function wasmPath() {
  return path.join(packageRoot, 'prebuilds', 'nolva_flex.wasm');
}

// The native module that fits, or undefined when there is none.
function nativeBindingPath(env = process.env) {
  if (env.NOLVA_FLEX_BINDING) return env.NOLVA_FLEX_BINDING;
  const built = path.join(packageRoot, 'build', 'nolva_flex.node');
  return [built, prebuiltBindingPath()].find((file) => fs.existsSync(file));
}

// The runtime that failed to load the module, as a user would name it.
function runtimeName() {
  const { versions } = process;
  const engine = versions.bun
    ? `Bun ${versions.bun}`
    : versions.deno
      ? `Deno ${versions.deno}`
      : `Node.js ${process.version}`;
  const napi = versions.napi ? `Node-API ${versions.napi}` : 'no Node-API version';
  return `${engine} (${napi}, module version ${versions.modules}) on ${process.platform}-${process.arch}`;
}

function loadBinding(file) {
  try {
    return require(file);
  } catch (cause) {
    const remedies = [
      `Build it in ${packageRoot} with \`npm install\` (it needs CMake 3.16+, a C++17 compiler ` +
        'and the Node-API headers of a Node.js 20 or later, include/node of its installation), ' +
        'or by hand:',
      `  cd ${packageRoot} && cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DNOLVA_FLEX_BUILD_TESTS=OFF ` +
        '&& cmake --build build',
      'One build serves Node.js 20 and later, Bun and Deno (Node-API 8) on the platform it was ' +
        `built on; rebuild it on ${process.platform}-${process.arch} if it came from elsewhere.`,
    ];
    throw new Error(
      `nolva_flex: cannot load the native module ${file} under ${runtimeName()}: ` +
        `${cause.message}\n${remedies.join('\n')}`,
      { cause },
    );
  }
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
      { cause },
    );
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
    throw new RangeError(
      `nolva_flex: NOLVA_FLEX_BACKEND is '${requested}'; it takes ` +
        `${backends.map((name) => `'${name}'`).join(' or ')}`,
    );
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

module.exports = { selectBackend, nativeBindingPath, loadBinding, loadWasm, wasmEngine };
