// The comfort settings in the page: a first visit takes the browser's colour scheme and motion
// wishes; a theme chosen in the settings outlives them and the page around the game follows it.
'use strict';

const assert = require('node:assert/strict');
const {describe, it} = require('node:test');
const b = require('./browser');

const url = process.env.UPMERGE_WEB_URL;
const timeout = 90000;

const pageTheme = (page) => page.evaluate(() => document.documentElement.dataset.theme);

describe('the comfort settings', () => {
  it('a first visit in a dark, still browser gives Night and reduced motion', {timeout},
     () => b.withBrowser({colorScheme: 'dark', reducedMotion: 'reduce'}, null, async (page) => {
       await page.goto(url);
       // The loading picture is already the night one, before the game runs.
       assert.equal(await pageTheme(page), 'night');
       await b.firstFrame(page);
       const s = await b.until(page, (st) => st.scene === 'MainScene', 'the menu');
       assert.equal(s.theme, 1);
       assert.equal(s.reduceMotion, 1);
       assert.equal(s.blockPalette, 0);
     }));

  it('a light browser gives Day; a theme chosen then holds against the browser', {timeout},
     () => b.withBrowser({}, null, async (page, browser) => {
       await b.load(page, url);
       let s = await b.until(page, (st) => st.scene === 'MainScene', 'the menu');
       assert.equal(s.theme, 0);
       assert.equal(s.reduceMotion, 0);
       assert.equal(await pageTheme(page), 'day');
       await b.tap(page, 'OnSettingBtn');
       await page.waitForTimeout(200);
       await b.tap(page, 'OnThemeBtn');
       await b.until(page, (st) => st.theme === 1, 'Night');
       await page.waitForFunction(() => document.documentElement.dataset.theme === 'night');
       await browser.page.emulateMedia({colorScheme: 'light'});
       await page.reload();
       assert.equal(await pageTheme(page), 'night', 'the stored theme before the game runs');
       await b.firstFrame(page);
       s = await b.until(page, (st) => st.scene === 'MainScene', 'the menu again');
       assert.equal(s.theme, 1);
     }));
});
