'use strict';
// The choice of backend in a clone, each in a fresh process: the native build unless told
// otherwise, NOLVA_FLEX_BACKEND to force one, NOLVA_FLEX_BINDING for another native build, and
// clear errors for a value that names neither or a module that is not there.

const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const path = require('node:path');
const { test } = require('node:test');

const root = path.join(__dirname, '..', '..');
const builtBinding = process.env.NOLVA_FLEX_BINDING || path.join(root, 'build', 'nolva_flex.node');

function load(settings) {
  const env = { ...process.env };
  delete env.NOLVA_FLEX_BACKEND;
  delete env.NOLVA_FLEX_BINDING;
  const script =
    "const n = require('.'); console.log(n.backend, n.flex('Лев', 0, 'Ins', 'names', 0))";
  const result = spawnSync(process.execPath, ['-e', script], {
    cwd: root,
    env: { ...env, ...settings },
    encoding: 'utf8',
  });
  return { status: result.status, output: result.stdout.trim(), error: result.stderr };
}

const cases = [
  { settings: {}, output: 'native Львом' },
  { settings: { NOLVA_FLEX_BACKEND: '' }, output: 'native Львом' },
  { settings: { NOLVA_FLEX_BACKEND: 'native' }, output: 'native Львом' },
  { settings: { NOLVA_FLEX_BACKEND: 'wasm' }, output: 'wasm Львом' },
  { settings: { NOLVA_FLEX_BINDING: builtBinding }, output: 'native Львом' },
  // Forcing wasm wins over a native build named.
  {
    settings: { NOLVA_FLEX_BACKEND: 'wasm', NOLVA_FLEX_BINDING: builtBinding },
    output: 'wasm Львом',
  },
  { settings: { NOLVA_FLEX_BACKEND: 'WASM' }, error: /RangeError: .*'WASM'.*'native' or 'wasm'/ },
  // A native build that was asked for and cannot load is an error, not a quiet fallback.
  {
    settings: { NOLVA_FLEX_BINDING: '/nowhere/nolva_flex.node' },
    error: /cannot load the native module \/nowhere\/nolva_flex.node/,
  },
];

for (const { settings, output, error } of cases) {
  test(`${JSON.stringify(settings)}: ${output ?? error}`, () => {
    const result = load(settings);
    if (output !== undefined) {
      assert.equal(result.status, 0, result.error);
      assert.equal(result.output, output);
    } else {
      assert.equal(result.status, 1);
      assert.match(result.error, error);
    }
  });
}
