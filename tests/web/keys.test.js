// The page from the keyboard: Escape goes back without ending the page, a click gives the canvas
// the keys back, and a whole game plays without a pointer.
'use strict';

const assert = require('node:assert/strict');
const {describe, it} = require('node:test');
const b = require('./browser');

const url = process.env.UPMERGE_WEB_URL;
const timeout = 90000;

const endsWith = (path, name) => path !== null && path.endsWith('/' + name);

// Presses Tab until the focus ring is on the button named `name` (the last part of its path).
async function tabTo(page, name) {
  for (let i = 0; i < 16; ++i) {
    await page.keyboard.press('Tab');
    if (endsWith((await b.state(page)).focus, name)) return;
  }
  throw new Error(`Tab never reached ${name}`);
}

async function press(page, key, test, what) {
  await page.keyboard.press(key);
  return b.until(page, test, what);
}

describe('keys', {concurrency: true}, () => {
  it('Escape on the menu leaves the page playable', {timeout},
     () => b.withBrowser({}, null, async (page) => {
       await b.load(page, url);
       await b.until(page, (s) => s.scene === 'MainScene', 'the menu');
       for (let i = 0; i < 3; ++i) await page.keyboard.press('Escape');
       await page.waitForTimeout(300);
       assert.equal(await b.noticeShown(page), 0);
       const menu = await b.state(page);
       assert.deepEqual(menu.dialogs, []);
       await b.openGame(page, b.click);
     }));

  it('a click on the canvas gives it the keys back', {timeout},
     () => b.withBrowser({}, null, async (page) => {
       await b.load(page, url);
       const game = await b.openGame(page, b.click);
       await page.keyboard.press('Tab');
       await page.evaluate(() => document.activeElement.blur());
       await page.keyboard.press('1');
       await page.waitForTimeout(500);
       assert.deepEqual((await b.state(page)).board, game.board, 'a key reached a blurred canvas');
       const box = await page.locator('#canvas').boundingBox();
       // The score, which takes no tap.
       await page.mouse.click(box.x + box.width / 2, box.y + box.height * 0.16);
       assert.equal(await page.evaluate(() => document.activeElement.id), 'canvas');
       await page.keyboard.press('1');
       await b.until(page, (s) => s.board[0].length === 1 && b.idle(s), 'the send');
     }));

  it('Tab past the last button leaves the game, and Tab brings the keys back', {timeout},
     () => b.withBrowser({}, null, async (page) => {
       await b.load(page, url);
       await b.until(page, (s) => s.scene === 'MainScene', 'the menu');
       const focused = () => page.evaluate(() => document.activeElement.id);
       await tabTo(page, 'OnSettingBtn');  // the menu's last button
       await page.keyboard.press('Tab');
       assert.notEqual(await focused(), 'canvas', 'Tab went round inside the game');
       assert.equal((await b.state(page)).focus, null, 'the ring stays without the keys');
       // Back, the ring on the first button at the next Tab; then the same the other way.
       await page.keyboard.press('Tab');
       assert.equal(await focused(), 'canvas');
       await press(page, 'Tab', (s) => endsWith(s.focus, 'OnAddDiamond'), 'the first button');
       await page.keyboard.press('Shift+Tab');
       assert.notEqual(await focused(), 'canvas', 'Shift+Tab went round inside the game');
       await page.keyboard.press('Shift+Tab');
       assert.equal(await focused(), 'canvas');
       await press(page, 'Shift+Tab', (s) => endsWith(s.focus, 'OnSettingBtn'), 'the last button');
     }));

  it('a whole game, its dialogs and the settings without a pointer', {timeout},
     () => b.withBrowser({}, null, async (page) => {
       // One send from the end: every road full but the first, which takes one block.
       await b.seed(page, url, {
         'upmerge:curScore': b.entry('float', 100),
         'upmerge:curBlockNumber': b.entry('float', 8),
         'upmerge:nextBlockNumber': b.entry('float', 16),
         ...b.boardEntries([
           [4, 2, 4, 2, 4, 2], [2, 4, 2, 4, 2, 4, 2], [4, 2, 4, 2, 4, 2, 4], [2, 4, 2, 4, 2, 4, 2],
           [4, 2, 4, 2, 4, 2, 4]
         ]),
       });
       await b.load(page, url);
       await b.until(page, (s) => s.scene === 'MainScene', 'the menu');
       await tabTo(page, 'OnPlayBtn');
       await press(page, 'Enter', (s) => s.board !== null && s.board.flat().length === 34,
                   'the saved board');
       await page.keyboard.press('1');
       const over = await b.until(page, (s) => s.dialogs.includes('gameOverBox'), 'game over');
       assert.ok(over.focus.includes('gameOverBox'), over.focus);
       // No item (Escape), then the question of a new game: no goes back to the offer, yes
       // starts one.
       await press(page, 'Escape', (s) => endsWith(s.focus, 'OnOverYesBtn'), 'the question');
       await press(page, 'Escape', (s) => endsWith(s.focus, 'OnNoUseItemBtn') ||
                       s.focus.includes('useItemHint'), 'the offer again');
       await press(page, 'Escape', (s) => endsWith(s.focus, 'OnOverYesBtn'), 'the question');
       // A new game offers the start-from chooser a moment later: Escape closes it, then
       // leaves for the menu.
       await press(page, 'Enter', (s) => s.dialogs.includes('startFromBox'), 'the chooser');
       await press(page, 'Escape', (s) => s.dialogs.length === 0, 'the chooser to close');
       await press(page, 'Escape', (s) => s.scene === 'MainScene', 'the menu');
       // Each of the menu's dialogs opens with Enter and closes with Escape.
       for (const [button, dialog] of [
                ['OnDailySignUpBtn', 'dailyRewardBox'], ['OnTaskBtn', 'dailyQuestBox'],
                ['OnAddDiamond', 'watchAdBox'], ['OnSettingBtn', 'settingBox']]) {
         await tabTo(page, button);
         await press(page, 'Enter', (s) => s.dialogs.includes(dialog), dialog);
         if (dialog === 'settingBox') {
           await tabTo(page, 'OnThemeBtn');
           await press(page, ' ', (s) => s.theme === 1, 'the Night theme');
         }
         await press(page, 'Escape', (s) => s.dialogs.length === 0, `${dialog} to close`);
       }
       assert.deepEqual(await page.evaluate(() => window.upmergePagePoint('AdvertClose')), null);
     }));
});
