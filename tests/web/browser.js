// Opens the built page in the machine's Chromium (headless, a fresh profile each time) through
// playwright-core, and reads the game through the page's test hooks (app/web/hooks.js).
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {execFileSync} = require('child_process');
const {chromium} = require('playwright-core');

function chromiumPath() {
  if (process.env.UPMERGE_CHROMIUM) return process.env.UPMERGE_CHROMIUM;
  try {
    return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'])
        .toString()
        .trim();
  } catch (e) {
    throw new Error(
        'No chromium on PATH: install the Debian package chromium, or set UPMERGE_CHROMIUM');
  }
}

const flags = [
  '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'
];

// A browser with a fresh profile: {context, page, errors, close()}. `options` go to the
// context (locale, viewport, deviceScaleFactor, ...); `init` runs in the page before its scripts.
async function open(options = {}, init = null) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'upmerge-chromium-'));
  const args = [...flags];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    args,
    viewport: {width: 450, height: 800},
    ...options,
  });
  if (init) await context.addInitScript(init);
  const page = context.pages()[0] || await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  // What the page's Content-Security-Policy refused counts as an error of the page.
  page.on('console', (m) => {
    if (m.type() === 'error' && m.text().includes('Content Security Policy')) errors.push(m.text());
  });
  return {
    context,
    page,
    errors,
    close: async () => {
      await context.close();
      fs.rmSync(profile, {recursive: true, force: true});
    },
  };
}

// Runs `body(page, browser)` with a fresh browser, closed afterwards whatever happens; the page
// must raise no error and break no rule of its security policy.
async function withBrowser(options, init, body) {
  const browser = await open(options, init);
  try {
    await body(browser.page, browser);
    assert.deepEqual(browser.errors, [], 'errors in the page');
  } finally {
    await browser.close();
  }
}

// Waits for the page's first frame shown with the game taking input (the page marks it, test
// hooks or none); returns its page time in milliseconds.
async function firstFrame(page) {
  const mark = await page.waitForFunction(() => {
    const first = performance.getEntriesByName('upmerge-first-frame')[0];
    return first && first.startTime;
  }, null, {timeout: 15000});
  return mark.jsonValue();
}

// Loads the page and waits for its first frame.
async function load(page, url) {
  await page.goto(url);
  await firstFrame(page);
}

// Waits until the page's service worker has kept its files and serves the page.
const keptOffline = (page) =>
    page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 15000});

const state = (page) => page.evaluate(() => window.upmergeState());

// Waits until `test(state)` holds; returns that state, its log holding every line logged while
// waiting.
async function until(page, test, what, timeout = 20000) {
  const start = Date.now();
  const lines = [];
  let last = null;
  while (Date.now() - start < timeout) {
    last = await state(page);
    lines.push(...last.log);
    if (test(last)) return {...last, log: lines};
    await page.waitForTimeout(100);
  }
  throw new Error(`timed out waiting for ${what}; last state: ${JSON.stringify(last)}`);
}

async function tap(page, name) {
  if (!await page.evaluate((n) => window.upmergeTap(n), name))
    throw new Error(`nothing to tap: ${name}`);
}

// Where the centre of the named object is in the page's viewport.
async function pointOf(page, name) {
  const p = await page.evaluate((n) => window.upmergePagePoint(n), name);
  if (!p) throw new Error(`not on the page: ${name}`);
  const box = await page.locator('#canvas').boundingBox();
  return {x: box.x + p.x, y: box.y + p.y};
}

// A real mouse click, or a real touch (in a context with hasTouch), on the named object.
async function click(page, name) {
  const p = await pointOf(page, name);
  await page.mouse.click(p.x, p.y);
}
async function touch(page, name) {
  const p = await pointOf(page, name);
  await page.touchscreen.tap(p.x, p.y);
}

// From a page load to a game that takes sends: the loading screen hands over to the menu, whose
// Play button opens the game screen; the start-from chooser that a game with no score opens
// with is closed. `press` is tap or click.
async function openGame(page, press = tap) {
  await until(page, (s) => s.scene === 'MainScene', 'the menu');
  await press(page, 'OnPlayBtn');
  // The saved board comes back 0.1 s after the screen opens.
  const shown = await until(page, (s) => s.scene === 'GameScene', 'the game screen');
  const opened = await until(page, (s) => s.time > shown.time + 0.3, 'the saved board');
  if (!opened.dialogs.includes('startFromBox')) return opened;
  await press(page, 'startFromBox/Panel/OnExitBtn');
  return until(page, (s) => !s.dialogs.includes('startFromBox'), 'the chooser to close');
}

const idle = (s) => s.moving === false;

// Stored entries as the page keeps them: "upmerge:" + key -> {"t": type, "v": value}.
const entry = (t, v) => JSON.stringify({t, v});

// The entries of a saved board, one array of values a road from row 0 down (an empty road is
// stored as the single value 0), in the game's two-dimensional list layout.
function boardEntries(roads) {
  const base = 'upmerge:blockInfoListFloat1RowList';
  const entries = {[base]: entry('float', roads.length)};
  roads.forEach((road, i) => {
    const values = road.length ? road : [0];
    entries[`${base}${i}FloatList`] = entry('int', values.length);
    values.forEach((v, j) => {
      entries[`${base}${i}FloatList${j}`] = entry('float', v);
    });
  });
  return entries;
}

// Writes page storage entries (raw texts by key) for the page's origin before it loads.
async function seed(page, url, entries) {
  await page.goto(url + 'blank');
  await page.evaluate((all) => {
    for (const [key, text] of Object.entries(all)) localStorage.setItem(key, text);
  }, entries);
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

// How many of the page's own notices show.
const noticeShown = (page) => page.locator('.notice:visible').count();

// Hides or shows the page as the browser does when its tab goes to the background.
const setHidden = (page, hidden) => page.evaluate((h) => {
  Object.defineProperty(document, 'hidden', {configurable: true, get: () => h});
  Object.defineProperty(
      document, 'visibilityState', {configurable: true, get: () => (h ? 'hidden' : 'visible')});
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);

module.exports = {
  open,
  withBrowser,
  firstFrame,
  load,
  keptOffline,
  state,
  until,
  tap,
  click,
  touch,
  openGame,
  idle,
  entry,
  boardEntries,
  seed,
  storedEntries,
  noticeShown,
  setHidden,
};
