// The game in a real headless browser: loading, playing with mouse clicks and taps, the saved
// game across a reload, the first visit's language, and the page's storage when it fails.
'use strict';

const assert = require('node:assert/strict');
const {describe, it} = require('node:test');
const b = require('./browser');

const url = process.env.UPMERGE_WEB_URL;
const timeout = 90000;

// Runs `body` with a fresh browser, closed afterwards whatever happens.
async function withBrowser(options, init, body) {
  const browser = await b.open(options, init);
  try {
    await body(browser.page, browser);
    assert.deepEqual(browser.errors, [], 'errors in the page');
  } finally {
    await browser.close();
  }
}

// The page's stored entries, decoded: key without the prefix -> {t, v}.
const storedEntries = (page) => page.evaluate(() => {
  const out = {};
  for (let i = 0; i < localStorage.length; ++i) {
    const key = localStorage.key(i);
    if (key.startsWith('upmerge:')) out[key.slice(8)] = JSON.parse(localStorage.getItem(key));
  }
  return out;
});

const noticeShown = (page) => page.locator('.notice:not([hidden])').count();

describe('the page', () => {
  it('loads, draws the loading screen and hands over to the menu', {timeout}, () =>
    withBrowser({}, null, async (page) => {
      await b.load(page, url);
      const first = await b.state(page);
      assert.equal(first.scene, 'LoadingScene');
      // Something is drawn: the canvas holds more than the letterbox colour.
      const colours = await page.evaluate(() => {
        const c = document.getElementById('canvas');
        const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        const seen = new Set();
        for (let i = 0; i < data.length; i += 4 * 97) seen.add(data[i] << 16 | data[i + 1] << 8 | data[i + 2]);
        return seen.size;
      });
      assert.ok(colours > 20, `only ${colours} colours on the canvas`);
      await b.until(page, (s) => s.scene === 'MainScene', 'the menu');
      assert.equal(await noticeShown(page), 0);
    }));
});

describe('playing', () => {
  const presses = [
    ['a mouse click', {}, b.click],
    ['a touch', {hasTouch: true}, b.touch],
  ];
  for (const [how, options, press] of presses) {
    it(`${how} on Play opens the game, and on a road sends one block`, {timeout}, () =>
      withBrowser(options, null, async (page) => {
        await b.load(page, url);
        const game = await b.openGame(page, press);
        assert.deepEqual(game.board, [[], [], [], [], []]);
        await press(page, 'Road2');
        await b.until(page, (s) => s.board[2].length === 1 && b.idle(s), 'the send');
        await page.waitForTimeout(500);  // a second send from the same press would show by now
        const sent = await b.state(page);
        assert.deepEqual(sent.board, [[], [], [game.curBlockNumber], [], []]);
        assert.equal(sent.curBlockNumber, game.nextBlockNumber);
      }));
  }

  it('a block sent beside its equal merges with it', {timeout}, () =>
    withBrowser({}, null, async (page) => {
      await b.seed(page, url, {
        'upmerge:curBlockNumber': b.entry('float', 2),
        'upmerge:nextBlockNumber': b.entry('float', 4),
        ...b.boardEntries([[2], [], [8], [], []]),
      });
      await b.load(page, url);
      await b.openGame(page);
      await b.tap(page, 'Road0');
      const merged = await b.until(page, (s) => s.board[0][0] === 4 && b.idle(s), 'the merge');
      assert.deepEqual(merged.board, [[4], [], [8], [], []]);
      assert.equal(merged.curScore, 12);
    }));

  it('a reload of the page brings back the saved board', {timeout}, () =>
    withBrowser({}, null, async (page) => {
      await b.load(page, url);
      await b.openGame(page);
      for (const road of ['Road1', 'Road3', 'Road3']) {
        await b.tap(page, road);
        await b.until(page, b.idle, 'the blocks to settle');
        await page.waitForTimeout(500);  // the merge passes after the landing
      }
      const before = await b.until(page, b.idle, 'a settled board');
      assert.ok(before.board.flat().length >= 2, JSON.stringify(before.board));
      // Each saved value is one entry that carries its type.
      const entries = await storedEntries(page);
      assert.deepEqual(entries.UseLanguage, {t: 'int', v: 0});
      assert.deepEqual(entries.curScore, {t: 'float', v: before.curScore});
      for (const [key, e] of Object.entries(entries)) {
        assert.ok(['int', 'float', 'string'].includes(e.t), `${key}: ${JSON.stringify(e)}`);
      }
      await page.reload();
      await page.waitForFunction(() => window.upmergeFirstFrameMs !== undefined);
      await b.openGame(page);
      const after = await b.until(page, (s) => s.board.flat().length > 0 && b.idle(s), 'the restore');
      assert.deepEqual(after.board, before.board);
      assert.equal(after.curScore, before.curScore);
      assert.equal(after.curBlockNumber, before.curBlockNumber);
    }));
});

describe('the page hidden', () => {
  // Hides or shows the page as the browser does when its tab goes to the background.
  const setHidden = (page, hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', {configurable: true, get: () => h});
    Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => (h ? 'hidden' : 'visible')});
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);

  it('pauses the game, which goes to the background and comes back', {timeout}, () =>
    withBrowser({}, null, async (page) => {
      await b.load(page, url);
      await b.until(page, (s) => s.scene === 'MainScene', 'the menu');
      await setHidden(page, true);
      const hidden = await b.state(page);
      assert.ok(hidden.log.includes('切到后台'), JSON.stringify(hidden.log));
      await page.waitForTimeout(1000);
      assert.equal((await b.state(page)).time, hidden.time);
      await setHidden(page, false);
      const shown = await b.until(page, (s) => s.time > hidden.time, 'the game to go on');
      assert.ok(shown.log.includes('切回前台'), JSON.stringify(shown.log));
      assert.ok(shown.time - hidden.time < 0.5, 'the time away counted as game time');
    }));
});

describe('a first visit speaks the browser language', () => {
  for (const [locale, language] of [['ja-JP', 2], ['zh-TW', 1], ['fr-FR', 0]]) {
    it(`${locale} gives language ${language}, stored at once`, {timeout}, () =>
      withBrowser({locale}, null, async (page) => {
        await b.load(page, url);
        const s = await b.until(page, (x) => x.language !== null, 'the profile');
        assert.equal(s.language, language);
        assert.deepEqual((await storedEntries(page)).UseLanguage, {t: 'int', v: language});
      }));
  }
});

describe('stored entries', () => {
  it('an entry of another type or garbage reads as absent', {timeout}, () =>
    withBrowser({}, null, async (page) => {
      const cases = [
        // key, stored text, value the game reads
        ['diamondCnt', 'garbage{', 350],
        ['highestScore', b.entry('int', 500), 0],
        ['baseNumber', '{"t":"int","v":2.5}', 1],
        ['curGameHighestNumber', '{"t":"float","v":"64"}', 2],
        ['curScore', '{"v":8}', 0],
        ['curHighBlockNumber', b.entry('float', 64), 64],
      ];
      await b.seed(page, url, Object.fromEntries(cases.map(([key, text]) => ['upmerge:' + key, text])));
      await b.load(page, url);
      const s = await b.until(page, (x) => x.diamondCnt !== null, 'the profile');
      for (const [key, text, value] of cases) assert.equal(s[key], value, `${key} stored as ${text}`);
    }));
});

describe('when the page storage fails', () => {
  const failures = {
    'is blocked': () => Object.defineProperty(window, 'localStorage', {
      get() { throw new DOMException('The page may not use storage', 'SecurityError'); },
    }),
    'is full': () => {
      Storage.prototype.setItem = () => { throw new DOMException('Full', 'QuotaExceededError'); };
    },
  };
  for (const [how, init] of Object.entries(failures)) {
    it(`(${how}) one notice says progress is not kept, and the game plays on`, {timeout}, () =>
      withBrowser({}, init, async (page) => {
        await b.load(page, url);
        await page.locator('#notice-storage').waitFor({state: 'visible'});
        assert.match(await page.locator('#notice-storage').innerText(), /not be kept/);
        const game = await b.openGame(page);
        await b.tap(page, 'Road2');
        await b.until(page, (s) => s.board[2].length === 1 && b.idle(s), 'the send');
        assert.equal(await noticeShown(page), 1);
        // Closed, it stays closed while the game goes on saving.
        await page.locator('#notice-storage button').click();
        await b.tap(page, 'Road0');
        const later = await b.until(page, (s) => s.board[0].length === 1 && b.idle(s), 'a second send');
        assert.equal(await noticeShown(page), 0);
        assert.equal(later.board[2][0], game.curBlockNumber);
      }));
  }
});
