'use strict';
// Builds the project through scripts/build.js and runs its tests:
//   node scripts/test.js native [--build-dir DIR] [-DNAME=VALUE ...]
// builds with the tests on (default folder build) and runs the C++ tests through CTest and the
// JavaScript tests through `node --test`, against the module of that build.
//   node scripts/test.js wasm [--build-dir DIR] [-DNAME=VALUE ...]
// builds the WebAssembly module (default folder build-wasm) and runs tests/js over it, then
// tests/wasm (which also need the native build in build/).

const os = require('node:os');
const path = require('node:path');

const { buildDirOf, buildNative, buildWasm, parseArguments, root, run } = require('./build.js');
const { jsTestFiles, testFilesIn } = require('./js-test-files.js');

const jobs = String(os.availableParallelism());

// The files of jsTestFiles or testFilesIn, as arguments of node --test run from the root.
const relative = (files) => files.map((file) => path.relative(root, file));

function nodeTest(files, env = process.env) {
  run(process.execPath, ['--test', '--test-reporter=spec', ...relative(files)], { env });
}

function testNative(options) {
  const buildDir = buildDirOf(options, 'build');
  buildNative({ ...options, tests: true, buildDir });
  run('ctest', ['--output-on-failure', '--parallel', jobs], { cwd: buildDir });
  // Each test file runs in a process of its own, which loads the module once.
  nodeTest(jsTestFiles(), {
    ...process.env,
    NOLVA_FLEX_BINDING: path.join(buildDir, 'nolva_flex.node'),
  });
}

// The WebAssembly build through the JavaScript tests of the native module, then the tests of its
// own (answers compared with the native module of `build`, the browser, the package).
function testWasm(options) {
  buildWasm({ ...options, buildDir: buildDirOf(options, 'build-wasm') });
  const env = { ...process.env, NOLVA_FLEX_BACKEND: 'wasm' };
  delete env.NOLVA_FLEX_BINDING;
  nodeTest(jsTestFiles(), env);
  nodeTest(testFilesIn(path.join(root, 'tests', 'wasm')));
}

const commands = { native: testNative, wasm: testWasm };

const [command, ...rest] = process.argv.slice(2);
if (!Object.hasOwn(commands, command)) {
  console.error('usage: node scripts/test.js native|wasm [--build-dir DIR] [-DNAME=VALUE ...]');
  process.exit(2);
}
try {
  commands[command](parseArguments(command, rest, { valued: ['build-dir'] }));
} catch (error) {
  console.error(`nolva_flex: ${error.message}`);
  process.exit(2);
}
