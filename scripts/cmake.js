'use strict';
// Builds the project with CMake for the npm scripts:
//   node scripts/cmake.js build [--tests] [--bench] [--build-dir DIR] [-DNAME=VALUE ...]
//   node scripts/cmake.js test  [--build-dir DIR] [-DNAME=VALUE ...]
// `build` configures a Release build (tests and benchmarks off unless asked for) and builds it;
// `test` builds with the tests on and runs the C++ tests through CTest and the JavaScript tests
// through `node --test`, against the module of that build.

const { spawnSync } = require('node:child_process');
const os = require('node:os');
const path = require('node:path');

const { jsTestFiles } = require('./js-test-files.js');

const root = path.join(__dirname, '..');
const jobs = String(os.availableParallelism());

function run(command, args, options = {}) {
  console.log(`> ${command} ${args.join(' ')}`);
  const { status, error } = spawnSync(command, args, { stdio: 'inherit', cwd: root, ...options });
  if (error) throw new Error(`cannot run ${command}: ${error.message}`);
  if (status !== 0) process.exit(status ?? 1);
}

function parseArguments(args) {
  const options = { tests: false, bench: false, buildDir: path.join(root, 'build'), defines: [] };
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--tests') options.tests = true;
    else if (args[i] === '--bench') options.bench = true;
    else if (args[i] === '--build-dir' && i + 1 < args.length) options.buildDir = path.resolve(args[++i]);
    else if (args[i].startsWith('-D')) options.defines.push(args[i]);
    else throw new Error(`unknown argument ${args[i]}`);
  }
  return options;
}

function build({ tests, bench, buildDir, defines }) {
  const onOff = (on) => (on ? 'ON' : 'OFF');
  run('cmake', ['-S', root, '-B', buildDir, '-DCMAKE_BUILD_TYPE=Release',
    `-DNOLVA_FLEX_BUILD_TESTS=${onOff(tests)}`, `-DNOLVA_FLEX_BUILD_BENCH=${onOff(bench)}`,
    '-DNOLVA_FLEX_BUILD_NODE=ON', ...defines]);
  run('cmake', ['--build', buildDir, '--parallel', jobs]);
}

function test(options) {
  build({ ...options, tests: true });
  run('ctest', ['--output-on-failure', '--parallel', jobs], { cwd: options.buildDir });
  // Each test file runs in a process of its own, which loads the module once.
  const env = { ...process.env, NOLVA_FLEX_BINDING: path.join(options.buildDir, 'nolva_flex.node') };
  run(process.execPath, ['--test', '--test-reporter=spec', ...jsTestFiles().map((file) => path.relative(root, file))], { env });
}

const [command, ...rest] = process.argv.slice(2);
const commands = { build, test };
if (!Object.hasOwn(commands, command)) {
  console.error('usage: node scripts/cmake.js build|test [--tests] [--bench] [--build-dir DIR] [-DNAME=VALUE ...]');
  process.exit(2);
}
commands[command](parseArguments(rest));
