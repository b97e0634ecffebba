// Two tabs of the page in one browser: one plays, the other says so and can take the game over.
'use strict';

const assert = require('node:assert/strict');
const {describe, it} = require('node:test');
const b = require('./browser');

const url = process.env.UPMERGE_WEB_URL;
const timeout = 90000;

const coverShown = (page) => page.locator('#notice-tab').waitFor({state: 'visible'});
// The player looks at a tab (the browser draws only the tab in front at full rate) and takes
// the game over there.
const takeOver = async (page) => {
  await page.bringToFront();
  await page.locator('#notice-tab button').click();
};

describe('two tabs', () => {
  it('the second says the game is open elsewhere; taking over stops the first, whose writes ' +
         'are dropped, and taking it back brings the second tab\'s game',
     {timeout}, () => b.withBrowser({}, null, async (first, browser) => {
       await b.seed(first, url, {'upmerge:highestScore': b.entry('float', 112)});
       await b.load(first, url);
       const game = await b.openGame(first);
       await b.tap(first, 'Road2');
       await b.until(first, (s) => s.board[2].length === 1 && b.idle(s), 'the first send');

       const second = await browser.context.newPage();
       const errors = [];
       second.on('pageerror', (e) => errors.push(e.message));
       await second.goto(url);
       await coverShown(second);
       assert.match(await second.locator('#notice-tab').innerText(), /open in another tab/);
       // The game has not started there, so it has written nothing.
       assert.equal(await second.evaluate(() => typeof window.upmergeState), 'undefined');

       await takeOver(second);
       await coverShown(first);
       await b.firstFrame(second);
       const taken = await b.openGame(second);
       assert.deepEqual(taken.board, [[], [], [game.curBlockNumber], [], []]);
       await b.tap(second, 'Road0');
       await b.until(second, (s) => s.board[0].length === 1 && b.idle(s), 'the second send');
       const saved = await b.storedEntries(second);

       // The first tab is clicked (the cover takes the clicks), goes to the background and back,
       // and even a send that reaches its game (through the test hook) saves nothing.
       await first.mouse.click(225, 600);
       await b.setHidden(first, true);
       await b.setHidden(first, false);
       await b.tap(first, 'Road4');
       assert.deepEqual(await b.storedEntries(second), saved);

       // The first tab loads again to read what the second saved.
       await Promise.all([first.waitForEvent('load'), takeOver(first)]);
       await coverShown(second);
       await b.firstFrame(first);
       const back = await b.openGame(first);
       assert.deepEqual(back.board, [[taken.curBlockNumber], [], [game.curBlockNumber], [], []]);
       assert.ok(back.highestScore >= 112, `best score ${back.highestScore}`);
       assert.deepEqual(errors, [], 'errors in the second tab');
     }));
});
