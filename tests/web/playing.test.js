// Playing in the page: mouse clicks and touches through the hit test, a merge, the saved game
// across a reload.
'use strict';

const assert = require('node:assert/strict');
const {describe, it} = require('node:test');
const b = require('./browser');

const url = process.env.UPMERGE_WEB_URL;
const timeout = 90000;

// Each test has a browser of its own, so they run side by side.
describe('playing', {concurrency: true}, () => {
  const presses = [
    ['a mouse click', {}, b.click],
    ['a touch', {hasTouch: true}, b.touch],
  ];
  for (const [how, options, press] of presses) {
    it(`${how} on Play opens the game, and on a road sends one block`, {timeout},
       () => b.withBrowser(options, null, async (page) => {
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

  it('a block sent beside its equal merges with it', {timeout},
     () => b.withBrowser({}, null, async (page) => {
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

  it('a reload of the page brings back the saved board', {timeout},
     () => b.withBrowser({}, null, async (page) => {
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
       const entries = await b.storedEntries(page);
       assert.deepEqual(entries.UseLanguage, {t: 'int', v: 0});
       assert.deepEqual(entries.curScore, {t: 'float', v: before.curScore});
       for (const [key, e] of Object.entries(entries)) {
         assert.ok(['int', 'float', 'string'].includes(e.t), `${key}: ${JSON.stringify(e)}`);
       }
       await page.reload();
       await b.firstFrame(page);
       await b.openGame(page);
       const after =
           await b.until(page, (s) => s.board.flat().length > 0 && b.idle(s), 'the restore');
       assert.deepEqual(after.board, before.board);
       assert.equal(after.curScore, before.curScore);
       assert.equal(after.curBlockNumber, before.curBlockNumber);
     }));

  it('the canvas takes the keys: 1 to 5 send into roads 1 to 5, Escape goes back to the menu',
     {timeout}, () => b.withBrowser({}, null, async (page) => {
       await b.load(page, url);
       const canvas = await page.evaluate(() => {
         const c = document.getElementById('canvas');
         return {
           focused: document.activeElement === c,
           tabIndex: c.tabIndex,
           role: c.getAttribute('role'),
           name: c.getAttribute('aria-label'),
         };
       });
       assert.deepEqual(
           {...canvas, name: undefined},
           {focused: true, tabIndex: 0, role: 'application', name: undefined});
       assert.match(canvas.name, /^Upmerge\. Keys 1 to 5/);
       const game = await b.openGame(page);
       const expected = [[], [], [], [], []];
       let current = game;
       // Roads apart, so that no two blocks merge.
       for (const [key, road] of [['3', 2], ['1', 0], ['5', 4]]) {
         await page.keyboard.press(key);
         expected[road].push(current.curBlockNumber);
         current = await b.until(page, (s) => s.board[road].length === 1 && b.idle(s), key);
       }
       assert.deepEqual(current.board, expected);
       await page.keyboard.press('Escape');
       await b.until(page, (s) => s.scene === 'MainScene', 'the menu');
     }));
});
