'use strict';
// Builds the project with CMake for the npm scripts:
//   node scripts/build.js native [--tests] [--bench] [--build-dir DIR] [-DNAME=VALUE ...]
// configures a Release build of the native module (tests and benchmarks off unless asked for,
// default folder build) and builds it.
//   node scripts/build.js wasm [--build-dir DIR] [-DNAME=VALUE ...]
// builds nolva_flex.wasm with cmake/wasm32-wasi.cmake (default folder build-wasm) and copies it
// to prebuilds/, where the package's loaders take it, with prebuilds/nolva_flex_wasm.mjs, the
// same bytes as an ES module for the browser, and prebuilds/nolva_flex_browser.mjs, the browser
// entry in one file.
//   node scripts/build.js prebuilds [--target NAME ...] [-DNAME=VALUE ...]
// builds what the package ships (npm pack runs it): by default every target, else those named,
// each a native module in prebuilds/<platform>-<arch>/ or the .wasm (target wasm). The module of
// this machine comes from a build of its own (build-prebuild), which also makes the rule
// generator that the cross builds (build-prebuild-<target>, cmake/*.cmake) then share while they
// build side by side, the .wasm among them (build-prebuild-wasm).
// scripts/test.js builds through this file and runs the tests.

const { spawn, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const { writeCommonJsEntry } = require('./commonjs.js');

const root = path.join(__dirname, '..');
const jobs = String(os.availableParallelism());

// cmake's arguments that build `targets` in `buildDir` on every core.
function buildTargets(buildDir, ...targets) {
  return ['--build', buildDir, '--parallel', jobs, '--target', ...targets];
}
const prebuildsDir = path.join(root, 'prebuilds');
const hostTarget = `${process.platform}-${process.arch}`;

// A clone builds from source; the published package needs no tools at all.
function cannotRun(command, error) {
  console.error(
    `nolva_flex: cannot run ${command} (${error.message}). Building from source ` +
      'needs CMake 3.16 or later and a C++17 compiler on PATH (the WebAssembly build needs clang ' +
      'with the wasm32-wasi libraries); the package from the npm registry needs neither.',
  );
  process.exit(1);
}

function run(command, args, options = {}) {
  console.log(`> ${command} ${args.join(' ')}`);
  const { status, error } = spawnSync(command, args, { stdio: 'inherit', cwd: root, ...options });
  if (error) cannotRun(command, error);
  if (status !== 0) process.exit(status ?? 1);
}

// The same as run, for builds that go on side by side.
function runConcurrently(command, args) {
  console.log(`> ${command} ${args.join(' ')}`);
  return new Promise((resolve) => {
    const child = spawn(command, args, { stdio: 'inherit', cwd: root });
    child.on('error', (error) => cannotRun(command, error));
    child.on('exit', (status) => {
      if (status !== 0) process.exit(status ?? 1);
      resolve();
    });
  });
}

// The options of a command line: `flags` are the switches it takes, `valued` those that take a
// value, given once, and `repeated` those that take one each time they come (a list); -DNAME=VALUE
// go to CMake. Anything else is refused, so that no option is silently ignored.
function parseArguments(command, args, { flags = [], valued = [], repeated = [] }) {
  const options = { defines: [] };
  for (const name of repeated) options[name] = [];
  const takesValue = (name) => valued.includes(name) || repeated.includes(name);
  for (let i = 0; i < args.length; ++i) {
    const name = args[i].replace(/^--/, '');
    if (args[i].startsWith('-D')) options.defines.push(args[i]);
    else if (args[i].startsWith('--') && flags.includes(name)) options[name] = true;
    else if (args[i].startsWith('--') && takesValue(name) && i + 1 < args.length) {
      if (valued.includes(name) && name in options) throw new Error(`${args[i]} comes twice`);
      const value = args[++i];
      if (repeated.includes(name)) options[name].push(value);
      else options[name] = value;
    } else {
      const accepted = [...flags, ...[...valued, ...repeated].map((option) => `${option} VALUE`)];
      throw new Error(
        `${command} does not take ${args[i]}; it takes ` +
          `${[...accepted.map((option) => `--${option}`), '-DNAME=VALUE'].join(', ')}`,
      );
    }
  }
  return options;
}

// The --build-dir a command was given, else its default folder.
function buildDirOf(options, defaultDir) {
  return path.resolve(options['build-dir'] ?? path.join(root, defaultDir));
}

const onOff = (on) => (on ? 'ON' : 'OFF');

function configureNative({ tests, bench, buildDir, defines }) {
  run('cmake', [
    '-S',
    root,
    '-B',
    buildDir,
    '-DCMAKE_BUILD_TYPE=Release',
    `-DNOLVA_FLEX_BUILD_TESTS=${onOff(tests)}`,
    `-DNOLVA_FLEX_BUILD_BENCH=${onOff(bench)}`,
    '-DNOLVA_FLEX_BUILD_NODE=ON',
    ...defines,
  ]);
}

function buildNative(options) {
  configureNative(options);
  run('cmake', ['--build', options.buildDir, '--parallel', jobs]);
  writeCommonJsEntry();
}

function copyInto(folder, file) {
  fs.mkdirSync(folder, { recursive: true });
  fs.copyFileSync(file, path.join(folder, path.basename(file)));
  console.log(`> copied ${path.relative(root, file)} to ${path.relative(root, folder)}/`);
}

function wasmConfigureArguments(buildDir, defines) {
  return [
    '-S',
    root,
    '-B',
    buildDir,
    '-DCMAKE_BUILD_TYPE=Release',
    `-DCMAKE_TOOLCHAIN_FILE=${path.join(root, 'cmake', 'wasm32-wasi.cmake')}`,
    ...defines,
  ];
}

// The browser entry takes the module from an ES module of its own, so that a plain <script
// type="module"> and every bundler find it without fetching or copying an asset. Its bytes are
// the characters of a string, byte n the character (n + wasmByteShift) mod 256: the small numbers
// that fill a module's code and data then are ASCII characters, one byte of UTF-8 each, and the
// zero bytes no escapes (\0): gzipped, the string costs about a twentieth more than the .wasm
// itself, where the characters n cost an eighth more and base64 a third.
const wasmByteShift = 0x40;

function writeEmbeddedWasm(file, moduleFile) {
  fs.writeFileSync(
    moduleFile,
    '// nolva_flex.wasm, byte n as the character (n + wasmByteShift) mod 256, written by ' +
      `scripts/build.js wasm.\nexport const wasmByteShift = ${wasmByteShift};\n` +
      `export const wasmBytes = '${byteString(fs.readFileSync(file))}';\n`,
  );
  console.log(`> wrote ${path.relative(root, moduleFile)}`);
}

// The bytes as a JavaScript string literal's text (without its quotes): each byte the character
// (byte + wasmByteShift) mod 256, escaped where a literal cannot hold it as it is.
function byteString(bytes) {
  const escapes = { 0: '\\x00', 10: '\\n', 13: '\\r', 39: "\\'", 92: '\\\\' };
  let text = '';
  for (const byte of bytes) {
    const code = (byte + wasmByteShift) & 0xff;
    text += escapes[code] ?? String.fromCharCode(code);
  }
  return text;
}

// The browser entry as the package's `browser` field gives it: lib/browser.mjs and all it
// imports, the module's bytes included, in one minified file, which a page fetches in one request
// and in about a third of the bytes of the files as they stand (esbuild, a development
// dependency, which the clone that builds the .wasm has).
function writeBrowserBundle(bundleFile) {
  require('esbuild').buildSync({
    absWorkingDir: root,
    entryPoints: ['lib/browser.mjs'],
    bundle: true,
    minify: true,
    format: 'esm',
    platform: 'browser',
    charset: 'utf8',
    legalComments: 'none',
    outfile: bundleFile,
    logLevel: 'warning',
  });
  console.log(`> wrote ${path.relative(root, bundleFile)}`);
}

function shipWasm(buildDir) {
  const file = path.join(buildDir, 'nolva_flex.wasm');
  copyInto(prebuildsDir, file);
  writeEmbeddedWasm(file, path.join(prebuildsDir, 'nolva_flex_wasm.mjs'));
  writeBrowserBundle(path.join(prebuildsDir, 'nolva_flex_browser.mjs'));
  writeCommonJsEntry();
}

function buildWasm({ buildDir, defines }) {
  run('cmake', wasmConfigureArguments(buildDir, defines));
  run('cmake', buildTargets(buildDir, 'nolva_flex_wasm'));
  shipWasm(buildDir);
}

// The cross-compiled native modules: Debian's cross compilers, through a toolchain file, against
// the Node-API headers of the npm package node-api-headers (the Windows build also links against
// its .def file).
const nodeApiHeaders = path.join(root, 'node_modules', 'node-api-headers', 'include');
const crossTargets = {
  'linux-arm64': 'aarch64-linux-gnu.cmake',
  'win32-x64': 'x86_64-w64-mingw32.cmake',
};
const prebuildTargets = [...new Set([hostTarget, ...Object.keys(crossTargets), 'wasm'])];

// The module of another platform, from a build folder of its own, its rule generator the host's.
async function crossPrebuild(target, rulegen, defines) {
  const buildDir = path.join(root, `build-prebuild-${target}`);
  await runConcurrently('cmake', [
    '-S',
    root,
    '-B',
    buildDir,
    '-DCMAKE_BUILD_TYPE=Release',
    `-DCMAKE_TOOLCHAIN_FILE=${path.join(root, 'cmake', crossTargets[target])}`,
    `-DNOLVA_FLEX_NODE_INCLUDE_DIR=${nodeApiHeaders}`,
    `-DNOLVA_FLEX_HOST_RULEGEN=${rulegen}`,
    '-DNOLVA_FLEX_BUILD_TESTS=OFF',
    '-DNOLVA_FLEX_BUILD_NODE=ON',
    '-DNOLVA_FLEX_PREBUILD=ON',
    ...defines,
  ]);
  await runConcurrently('cmake', buildTargets(buildDir, 'nolva_flex_node'));
  copyInto(path.join(prebuildsDir, target), path.join(buildDir, 'nolva_flex.node'));
}

// In a folder apart from build-wasm, whose own generator keeps up with the sources without a
// prebuild's.
async function wasmPrebuild(rulegen, defines) {
  const buildDir = path.join(root, 'build-prebuild-wasm');
  await runConcurrently(
    'cmake',
    wasmConfigureArguments(buildDir, [`-DNOLVA_FLEX_HOST_RULEGEN=${rulegen}`, ...defines]),
  );
  await runConcurrently('cmake', buildTargets(buildDir, 'nolva_flex_wasm'));
  shipWasm(buildDir);
}

function checkPrebuildTargets({ target }) {
  const unknown = target.filter((name) => !prebuildTargets.includes(name));
  if (unknown.length > 0) {
    throw new Error(
      `no prebuild target ${unknown.join(', ')}; the targets are ${prebuildTargets.join(', ')}`,
    );
  }
}

async function prebuilds({ target, defines }) {
  const targets = target.length > 0 ? target : prebuildTargets;
  // The Node.js entry ships with any set of targets.
  writeCommonJsEntry();
  // Linux's C++ runtime goes into the module, which so loads where no libstdc++ is installed.
  const hostDefines = process.platform === 'linux' ? ['-DNOLVA_FLEX_PREBUILD=ON'] : [];
  const buildDir = path.join(root, 'build-prebuild');
  configureNative({ tests: false, bench: false, buildDir, defines: [...hostDefines, ...defines] });
  const hostModule = targets.includes(hostTarget) ? ['nolva_flex_node'] : [];
  run('cmake', buildTargets(buildDir, 'nolva_flex_rulegen', ...hostModule));
  if (hostModule.length > 0) {
    copyInto(path.join(prebuildsDir, hostTarget), path.join(buildDir, 'nolva_flex.node'));
  }
  const rulegen = path.join(buildDir, 'rules', 'nolva_flex_rulegen');
  await Promise.all(
    targets.flatMap((name) => {
      if (name === 'wasm') return [wasmPrebuild(rulegen, defines)];
      return Object.hasOwn(crossTargets, name) && name !== hostTarget
        ? [crossPrebuild(name, rulegen, defines)]
        : [];
    }),
  );
}

const commands = {
  native: {
    accepts: { flags: ['tests', 'bench'], valued: ['build-dir'] },
    build: (options) => buildNative({ ...options, buildDir: buildDirOf(options, 'build') }),
  },
  wasm: {
    accepts: { valued: ['build-dir'] },
    build: (options) => buildWasm({ ...options, buildDir: buildDirOf(options, 'build-wasm') }),
  },
  prebuilds: { accepts: { repeated: ['target'] }, check: checkPrebuildTargets, build: prebuilds },
};

function main([command, ...rest]) {
  if (!Object.hasOwn(commands, command)) {
    console.error(
      'usage: node scripts/build.js native [--tests] [--bench] [--build-dir DIR] [-DNAME=VALUE ...]\n' +
        '       node scripts/build.js wasm [--build-dir DIR] [-DNAME=VALUE ...]\n' +
        `       node scripts/build.js prebuilds [--target ${prebuildTargets.join('|')}] ... ` +
        '[-DNAME=VALUE ...]',
    );
    process.exit(2);
  }
  let options;
  try {
    options = parseArguments(command, rest, commands[command].accepts);
    commands[command].check?.(options);
  } catch (error) {
    console.error(`nolva_flex: ${error.message}`);
    process.exit(2);
  }
  return commands[command].build(options);
}

if (require.main === module) {
  Promise.resolve(main(process.argv.slice(2))).catch((error) => {
    console.error(`nolva_flex: ${error.message}`);
    process.exit(1);
  });
}

module.exports = { root, run, parseArguments, buildDirOf, buildNative, buildWasm };
