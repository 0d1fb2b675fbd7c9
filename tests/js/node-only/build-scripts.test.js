'use strict';
// The build and test scripts refuse an option that their command would not use, before they run
// anything, rather than build without it.

const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const path = require('node:path');
const { test } = require('node:test');

const scripts = path.join(__dirname, '..', '..', '..', 'scripts');

test('an option the command does not take is a usage error that lists those it takes', () => {
  const cases = [
    ['build.js', ['prebuilds', '--tests'], /prebuilds does not take --tests; it takes --target/],
    ['build.js', ['prebuilds', '--build-dir', 'x'], /prebuilds does not take --build-dir/],
    ['build.js', ['wasm', '--bench'], /wasm does not take --bench; it takes --build-dir VALUE/],
    ['build.js', ['native', '--target', 'win32-x64'], /native does not take --target/],
    ['build.js', ['native', '--build-dir'], /native does not take --build-dir/],
    ['build.js', ['native', '--build-dir', 'a', '--build-dir', 'b'], /--build-dir comes twice/],
    ['test.js', ['native', '--tests'], /native does not take --tests; it takes --build-dir/],
    ['test.js', ['wasm', 'extra'], /wasm does not take extra/],
  ];
  for (const [script, args, message] of cases) {
    const { status, stderr } = spawnSync(process.execPath, [path.join(scripts, script), ...args], {
      encoding: 'utf8',
    });
    assert.equal(status, 2, `${script} ${args.join(' ')}: ${stderr}`);
    assert.match(stderr, message);
    assert.doesNotMatch(stderr, /^> cmake/m);
  }
});

test('an unknown command or prebuild target is refused with the list', () => {
  const build = path.join(scripts, 'build.js');
  const usage = spawnSync(process.execPath, [build, 'prebuild'], { encoding: 'utf8' });
  assert.equal(usage.status, 2);
  assert.match(usage.stderr, /usage: node scripts\/build.js native/);
  const target = spawnSync(process.execPath, [build, 'prebuilds', '--target', 'darwin-arm64'], {
    encoding: 'utf8',
  });
  assert.equal(target.status, 2);
  assert.match(target.stderr, /no prebuild target darwin-arm64; the targets are /);
  for (const name of [`${process.platform}-${process.arch}`, 'linux-arm64', 'win32-x64', 'wasm']) {
    assert.ok(target.stderr.includes(name), target.stderr);
  }
});
