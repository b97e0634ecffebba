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

describe('when the page storage fails', () => {
  const failures = {
    'is blocked': () => Object.defineProperty(window, 'localStorage', {
      get() { throw new DOMException('The page may not use storage', 'SecurityError'); },
    }),
    'is full': () => {
      Storage.prototype.setItem = () => {
        throw new DOMException('Full', 'QuotaExceededError');
      };
    },
  };
  for (const [how, init] of Object.entries(failures)) {
    it(`(${how}) one notice says progress is not kept, and the game plays on`, {timeout},
       () => b.withBrowser({}, init, async (page) => {
         await b.load(page, url);
         await page.locator('#notice-storage').waitFor({state: 'visible'});
         assert.match(await page.locator('#notice-storage').innerText(), /not be kept/);
         const game = await b.openGame(page);
         await b.tap(page, 'Road2');
         await b.until(page, (s) => s.board[2].length === 1 && b.idle(s), 'the send');
         assert.equal(await b.noticeShown(page), 1);
         // Closed, it stays closed while the game goes on saving.
         await page.locator('#notice-storage button').click();
         await b.tap(page, 'Road0');
         const later =
             await b.until(page, (s) => s.board[0].length === 1 && b.idle(s), 'a second send');
         assert.equal(await b.noticeShown(page), 0);
         assert.equal(later.board[2][0], game.curBlockNumber);
       }));
  }
});
