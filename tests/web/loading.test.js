// The page loads, draws and hands over to the menu; while it downloads it shows how far it is;
// a page that cannot run the game says so.
'use strict';

const assert = require('node:assert/strict');
const {describe, it} = require('node:test');
const b = require('./browser');

const url = process.env.UPMERGE_WEB_URL;
const releaseUrl = process.env.UPMERGE_WEB_RELEASE_URL;
const timeout = 90000;

describe('the page', () => {
  it('loads, draws the loading screen and hands over to the menu', {timeout},
     () => b.withBrowser({}, null, async (page) => {
       await b.load(page, url);
       const first = await b.state(page);
       assert.equal(first.scene, 'LoadingScene');
       // Something is drawn: the canvas holds more than the letterbox colour.
       const colours = await page.evaluate(() => {
         const c = document.getElementById('canvas');
         const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
         const seen = new Set();
         for (let i = 0; i < data.length; i += 4 * 97)
           seen.add(data[i] << 16 | data[i + 1] << 8 | data[i + 2]);
         return seen.size;
       });
       assert.ok(colours > 20, `only ${colours} colours on the canvas`);
       await b.until(page, (s) => s.scene === 'MainScene', 'the menu');
       assert.equal(await b.noticeShown(page), 0);
     }));
});

describe('while the page downloads', () => {
  it('shows the game\'s name and a bar of the download from the first byte to the first frame',
     {timeout}, () => b.withBrowser({}, null, async (page, browser) => {
       // A slow connection: the release page's quarter megabyte takes about two seconds.
       const cdp = await browser.context.newCDPSession(page);
       await cdp.send('Network.emulateNetworkConditions', {
         offline: false,
         latency: 40,
         downloadThroughput: 120 * 1024,
         uploadThroughput: 120 * 1024,
       });
       await page.goto(releaseUrl, {waitUntil: 'commit'});
       const loading = page.locator('#loading');
       await loading.waitFor({state: 'visible'});
       assert.equal(await loading.locator('h1').textContent(), 'Upmerge');
       const shown = () => page.evaluate(() => {
         const bar = document.querySelector('#loading [role=progressbar]');
         return document.getElementById('loading').hidden ?
             null :
             Number(bar.getAttribute('aria-valuenow'));
       });
       const values = [];
       for (let value = await shown(); value !== null; value = await shown()) {
         values.push(value);
         await page.waitForTimeout(50);
       }
       await b.firstFrame(page);
       assert.ok(values.some((v) => v > 0 && v < 100), values.join(' '));
       assert.deepEqual(values, [...values].sort((x, y) => x - y), 'the bar went back');
       assert.ok(values.length > 10, `shown for ${values.length} looks only`);
     }));
});

describe('a page that cannot run the game', () => {
  for (const file of ['upmerge.js', 'upmerge.wasm', 'upmerge.data']) {
    it(`(${file} does not load) says so`, {timeout}, async () => {
      const browser = await b.open();
      try {
        await browser.page.route(`**/${file}`, (route) => route.abort());
        await browser.page.goto(url);
        await browser.page.locator('#notice-failed').waitFor({state: 'visible'});
        assert.match(await browser.page.locator('#notice-failed').innerText(), /Reload the page/);
      } finally {
        await browser.close();
      }
    });
  }
});
