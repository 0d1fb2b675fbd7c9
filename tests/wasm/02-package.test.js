'use strict';
// The packed package as a user gets it: `npm pack` (whose prepack script builds the prebuilt
// native modules of linux-x64, linux-arm64 and win32-x64 and the .wasm), then a consumer project that installs the tarball with
// --ignore-scripts on a PATH that holds node and nothing else (no compiler, no cmake, no make).
// There require() and import work, with the native module and with NOLVA_FLEX_BACKEND=wasm,
// under this Node.js and under Node.js 26 (scripts/runtimes.js installs it); a
// copy of the project's node_modules works as well; and where no prebuilt module fits, the
// WebAssembly build serves.

const assert = require('node:assert/strict');
const { execFileSync, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before, describe, test } = require('node:test');

const root = path.join(__dirname, '..', '..');
const platformFolder = `${process.platform}-${process.arch}`;
// The native modules the package ships, by the platform and processor each is for.
const prebuiltPlatforms = [
  { platform: 'linux', arch: 'x64' },
  { platform: 'linux', arch: 'arm64' },
  { platform: 'win32', arch: 'x64' },
];
const prebuiltFiles = prebuiltPlatforms.map(
  ({ platform, arch }) => `prebuilds/${platform}-${arch}/nolva_flex.node`,
);

function npmCli() {
  if (process.env.npm_execpath) return process.env.npm_execpath;
  const onPath = process.env.PATH.split(path.delimiter)
    .map((folder) => path.join(folder, 'npm'))
    .find((file) => fs.existsSync(file));
  return fs.realpathSync(onPath);
}

// What a consumer's script prints: which backend serves, and answers of flex and the people API.
const probe = `
  const { flex, decline, backend } = nolva;
  console.log(JSON.stringify({
    backend,
    flex: flex('Салтыков-Щедрин', 0, 'Ins', 'surnames', 0),
    person: decline({ lastName: 'Шевченко', firstName: 'Олена', gender: 'female' }, 'dative',
      { lang: 'uk' }),
  }));`;
const expected = {
  flex: 'Салтыковым-Щедриным',
  person: { lastName: 'Шевченко', firstName: 'Олені', gender: 'female' },
};

let work;
let tarball;
let packed;
let bareBin;

before(() => {
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'nolva-flex-package-'));
  const output = execFileSync(
    process.execPath,
    [npmCli(), 'pack', '--json', '--pack-destination', work],
    { cwd: root, encoding: 'utf8', stdio: ['ignore', 'pipe', 'inherit'] },
  );
  // The scripts' own output comes first; npm's JSON report, an array, is the last thing printed.
  [packed] = JSON.parse(output.startsWith('[') ? output : output.slice(output.lastIndexOf('\n[')));
  tarball = path.join(work, packed.filename);
  bareBin = path.join(work, 'bin');
  fs.mkdirSync(bareBin);
  fs.symlinkSync(process.execPath, path.join(bareBin, 'node'));
});

after(() => fs.rmSync(work, { recursive: true, force: true }));

// Runs `node` (or another Node.js) in `folder` on the bare PATH, with the environment's
// NOLVA_FLEX_* settings removed.
function runNode(folder, args, extraEnv = {}, node = path.join(bareBin, 'node')) {
  const env = { PATH: bareBin, HOME: process.env.HOME, ...extraEnv };
  const result = spawnSync(node, args, { cwd: folder, env, encoding: 'utf8' });
  assert.equal(result.status, 0, `${node} ${args.join(' ')}\n${result.stderr}`);
  return result.stdout;
}

// Node.js 26 from the pinned runtimes of scripts/runtimes.js (installed into its cache).
function node26() {
  const output = execFileSync(
    process.execPath,
    [path.join(root, 'scripts', 'runtimes.js'), 'install'],
    { encoding: 'utf8', stdio: ['ignore', 'pipe', 'inherit'] },
  );
  const line = output.split('\n').find((entry) => entry.startsWith('Node.js 26.'));
  assert.ok(line, `no Node.js 26 among the runtimes:\n${output}`);
  return line.split('\t')[1];
}

function installConsumer(name) {
  const folder = path.join(work, name);
  fs.mkdirSync(folder);
  fs.writeFileSync(
    path.join(folder, 'package.json'),
    JSON.stringify({ name, version: '1.0.0', private: true }),
  );
  runNode(folder, [npmCli(), 'install', '--ignore-scripts', '--no-audit', '--no-fund', tarball]);
  return folder;
}

function requireProbe(folder, env, node) {
  return JSON.parse(
    runNode(folder, ['-e', `const nolva = require('nolva_flex');${probe}`], env, node),
  );
}

function importProbe(folder, env, node) {
  return JSON.parse(
    runNode(
      folder,
      ['--input-type=module', '-e', `import * as nolva from 'nolva_flex';${probe}`],
      env,
      node,
    ),
  );
}

describe('the packed tarball', () => {
  test('holds the prebuilt native modules, the .wasm and the JavaScript, and no sources', () => {
    const files = packed.files.map((file) => file.path);
    for (const file of [
      ...prebuiltFiles,
      'prebuilds/nolva_flex.wasm',
      'prebuilds/nolva_flex_wasm.mjs',
      ...['index', 'names'].flatMap((name) => [
        `prebuilds/commonjs/${name}.cjs`,
        `prebuilds/commonjs/${name}.code.cjs`,
        // Its code cache, made by the Node.js that packed it.
        `prebuilds/commonjs/${name}.code-${process.platform}-${process.arch}-${process.versions.v8}.cache`,
      ]),
      'prebuilds/commonjs/cli.cjs',
      'prebuilds/nolva_flex_browser.mjs',
      'lib/index.js',
      'lib/browser.mjs',
      'lib/engine/wasm.mjs',
      'lib/people/api.mjs',
      'index.d.ts',
      'package.json',
    ]) {
      assert.ok(files.includes(file), `${file} is missing from ${files.join(', ')}`);
    }
    assert.deepEqual(
      files.filter((file) => /\.(cc|h|txt)$|^build|CMakeLists/.test(file)),
      [],
    );
  });

  test('has no script that npm would run when it is installed', () => {
    const folder = installConsumer('consumer-scripts');
    const manifest = JSON.parse(
      fs.readFileSync(path.join(folder, 'node_modules', 'nolva_flex', 'package.json'), 'utf8'),
    );
    for (const script of ['preinstall', 'install', 'postinstall']) {
      assert.equal(manifest.scripts[script], undefined, script);
    }
  });

  test('the bare PATH has no compiler and no cmake', () => {
    for (const tool of ['cc', 'c++', 'g++', 'clang', 'cmake', 'make']) {
      const result = spawnSync(tool, ['--version'], { env: { PATH: bareBin } });
      assert.equal(result.error?.code, 'ENOENT', tool);
    }
  });
});

describe('a consumer that installed it with --ignore-scripts', () => {
  let consumer;
  before(() => {
    consumer = installConsumer('consumer');
  });

  test('each prebuilt module is where the loader looks for it on its platform', () => {
    const installed = path.join(consumer, 'node_modules', 'nolva_flex');
    const { prebuiltBindingPath } = require(path.join(installed, 'lib', 'engine', 'load.js'));
    for (const [index, { platform, arch }] of prebuiltPlatforms.entries()) {
      const file = prebuiltBindingPath({ platform, arch, interpreter: undefined });
      assert.equal(file, path.join(installed, prebuiltFiles[index]));
      assert.ok(fs.statSync(file).size > 0, file);
    }
  });

  test('require and import take the prebuilt native module', () => {
    assert.deepEqual(requireProbe(consumer), { backend: 'native', ...expected });
    assert.deepEqual(importProbe(consumer), { backend: 'native', ...expected });
  });

  test('under Node.js 26 too, require and import take the same prebuilt module', () => {
    const node = node26();
    assert.deepEqual(requireProbe(consumer, {}, node), { backend: 'native', ...expected });
    assert.deepEqual(importProbe(consumer, {}, node), { backend: 'native', ...expected });
    const env = { NOLVA_FLEX_BACKEND: 'wasm' };
    assert.deepEqual(requireProbe(consumer, env, node), { backend: 'wasm', ...expected });
    assert.deepEqual(importProbe(consumer, env, node), { backend: 'wasm', ...expected });
  });

  test('require loads no ES module, with either backend', () => {
    for (const env of [{}, { NOLVA_FLEX_BACKEND: 'wasm' }]) {
      const output = runNode(
        consumer,
        ['--no-experimental-require-module', '-e', `const nolva = require('nolva_flex');${probe}`],
        env,
      );
      assert.deepEqual(JSON.parse(output), {
        backend: env.NOLVA_FLEX_BACKEND ?? 'native',
        ...expected,
      });
    }
  });

  test('the installed command declines names and a CSV file, loading no ES module', () => {
    const command = path.join(consumer, 'node_modules', '.bin', 'nolva-flex');
    const run = (...args) =>
      runNode(consumer, ['--no-experimental-require-module', command, ...args]);
    assert.equal(run('-c', 'dative', 'Анна Петрова'), 'Анне Петровой\n');
    fs.writeFileSync(path.join(consumer, 'people.csv'), 'Фамилия,Имя,Пол\nКим,Саша,ж\n');
    assert.equal(
      run('csv', '--cases', 'genitive', 'people.csv'),
      'Фамилия,Имя,Пол,Фамилия_genitive,Имя_genitive\nКим,Саша,ж,Ким,Саши\n',
    );
  });

  test('NOLVA_FLEX_BACKEND=wasm takes the WebAssembly build, with the same answers', () => {
    const env = { NOLVA_FLEX_BACKEND: 'wasm' };
    assert.deepEqual(requireProbe(consumer, env), { backend: 'wasm', ...expected });
    assert.deepEqual(importProbe(consumer, env), { backend: 'wasm', ...expected });
  });

  test('nothing is built inside node_modules', () => {
    const installed = path.join(consumer, 'node_modules', 'nolva_flex');
    assert.deepEqual(
      fs.readdirSync(installed).filter((entry) => entry.startsWith('build')),
      [],
    );
  });

  test('a copy of the project elsewhere works as it is', () => {
    const copy = path.join(work, 'copied', 'consumer');
    fs.cpSync(consumer, copy, { recursive: true, verbatimSymlinks: true });
    assert.deepEqual(requireProbe(copy), { backend: 'native', ...expected });
    assert.deepEqual(requireProbe(copy, { NOLVA_FLEX_BACKEND: 'wasm' }), {
      backend: 'wasm',
      ...expected,
    });
  });

  test('where no prebuilt module fits the platform, the WebAssembly build serves', () => {
    const copy = path.join(work, 'elsewhere', 'consumer');
    fs.cpSync(consumer, copy, { recursive: true, verbatimSymlinks: true });
    fs.rmSync(path.join(copy, 'node_modules', 'nolva_flex', 'prebuilds', platformFolder), {
      recursive: true,
    });
    assert.deepEqual(requireProbe(copy), { backend: 'wasm', ...expected });
    assert.deepEqual(importProbe(copy), { backend: 'wasm', ...expected });
  });
});
