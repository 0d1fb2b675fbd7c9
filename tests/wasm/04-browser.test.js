'use strict';
// The browser entry in a real browser, Debian's chromium found on PATH (or CHROMIUM_PATH), driven
// by playwright-core: from a plain module script, through a bundle made by esbuild, its download
// and its start-up, and the demo page, where the test types names, reads the table of cases, copies one, and keeps screenshots
// in the build folder (build-wasm/demo.png, and demo-narrow.png at a phone's width) for a person
// to look at.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const zlib = require('node:zlib');
const os = require('node:os');
const path = require('node:path');
const { after, before, describe, test } = require('node:test');

const esbuild = require('esbuild');
const { chromium } = require('playwright-core');

const { createStaticServer, listen } = require('../../demo/serve.js');

const root = path.join(__dirname, '..', '..');
const buildDir = path.join(root, 'build-wasm');
const fixtures = path.join(__dirname, 'fixtures');
// The browser entry that the package gives (its `browser` field).
const browserEntry = require('../../package.json').browser;

function chromiumPath() {
  if (process.env.CHROMIUM_PATH) return process.env.CHROMIUM_PATH;
  for (const folder of process.env.PATH.split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(folder, name);
      if (fs.existsSync(file)) return file;
    }
  }
  throw new Error(
    'chromium is not on PATH (Debian: apt-get install chromium); CHROMIUM_PATH ' +
      'names another one',
  );
}

const expectedProbe = {
  backend: 'wasm',
  flex: 'Салтыковым-Щедриным',
  person: { lastName: 'Шевченко', firstName: 'Олені', gender: 'female' },
  genderUnknown: true,
};

let server;
let baseUrl;
let browser;

before(async () => {
  // The demo page and the test pages, with the package's browser entry, which the plain page
  // names through an import map.
  server = createStaticServer(root, [
    'demo/index.html',
    'tests/wasm/fixtures/plain.html',
    'lib/browser.mjs',
    'build-wasm/browser-bundle/index.html',
    'build-wasm/startup.html',
    browserEntry,
  ]);
  baseUrl = await listen(server, 0);
  // The flags keep a headless browser from reaching out to the network at start.
  browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: [
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
});

async function newPage(options) {
  const context = await browser.newContext(options);
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(message.text());
  });
  return { page, problems };
}

async function probeOf(url) {
  const { page, problems } = await newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.probe !== undefined, null, { timeout: 10000 });
  const probe = await page.evaluate(() => window.probe);
  await page.context().close();
  assert.deepEqual(problems, []);
  return probe;
}

describe('the browser entry', () => {
  test('from a plain <script type="module">', async () => {
    assert.deepEqual(await probeOf(`${baseUrl}tests/wasm/fixtures/plain.html`), expectedProbe);
  });

  test('through a bundle made by esbuild, which picks it by the browser field', async () => {
    // A project that depends on the package: node_modules/nolva_flex is this folder.
    const project = fs.mkdtempSync(path.join(os.tmpdir(), 'nolva-flex-bundle-'));
    try {
      fs.mkdirSync(path.join(project, 'node_modules'));
      fs.symlinkSync(root, path.join(project, 'node_modules', 'nolva_flex'), 'dir');
      fs.copyFileSync(path.join(fixtures, 'probe.mjs'), path.join(project, 'probe.mjs'));
      const outDir = path.join(buildDir, 'browser-bundle');
      fs.mkdirSync(outDir, { recursive: true });
      await esbuild.build({
        absWorkingDir: project,
        entryPoints: ['probe.mjs'],
        bundle: true,
        format: 'esm',
        platform: 'browser',
        outfile: path.join(outDir, 'bundle.js'),
        logLevel: 'warning',
      });
      fs.copyFileSync(path.join(fixtures, 'bundled.html'), path.join(outDir, 'index.html'));
      assert.deepEqual(
        await probeOf(`${baseUrl}build-wasm/browser-bundle/index.html`),
        expectedProbe,
      );
    } finally {
      fs.rmSync(project, { recursive: true, force: true });
    }
  });
});

// The files that a page downloads for the entry: every module it imports, itself included.
async function filesOfEntry() {
  const { metafile } = await esbuild.build({
    absWorkingDir: root,
    entryPoints: [browserEntry],
    bundle: true,
    format: 'esm',
    platform: 'browser',
    write: false,
    metafile: true,
    logLevel: 'warning',
  });
  return Object.keys(metafile.inputs);
}

describe('what the browser entry costs a page', () => {
  test('at most 40 kB to download, each file gzipped', async () => {
    const files = await filesOfEntry();
    const sizes = files.map((file) => zlib.gzipSync(fs.readFileSync(path.join(root, file))).length);
    const total = sizes.reduce((sum, size) => sum + size, 0);
    console.log(`browser entry: ${files.length} files, ${(total / 1000).toFixed(1)} kB gzipped`);
    assert.ok(total <= 40_000, `${total} bytes gzipped`);
  });

  // Its files are fetched and parsed first (modulepreload), so that the time is the entry's own:
  // evaluating its modules, compiling and starting the WebAssembly module, the first answer: about
  // 4 to 6 ms on a quiet machine. The bound holds for the second quickest of nine fresh pages: on
  // two cores, which the browser's processes share with the test, most pages of a run took 10 to
  // 14 ms and the quickest 4, and such a load only adds time. An entry that costs more slows every
  // page, the quickest too; one page that is quick by chance does not decide.
  test('at most 10 ms from its import to the first answer, the second quickest of nine pages', async () => {
    const page = path.join(buildDir, 'startup.html');
    const preloads = (await filesOfEntry()).map(
      (file) => `<link rel="modulepreload" href="/${file}">`,
    );
    fs.writeFileSync(page, startupPage(preloads));
    const times = [];
    for (let run = 0; run < 9; ++run) {
      const { milliseconds, answer } = await startupOf(
        `${baseUrl}build-wasm/startup.html`,
        preloads.length,
      );
      assert.deepEqual(answer, { lastName: 'Иванову', firstName: 'Ивану', gender: 'male' });
      times.push(milliseconds);
    }
    times.sort((a, b) => a - b);
    console.log(`browser start-up: ${times.map((t) => t.toFixed(1)).join(', ')} ms`);
    assert.ok(times[1] <= 10, `second quickest ${times[1]} ms`);
  });
});

// A page that preloads the entry's files and, asked by startup(), times the import and a first
// answer.
function startupPage(preloads) {
  return `<!doctype html>
<meta charset="utf-8">
<link rel="icon" href="data:,">
<title>nolva_flex start-up</title>
${preloads.join('\n')}
<script>
  window.startup = async () => {
    const start = performance.now();
    const { decline } = await import('/${browserEntry}');
    const answer = decline({ lastName: 'Иванов', firstName: 'Иван', gender: 'male' }, 'dative');
    return { milliseconds: performance.now() - start, answer };
  };
</script>
`;
}

async function startupOf(url, files) {
  const { page, problems } = await newPage();
  await page.goto(url);
  await page.waitForFunction(
    (count) =>
      performance.getEntriesByType('resource').filter((entry) => entry.name.endsWith('.mjs'))
        .length === count,
    files,
    { timeout: 10000 },
  );
  const startup = await page.evaluate(() => window.startup());
  await page.context().close();
  assert.deepEqual(problems, []);
  return startup;
}

describe('the demo page', () => {
  let page;
  let problems;

  before(async () => {
    ({ page, problems } = await newPage({
      permissions: ['clipboard-read', 'clipboard-write'],
      viewport: { width: 900, height: 760 },
    }));
    await page.goto(baseUrl);
    await page.waitForSelector('body[data-ready="true"]');
  });

  after(() => page.context().close());

  const table = () =>
    page.$$eval('#cases tr', (rows) =>
      Object.fromEntries(
        rows.map((row) => [row.dataset.case, row.querySelector('.form').textContent]),
      ),
    );

  test('shows every case of the name as it is typed', async () => {
    await page.fill('#full-name', '');
    await page.type('#full-name', 'Салтыков-Щедрин Михаил Евграфович');
    assert.deepEqual(await table(), {
      nominative: 'Салтыков-Щедрин Михаил Евграфович',
      genitive: 'Салтыкова-Щедрина Михаила Евграфовича',
      dative: 'Салтыкову-Щедрину Михаилу Евграфовичу',
      accusative: 'Салтыкова-Щедрина Михаила Евграфовича',
      instrumental: 'Салтыковым-Щедриным Михаилом Евграфовичем',
      prepositional: 'Салтыкове-Щедрине Михаиле Евграфовиче',
      vocative: 'Салтыков-Щедрин Михаил Евграфович',
    });
    assert.equal(await page.isHidden('#message'), true);
  });

  test('asks for the gender when the name cannot tell it, and declines once it is chosen', async () => {
    await page.fill('#full-name', 'Саша Ким');
    assert.match(await page.textContent('#message'), /choose Male or Female/);
    assert.equal(await page.isDisabled('tr[data-case="dative"] button'), true);
    await page.click('label[for="gender-female"]');
    assert.equal(await page.isHidden('#message'), true);
    assert.equal((await table()).dative, 'Саше Ким');
  });

  test('reads two words in either order, and asks for the patronymic when it cannot tell', async () => {
    await page.click('label[for="gender-auto"]');
    await page.fill('#full-name', 'Блок Александр');
    assert.equal((await table()).genitive, 'Блока Александра');
    await page.fill('#full-name', 'Кох Шварц');
    assert.match(await page.textContent('#message'), /add the patronymic/);
    assert.equal((await table()).genitive, '');
  });

  test('in Ukrainian, with the case names of that language', async () => {
    await page.selectOption('#language', 'uk');
    await page.fill('#full-name', 'Шевченко Олена Петрівна');
    const forms = await table();
    assert.equal(forms.genitive, 'Шевченко Олени Петрівни');
    assert.equal(forms.dative, 'Шевченко Олені Петрівні');
    assert.equal(forms.vocative, 'Шевченко Олено Петрівно');
    assert.equal(await page.textContent('tr[data-case="dative"] .name'), 'Давальний');
    assert.equal(await page.textContent('tr[data-case="vocative"] .name'), 'Кличний');
  });

  test('a copy button puts its case on the clipboard', async () => {
    await page.click('tr[data-case="genitive"] button');
    assert.equal(
      await page.evaluate(() => navigator.clipboard.readText()),
      'Шевченко Олени Петрівни',
    );
    assert.equal(await page.textContent('tr[data-case="genitive"] button'), 'Copied');
  });

  test('looks as a person sees it (screenshot in build-wasm/demo.png)', async () => {
    await page.click('label[for="gender-auto"]');
    await page.fill('#full-name', 'Шевченко Тарас Григорович');
    await page.selectOption('#language', 'uk');
    assert.equal((await table()).genitive, 'Шевченка Тараса Григоровича');
    assert.equal((await table()).vocative, 'Шевченку Тарасе Григоровичу');
    // The copy button's confirmation is gone by the time a person looks again.
    await page.waitForSelector('button.done', { state: 'detached' });
    fs.mkdirSync(buildDir, { recursive: true });
    await page.screenshot({ path: path.join(buildDir, 'demo.png'), fullPage: true });
    assert.deepEqual(problems, []);
  });

  test("fits a phone's width with a long name (screenshot in build-wasm/demo-narrow.png)", async () => {
    await page.setViewportSize({ width: 390, height: 800 });
    await page.selectOption('#language', 'ru');
    await page.fill('#full-name', 'Салтыков-Щедрин Михаил Евграфович');
    assert.equal((await table()).instrumental, 'Салтыковым-Щедриным Михаилом Евграфовичем');
    const overflow = await page.evaluate(() => ({
      page: document.documentElement.scrollWidth - document.documentElement.clientWidth,
      table:
        document.querySelector('#cases').getBoundingClientRect().right -
        document.querySelector('main').getBoundingClientRect().right,
    }));
    assert.ok(overflow.page <= 0, `the page scrolls sideways by ${overflow.page}px`);
    assert.ok(overflow.table <= 0, `the table sticks out of the card by ${overflow.table}px`);
    await page.screenshot({ path: path.join(buildDir, 'demo-narrow.png'), fullPage: true });
  });
});
