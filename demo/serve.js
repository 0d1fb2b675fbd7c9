'use strict';
// Serves the demo page and the package's browser files on the loopback address only:
//   npm run demo [-- --port N]        (default 8080; 0 picks a free port)
// The page, demo/index.html, imports lib/browser.mjs as it stands in this folder, so it shows the
// package exactly as a browser gets it. Only files under the package folder are served.

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const packageRoot = path.join(__dirname, '..');
const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json; charset=utf-8',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
};

function send(response, status, type, body) {
  response.writeHead(status, { 'Content-Type': type, 'Cache-Control': 'no-store' });
  response.end(body);
}

// The file of a request's path under `root`, or undefined for a path that leaves it.
function fileOf(root, url) {
  let pathname;
  try {
    pathname = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  } catch {
    return undefined;
  }
  if (pathname === '/') pathname = '/demo/index.html';
  const file = path.resolve(root, `.${pathname}`);
  return file.startsWith(root + path.sep) ? file : undefined;
}

// A static file server of the folders under `root`.
function createStaticServer(root = packageRoot) {
  const resolvedRoot = path.resolve(root);
  return http.createServer((request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      send(response, 405, 'text/plain; charset=utf-8', 'only GET and HEAD\n');
      return;
    }
    const file = fileOf(resolvedRoot, request.url);
    fs.readFile(file ?? '', (error, body) => {
      if (file === undefined || error) {
        send(response, 404, 'text/plain; charset=utf-8', 'not found\n');
        return;
      }
      const type = contentTypes[path.extname(file)] ?? 'application/octet-stream';
      send(response, 200, type, request.method === 'HEAD' ? undefined : body);
    });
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

module.exports = { createStaticServer, listen };
