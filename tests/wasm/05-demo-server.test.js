'use strict';
// The demo's static server: the page at /, the package's files with their types, nothing outside
// the package folder, reading requests only, and the loopback address only.

const assert = require('node:assert/strict');
const http = require('node:http');
const path = require('node:path');
const { after, before, test } = require('node:test');

const { createStaticServer, listen } = require('../../demo/serve.js');

let server;
let baseUrl;

before(async () => {
  server = createStaticServer(path.join(__dirname, '..', '..'));
  baseUrl = await listen(server, 0);
});

after(() => server.close());

// A request with the path exactly as given (fetch would normalise ../ away).
function request(method, rawPath) {
  return new Promise((resolve, reject) => {
    const { hostname, port } = new URL(baseUrl);
    const outgoing = http.request({ hostname, port, method, path: rawPath }, (response) => {
      let body = '';
      response.setEncoding('utf8');
      response.on('data', (chunk) => {
        body += chunk;
      });
      response.on('end', () =>
        resolve({ status: response.statusCode, type: response.headers['content-type'], body }),
      );
    });
    outgoing.on('error', reject);
    outgoing.end();
  });
}

test('listens on the loopback address', () => {
  assert.equal(server.address().address, '127.0.0.1');
});

const cases = [
  { path: '/', status: 200, type: /^text\/html/, body: /<title>nolva_flex/ },
  { path: '/lib/browser.mjs', status: 200, type: /^text\/javascript/, body: /createWasmEngine/ },
  { path: '/prebuilds/nolva_flex.wasm', status: 200, type: /^application\/wasm$/ },
  { path: '/demo/missing.html', status: 404 },
  // ../ in the path is resolved as a URL, so it never climbs above the package folder; encoded
  // slashes would, and are refused (/etc/passwd exists).
  { path: '/../../../../etc/passwd', status: 404 },
  { path: '/..%2f..%2f..%2f..%2fetc%2fpasswd', status: 404 },
  { path: '/%E0%A4%A', status: 404 },
  { path: '/lib', status: 404 },
  { path: '/', method: 'POST', status: 405 },
];

for (const { path: rawPath, method = 'GET', status, type, body } of cases) {
  test(`${method} ${rawPath}: ${status}`, async () => {
    const response = await request(method, rawPath);
    assert.equal(response.status, status);
    if (type) assert.match(response.type, type);
    if (body) assert.match(response.body, body);
  });
}
