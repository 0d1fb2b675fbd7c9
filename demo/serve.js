'use strict';
// Serves the demo page and the files it loads, and nothing else, on the loopback address only:
//   npm run demo [-- --port N]        (default 8080; 0 picks a free port)
// The page, demo/index.html, imports lib/browser.mjs as it stands in this folder, so it shows the
// package exactly as a browser gets it. What is served is the page and the modules that it
// imports, and that they import in turn, found in their text when a request comes: each by its
// real path (symbolic links followed), and only inside the package folder.

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const packageRoot = path.join(__dirname, '..');
const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
};

// How long a client may take to send its request's header and the whole request; a connection
// that trickles its header in is closed after that, so that slow clients cannot hold the server.
const TIMEOUTS = {
  headersTimeout: 10_000,
  requestTimeout: 30_000,
  connectionsCheckingInterval: 1000,
};

// The specifiers of the imports (static and dynamic, with a literal) and re-exports of a module
// (or of the module scripts of a page) and the sources of a page's scripts and links
// (modulepreload). Bare specifiers (a package's name, through an import
// map) name no file and are left out.
const IMPORT = /\b(?:import|export)\s*(?:[\w*${}\s,]*?\bfrom\s*|\(\s*)?['"]([^'"\n]+)['"]/g;
const SCRIPT_SOURCE = /<(?:script\b[^>]*\bsrc|link\b[^>]*\bhref)\s*=\s*["']([^"']+)["']/gi;

// A script's source is a URL, relative to the page with or without ./; one with a scheme (https:,
// data:) is no file here.
function referencesOf(text) {
  const imports = [...text.matchAll(IMPORT)].map((m) => m[1]);
  const sources = [...text.matchAll(SCRIPT_SOURCE)].map((m) => m[1]);
  return imports
    .filter((specifier) => /^(\/|\.\.?\/)/.test(specifier))
    .concat(sources.filter((source) => !/^[a-z][a-z0-9+.-]*:/i.test(source)))
    .map((reference) => (/^[./]/.test(reference) ? reference : `./${reference}`));
}

// The real paths of `pages` (paths under `root`) and of every file that they load, inside `root`.
function filesLoadedBy(root, pages) {
  const served = new Set();
  const visit = (file) => {
    let real;
    try {
      real = fs.realpathSync(file);
    } catch {
      return;
    }
    if (served.has(real) || !isInside(root, real)) return;
    served.add(real);
    for (const specifier of referencesOf(fs.readFileSync(real, 'utf8'))) {
      const base = specifier.startsWith('/') ? root : path.dirname(file);
      visit(path.join(base, specifier.split(/[?#]/)[0]));
    }
  };
  for (const page of pages) visit(path.join(root, page));
  return served;
}

function isInside(root, file) {
  return file.startsWith(root + path.sep);
}

function send(response, status, type, body) {
  response.writeHead(status, { 'Content-Type': type, 'Cache-Control': 'no-store' });
  response.end(body);
}

function sendText(response, status, text) {
  send(response, status, 'text/plain; charset=utf-8', `${text}\n`);
}

// The real path of the file that a request's path names under `root`, or undefined when there is
// none: a path that does not decode, holds a U+0000 or names nothing.
function realFileOf(root, url, home) {
  let pathname;
  try {
    pathname = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  } catch {
    return undefined;
  }
  if (pathname.includes('\0')) return undefined;
  const file = pathname === '/' ? path.join(root, home) : path.join(root, pathname);
  try {
    return fs.realpathSync(file);
  } catch {
    return undefined;
  }
}

// A server of `pages` (paths under `root`, the first one served at /) and the files they load.
// `timeouts` may set Node.js's headersTimeout, requestTimeout and connectionsCheckingInterval.
function createStaticServer(root = packageRoot, pages = ['demo/index.html'], timeouts = {}) {
  const realRoot = fs.realpathSync(root);
  const answer = (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      sendText(response, 405, 'only GET and HEAD');
      return;
    }
    const file = realFileOf(realRoot, request.url, pages[0]);
    // Found anew for each request, so that the page always gets what it loads now.
    if (file === undefined || !filesLoadedBy(realRoot, pages).has(file)) {
      sendText(response, 404, 'not found');
      return;
    }
    fs.readFile(file, (error, body) => {
      if (error) {
        sendText(response, 404, 'not found');
        return;
      }
      const type = contentTypes[path.extname(file)] ?? 'application/octet-stream';
      send(response, 200, type, request.method === 'HEAD' ? undefined : body);
    });
  };
  return http.createServer({ ...TIMEOUTS, ...timeouts }, (request, response) => {
    // No request may end the server: whatever fails in answering one fails that request only.
    try {
      answer(request, response);
    } catch {
      if (!response.headersSent) sendText(response, 500, 'the server failed');
      else response.destroy();
    }
  });
}

// Listens on 127.0.0.1 and resolves to the server's base URL.
function listen(server, port) {
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(`http://127.0.0.1:${server.address().port}/`));
  });
}

async function main(args) {
  const at = args.indexOf('--port');
  const port = at >= 0 ? Number(args[at + 1]) : 8080;
  if (!Number.isInteger(port) || port < 0 || port > 65535) {
    console.error('usage: node demo/serve.js [--port N]');
    process.exit(2);
  }
  if (!fs.existsSync(path.join(packageRoot, 'prebuilds', 'nolva_flex_wasm.mjs'))) {
    console.error(
      'nolva_flex demo: prebuilds/nolva_flex_wasm.mjs is missing, which the page ' +
        'imports: build it with `npm run build:wasm`.',
    );
    process.exit(1);
  }
  const url = await listen(createStaticServer(), port);
  console.log(`nolva_flex demo: ${url} (Ctrl+C stops it)`);
}

if (require.main === module) {
  main(process.argv.slice(2)).catch((error) => {
    console.error(`nolva_flex demo: ${error.message}`);
    process.exit(1);
  });
}

module.exports = { createStaticServer, listen, filesLoadedBy };
