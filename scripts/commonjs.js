'use strict';
// Writes prebuilds/commonjs/, the package's Node.js entry (lib/index.js) with the ES modules that
// it loads as CommonJS files, which `require('nolva_flex')` and `import` take:
//   index.cjs  the entry: it runs api.cjs, compiled from a V8 code cache where one fits the
//              runtime, and gives its exports by name (for import's reading of a CommonJS file);
//   api.cjs    lib/index.js: the engine loaders and the people API, all that a first answer
//              needs, with the telling of a gender (lib/people/gender.mjs);
//   api-RUNTIME.cache
//              V8's code cache of api.cjs after a first answer, made by the Node.js running this
//              script (RUNTIME: its platform, architecture and V8 version);
//   names.cjs  the first-name lists (lib/people/first-names.mjs) and the order of a full name's
//              words (order.mjs), which api.cjs loads on the first call that asks either;
//   cli.cjs    the command (lib/cli/), which bin/nolva-flex.js runs over index.cjs.
// Start-up compiles and runs only api.cjs, half of the code; a person without a gender whose
// patronymic tells it (Иванов Иван Иванович) needs no more. The WebAssembly runner stays in
// api.cjs, where it costs its backend less than a file of its own would: a require() of
// another file costs more than compiling those few functions, which run only when called.
// Compiling api.cjs and the functions of a first answer is half of what is left of start-up;
// with the code cache, V8 reads them compiled, in a third of the time. A runtime of another V8
// version, platform or flags compiles the source, as it would without a cache.
// scripts/build.js writes the files
// with every build of the native module, the WebAssembly module and the prebuilds; by hand:
//   node scripts/commonjs.js
// Node.js 20 can require() an ES module, but a worker terminated while it does so aborts the whole
// process; plain CommonJS files are loaded without that step, and at once. They sit two folders
// below the package, as lib/engine/load.js does, whose paths they keep.

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const vm = require('node:vm');

const root = path.join(__dirname, '..');
const folder = path.join(root, 'prebuilds', 'commonjs');

// The modules that names.cjs holds in place of api.cjs. Of the modules that both files need,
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

// What a CommonJS module exports, by name, read from its `exports.NAME =` lines rather than by
// loading it, which would load an engine.
function exportedNames(module) {
  const source = fs.readFileSync(path.join(root, module), 'utf8');
  return [...source.matchAll(/^exports\.(\w+) =/gm)].map(([, name]) => name);
}

// The functions that `module` exports, by name.
async function exportedFunctions(module) {
  const exported = await import(pathToFileURL(path.join(root, module)).href);
  return Object.keys(exported).filter((name) => typeof exported[name] === 'function');
}

// The code cache's file: of api.cjs, for the runtime that runs this script.
const codeCacheFile = `api-${process.platform}-${process.arch}-${process.versions.v8}.cache`;

// index.cjs: api.cjs run and its exports given by name (`names`); compiled from the code cache
// of `cacheLength` bytes, where one is given and this runtime made it.
function entrySource(names, cacheLength) {
  const cached = cacheLength !== undefined;
  return `'use strict';
// Made by scripts/commonjs.js (see there): runs api.cjs${cached ? ', compiled from its code cache where that\n// fits this runtime,' : ''} and gives its exports by name.
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const api = runApi();
${names.map((name) => `exports.${name} = api.${name};`).join('\n')}

function runApi() {
  const file = path.join(__dirname, 'api.cjs');
  const source = fs.readFileSync(file, 'utf8');
  // As a CommonJS module's code, in a function of the module's variables.
  const wrapped = \`(function (exports, require, module, __filename, __dirname) {\${source}\\n})\`;
  const script = new vm.Script(wrapped, { filename: file${cached ? ', cachedData: codeCache()' : ''} });
  const module = { exports: {} };
  script.runInThisContext().call(module.exports, module.exports, require, module, file, __dirname);
  return module.exports;
}
${cached ? codeCacheReader(cacheLength) : ''}`;
}

// index.cjs's reading of the code cache.
function codeCacheReader(length) {
  const [platform, arch, v8] = [process.platform, process.arch, process.versions.v8];
  return `
// The code cache that a runtime of this platform and V8 version made, or undefined. V8 takes it
// only where it fits the source and the runtime's flags, and else compiles the source. It is read
// as the ${length} bytes that it was written: readFileSync's stat and growing buffer cost a first
// read of a process more than the read.
function codeCache() {
  const { platform, arch, versions } = process;
  if (platform !== '${platform}' || arch !== '${arch}' || versions.v8 !== '${v8}') return undefined;
  const bytes = new Uint8Array(${length});
  try {
    const fd = fs.openSync(path.join(__dirname, '${codeCacheFile}'), 'r');
    try {
      fs.readSync(fd, bytes, 0, bytes.length, 0);
    } finally {
      fs.closeSync(fd);
    }
  } catch {
    return undefined;
  }
  return bytes;
}
`;
}

// The persons of the first answers whose functions the code cache holds compiled: a person with
// a gender and one whose patronymic tells it, as most first calls are.
const firstAnswers = [
  [{ lastName: 'Иванов', firstName: 'Иван', middleName: 'Иванович', gender: 'male' }, 'dative'],
  [
    { lastName: 'Шевченко', firstName: 'Тарас', middleName: 'Григорович' },
    'genitive',
    { lang: 'uk' },
  ],
];

// The code cache of api.cjs for this runtime. index.cjs, run here without one, compiles api.cjs
// from its source; after the first answers, V8 gives its code with that of the functions that
// they ran. Where no engine loads, the cache holds api.cjs alone.
function codeCacheOfEntry() {
  const { Script } = vm;
  const scripts = [];
  vm.Script = class extends Script {
    constructor(...args) {
      super(...args);
      scripts.push(this);
    }
  };
  try {
    const { decline } = require(path.join(folder, 'index.cjs'));
    for (const [person, caseName, options] of firstAnswers) decline(person, caseName, options);
  } catch (error) {
    console.warn(`> the code cache holds api.cjs alone: ${error.message.split('\n')[0]}`);
  } finally {
    vm.Script = Script;
  }
  return scripts[0].createCachedData();
}

// Writes index.cjs, and the code cache of api.cjs that it reads. The caches of other runtimes go,
// as a build of another api.cjs would not fit them.
function writeEntry() {
  for (const file of fs.readdirSync(folder)) {
    if (file.endsWith('.cache')) fs.rmSync(path.join(folder, file));
  }
  const entry = path.join(folder, 'index.cjs');
  const names = exportedNames('lib/index.js');
  fs.writeFileSync(entry, entrySource(names));
  const cache = codeCacheOfEntry();
  fs.writeFileSync(path.join(folder, codeCacheFile), cache);
  fs.writeFileSync(entry, entrySource(names, cache.length));
}

// A stand-in for a deferred module in api.cjs: each of its functions, on its first call, puts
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

// api.cjs takes the deferred modules' stand-ins (`functions`: their functions by module).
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
    outfile: path.join(folder, 'api.cjs'),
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
  writeEntry();
  for (const file of ['index.cjs', 'api.cjs', codeCacheFile, 'names.cjs', 'cli.cjs']) {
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
