// The page's storage: the first visit's language, stored entries that do not decode, storage that
// is blocked or full.
'use strict';

const assert = require('node:assert/strict');
const {describe, it} = require('node:test');
const b = require('./browser');

const url = process.env.UPMERGE_WEB_URL;
const timeout = 90000;

describe('a first visit speaks the browser language', () => {
  for (const [locale, language] of [['ja-JP', 2], ['zh-TW', 1], ['fr-FR', 0]]) {
    it(`${locale} gives language ${language}, stored at once`, {timeout},
       () => b.withBrowser({locale}, null, async (page) => {
         await b.load(page, url);
         const s = await b.until(page, (x) => x.language !== null, 'the profile');
         assert.equal(s.language, language);
         assert.deepEqual((await b.storedEntries(page)).UseLanguage, {t: 'int', v: language});
       }));
  }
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

  it('(is full, then has room again) every value is saved and the notice goes', {timeout},
     () => b.withBrowser({}, fill, async (page) => {
       await b.load(page, url);
       await b.openGame(page);
       await b.tap(page, 'Road2');
       await b.until(page, (s) => s.board[2].length === 1 && b.idle(s), 'the send');
       assert.deepEqual(await b.storedEntries(page), {});
       await page.evaluate(() => { window.storageFull = false; });
       const saved = await b.until(page, (s) => s.storeError === null, 'a save');
       // The notice follows the save at the next frame.
       await page.waitForFunction(() => window.upmergePagePoint('StoreTipsRoot') === null);
       const stored = await b.storedEntries(page);
       assert.deepEqual(stored.curBlockNumber, {t: 'float', v: saved.curBlockNumber});
       assert.deepEqual(
           stored.blockInfoListFloat1RowList2FloatList0, {t: 'float', v: saved.board[2][0]});
     }));
});
