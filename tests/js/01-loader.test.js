'use strict';
// The loader: what require() of the package gives, and the error when the module cannot load.

const assert = require('node:assert/strict');
const { Buffer } = require('node:buffer');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { describe, test } = require('node:test');
const { pathToFileURL } = require('node:url');

const root = path.join(__dirname, '..', '..');

const {
  elfInterpreter,
  loadBinding,
  nativeBindingPath,
  prebuiltBindingPath,
} = require('../../lib/engine/load.js');

// The environment of the tests' own processes: the module that this file found (a test below
// sets NOLVA_FLEX_BINDING for a while).
const bindingEnv = { ...process.env };
if (nativeBindingPath() !== undefined) bindingEnv.NOLVA_FLEX_BINDING = nativeBindingPath();

// What the package exports besides `backend`, in order.
const callsAndClasses = [
  'flex',
  'decline',
  'declineAll',
  'declineFullName',
  'detectGender',
  'GenderUnknownError',
  'NameOrderUnknownError',
];

describe('loading the package', () => {
  test('require of the package folder gives flex beside the people API, and the backend behind them', () => {
    const nolva = require('../..');
    assert.deepEqual(Object.keys(nolva), [...callsAndClasses, 'backend']);
    // A clone with its native build takes it unless told otherwise.
    assert.equal(nolva.backend, process.env.NOLVA_FLEX_BACKEND || 'native');
    // Each function and class by its own name, which the bundle of the entry must not rename.
    for (const name of callsAndClasses) {
      assert.equal(typeof nolva[name], 'function', name);
      assert.equal(nolva[name].name, name);
    }
    assert.equal(nolva.flex('Иван', 0, 'Gen', 'names', 0), 'Ивана');
  });

  test('import of the package gives the same functions by name', async () => {
    // By name, from an installed package, in tests/wasm/02-package.test.js.
    const imported = await import(pathToFileURL(require.resolve(root)).href);
    const nolva = require('../..');
    for (const name of callsAndClasses) {
      assert.equal(imported[name], nolva[name], name);
    }
  });

  test('the package folder resolves through its main field to the CommonJS entry', () => {
    assert.equal(require.resolve(root), path.join(root, 'prebuilds', 'commonjs', 'index.cjs'));
  });

  test('the entry loads the reading of names on its first need', () => {
    // The files of the package that a fresh process has loaded after each step.
    const script = `
      const loaded = () => Object.keys(require.cache).map((file) => require('node:path').basename(file));
      const nolva = require('.');
      const steps = [loaded()];
      nolva.decline({ lastName: 'Иванов', firstName: 'Иван', gender: 'male' }, 'dative');
      steps.push(loaded());
      // The patronymic tells the gender.
      nolva.decline({ lastName: 'Иванов', firstName: 'Иван', middleName: 'Иванович' }, 'dative');
      steps.push(loaded());
      // Three words are ordered by the second, a patronymic or not.
      nolva.declineFullName('Иванов Иван Иванович', 'dative');
      steps.push(loaded());
      nolva.detectGender({ firstName: 'Анна' });
      steps.push(loaded());
      console.log(JSON.stringify(steps));`;
    const run = spawnSync(process.execPath, ['-e', script], { cwd: root, encoding: 'utf8' });
    assert.equal(run.status, 0, run.stderr);
    const [atLoad, afterDecline, afterPatronymic, afterFullName, afterDetect] = JSON.parse(
      run.stdout,
    );
    assert.equal(atLoad.includes('names.cjs'), false);
    assert.deepEqual(afterDecline, atLoad);
    assert.deepEqual(afterPatronymic, atLoad);
    assert.deepEqual(afterFullName, atLoad);
    assert.deepEqual(afterDetect, [...atLoad, 'names.cjs']);
  });

  test('a full name of two words loads the reading of names, which tells their order', () => {
    const script = `
      const nolva = require('.');
      const answer = nolva.declineFullName('Анна Петрова', 'dative');
      const loaded = Object.keys(require.cache).map((file) => require('node:path').basename(file));
      console.log(JSON.stringify({ answer, names: loaded.includes('names.cjs') }));`;
    const run = spawnSync(process.execPath, ['-e', script], { cwd: root, encoding: 'utf8' });
    assert.equal(run.status, 0, run.stderr);
    assert.deepEqual(JSON.parse(run.stdout), { answer: 'Анне Петровой', names: true });
  });

  test('NOLVA_FLEX_BINDING takes a relative path from the working folder', () => {
    const binding = nativeBindingPath();
    const script = `const { flex, backend } = require(${JSON.stringify(root)});
      console.log(backend, flex('Иван', 0, 'Gen', 'names', 0))`;
    const env = {
      ...process.env,
      NOLVA_FLEX_BACKEND: '',
      NOLVA_FLEX_BINDING: path.basename(binding),
    };
    const run = spawnSync(process.execPath, ['-e', script], {
      cwd: path.dirname(binding),
      env,
      encoding: 'utf8',
    });
    assert.equal(run.stderr, '');
    assert.equal(run.stdout, 'native Ивана\n');
  });

  test('the module is taken from build/ unless NOLVA_FLEX_BINDING names another file', (t) => {
    const saved = process.env.NOLVA_FLEX_BINDING;
    t.after(() => {
      if (saved === undefined) delete process.env.NOLVA_FLEX_BINDING;
      else process.env.NOLVA_FLEX_BINDING = saved;
    });
    delete process.env.NOLVA_FLEX_BINDING;
    assert.equal(nativeBindingPath(), path.join(__dirname, '..', '..', 'build', 'nolva_flex.node'));
    process.env.NOLVA_FLEX_BINDING = '/elsewhere/nolva_flex.node';
    assert.equal(nativeBindingPath(), '/elsewhere/nolva_flex.node');
  });
});

// The entry and the reading of names compile their code from the code caches that a runtime of
// this platform and V8 version made, where it made them (scripts/commonjs.js makes them with the
// Node.js that builds and the pinned runtimes that are installed).
describe('the code caches of the entry', () => {
  const commonjs = path.join(root, 'prebuilds', 'commonjs');
  const runtime = `${process.platform}-${process.arch}-${process.versions.v8}`;
  const cacheOf = (name) => `${name}.code-${runtime}.cache`;
  const cached = fs.existsSync(path.join(commonjs, cacheOf('index')));
  const skip = cached ? false : `no code cache of ${runtime}`;
  // V8 refuses a cache under flags other than those it was made with, as NODE_OPTIONS may give.
  const { NODE_OPTIONS, ...env } = bindingEnv;

  // How the package at `folder` compiled its code in a fresh process, file by file, over the
  // first answer of a person whose patronymic tells the gender and one whose first name does;
  // and the stack of an error that its code throws.
  function compileOf(folder) {
    const script = `
      const path = require('node:path');
      const vm = require('node:vm');
      const compiled = [];
      vm.Script = class extends vm.Script {
        constructor(source, options) {
          super(source, options);
          compiled.push({
            file: path.basename(options.filename),
            given: options.cachedData !== undefined,
            rejected: this.cachedDataRejected === true,
          });
        }
      };
      const { decline } = require(${JSON.stringify(folder)});
      const answers = [
        decline({ lastName: 'Иванов', firstName: 'Иван', middleName: 'Иванович' }, 'dative'),
        decline({ lastName: 'Петрова', firstName: 'Анна' }, 'dative'),
      ];
      let stack;
      try {
        decline({ lastName: 'Иванов' }, 'no case');
      } catch (error) {
        stack = error.stack;
      }
      const lastNames = answers.map((answer) => answer.lastName);
      console.log(JSON.stringify({ compiled, answers: lastNames, stack }));`;
    const run = spawnSync(process.execPath, ['-e', script], { env, encoding: 'utf8' });
    assert.equal(run.status, 0, run.stderr);
    return JSON.parse(run.stdout);
  }

  // A copy of the package's entry in a folder of its own, with the WebAssembly build for a run of
  // the tests over it; removed after the test.
  function copiedEntry(t) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'nolva-flex-cache-'));
    t.after(() => fs.rmSync(folder, { recursive: true, force: true }));
    const copy = path.join(folder, 'prebuilds', 'commonjs');
    fs.mkdirSync(copy, { recursive: true });
    for (const file of fs.readdirSync(commonjs)) {
      fs.copyFileSync(path.join(commonjs, file), path.join(copy, file));
    }
    const wasm = path.join(root, 'prebuilds', 'nolva_flex.wasm');
    if (fs.existsSync(wasm)) {
      fs.copyFileSync(wasm, path.join(folder, 'prebuilds', 'nolva_flex.wasm'));
    }
    return copy;
  }

  test('are taken where this runtime made them, and read nowhere else', () => {
    const { compiled, answers } = compileOf(root);
    assert.deepEqual(compiled, [
      { file: 'index.code.cjs', given: cached, rejected: false },
      { file: 'names.code.cjs', given: cached, rejected: false },
    ]);
    assert.deepEqual(answers, ['Иванову', 'Петровой']);
  });

  // Damaged caches and code, and how the entry compiles the code beside them: V8 refuses a cache
  // whose code moved on; one cut short, which V8 would crash on as it does not check the bytes,
  // is not given.
  const damages = [
    {
      name: 'one that does not fit its code is refused, and the code is compiled from its source',
      damage(copy) {
        const code = path.join(copy, 'index.code.cjs');
        fs.writeFileSync(code, `// another build\n${fs.readFileSync(code, 'utf8')}`);
      },
      index: { given: true, rejected: true },
    },
    {
      name: 'one that holds fewer bytes than were written is not given',
      damage(copy) {
        const cache = path.join(copy, cacheOf('index'));
        fs.truncateSync(cache, fs.statSync(cache).size >> 1);
      },
      index: { given: false, rejected: false },
    },
  ];
  for (const { name, damage, index } of damages) {
    test(name, { skip }, (t) => {
      const copy = copiedEntry(t);
      damage(copy);
      const { compiled, answers } = compileOf(path.join(copy, 'index.cjs'));
      assert.deepEqual(compiled, [
        { file: 'index.code.cjs', ...index },
        { file: 'names.code.cjs', given: true, rejected: false },
      ]);
      assert.deepEqual(answers, ['Иванову', 'Петровой']);
    });
  }

  // Node.js 20 names a script read from a cache as the cache does, in stacks and to debuggers.
  test("the code's stacks name no folder that it was built in", { skip }, (t) => {
    const copy = copiedEntry(t);
    const { compiled, stack } = compileOf(path.join(copy, 'index.cjs'));
    assert.deepEqual(compiled[0], { file: 'index.code.cjs', given: true, rejected: false });
    assert.match(stack, /^RangeError: unknown case/);
    assert.match(stack, /prebuilds[\\/]commonjs[\\/]index\.code\.cjs:\d+:\d+/);
    assert.ok(!stack.includes(commonjs), stack);
  });
});

describe('a module that cannot be loaded', () => {
  // The error names the file, carries the host's error as its cause and says how to build.
  function assertLoadError(file, causeMessage) {
    assert.throws(
      () => loadBinding(file),
      (error) => {
        assert.ok(error instanceof Error);
        assert.ok(error.message.includes(file), error.message);
        assert.match(error.message, causeMessage);
        assert.match(error.cause.message, causeMessage);
        assert.ok(error.message.includes('npm install'), error.message);
        assert.ok(error.message.includes('cmake -S . -B build'), error.message);
        assert.ok(error.message.includes(process.versions.modules), error.message);
        return true;
      },
    );
  }

  test('the error names the runtime and its Node-API version, and nothing about threads', () => {
    const file = path.join(os.tmpdir(), 'nolva-flex-missing', 'nolva_flex.node');
    assert.throws(
      () => loadBinding(file),
      (error) => {
        const runtime = process.versions.bun
          ? `Bun ${process.versions.bun}`
          : process.versions.deno
            ? `Deno ${process.versions.deno}`
            : `Node.js ${process.version}`;
        assert.ok(
          error.message.includes(`${runtime} (Node-API ${process.versions.napi}`),
          error.message,
        );
        assert.ok(error.message.includes(`${process.platform}-${process.arch}`), error.message);
        assert.doesNotMatch(error.message, /thread|worker/i);
        return true;
      },
    );
  });

  test('a missing file', () => {
    assertLoadError(
      path.join(os.tmpdir(), 'nolva-flex-missing', 'nolva_flex.node'),
      // Linux and macOS, Windows, wine.
      /no such file|could not be found|module not found/i,
    );
  });

  test('a file that is no loadable library', (t) => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'nolva-flex-loader-'));
    t.after(() => fs.rmSync(folder, { recursive: true, force: true }));
    const file = path.join(folder, 'nolva_flex.node');
    fs.writeFileSync(file, 'not a shared library\n');
    // Linux and macOS, Windows ("not a valid Win32 application"), wine ("Bad EXE format").
    assertLoadError(file, /invalid ELF header|file too short|not a valid|bad exe format|image/i);
  });
});

// A 64-bit ELF header with one program header, PT_INTERP naming `interpreter` (absent: a
// PT_LOAD), in the byte order asked for; `bits` 1 makes it a 32-bit ELF.
function elfFile(interpreter, { little = true, bits = 2 } = {}) {
  const page = Buffer.alloc(0x78 + 64);
  page.writeUInt32BE(0x7f454c46, 0);
  page[4] = bits;
  page[5] = little ? 1 : 2;
  const u16 = (value, at) =>
    little ? page.writeUInt16LE(value, at) : page.writeUInt16BE(value, at);
  const u32 = (value, at) =>
    little ? page.writeUInt32LE(value, at) : page.writeUInt32BE(value, at);
  const u64 = (value, at) =>
    little ? page.writeBigUInt64LE(BigInt(value), at) : page.writeBigUInt64BE(BigInt(value), at);
  u64(0x40, 0x20); // the program headers follow the ELF header
  u16(56, 0x36);
  u16(1, 0x38);
  u32(interpreter === undefined ? 1 : 3, 0x40);
  const name = Buffer.from(`${interpreter ?? ''}\0`, 'latin1');
  u64(0x78, 0x48);
  u64(name.length, 0x60);
  name.copy(page, 0x78);
  return page;
}

describe('the prebuilt module that fits the running platform', () => {
  test('the C library is told by the dynamic loader that the executable names', (t) => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'nolva-flex-elf-'));
    t.after(() => fs.rmSync(folder, { recursive: true, force: true }));
    const cases = [
      ['musl', elfFile('/lib/ld-musl-x86_64.so.1'), '/lib/ld-musl-x86_64.so.1'],
      ['glibc, big-endian', elfFile('/lib64/ld64.so.1', { little: false }), '/lib64/ld64.so.1'],
      ['statically linked', elfFile(undefined), undefined],
      ['32-bit', elfFile('/lib/ld-linux.so.2', { bits: 1 }), undefined],
      ['cut short', elfFile('/lib/ld-musl-x86_64.so.1').subarray(0, 0x80), undefined],
      ['no ELF', Buffer.from('#!/bin/sh\n'), undefined],
    ];
    for (const [name, bytes, expected] of cases) {
      const file = path.join(folder, name);
      fs.writeFileSync(file, bytes);
      assert.equal(elfInterpreter(file), expected, name);
    }
    assert.equal(elfInterpreter(path.join(folder, 'missing')), undefined);
  });

  test('the running runtime names its loader on Linux', {
    skip: process.platform !== 'linux',
  }, () => {
    assert.match(elfInterpreter(process.execPath), /^\/lib.*\/ld-.*\.so/);
  });

  test('Linux with musl takes no prebuild; glibc and Windows take their platform folder', () => {
    const prebuilds = path.join(__dirname, '..', '..', 'prebuilds');
    const musl = '/lib/ld-musl-aarch64.so.1';
    assert.equal(
      prebuiltBindingPath({ platform: 'linux', arch: 'arm64', interpreter: musl }),
      undefined,
    );
    assert.equal(
      prebuiltBindingPath({
        platform: 'linux',
        arch: 'arm64',
        interpreter: '/lib/ld-linux-aarch64.so.1',
      }),
      path.join(prebuilds, 'linux-arm64', 'nolva_flex.node'),
    );
    assert.equal(
      prebuiltBindingPath({ platform: 'win32', arch: 'x64' }),
      path.join(prebuilds, 'win32-x64', 'nolva_flex.node'),
    );
  });
});
