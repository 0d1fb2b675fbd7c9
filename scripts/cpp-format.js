'use strict';
// Checks that the C++ sources are formatted as .clang-format says, as Biome checks the
// JavaScript:
//   node scripts/cpp-format.js [--write]
// With --write it formats them in place instead.

const fs = require('node:fs');
const path = require('node:path');
const { spawnSync } = require('node:child_process');

const root = path.join(__dirname, '..');
const folders = ['binding', 'bench', 'encoding', 'engine', 'rules', 'tests'];
const isCpp = (name) => /\.(cc|h)$/.test(name);

function cppFilesIn(folder) {
  return fs
    .readdirSync(path.join(root, folder), { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile() && isCpp(entry.name))
    .map((entry) => path.relative(root, path.join(entry.parentPath, entry.name)));
}

const files = folders.flatMap(cppFilesIn).sort();
const mode = process.argv.includes('--write') ? ['-i'] : ['--dry-run', '--Werror'];
const result = spawnSync('clang-format', [...mode, ...files], { cwd: root, stdio: 'inherit' });
if (result.error) {
  console.error(`clang-format could not be run (${result.error.message}): install it`);
  process.exit(1);
}
if (result.status !== 0) {
  console.error('the C++ sources above are not formatted: npm run format:cpp formats them');
}
process.exit(result.status ?? 1);
