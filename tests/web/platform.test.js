// The page as the game's platform: hidden and shown, offline, adverts through the
// Android layer's stand-in, sound.
'use strict';

const assert = require('node:assert/strict');
const {describe, it} = require('node:test');
const b = require('./browser');

const url = process.env.UPMERGE_WEB_URL;
const timeout = 90000;

describe('the page hidden', () => {
  it('pauses the game, which goes to the background and comes back', {timeout},
     () => b.withBrowser({}, null, async (page) => {
       await b.load(page, url);
       await b.until(page, (s) => s.scene === 'MainScene', 'the menu');
       await b.setHidden(page, true);
       const hidden = await b.state(page);
       assert.ok(hidden.log.includes('切到后台'), JSON.stringify(hidden.log));
       await page.waitForTimeout(1000);
       assert.equal((await b.state(page)).time, hidden.time);
       await b.setHidden(page, false);
       const shown = await b.until(page, (s) => s.time > hidden.time, 'the game to go on');
       assert.ok(shown.log.includes('切回前台'), JSON.stringify(shown.log));
       assert.ok(shown.time - hidden.time < 0.5, 'the time away counted as game time');
     }));
});

describe('offline', () => {
  // The page needs no network: a minute offline (run at once, by the test page) later no notice
  // covers the game and a tap still sends.
  it('plays on with no network for good', {timeout},
     () => b.withBrowser({}, null, async (page, browser) => {
       await b.load(page, url);
       await b.openGame(page);
       await browser.context.setOffline(true);
       const before = await b.state(page);
       await page.evaluate(() => window.upmergeRunFor(60));
       const after = await b.state(page);
       assert.ok(after.time - before.time > 55, `only ${after.time - before.time} s passed`);
       assert.deepEqual(after.dialogs, []);
       await b.click(page, 'Road2');
       await b.until(page, (s) => s.board[2].length === before.board[2].length + 1, 'the send');
     }));
});

describe('adverts', () => {
  const asked = (s, call) => s.log.filter((line) => line.includes(call)).length;

  // The app-open and interstitial adverts are asked for and logged, but show no card in the
  // player's way; the rewarded advert, which the player asks for, shows its card.
  it('coming back asks for the app-open advert and shows no card; a rewarded one shows its card',
     {timeout}, () => b.withBrowser({}, null, async (page) => {
       await b.load(page, url);
       // The page builds a screen in one frame and starts it in the next: the advert's bridge
       // objects exist once the menu has run a frame.
       const menu = await b.until(page, (s) => s.scene === 'MainScene', 'the menu');
       await b.until(page, (s) => s.time > menu.time, 'the menu started');
       for (let i = 0; i < 2; ++i) {
         await b.setHidden(page, true);
         await b.setHidden(page, false);
         const back = await b.until(page, (s) => s.log.includes('切回前台'), 'the game back');
         assert.equal(asked(back, 'AppOpenAD.showAdIfReady'), 1);
         assert.equal(await page.evaluate(() => window.upmergePagePoint('AdvertClose')), null);
       }
       await b.tap(page, 'OnAddDiamond');
       await b.until(page, (s) => s.dialogs.includes('watchAdBox'), 'the advert reward dialog');
       await b.tap(page, 'WatchAdBtn');
       await page.waitForFunction(() => window.upmergePagePoint('AdvertClose') !== null);
       await b.click(page, 'AdvertClose');
       await page.waitForFunction(() => window.upmergePagePoint('AdvertClose') === null);
     }));
});

describe('sound', () => {
  // Counts the clips started. The browser holds sound back until the player presses (headless
  // Chromium does not: here it pretends to), and then takes its time to let it out, as a phone's
  // does.
  const slowSound = () => {
    window.soundsStarted = 0;
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function(...args) {
      window.soundsStarted += 1;
      return start.apply(this, args);
    };
    let letOut = false;
    const state = Object.getOwnPropertyDescriptor(BaseAudioContext.prototype, 'state');
    Object.defineProperty(BaseAudioContext.prototype, 'state', {
      get() { return letOut ? state.get.call(this) : 'suspended'; },
    });
    AudioContext.prototype.resume = () => new Promise((done) => setTimeout(done, 300)).then(() => {
      letOut = true;
    });
    // When the page makes its audio context (which takes a while): at the player's first press,
    // not while the game starts.
    const Context = window.AudioContext;
    window.AudioContext = function(...args) {
      window.contextMadeAt = performance.now();
      return new Context(...args);
    };
    window.AudioContext.prototype = Context.prototype;
  };
  const started = (page) => page.evaluate(() => window.soundsStarted);

  it('waits for the player\'s first press, whose own click sounds, and then plays each clip',
     {timeout}, () => b.withBrowser({}, slowSound, async (page) => {
       await b.load(page, url);
       await b.until(page, (s) => s.scene === 'MainScene', 'the menu');
       const madeAt = () => page.evaluate(() => window.contextMadeAt);
       assert.equal(await madeAt(), undefined, 'sound made before the player pressed');
       assert.equal(await started(page), 0, 'sound before the player pressed');
       const afterPresses = [];
       await b.openGame(page, async (p, name) => {
         await b.click(p, name);
         afterPresses.push(await started(p));
       });
       assert.equal(afterPresses[0], 1, 'the first click');
       assert.ok(await madeAt() > await b.firstFrame(page));
       const before = await started(page);
       await b.click(page, 'Road2');
       await b.until(page, (s) => s.board[2].length === 1 && b.idle(s), 'the send');
       assert.ok(await started(page) > before, 'no sound for the send');
     }));
});
