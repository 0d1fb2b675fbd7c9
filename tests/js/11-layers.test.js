'use strict';
// The layers of lib/ and what each may import: the vocabulary nothing; the engine loader the
// vocabulary and Node.js; the people API the vocabulary alone (its engine is handed to it), so
// that it runs in a browser; the entries the engine and the people API; the command the Node.js
// entry, the people API's errors, the order of a full name's words (to read a full name's
// patronymic as declineFullName reads it), the vocabulary, Node.js and its packages.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');

const root = path.join(__dirname, '..', '..');
const lib = path.join(root, 'lib');

// The layer of a file of the package, by its path from the package folder.
function layerOf(file) {
  if (file === 'lib/vocabulary.mjs') return 'vocabulary';
  if (file === 'lib/index.js' || file === 'lib/browser.mjs') return 'entry';
  if (file === 'lib/people/errors.mjs') return 'people errors';
  if (file === 'lib/people/order.mjs') return 'people order';
  const [top, folder] = file.split('/');
  return top === 'lib' ? folder : top;
}

const allowed = {
  vocabulary: [],
  engine: ['engine', 'vocabulary', 'node'],
  people: ['people', 'people errors', 'people order', 'vocabulary'],
  'people errors': ['vocabulary'],
  'people order': ['people', 'people errors', 'vocabulary'],
  entry: ['engine', 'people', 'people errors', 'prebuilds'],
  cli: [
    'cli',
    'entry',
    'people errors',
    'people order',
    'vocabulary',
    'package.json',
    'node',
    'package',
  ],
};

function filesIn(folder) {
  return fs.readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(folder, entry.name);
    if (entry.isDirectory()) return filesIn(file);
    return /\.m?js$/.test(entry.name) ? [file] : [];
  });
}

// What each import or require of `file` names, as the layer it belongs to.
function importedLayers(file) {
  const text = fs.readFileSync(file, 'utf8');
  const specifiers = [...text.matchAll(/require\('([^']+)'\)|from '([^']+)'/g)].map(
    (match) => match[1] ?? match[2],
  );
  return specifiers.map((specifier) => {
    if (specifier.startsWith('node:')) return 'node';
    if (!specifier.startsWith('.')) return 'package';
    const target = path.relative(root, path.resolve(path.dirname(file), specifier));
    return layerOf(target.split(path.sep).join('/'));
  });
}

test('each file of lib/ imports only from the layers its own may import', () => {
  const files = filesIn(lib);
  assert.ok(files.length > 20);
  for (const file of files) {
    const name = path.relative(root, file).split(path.sep).join('/');
    const layer = layerOf(name);
    assert.ok(Object.hasOwn(allowed, layer), `${name}: no layer`);
    for (const imported of importedLayers(file)) {
      assert.ok(allowed[layer].includes(imported), `${name} (${layer}) imports from ${imported}`);
    }
  }
});

test("the command's argument reading does not load its row declining", () => {
  const options = fs.readFileSync(path.join(lib, 'cli', 'options.js'), 'utf8');
  assert.doesNotMatch(options, /require\('\.\/(rows|header|csv)\.js'\)/);
});
