'use strict';
// The loader: what require() of the package gives, and the error when the module cannot load.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { describe, test } = require('node:test');

const { loadBinding, nativeBindingPath } = require('../../lib/engine/load.js');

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
    assert.equal(typeof nolva.flex, 'function');
    assert.equal(nolva.flex.name, 'flex');
    assert.equal(nolva.flex('Иван', 0, 'Gen', 'names', 0), 'Ивана');
  });

  test('import of the package gives the same functions by name', async () => {
    const imported = await import('nolva_flex');
    const nolva = require('../..');
    for (const name of callsAndClasses) {
      assert.equal(imported[name], nolva[name], name);
    }
  });

  test('the package name resolves through the exports map to the same module', () => {
    assert.equal(require('nolva_flex'), require('../..'));
    const packageJson = path.join(__dirname, '..', '..', 'package.json');
    const { version } = JSON.parse(fs.readFileSync(packageJson, 'utf8'));
    assert.equal(require('nolva_flex/package.json').version, version);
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
      /Cannot find module/,
    );
  });

  test('a file that is no loadable library', (t) => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'nolva-flex-loader-'));
    t.after(() => fs.rmSync(folder, { recursive: true, force: true }));
    const file = path.join(folder, 'nolva_flex.node');
    fs.writeFileSync(file, 'not a shared library\n');
    assertLoadError(file, /invalid ELF header|file too short|not a valid|image/i);
  });
});
