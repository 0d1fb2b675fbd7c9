'use strict';
// Writes prebuilds/commonjs/, the package's Node.js entry (lib/index.js) with the ES modules that
// it loads as CommonJS files, which `require('nolva_flex')` and `import` take:
//   index.code.cjs  lib/index.js: the engine loaders and the people API, all that a first answer
//                   needs, with the telling of a gender (lib/people/gender.mjs);
//   names.code.cjs  the first-name lists (lib/people/first-names.mjs) and the telling of which
//                   of two words is the surname (two-words.mjs), which index.code.cjs loads on
//                   the first call that asks either; and the words of a full name and their
//                   order (order.mjs), for cli.cjs;
//   index.cjs, names.cjs
//                   their runners, which run them and give their exports by name;
//   *.code-RUNTIME.cache
//                   V8's code caches of the two after the first answers, made by the Node.js
//                   that runs this script and by the pinned ones of scripts/runtimes.js that are
//                   installed (RUNTIME: the platform, architecture and V8 version);
//   cli.cjs         the command (lib/cli/), which bin/nolva-flex.js runs over index.cjs.
// Start-up compiles and runs only index.code.cjs, half of the code; a person without a gender
// whose patronymic tells it (Иванов Иван Иванович), or a full name of three words, needs no
// more. The WebAssembly runner stays in it, where it costs its backend less than a file of its
// own would: a require() of another file costs more than compiling those few functions, which
// run only when called. Compiling the code and the functions of a first answer is half of the
// rest of start-up; from the code cache, V8 reads them compiled, in a third of the time. A
// runtime of another V8 version, platform or flags compiles the source, as it would without a
// cache. scripts/build.js writes the files with every build of the native module, the
// WebAssembly module and the prebuilds; by hand:
//   node scripts/commonjs.js
// Node.js 20 can require() an ES module, but a worker terminated while it does so aborts the whole
// process; plain CommonJS files are loaded without that step, and at once. They sit two folders
// below the package, as lib/engine/load.js does, whose paths they keep.

const { execFileSync, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const vm = require('node:vm');

const root = path.join(__dirname, '..');
const folder = path.join(root, 'prebuilds', 'commonjs');

// The modules that names.code.cjs holds in place of index.code.cjs. Of the modules that both
// need, names.code.cjs takes the errors' classes from the package's exports rather than holding
// its own, as callers tell them apart with instanceof; it holds its own copy of the others, which
// keep no state.
const deferredModules = ['lib/people/first-names.mjs', 'lib/people/two-words.mjs'];
// What names.cjs also gives the command (lib/cli/rows.js): the words of a full name and their
// order as declineFullName reads them, which the command takes with the lists.
const commandModule = 'lib/people/order.mjs';
const commandExports = ['wordsOf', 'orderOfWords'];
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

// Writes a file of the folder whole or not at all: a process that loads the package meanwhile
// (the tests pack it while others run) reads the old file or the new one, never a part, and a
// code cache cut short would crash V8 rather than be refused.
function writeWhole(file, contents) {
  const written = `${file}.${process.pid}.tmp`;
  fs.writeFileSync(written, contents);
  fs.renameSync(written, file);
}

// Runs an esbuild build and writes its file whole.
async function built(esbuild, options) {
  const { outputFiles } = await esbuild.build({ ...options, write: false });
  for (const { path: file, contents } of outputFiles) writeWhole(file, contents);
}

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

// The files of a module run from its code: NAME.cjs runs NAME.code.cjs, compiled from its code
// cache for the runtime (platform, architecture and V8 version) where one fits.
const codeFile = (name) => `${name}.code.cjs`;
const codeCacheFile = (name, v8 = process.versions.v8) =>
  `${name}.code-${process.platform}-${process.arch}-${v8}.cache`;

// NAME.cjs: NAME.code.cjs run, and its exports (`exported`) given by name, which import reads;
// from a code cache where `cacheLengths` (by V8 version, of this platform) names one for the
// runtime.
function runnerSource(name, exported, cacheLengths = {}) {
  const cached = Object.keys(cacheLengths).length > 0;
  return `'use strict';
// Made by scripts/commonjs.js (see there): runs ${codeFile(name)}${cached ? ', compiled from its code cache where\n// one fits this runtime,' : ''} and gives its exports by name.
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');
${cached ? cacheTable(cacheLengths) : ''}
const code = runCode();
${exported.map((key) => `exports.${key} = code.${key};`).join('\n')}

// The code runs as a CommonJS module's does, in a function of the module's variables, with this
// module's require and folder, so that it finds what it loads from here.
function runCode() {
  const file = path.join(__dirname, '${codeFile(name)}');
  const source = fs.readFileSync(file, 'utf8');
  const wrapped = \`(function (exports, require, module, __filename, __dirname) {\${source}\\n})\`;
  const script = new vm.Script(wrapped, { filename: file${cached ? ', cachedData: codeCache()' : ''} });
  const module = { exports: {} };
  script.runInThisContext().call(module.exports, module.exports, require, module, file, __dirname);
  return module.exports;
}
${cached ? codeCacheReader(name) : ''}`;
}

// The runner's table of its code caches' lengths in bytes, by V8 version.
function cacheTable(lengths) {
  return `
// The code caches' lengths in bytes, by the V8 version of the Node.js that made them on
// ${process.platform}-${process.arch}.
const cacheLengths = ${JSON.stringify(lengths, null, 2)};
`;
}

// The runner's reading of its code caches.
function codeCacheReader(name) {
  return `
// The code cache that a runtime of this platform and V8 version made, or undefined. V8 refuses
// one made under other flags, or for a source of another length, and then compiles the source;
// it checks no more than the length, so a change to the code needs its caches made anew
// (scripts/commonjs.js). A cache cut short would crash V8, which does not check its bytes: one
// that does not hold as many bytes as it was written is not given. One read of that many bytes
// and one more: readFileSync's stat and growing buffer cost a first read of a process more.
function codeCache() {
  const { platform, arch, versions } = process;
  if (platform !== '${process.platform}' || arch !== '${process.arch}') return undefined;
  if (!Object.hasOwn(cacheLengths, versions.v8)) return undefined;
  const length = cacheLengths[versions.v8];
  const bytes = new Uint8Array(length + 1);
  try {
    const file = path.join(__dirname, \`${name}.code-\${platform}-\${arch}-\${versions.v8}.cache\`);
    const fd = fs.openSync(file, 'r');
    try {
      if (fs.readSync(fd, bytes, 0, bytes.length, 0) !== length) return undefined;
    } finally {
      fs.closeSync(fd);
    }
  } catch {
    return undefined;
  }
  return bytes.subarray(0, length);
}
`;
}

// The first answers whose functions the code caches hold compiled: a person with a gender, one
// whose patronymic tells it, as most first calls are, and one whose first name tells it, which
// loads names.cjs; and a full name of three words and one of two, which names.cjs orders.
const withGender = {
  lastName: 'Иванов',
  firstName: 'Иван',
  middleName: 'Иванович',
  gender: 'male',
};
const byPatronymic = { lastName: 'Шевченко', firstName: 'Тарас', middleName: 'Григорович' };
const firstAnswers = [
  (nolva) => nolva.decline(withGender, 'dative'),
  (nolva) => nolva.decline(byPatronymic, 'genitive', { lang: 'uk' }),
  (nolva) => nolva.decline({ lastName: 'Петрова', firstName: 'Анна' }, 'dative'),
  (nolva) => nolva.declineFullName('Петрова Анна Сергеевна', 'instrumental'),
  (nolva) => nolva.declineFullName('Анна Петрова', 'genitive'),
];

// The code caches of the runners' code (`names`), by name. The runners, run here without one,
// compile their code from its source; after the first answers, V8 gives that code with that of
// the functions that they ran. Where no engine loads, a cache holds the code's top level alone.
function codeCachesOf(names) {
  const { Script } = vm;
  const scripts = new Map();
  vm.Script = class extends Script {
    constructor(source, options) {
      // The name of the file as the package has it, wherever it is built: V8 11 (Node.js 20)
      // names a script read from its cache as the cache does, in stacks and to debuggers.
      const file = path.basename(options.filename);
      super(source, { ...options, filename: `nolva_flex/prebuilds/commonjs/${file}` });
      scripts.set(file, this);
    }
  };
  try {
    const nolva = require(path.join(folder, 'index.cjs'));
    for (const answer of firstAnswers) answer(nolva);
  } catch (error) {
    console.warn(`> the code caches hold no answer's code: ${error.message.split('\n')[0]}`);
  } finally {
    vm.Script = Script;
  }
  return new Map(
    names.flatMap((name) => {
      const script = scripts.get(codeFile(name));
      return script === undefined ? [] : [[name, script.createCachedData()]];
    }),
  );
}

// The Node.js runtimes that make code caches: the one running this script, and the pinned ones
// that the tests run under where they are installed (scripts/runtimes.js), as users run each.
function cacheMakers() {
  const { installedNodes } = require('./runtimes.js');
  return [process.execPath, ...installedNodes().filter((binary) => binary !== process.execPath)];
}

// In a process of each cache maker: writes the code caches of the runners' code (`names`), and
// prints its V8 version and their lengths by name.
function writeCodeCaches(names) {
  const lengths = {};
  for (const [name, cache] of codeCachesOf(names)) {
    writeWhole(path.join(folder, codeCacheFile(name)), cache);
    lengths[name] = cache.length;
  }
  process.stdout.write(JSON.stringify({ v8: process.versions.v8, lengths }));
}

// Writes the runners (`exportsOf`: each one's exports by name) and the code caches that they
// read; gives the files of the runners, their code and the caches.
function writeRunners(exportsOf) {
  const runners = Object.keys(exportsOf);
  const write = (name, cacheLengths) =>
    writeWhole(path.join(folder, `${name}.cjs`), runnerSource(name, exportsOf[name], cacheLengths));
  for (const name of runners) write(name);
  // V8 refuses a cache made under other flags: the makers run with none, as users mostly do.
  const { NODE_OPTIONS, ...env } = process.env;
  const made = cacheMakers().flatMap((binary) => {
    const run = spawnSync(binary, [__filename, '--code-caches', ...runners], {
      encoding: 'utf8',
      env,
      stdio: ['ignore', 'pipe', 'inherit'],
    });
    if (run.status === 0) return [JSON.parse(run.stdout)];
    // The package works without: that runtime compiles the source.
    console.warn(`> no code caches of ${binary}: it failed (${run.error?.message ?? run.status})`);
    return [];
  });
  const files = [];
  for (const name of runners) {
    const lengths = {};
    for (const { v8, lengths: byName } of made) {
      if (byName[name] === undefined) continue;
      lengths[v8] = byName[name];
      files.push(codeCacheFile(name, v8));
    }
    write(name, lengths);
    files.push(`${name}.cjs`, codeFile(name));
  }
  return files;
}

// A stand-in for a deferred module in index.code.cjs: each of its functions, on its first call,
// puts those of names.cjs in place of all of them (a binding that the importing modules read anew
// at each call) and calls its own, so that later calls go straight to names.cjs.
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

// index.code.cjs takes the deferred modules' stand-ins (`functions`: their functions by module).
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

// names.code.cjs and cli.cjs take the shared module's classes from the package's own, which
// index.cjs gives.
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

// cli.cjs takes the package's entry (lib/index.js) as index.cjs and the words of a full name and
// their order (order.mjs) from names.cjs, and reads package.json where it lies, two folders up as
// from lib/cli/. Its dependencies stay packages of their own.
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
  fs.mkdirSync(folder, { recursive: true });
  const functions = {};
  for (const module of deferredModules) functions[module] = await exportedFunctions(module);
  await built(esbuild, {
    ...common,
    entryPoints: ['lib/index.js'],
    outfile: path.join(folder, codeFile('index')),
    plugins: [entryPlugin(functions)],
  });
  const namesExports = { ...functions, [commandModule]: commandExports };
  const reexports = Object.entries(namesExports).map(
    ([module, names]) => `export { ${names.join(', ')} } from './${module}';`,
  );
  await built(esbuild, {
    ...common,
    stdin: { contents: reexports.join('\n'), resolveDir: root, sourcefile: 'names.mjs' },
    outfile: path.join(folder, codeFile('names')),
    plugins: [sharedPlugin],
  });
  await built(esbuild, {
    ...common,
    entryPoints: ['lib/cli/main.js'],
    outfile: path.join(folder, 'cli.cjs'),
    packages: 'external',
    plugins: [cliPlugin, sharedPlugin],
  });
  const runners = writeRunners({
    index: exportedNames('lib/index.js'),
    names: Object.values(namesExports).flat(),
  });
  const written = ['cli.cjs', ...runners];
  // What an earlier build left: code caches of other runtimes, which this code would not fit, and
  // the files of a build that stopped. The folder is not emptied first, for a process that may be
  // loading the package meanwhile.
  for (const file of fs.readdirSync(folder)) {
    if (!written.includes(file)) fs.rmSync(path.join(folder, file));
  }
  for (const file of written) console.log(`> wrote ${fromRoot(path.join(folder, file))}`);
}

// esbuild takes plugins only in its asynchronous build, and scripts/build.js writes the files in
// its synchronous steps: so a process of this script writes them.
function writeCommonJsEntry() {
  execFileSync(process.execPath, [__filename], { stdio: 'inherit' });
}

if (require.main === module && process.argv[2] === '--code-caches') {
  writeCodeCaches(process.argv.slice(3));
} else if (require.main === module) {
  writeFiles().catch((error) => {
    console.error(error.message);
    process.exitCode = 1;
  });
}

module.exports = { writeCommonJsEntry };
