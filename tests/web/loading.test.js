// The page loads, draws and hands over to the menu; a page that cannot run the game says so.
'use strict';

const assert = require('node:assert/strict');
const {describe, it} = require('node:test');
const b = require('./browser');

const url = process.env.UPMERGE_WEB_URL;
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
