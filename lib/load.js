'use strict';
// Loads the compiled module nolva_flex.node. It registers itself while it loads, so a process
// (and no worker thread) can load it only once: require() caches it for every later caller.

const path = require('node:path');

const packageRoot = path.join(__dirname, '..');

// Where `npm install` builds the module; NOLVA_FLEX_BINDING names another build of it.
function bindingPath() {
  return process.env.NOLVA_FLEX_BINDING || path.join(packageRoot, 'build', 'nolva_flex.node');
}

function loadBinding(file) {
  try {
    return require(file);
  } catch (cause) {
    const remedies = [
      `Build it in ${packageRoot} with \`npm install\` (it needs CMake 3.16+, a C++17 compiler ` +
        'and the headers of this Node.js, include/node of its installation), or by hand:',
      `  cd ${packageRoot} && cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DNOLVA_FLEX_BUILD_TESTS=OFF ` +
        '&& cmake --build build',
      `It must be built for this Node.js ${process.version} (module version ` +
        `${process.versions.modules}) on ${process.platform}-${process.arch}; rebuild after ` +
        'changing Node.js.',
      'It cannot be loaded in a worker thread, nor again after clearing require.cache.',
    ];
    throw new Error(
      `nolva_flex: cannot load the native module ${file}: ${cause.message}\n${remedies.join('\n')}`,
      { cause });
  }
}

module.exports = { bindingPath, loadBinding };
