'use strict';
// Writes prebuilds/commonjs/, the package's Node.js entry (lib/index.js) with the ES modules that
// it loads as CommonJS files, which `require('nolva_flex')` and `import` take:
//   index.cjs  the entry, the engine loaders and the people API: all that a first answer needs,
//              with the telling of a gender (lib/people/gender.mjs);
//   names.cjs  the first-name lists (lib/people/first-names.mjs) and the order of a full name's
//              words (order.mjs), which index.cjs loads on the first call that asks either;
//   cli.cjs    the command (lib/cli/), which bin/nolva-flex.js runs over index.cjs.
// Start-up compiles and runs only index.cjs, half of the code; a person without a gender whose
// patronymic tells it (Иванов Иван Иванович) needs no more. The WebAssembly runner stays in
// index.cjs, where it costs its backend less than a file of its own would: a require() of
// another file costs more than compiling those few functions, which run only when called.
// scripts/build.js writes the files
// with every build of the native module, the WebAssembly module and the prebuilds; by hand:
//   node scripts/commonjs.js
// Node.js 20 can require() an ES module, but a worker terminated while it does so aborts the whole
// process; plain CommonJS files are loaded without that step, and at once. They sit two folders
// below the package, as lib/engine/load.js does, whose paths they keep.

const { execFileSync } = require('node:child_process');
const path = require('node:path');
const { pathToFileURL } = require('node:url');

const root = path.join(__dirname, '..');
const folder = path.join(root, 'prebuilds', 'commonjs');

// The modules that names.cjs holds in place of index.cjs. Of the modules that both files need,
// names.cjs takes the errors' classes from the package's exports rather than holding its own, as
// callers tell them apart with instanceof; it holds its own copy of the others, which keep no
// state.
const deferredModules = ['lib/people/first-names.mjs', 'lib/people/order.mjs'];
const sharedModule = 'lib/people/errors.mjs';
const sharedExports = ['GenderUnknownError', 'NameOrderUnknownError'];

const common = {
  absWorkingDir: root,
  bundle: true,
  platform: 'node',
  format: 'cjs',
  target: 'node20',
  // No keepNames: it sets the name of every function and class of a bundle at load, a fifth of
  // the start-up. A bundle renames only functions whose names clash, and lib/index.js keeps the
  // exported ones clear of clashes (tests/js/01-loader.test.js checks their names).
  // The Cyrillic of the name lists and the vocabulary as UTF-8 rather than \u escapes: a file
  // of two thirds the size, which Node.js reads and parses that much sooner at start-up.
  charset: 'utf8',
  logLevel: 'warning',
  // The type checks read lib/, whose copy this is (bin/nolva-flex.js runs cli.cjs).
  banner: { js: '// @ts-nocheck\n// Made by scripts/commonjs.js from lib/ (see there).' },
};

const fromRoot = (file) => path.relative(root, file).split(path.sep).join('/');

// The functions that `module` exports, by name.
async function exportedFunctions(module) {
  const exported = await import(pathToFileURL(path.join(root, module)).href);
  return Object.keys(exported).filter((name) => typeof exported[name] === 'function');
}

// A stand-in for a deferred module in index.cjs: each of its functions, on its first call, puts
// those of names.cjs in place of all of them (a binding that the importing modules read anew at
// each call) and calls its own, so that later calls go straight to names.cjs.
function standIn(module, names) {
  const bindings = names.map(
    (name) => `export let ${name} = (...args) => (load(), ${name}(...args));`,
  );
  const taken = names.map((name) => `  ${name} = names.${name};`);
  return [
    `// ${module}, loaded from names.cjs on first use.`,
    ...bindings,
    'function load() {',
    "  const names = require('./names.cjs');",
    ...taken,
    '}',
  ].join('\n');
}

// index.cjs takes the deferred modules' stand-ins (`functions`: their functions by module).
function entryPlugin(functions) {
  return {
    name: 'deferred',
    setup(build) {
      build.onLoad({ filter: /\.mjs$/ }, ({ path: file }) => {
        const module = fromRoot(file);
        if (!deferredModules.includes(module)) return undefined;
        return { contents: standIn(module, functions[module]), loader: 'js' };
      });
      build.onResolve({ filter: /^\.\/names\.cjs$/ }, ({ path: file }) => ({
        path: file,
        external: true,
      }));
    },
  };
}

// names.cjs and cli.cjs take the shared module's classes from the package's own, which index.cjs
// gives.
const sharedPlugin = {
  name: 'shared',
  setup(build) {
    build.onLoad({ filter: /\.mjs$/ }, ({ path: file }) => {
      if (fromRoot(file) !== sharedModule) return undefined;
      const contents = [
        `// ${sharedModule} as the package gives it.`,
        "const entry = require('./index.cjs');",
        ...sharedExports.map((name) => `export const ${name} = entry.${name};`),
      ];
      return { contents: contents.join('\n'), loader: 'js' };
    });
    build.onResolve({ filter: /^\.\/index\.cjs$/ }, ({ path: file }) => ({
      path: file,
      external: true,
    }));
  },
};

// cli.cjs takes the package's entry (lib/index.js) as index.cjs and the order of a full name's
// words from names.cjs, and reads package.json where it lies, two folders up as from lib/cli/.
// Its dependencies stay packages of their own.
const cliPlugin = {
  name: 'command',
  setup(build) {
    build.onResolve({ filter: /^\.\.\/index\.js$/ }, () => ({
      path: './index.cjs',
      external: true,
    }));
    build.onResolve({ filter: /^\.\.\/people\/order\.mjs$/ }, () => ({
      path: './names.cjs',
      external: true,
    }));
    build.onResolve({ filter: /^\.\.\/\.\.\/package\.json$/ }, ({ path: file }) => ({
      path: file,
      external: true,
    }));
  },
};

async function writeFiles() {
  const esbuild = require('esbuild');
  const functions = {};
  for (const module of deferredModules) functions[module] = await exportedFunctions(module);
  await esbuild.build({
    ...common,
    entryPoints: ['lib/index.js'],
    outfile: path.join(folder, 'index.cjs'),
    plugins: [entryPlugin(functions)],
  });
  const reexports = deferredModules.map(
    (module) => `export { ${functions[module].join(', ')} } from './${module}';`,
  );
  await esbuild.build({
    ...common,
    stdin: { contents: reexports.join('\n'), resolveDir: root, sourcefile: 'names.mjs' },
    outfile: path.join(folder, 'names.cjs'),
    plugins: [sharedPlugin],
  });
  await esbuild.build({
    ...common,
    entryPoints: ['lib/cli/main.js'],
    outfile: path.join(folder, 'cli.cjs'),
    packages: 'external',
    plugins: [cliPlugin, sharedPlugin],
  });
  for (const file of ['index.cjs', 'names.cjs', 'cli.cjs']) {
    console.log(`> wrote ${fromRoot(path.join(folder, file))}`);
  }
}

// esbuild takes plugins only in its asynchronous build, and scripts/build.js writes the files in
// its synchronous steps: so a process of this script writes them.
function writeCommonJsEntry() {
  execFileSync(process.execPath, [__filename], { stdio: 'inherit' });
}

if (require.main === module) {
  writeFiles().catch((error) => {
    console.error(error.message);
    process.exitCode = 1;
  });
}

module.exports = { writeCommonJsEntry };
