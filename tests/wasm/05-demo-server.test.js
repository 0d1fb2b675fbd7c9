'use strict';
// The demo's static server: the page at / and the files that it loads, nothing else of the
// package (its .git, build folders, node_modules), nothing through a symbolic link that leaves
// the folder, a response to any request and no end of the server, reading requests only, the
// loopback address only, and slow clients dropped.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const { after, before, describe, test } = require('node:test');

const { createStaticServer, listen } = require('../../demo/serve.js');
const { randomSource } = require('../js/support/names.js');

const root = path.join(__dirname, '..', '..');

// A request with the path exactly as given (fetch would normalise ../ away).
function request(baseUrl, method, rawPath) {
  return new Promise((resolve, reject) => {
    const { hostname, port } = new URL(baseUrl);
    const outgoing = http.request({ hostname, port, method, path: rawPath }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () =>
        resolve({
          status: response.statusCode,
          type: response.headers['content-type'],
          body: Buffer.concat(chunks),
        }),
      );
    });
    outgoing.on('error', reject);
    outgoing.end();
  });
}

describe('the demo server of the package folder', () => {
  let server;
  let baseUrl;
  before(async () => {
    server = createStaticServer(root);
    baseUrl = await listen(server, 0);
  });
  after(() => server.close());

  test('listens on the loopback address', () => {
    assert.equal(server.address().address, '127.0.0.1');
  });

  const cases = [
    { path: '/', status: 200, type: /^text\/html/, body: /<title>nolva_flex/ },
    { path: '/demo/index.html', status: 200, type: /^text\/html/ },
    { path: '/lib/browser.mjs', status: 200, type: /^text\/javascript/, body: /createWasmEngine/ },
    { path: '/lib/people/api.mjs', status: 200, type: /^text\/javascript/ },
    { path: '/prebuilds/nolva_flex_wasm.mjs', status: 200, type: /^text\/javascript/ },
    // What the page does not load is not served, though it is in the folder.
    { path: '/prebuilds/nolva_flex.wasm', status: 404 },
    { path: '/package.json', status: 404 },
    { path: '/lib/index.js', status: 404 },
    { path: '/demo/serve.js', status: 404 },
    { path: '/.git/config', status: 404 },
    { path: '/build/CMakeCache.txt', status: 404 },
    { path: '/node_modules/papaparse/package.json', status: 404 },
    { path: '/demo/missing.html', status: 404 },
    { path: '/%00', status: 404 },
    { path: '/lib/browser.mjs%00.html', status: 404 },
    { path: '/../../../../etc/passwd', status: 404 },
    { path: '/..%2f..%2f..%2f..%2fetc%2fpasswd', status: 404 },
    { path: '/%E0%A4%A', status: 404 },
    { path: '/lib', status: 404 },
    { path: '/', method: 'POST', status: 405 },
  ];
  for (const { path: rawPath, method = 'GET', status, type, body } of cases) {
    test(`${method} ${rawPath}: ${status}`, async () => {
      const response = await request(baseUrl, method, rawPath);
      assert.equal(response.status, status);
      if (type) assert.match(response.type, type);
      if (body) assert.match(response.body.toString(), body);
    });
  }
});

describe('a folder with a symbolic link out of it, and paths of every odd shape', () => {
  let folder;
  let server;
  let baseUrl;
  const outside = fs.mkdtempSync(path.join(os.tmpdir(), 'nolva-flex-outside-'));
  before(async () => {
    folder = fs.mkdtempSync(path.join(os.tmpdir(), 'nolva-flex-site-'));
    fs.mkdirSync(path.join(folder, 'page'));
    fs.mkdirSync(path.join(folder, 'lib'));
    fs.writeFileSync(path.join(outside, 'secret.mjs'), 'export const secret = 1;\n');
    fs.writeFileSync(path.join(folder, 'private.txt'), 'private\n');
    fs.writeFileSync(
      path.join(folder, 'page', 'index.html'),
      '<script type="module" src="../lib/a.mjs"></script>\n' +
        '<script type="module">import { b } from "/lib/b.mjs";</script>\n' +
        '<link rel="modulepreload" href="/lib/e.mjs"><link rel="icon" href="data:,">\n',
    );
    fs.writeFileSync(
      path.join(folder, 'lib', 'a.mjs'),
      "import { secret } from './out/secret.mjs';\nexport {\n  c,\n} from './c.mjs';\n",
    );
    fs.writeFileSync(
      path.join(folder, 'lib', 'b.mjs'),
      "import 'bare-package';\nexport const d = () => import( './d.mjs');\n",
    );
    fs.writeFileSync(path.join(folder, 'lib', 'd.mjs'), 'export const d = 4;\n');
    fs.writeFileSync(path.join(folder, 'lib', 'e.mjs'), 'export const e = 5;\n');
    fs.writeFileSync(path.join(folder, 'lib', 'c.mjs'), 'export const c = 3;\n');
    fs.symlinkSync(outside, path.join(folder, 'lib', 'out'));
    server = createStaticServer(folder, ['page/index.html']);
    baseUrl = await listen(server, 0);
  });
  after(() => {
    server.close();
    fs.rmSync(folder, { recursive: true, force: true });
    fs.rmSync(outside, { recursive: true, force: true });
  });

  test('serves the page, its imports (over several lines, dynamic) and preloads, and no link out', async () => {
    const served = {};
    const files = ['/', '/lib/a.mjs', '/lib/b.mjs', '/lib/c.mjs', '/lib/d.mjs', '/lib/e.mjs'];
    for (const file of [...files, '/lib/out/secret.mjs']) {
      served[file] = (await request(baseUrl, 'GET', file)).status;
    }
    assert.deepEqual(served, {
      '/': 200,
      '/lib/a.mjs': 200,
      '/lib/b.mjs': 200,
      '/lib/c.mjs': 200,
      '/lib/d.mjs': 200,
      '/lib/e.mjs': 200,
      '/lib/out/secret.mjs': 404,
    });
  });

  test('answers 2,000 generated paths, each 200 only for a served file and with its bytes', async () => {
    const { next: random } = randomSource(23);
    const pieces = [
      '',
      '.',
      '..',
      '%2e%2e',
      '%2E.',
      '%2f',
      '%5c',
      '\\',
      '%00',
      '%',
      '%zz',
      '%C0%AF',
      'lib',
      'page',
      'out',
      'secret.mjs',
      'a.mjs',
      'c.mjs',
      'private.txt',
      'index.html',
      '.git',
      'node_modules',
      '%E2%80%AE',
      '😀',
      '?x=1',
      '#y',
      ';',
      '~',
      'A.MJS',
      'a.mjs%00.html',
    ];
    const served = new Map(
      ['page/index.html', 'lib/a.mjs', 'lib/b.mjs', 'lib/c.mjs', 'lib/d.mjs', 'lib/e.mjs'].map(
        (file) => [
          fs.realpathSync(path.join(folder, file)),
          fs.readFileSync(path.join(folder, file)),
        ],
      ),
    );
    const counts = {};
    for (let i = 0; i < 2000; ++i) {
      const length = 1 + Math.floor(random() * 5);
      const segments = Array.from({ length }, () => pieces[Math.floor(random() * pieces.length)]);
      const rawPath = `/${segments.join('/')}`.replace(/[^\x21-\x7e]/gu, encodeURIComponent);
      const response = await request(baseUrl, 'GET', rawPath);
      counts[response.status] = (counts[response.status] ?? 0) + 1;
      if (response.status === 200) {
        assert.ok(
          [...served.values()].some((bytes) => bytes.equals(response.body)),
          `${rawPath} gave bytes of no served file`,
        );
      } else {
        assert.ok([400, 404].includes(response.status), `${rawPath}: ${response.status}`);
      }
      assert.ok(!response.body.includes('private') && !response.body.includes('secret = 1'));
    }
    assert.ok(counts[200] > 0 && counts[404] > 0, JSON.stringify(counts));
    assert.equal((await request(baseUrl, 'GET', '/')).status, 200, 'the server is still up');
  });
});

describe('slow clients', () => {
  test('a connection that trickles its header in is closed at the header timeout', async () => {
    const server = createStaticServer(root, undefined, {
      headersTimeout: 300,
      requestTimeout: 600,
      connectionsCheckingInterval: 50,
    });
    const baseUrl = await listen(server, 0);
    try {
      const { port } = new URL(baseUrl);
      const sockets = Array.from({ length: 20 }, () => net.connect(port, '127.0.0.1'));
      const closed = sockets.map(
        (socket) =>
          new Promise((resolve) => {
            let answer = '';
            socket.on('data', (data) => {
              answer += data;
            });
            socket.on('error', () => {});
            socket.on('close', () => resolve(answer));
          }),
      );
      const trickle = setInterval(() => {
        for (const socket of sockets) if (!socket.destroyed) socket.write('X-Slow: 1\r\n');
      }, 50);
      for (const socket of sockets) socket.write('GET / HTTP/1.1\r\nHost: x\r\n');
      const answers = await Promise.all(closed);
      clearInterval(trickle);
      for (const answer of answers) assert.match(answer, /^HTTP\/1.1 408/);
    } finally {
      server.close();
    }
  });
});
