'use strict';
// Loads the compiled module nolva_flex.node. It is a Node-API module with no state of its own, so
// every runtime that provides Node-API 8 loads the same file, in any thread and any context.

const path = require('node:path');

const packageRoot = path.join(__dirname, '..');

// Where `npm install` builds the module; NOLVA_FLEX_BINDING names another build of it.
function bindingPath() {
  return process.env.NOLVA_FLEX_BINDING || path.join(packageRoot, 'build', 'nolva_flex.node');
}

// The runtime that failed to load the module, as a user would name it.
function runtimeName() {
  const { versions } = process;
  const engine = versions.bun ? `Bun ${versions.bun}`
    : versions.deno ? `Deno ${versions.deno}` : `Node.js ${process.version}`;
  const napi = versions.napi ? `Node-API ${versions.napi}` : 'no Node-API version';
  return `${engine} (${napi}, module version ${versions.modules}) on ${process.platform}-${process.arch}`;
}

function loadBinding(file) {
  try {
    return require(file);
  } catch (cause) {
    const remedies = [
      `Build it in ${packageRoot} with \`npm install\` (it needs CMake 3.16+, a C++17 compiler ` +
        'and the Node-API headers of a Node.js 20 or later, include/node of its installation), ' +
        'or by hand:',
      `  cd ${packageRoot} && cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DNOLVA_FLEX_BUILD_TESTS=OFF ` +
        '&& cmake --build build',
      'One build serves Node.js 20 and later, Bun and Deno (Node-API 8) on the platform it was ' +
        `built on; rebuild it on ${process.platform}-${process.arch} if it came from elsewhere.`,
    ];
    throw new Error(`nolva_flex: cannot load the native module ${file} under ${runtimeName()}: ` +
      `${cause.message}\n${remedies.join('\n')}`, { cause });
  }
}

module.exports = { bindingPath, loadBinding };
