// The page kept by its service worker for play with no network.
'use strict';

const assert = require('node:assert/strict');
const {describe, it} = require('node:test');
const b = require('./browser');

const url = process.env.UPMERGE_WEB_URL;
const timeout = 90000;

describe('kept by the service worker', () => {
  it('after one visit the page loads and plays with no network', {timeout},
     () => b.withBrowser({}, null, async (page, browser) => {
       await b.load(page, url);
       await b.keptOffline(page);
       await browser.context.setOffline(true);
       await page.reload();
       await b.firstFrame(page);
       const game = await b.openGame(page);
       await b.tap(page, 'Road1');
       const sent = await b.until(page, (s) => s.board[1].length === 1 && b.idle(s), 'the send');
       assert.equal(sent.board[1][0], game.curBlockNumber);
     }));
});
