// The page's storage: the first visit's language (the page's too), a language chosen later,
// stored entries that do not decode, storage that is blocked or full.
'use strict';

const assert = require('node:assert/strict');
const {describe, it} = require('node:test');
const b = require('./browser');

const url = process.env.UPMERGE_WEB_URL;
const timeout = 90000;

// Records the font families the page's canvases draw with.
const recordFonts = () => {
  window.fontsUsed = new Set();
  const font = Object.getOwnPropertyDescriptor(CanvasRenderingContext2D.prototype, 'font');
  Object.defineProperty(CanvasRenderingContext2D.prototype, 'font', {
    get() { return font.get.call(this); },
    set(value) {
      window.fontsUsed.add(value.replace(/^(bold )?[\d.]+px /, '').split(',')[0]);
      font.set.call(this, value);
    },
  });
};

// The page's language: <html lang>, the first face its canvases draw with, a notice's text.
const pageLanguage = (page) =>
    page.evaluate(() => ({
                    lang: document.documentElement.lang,
                    faces: [...window.fontsUsed],
                    notice: document.querySelector('#notice-tab span').textContent,
                  }));

describe('a first visit speaks the browser language', () => {
  const cases = [
    // locale, language stored, <html lang>, first face, the other-tab notice
    ['ja-JP', 2, 'ja', '"Noto Sans CJK JP"', 'Upmerge は別のタブで開かれています。'],
    ['zh-TW', 1, 'zh-Hans', '"WenQuanYi Micro Hei"', 'Upmerge 已在另一个标签页中打开。'],
    ['fr-FR', 0, 'en', '"WenQuanYi Micro Hei"', 'Upmerge is open in another tab.'],
  ];
  for (const [locale, language, lang, face, notice] of cases) {
    it(`${locale} gives language ${language}, stored at once, and the page's language`, {timeout},
       () => b.withBrowser({locale}, recordFonts, async (page) => {
         await b.load(page, url);
         const s = await b.until(page, (x) => x.language !== null, 'the profile');
         assert.equal(s.language, language);
         assert.deepEqual((await b.storedEntries(page)).UseLanguage, {t: 'int', v: language});
         assert.deepEqual(await pageLanguage(page), {lang, faces: [face], notice});
       }));
  }

  it('a language chosen in the settings is the page\'s at once and at the next visit', {timeout},
     () => b.withBrowser({}, recordFonts, async (page) => {
       await b.load(page, url);
       await b.until(page, (s) => s.scene === 'MainScene', 'the menu');
       for (const name of ['OnSettingBtn', 'OnShowLanguageBoxBtn', 'OnLanguageBtn2']) {
         await b.tap(page, name);
         await page.waitForTimeout(200);
       }
       await b.until(page, (s) => s.language === 2, 'Japanese');
       await page.waitForFunction(() => document.documentElement.lang === 'ja');
       assert.equal((await pageLanguage(page)).notice, 'Upmerge は別のタブで開かれています。');
       assert.match(await page.locator('#canvas').getAttribute('aria-label'), /^Upmerge。/);
       await page.reload();
       // Before the game runs again, the page speaks its language.
       assert.equal(await page.evaluate(() => document.documentElement.lang), 'ja');
       await b.firstFrame(page);
       assert.deepEqual((await pageLanguage(page)).faces, ['"Noto Sans CJK JP"']);
     }));
});

describe('stored entries', () => {
  it('an entry of another type or garbage reads as absent', {timeout},
     () => b.withBrowser({}, null, async (page) => {
       const cases = [
         // key, stored text, value the game reads
         ['diamondCnt', 'garbage{', 350],
         ['highestScore', b.entry('int', 500), 0],
         ['baseNumber', '{"t":"int","v":2.5}', 1],
         ['curGameHighestNumber', '{"t":"float","v":"64"}', 2],
         ['curScore', '{"v":8}', 0],
         ['curHighBlockNumber', b.entry('float', 64), 64],
       ];
       await b.seed(
           page, url, Object.fromEntries(cases.map(([key, text]) => ['upmerge:' + key, text])));
       await b.load(page, url);
       const s = await b.until(page, (x) => x.diamondCnt !== null, 'the profile');
       for (const [key, text, value] of cases)
         assert.equal(s[key], value, `${key} stored as ${text}`);
     }));
});

// Whether the game's notice that progress is not being saved shows.
const storeNoticeShown = (page) =>
    page.evaluate(() => window.upmergePagePoint('StoreTipsRoot') !== null);

describe('when the page storage fails', () => {
  // The storage refuses writes while window.storageFull is true.
  const fill = () => {
    window.storageFull = true;
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function(key, value) {
      if (window.storageFull) throw new DOMException('Full', 'QuotaExceededError');
      return setItem.call(this, key, value);
    };
  };
  const failures = {
    'is blocked': () => Object.defineProperty(window, 'localStorage', {
      get() { throw new DOMException('The page may not use storage', 'SecurityError'); },
    }),
    'is full': fill,
  };
  for (const [how, init] of Object.entries(failures)) {
    it(`(${how}) the game says its progress is not saved, and plays on`, {timeout},
       () => b.withBrowser({}, init, async (page) => {
         await b.load(page, url);
         const failed = await b.until(page, (s) => s.storeError !== null, 'a failed save');
         assert.match(failed.storeError, /page storage/);
         const game = await b.openGame(page);
         assert.equal(await storeNoticeShown(page), true);
         await b.tap(page, 'Road2');
         const sent = await b.until(page, (s) => s.board[2].length === 1 && b.idle(s), 'the send');
         assert.equal(sent.board[2][0], game.curBlockNumber);
         assert.equal(await storeNoticeShown(page), true);
         assert.equal(await b.noticeShown(page), 0, 'the page adds no notice of its own');
       }));
  }

  it('(is full, then has room again) every value is saved, the notice goes, and the console ' +
         'told of it once',
     {timeout}, () => b.withBrowser({}, fill, async (page) => {
       const console = [];
       page.on('console', (m) => console.push(`${m.type()}: ${m.text()}`));
       await b.load(page, url);
       await b.openGame(page);
       await b.tap(page, 'Road2');
       await b.until(page, (s) => s.board[2].length === 1 && b.idle(s), 'the send');
       assert.deepEqual(await b.storedEntries(page), {});
       await page.evaluate(() => {
         window.storageFull = false;
       });
       const saved = await b.until(page, (s) => s.storeError === null, 'a save');
       // The notice follows the save at the next frame.
       await page.waitForFunction(() => window.upmergePagePoint('StoreTipsRoot') === null);
       const stored = await b.storedEntries(page);
       assert.deepEqual(stored.curBlockNumber, {t: 'float', v: saved.curBlockNumber});
       assert.deepEqual(
           stored.blockInfoListFloat1RowList2FloatList0, {t: 'float', v: saved.board[2][0]});
       const told = console.filter((line) => /stor/.test(line));  // not the test hooks' lines
       assert.equal(told.length, 1, console.join('\n'));
       assert.match(told[0], /^error: saved-value store: cannot save/);
     }));
  it('(refuses a commit midway) the next visit finishes the commit from its journal', {timeout},
     () => b.withBrowser({}, () => {
       // The storage takes window.writesLeft more writes, then refuses them; without it, all.
       const setItem = Storage.prototype.setItem;
       Storage.prototype.setItem = function(key, value) {
         if (window.writesLeft !== undefined && window.writesLeft-- <= 0)
           throw new DOMException('Full', 'QuotaExceededError');
         return setItem.call(this, key, value);
       };
     }, async (page) => {
       await b.load(page, url);
       await b.openGame(page);
       await page.evaluate(() => { window.writesLeft = 2; });  // the journal and one entry
       await b.tap(page, 'Road2');
       await b.until(page, (s) => s.storeError !== null, 'a refused save');
       const journal =
           JSON.parse(await page.evaluate(() => localStorage.getItem('upmerge-journal')));
       assert.ok(Object.keys(journal).length > 1, 'a commit of several entries');
       await page.reload();
       await b.firstFrame(page);
       const stored = await b.storedEntries(page);
       for (const [key, text] of Object.entries(journal))
         assert.deepEqual(stored[key], text === null ? undefined : JSON.parse(text), key);
       assert.equal(await page.evaluate(() => localStorage.getItem('upmerge-journal')), null);
     }));
});
