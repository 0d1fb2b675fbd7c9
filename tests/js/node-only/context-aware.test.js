'use strict';
// node --force-context-aware refuses every module that does not register per context; this one
// loads under it. Node.js alone has the flag.

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const path = require('node:path');
const { test } = require('node:test');

test('the package loads and declines under node --force-context-aware', () => {
  const packageRoot = path.join(__dirname, '..', '..', '..');
  const output = execFileSync(
    process.execPath,
    [
      '--force-context-aware',
      '-e',
      `process.stdout.write(require(${JSON.stringify(packageRoot)}).flex('Иван', 0, 'Gen', 'names', 0))`,
    ],
    { encoding: 'utf8' },
  );
  assert.equal(output, 'Ивана');
});
