'use strict';
// Writes prebuilds/commonjs/index.cjs, the package's Node.js entry (lib/index.js) with the ES
// modules that it loads (the people API, the engine's keyword codes, the WebAssembly runner) in
// one CommonJS file, which `require('nolva_flex')` and `import` take. scripts/build.js writes it
// with every build of the native module, the WebAssembly module and the prebuilds; by hand:
//   node scripts/commonjs.js
// Node.js 20 can require() an ES module, but a worker terminated while it does so aborts the whole
// process; a plain CommonJS file is loaded without that step, and at once. The file sits two
// folders below the package, as lib/engine/load.js does, whose paths it keeps.

const path = require('node:path');

const root = path.join(__dirname, '..');

function writeCommonJsEntry() {
  const outfile = path.join(root, 'prebuilds', 'commonjs', 'index.cjs');
  // esbuild is a development dependency, which every clone that builds has.
  require('esbuild').buildSync({
    absWorkingDir: root,
    entryPoints: ['lib/index.js'],
    outfile,
    bundle: true,
    platform: 'node',
    format: 'cjs',
    target: 'node20',
    // No keepNames: it sets the name of every function and class of the bundle at load, a fifth
    // of the start-up. The bundle renames only functions whose names clash, and lib/index.js
    // keeps the exported ones clear of clashes (tests/js/01-loader.test.js checks their names).
    // The Cyrillic of the name lists and the vocabulary as UTF-8 rather than \u escapes: a file
    // of two thirds the size, which Node.js reads and parses that much sooner at start-up.
    charset: 'utf8',
    logLevel: 'warning',
    banner: { js: '// Made by scripts/commonjs.js from lib/index.js and the modules it loads.' },
  });
  console.log(`> wrote ${path.relative(root, outfile)}`);
}

if (require.main === module) writeCommonJsEntry();

module.exports = { writeCommonJsEntry };
