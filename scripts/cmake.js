'use strict';
// Builds the project with CMake for the npm scripts:
//   node scripts/cmake.js build [--tests] [--bench] [--build-dir DIR] [-DNAME=VALUE ...]
//   node scripts/cmake.js test  [--build-dir DIR] [-DNAME=VALUE ...]
// `build` configures a Release build (tests and benchmarks off unless asked for) and builds it;
// `test` builds with the tests on and runs the C++ tests through CTest and the JavaScript tests
// through `node --test`, against the module of that build.
//   node scripts/cmake.js wasm [--build-dir DIR] [-DNAME=VALUE ...]
// builds nolva_flex.wasm with cmake/wasm32-wasi.cmake (default folder build-wasm) and copies it
// to prebuilds/, where the package's loaders take it, with prebuilds/nolva_flex_wasm.mjs, the
// same bytes as an ES module for the browser.
//   node scripts/cmake.js test-wasm [--build-dir DIR] [-DNAME=VALUE ...]
// builds it so and runs tests/js over it, then tests/wasm (which also need the native build).
//   node scripts/cmake.js prebuild
// builds both for the package (npm pack runs it): the native module of this platform into
// prebuilds/<platform>-<arch>/ from a Release build of its own (build-prebuild), and the .wasm.

const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const { jsTestFiles, testFilesIn } = require('./js-test-files.js');

const root = path.join(__dirname, '..');
const jobs = String(os.availableParallelism());

function run(command, args, options = {}) {
  console.log(`> ${command} ${args.join(' ')}`);
  const { status, error } = spawnSync(command, args, { stdio: 'inherit', cwd: root, ...options });
  if (error) {
    // A clone builds from source; the published package needs no tools at all.
    console.error(
      `nolva_flex: cannot run ${command} (${error.message}). Building from source ` +
        'needs CMake 3.16 or later and a C++17 compiler on PATH (the WebAssembly build needs clang ' +
        'with the wasm32-wasi libraries); the package from the npm registry needs neither.',
    );
    process.exit(1);
  }
  if (status !== 0) process.exit(status ?? 1);
}

const prebuilds = path.join(root, 'prebuilds');

function parseArguments(args, defaultBuildDir) {
  const options = {
    tests: false,
    bench: false,
    buildDir: path.join(root, defaultBuildDir),
    defines: [],
  };
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--tests') options.tests = true;
    else if (args[i] === '--bench') options.bench = true;
    else if (args[i] === '--build-dir' && i + 1 < args.length)
      options.buildDir = path.resolve(args[++i]);
    else if (args[i].startsWith('-D')) options.defines.push(args[i]);
    else throw new Error(`unknown argument ${args[i]}`);
  }
  return options;
}

function build({ tests, bench, buildDir, defines }) {
  const onOff = (on) => (on ? 'ON' : 'OFF');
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
  run('cmake', ['--build', buildDir, '--parallel', jobs]);
}

function test(options) {
  build({ ...options, tests: true });
  run('ctest', ['--output-on-failure', '--parallel', jobs], { cwd: options.buildDir });
  // Each test file runs in a process of its own, which loads the module once.
  const env = {
    ...process.env,
    NOLVA_FLEX_BINDING: path.join(options.buildDir, 'nolva_flex.node'),
  };
  run(process.execPath, ['--test', '--test-reporter=spec', ...relative(jsTestFiles())], { env });
}

function copyInto(folder, file) {
  fs.mkdirSync(folder, { recursive: true });
  fs.copyFileSync(file, path.join(folder, path.basename(file)));
  console.log(`> copied ${path.relative(root, file)} to ${path.relative(root, folder)}/`);
}

function wasm({ buildDir, defines }) {
  run('cmake', [
    '-S',
    root,
    '-B',
    buildDir,
    '-DCMAKE_BUILD_TYPE=Release',
    `-DCMAKE_TOOLCHAIN_FILE=${path.join(root, 'cmake', 'wasm32-wasi.cmake')}`,
    ...defines,
  ]);
  run('cmake', ['--build', buildDir, '--parallel', jobs, '--target', 'nolva_flex_wasm']);
  const file = path.join(buildDir, 'nolva_flex.wasm');
  copyInto(prebuilds, file);
  writeEmbeddedWasm(file, path.join(prebuilds, 'nolva_flex_wasm.mjs'));
  writeBrowserBundle(path.join(prebuilds, 'nolva_flex_browser.mjs'));
}

// The browser entry takes the module from an ES module of its own, so that a plain <script
// type="module"> and every bundler find it without fetching or copying an asset. Its bytes are
// the characters U+0000..U+00FF of a string, which gzip shrinks about as well as the file itself
// (base64 would cost a third more).
function writeEmbeddedWasm(file, moduleFile) {
  fs.writeFileSync(
    moduleFile,
    '// nolva_flex.wasm, byte n as the character n of the string, written by scripts/cmake.js ' +
      `wasm.\nexport const wasmBytes = '${byteString(fs.readFileSync(file))}';\n`,
  );
  console.log(`> wrote ${path.relative(root, moduleFile)}`);
}

// The bytes as a JavaScript string literal's text (without its quotes): each byte is the
// character of that code, escaped where a literal cannot hold it as it is.
function byteString(bytes) {
  const escapes = { 0: '\\x00', 10: '\\n', 13: '\\r', 39: "\\'", 92: '\\\\' };
  let text = '';
  for (const byte of bytes) text += escapes[byte] ?? String.fromCharCode(byte);
  return text;
}

// The browser entry as the package's `browser` condition gives it: lib/browser.mjs and all it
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

// The files of jsTestFiles or testFilesIn, as arguments of node --test run from the root.
const relative = (files) => files.map((file) => path.relative(root, file));

// The WebAssembly build through the JavaScript tests of the native module, then the tests of its
// own (answers compared with the native module of `build`, the browser, the package).
function testWasm(options) {
  wasm(options);
  const env = { ...process.env, NOLVA_FLEX_BACKEND: 'wasm' };
  delete env.NOLVA_FLEX_BINDING;
  run(process.execPath, ['--test', '--test-reporter=spec', ...relative(jsTestFiles())], { env });
  run(process.execPath, [
    '--test',
    '--test-reporter=spec',
    ...relative(testFilesIn(path.join(root, 'tests', 'wasm'))),
  ]);
}

function prebuild({ defines }) {
  const nativeDir = path.join(root, 'build-prebuild');
  build({ tests: false, bench: false, buildDir: nativeDir, defines });
  copyInto(
    path.join(prebuilds, `${process.platform}-${process.arch}`),
    path.join(nativeDir, 'nolva_flex.node'),
  );
  wasm({ buildDir: path.join(root, 'build-wasm'), defines });
}

const [command, ...rest] = process.argv.slice(2);
const commands = { build, test, wasm, 'test-wasm': testWasm, prebuild };
if (!Object.hasOwn(commands, command)) {
  console.error(
    'usage: node scripts/cmake.js build|test|wasm|test-wasm|prebuild [--tests] [--bench] ' +
      '[--build-dir DIR] [-DNAME=VALUE ...]',
  );
  process.exit(2);
}
commands[command](parseArguments(rest, command.includes('wasm') ? 'build-wasm' : 'build'));
