// The release folder: files named after their contents, each also precompressed, no test hooks,
// within the download budget; served as a static host would, it plays in the browser and can be
// installed.
'use strict';

const assert = require('node:assert/strict');
const crypto = require('crypto');
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');
const {describe, it} = require('node:test');
const b = require('./browser');
const {fixedFiles, visitBytes, visitFiles} = require('./release');
const {securityHeaders} = require('./server');

const dir = process.env.UPMERGE_WEB_RELEASE_DIR;
const url = process.env.UPMERGE_WEB_RELEASE_URL;
const timeout = 90000;

const budget = 300 * 1024;

const read = (name) => fs.readFileSync(path.join(dir, name));
const plainFiles = () => fs.readdirSync(dir).filter((f) => !/\.(gz|br)$/.test(f));

describe('the release folder', () => {
  it('names each file after its contents but the page, its worker and its manifest', () => {
    const names = plainFiles();
    assert.ok(names.length > fixedFiles.length, names.join(' '));
    for (const name of names) {
      if (fixedFiles.includes(name)) continue;
      const [, hash] = name.match(/^[^.]+\.([0-9a-f]{10})\.[a-z]+$/) || [];
      assert.ok(hash, `${name} is not named after its contents`);
      const sum = crypto.createHash('sha256').update(read(name)).digest('hex');
      assert.equal(hash, sum.slice(0, 10), `${name} does not hold what its name says`);
    }
    // Everything the page names is there.
    for (const name of visitFiles(dir)) assert.ok(fs.existsSync(path.join(dir, name)), name);
  });

  it('holds each file also as .gz and .br, the same bytes once unpacked', () => {
    for (const name of plainFiles()) {
      const body = read(name);
      for (const [suffix, unpack] of [
               ['.gz', zlib.gunzipSync], ['.br', zlib.brotliDecompressSync]]) {
        if (name.endsWith('.png') && !fs.existsSync(path.join(dir, name + suffix))) continue;
        assert.ok(unpack(read(name + suffix)).equals(body), `${name}${suffix}`);
      }
    }
  });

  it('holds none of the test hooks', () => {
    const hooks = [
      'upmergeState', 'upmergeTap', 'upmergePagePoint', 'upmergeFrameStats', 'upmergeRedrawAll',
      'upmerge_state', 'upmerge_tap'
    ];
    for (const name of plainFiles()) {
      const body = read(name).toString('latin1');
      for (const hook of hooks) assert.ok(!body.includes(hook), `${hook} in ${name}`);
    }
  });

  for (const [encoding, packed] of [['br', 'brotli'], ['gz', 'gzip']]) {
    it(`downloads at most ${budget / 1024} KiB in a first visit, ${packed}-compressed`, () => {
      const total = visitBytes(dir, encoding);
      assert.ok(total <= budget, `${(total / 1024).toFixed(1)} KiB`);
    });
  }
});

// A request without a browser: {status, headers, body}.
const request = (address, options) => new Promise((resolve, reject) => {
  http.request(new URL(address, url), options, (response) => {
        const chunks = [];
        response.on('data', (c) => chunks.push(c));
        response.on('end', () => resolve({
                             status: response.statusCode,
                             headers: response.headers,
                             body: Buffer.concat(chunks),
                           }));
      }).on('error', reject).end();
});

describe('the release page served', () => {
  it('plays in the browser, from compressed files of their own types, kept as they should be, ' +
         'and can be installed',
     {timeout}, () => b.withBrowser({}, null, async (page) => {
       const responses = {};
       page.on('response', (r) => {
         responses[new URL(r.url()).pathname.slice(1) || 'index.html'] = r.headers();
       });
       const console = [];
       page.on('console', (m) => console.push(`${m.type()}: ${m.text()}`));
       await b.load(page, url);
       assert.equal(await page.evaluate(() => typeof window.upmergeState), 'undefined');
       const wasm = Object.keys(responses).find((n) => n.endsWith('.wasm'));
       assert.equal(responses[wasm]['content-type'], 'application/wasm');
       assert.equal(responses[wasm]['content-encoding'], 'br');
       assert.match(responses[wasm]['cache-control'], /immutable/);
       assert.equal(responses['index.html']['content-encoding'], 'br');
       assert.equal(responses['index.html']['cache-control'], 'no-cache');
       // Chromium finds the page installable: its manifest, icons and service worker.
       await b.keptOffline(page);
       const cdp = await page.context().newCDPSession(page);
       assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
       const manifest = await cdp.send('Page.getAppManifest');
       assert.deepEqual(manifest.errors, []);
       assert.match(manifest.data, /"orientation": "portrait"/);
       const favicon = await page.evaluate(async () => {
         const image = new Image();
         image.src = document.querySelector('link[rel=icon]').href;
         await image.decode();
         return [image.naturalWidth, image.naturalHeight];
       });
       assert.deepEqual(favicon, [32, 32]);
       // The console stays quiet; the game's lines, the advert stand-in's included, are kept for
       // a bug report.
       assert.deepEqual(console, []);
       const recent = (await page.evaluate(() => window.upmergeRecentLog())).split('\n');
       assert.ok(recent.some((line) => line.startsWith('[Android] ')), recent.join('\n'));
     }));

  it('runs under its security headers, which refuse a script of the page\'s own text', {timeout},
     async () => {
       const browser = await b.open();
       try {
         const page = browser.page;
         const headers = {};
         page.on('response', (r) => {
           headers[new URL(r.url()).pathname.slice(1) || 'index.html'] = r.headers();
         });
         await b.load(page, url);
         const wasm = Object.keys(headers).find((n) => n.endsWith('.wasm'));
         for (const name of ['index.html', wasm]) {
           for (const [header, value] of Object.entries(securityHeaders)) {
             assert.equal(headers[name][header.toLowerCase()], value, `${header} of ${name}`);
           }
         }
         // The game plays: a click on the canvas is taken, the page raises nothing.
         await page.mouse.click(200, 400);
         await page.waitForTimeout(500);
         assert.deepEqual(browser.errors, [], 'errors in the page');
         // A script written into the page does not run, and the refusal is reported.
         const outcome = await page.evaluate(
             () => new Promise((resolve) => {
               const refused = [];
               document.addEventListener(
                   'securitypolicyviolation', (e) => refused.push(e.effectiveDirective));
               const script = document.createElement('script');
               script.textContent = 'window.injected = 1;';
               document.body.appendChild(script);
               setTimeout(() => resolve({ran: window.injected === 1, refused}), 100);
             }));
         assert.deepEqual(outcome, {ran: false, refused: ['script-src-elem']});
       } finally {
         await browser.close();
       }
     });

  it('sends the encoding the browser wants most', async () => {
    const cases = [
      ['br, gzip', 'br'],
      ['gzip, br', 'br'],  // alike: the smaller
      ['br;q=0, gzip', 'gzip'],
      ['gzip;q=1, br;q=0.5', 'gzip'],
      ['*', 'br'],
      ['*;q=0.2, gzip;q=0.5', 'gzip'],
      ['br;q=0, gzip;q=0', undefined],
      ['identity', undefined],
      ['', undefined],
      ['BR;Q=0.9, gzip;q=x', 'br'],
    ];
    for (const [accept, encoding] of cases) {
      const answer = await request('/', {headers: {'Accept-Encoding': accept}});
      assert.equal(answer.headers['content-encoding'], encoding, accept);
    }
  });

  it('answers HEAD, gzip and a revalidation', async () => {
    const head = await request('/', {method: 'HEAD'});
    assert.equal(head.status, 200);
    assert.equal(head.headers['content-type'], 'text/html; charset=utf-8');
    assert.equal(Number(head.headers['content-length']), read('index.html').length);
    assert.equal(head.body.length, 0);
    const gzip = await request('/', {headers: {'Accept-Encoding': 'gzip'}});
    assert.equal(gzip.headers['content-encoding'], 'gzip');
    assert.ok(zlib.gunzipSync(gzip.body).equals(read('index.html')));
    const again = await request(
        '/', {headers: {'Accept-Encoding': 'gzip', 'If-None-Match': gzip.headers.etag}});
    assert.equal(again.status, 304);
  });
});
