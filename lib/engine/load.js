'use strict';
// Loads the engine behind the package: the native module when one fits this platform, else the
// WebAssembly build, which runs everywhere. NOLVA_FLEX_BACKEND=native|wasm forces one;
// NOLVA_FLEX_BINDING names a native build to take (and so forces native as well).
//
// Native modules, in order: NOLVA_FLEX_BINDING; build/nolva_flex.node, built from source in a
// clone; prebuilds/<platform>-<arch>/nolva_flex.node, shipped in the package for linux-x64,
// linux-arm64 and win32-x64. The native module is a Node-API module with no state of its own, so
// every runtime that provides Node-API 8 loads the same file, in any thread and any context.

const fs = require('node:fs');
const path = require('node:path');

const { withKeywordCodes } = require('./keyword-codes.mjs');

const packageRoot = path.join(__dirname, '..', '..');
const backends = ['native', 'wasm'];

// The dynamic loader that a 64-bit ELF executable names in its PT_INTERP program header
// (/lib64/ld-linux-x86-64.so.2 for glibc, /lib/ld-musl-x86_64.so.1 for musl), or undefined. It
// tells which C library the running runtime uses from one read of its first page; detect-libc,
// which does the same, loads child_process for its fallbacks and so triples this file's load time.
// The page is read through a DataView rather than a Buffer, whose methods cost the first call of
// a process a tenth of a millisecond more.
function elfInterpreter(file) {
  const page = new Uint8Array(4096);
  let length;
  try {
    const fd = fs.openSync(file, 'r');
    try {
      length = fs.readSync(fd, page, 0, page.length, 0);
    } finally {
      fs.closeSync(fd);
    }
  } catch {
    return undefined;
  }
  const view = new DataView(page.buffer);
  const elf64 = length >= 64 && view.getUint32(0) === 0x7f454c46 && page[4] === 2;
  if (!elf64) return undefined;
  const little = page[5] === 1;
  const u16 = (at) => view.getUint16(at, little);
  const u32 = (at) => view.getUint32(at, little);
  const u64 = (at) => Number(view.getBigUint64(at, little));
  const [headers, headerSize, count] = [u64(0x20), u16(0x36), u16(0x38)];
  for (let at = headers; at < headers + count * headerSize; at += headerSize) {
    if (at + 56 > length) return undefined;
    if (u32(at) !== 3) continue; // not PT_INTERP
    const [offset, size] = [u64(at + 8), u64(at + 32)];
    // The name ends with its NUL.
    if (offset + size > length) return undefined;
    return String.fromCharCode(...page.subarray(offset, offset + size - 1));
  }
  return undefined;
}

// musl's dynamic loader on the architectures that have prebuilds. Where it is not installed, the
// running executable cannot be linked against musl, and start-up need not read it. (A glibc
// system may have musl installed beside it: then the executable tells.)
const muslLoaders = { x64: '/lib/ld-musl-x86_64.so.1', arm64: '/lib/ld-musl-aarch64.so.1' };

// The dynamic loader of the running executable on Linux, or undefined where it is not musl's.
function runningInterpreter(arch) {
  const musl = muslLoaders[arch];
  if (musl !== undefined && !fs.existsSync(musl)) return undefined;
  return elfInterpreter(process.execPath);
}

// The prebuilt module of a platform; none for Linux with musl (Alpine), as the Linux prebuilds
// are linked against glibc. `interpreter` is that of the running executable.
function prebuiltBindingPath({
  platform = process.platform,
  arch = process.arch,
  interpreter = platform === 'linux' ? runningInterpreter(arch) : undefined,
} = {}) {
  if (interpreter?.includes('musl')) return undefined;
  return path.join(packageRoot, 'prebuilds', `${platform}-${arch}`, 'nolva_flex.node');
}

function wasmPath() {
  return path.join(packageRoot, 'prebuilds', 'nolva_flex.wasm');
}

// The native module that fits, or undefined when there is none.
function nativeBindingPath(env = process.env) {
  if (env.NOLVA_FLEX_BINDING) return env.NOLVA_FLEX_BINDING;
  const built = path.join(packageRoot, 'build', 'nolva_flex.node');
  if (fs.existsSync(built)) return built;
  const prebuilt = prebuiltBindingPath();
  return prebuilt !== undefined && fs.existsSync(prebuilt) ? prebuilt : undefined;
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

// process.dlopen rather than require(), whose resolution and cache of the file, which nothing here
// needs, cost a third of the load. A relative path is taken from the working folder.
function loadBinding(file) {
  try {
    const module = { exports: {} };
    process.dlopen(module, path.resolve(file));
    return module.exports;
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
    const file = native ?? prebuiltBindingPath({ interpreter: undefined });
    return { backend: 'native', engine: loadNative(file) };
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

module.exports = {
  selectBackend,
  nativeBindingPath,
  prebuiltBindingPath,
  elfInterpreter,
  loadBinding,
  loadWasm,
  wasmEngine,
};
