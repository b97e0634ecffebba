// Measures the built pages in headless Chromium: the release page's size over the wire (gzip and
// brotli) and its time from page load to the first frame shown with the game taking input; on
// the test page, the frames that open the settings dialog and the game screen and the cost of
// frames on a busy board with blocks flying and merging, every frame drawn. The phone runs at a
// third of the machine's speed. With --shot FILE it also writes a picture of a game in progress.
//   node measure.js [--shot docs/web.png]
'use strict';

const path = require('path');
const b = require('./browser');
const {visitFiles, wireBytes} = require('./release');
const {serve} = require('./server');

const build = path.join(__dirname, '..', '..', 'build');
const dir = process.env.UPMERGE_WEB_DIR || path.join(build, 'web');
const releaseDir = process.env.UPMERGE_WEB_RELEASE_DIR || path.join(build, 'web-release');

const screens = [
  {
    name: 'phone 390x844 at 3x, processor 3x slower',
    viewport: {width: 390, height: 844},
    deviceScaleFactor: 3,
    cpu: 3
  },
  {name: 'desktop tab 1280x800 at 1x', viewport: {width: 1280, height: 800}, deviceScaleFactor: 1},
];

// A nearly full board of varied values, and a current block that merges.
const busyBoard = [
  [1024, 512, 256, 128, 64, 32],
  [2048, 8, 16, 4, 2],
  [4096, 64, 32, 16],
  [8192, 128, 4, 8, 2, 4],
  [16384, 256, 32, 8, 16],
];

const median = (values) => [...values].sort((x, y) => x - y)[Math.floor(values.length / 2)];
const ms = (v) => `${v.toFixed(1)} ms`;

function sizes() {
  const kib = (bytes) => (bytes / 1024).toFixed(1).padStart(7);
  const total = {raw: 0, gz: 0, br: 0};
  for (const name of visitFiles(releaseDir)) {
    const bytes = {
      raw: wireBytes(releaseDir, name, ''),
      gz: wireBytes(releaseDir, name, 'gz'),
      br: wireBytes(releaseDir, name, 'br')
    };
    for (const k of Object.keys(total)) total[k] += bytes[k];
    console.log(`  ${name.padEnd(26)} ${kib(bytes.raw)} KiB, gzip ${kib(bytes.gz)} KiB, brotli ${
        kib(bytes.br)} KiB`);
  }
  console.log(`  ${'all'.padEnd(26)} ${kib(total.raw)} KiB, gzip ${kib(total.gz)} KiB, brotli ${
      kib(total.br)} KiB`);
}

// The release page's first frame shown, from the start of its load.
async function firstFrames(url, screen) {
  const times = [];
  for (let i = 0; i < 3; ++i) {
    const browser =
        await b.open({viewport: screen.viewport, deviceScaleFactor: screen.deviceScaleFactor});
    try {
      await browser.page.goto(url);
      times.push(await b.firstFrame(browser.page));
    } finally {
      await browser.close();
    }
  }
  return median(times);
}

// The longest frame of the second after `open` runs (a screen or a dialog opening).
async function openingFrames(page, open) {
  await page.evaluate(() => window.upmergeFrameStats());
  await open();
  await page.waitForTimeout(1000);
  return (await page.evaluate(() => window.upmergeFrameStats())).longestMs;
}

// Runs the page's processor `rate` times slower than the machine's.
async function slowDown(page, rate) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', {rate});
}

// Opens the game on the busy board, the settings dialog on the menu first, after a few seconds
// there; returns the longest frames of both openings.
async function openBusyGame(page, url) {
  await b.seed(page, url, {
    'upmerge:curBlockNumber': b.entry('float', 32),
    'upmerge:nextBlockNumber': b.entry('float', 16),
    // The tier of the board's highest block, so that no tier-rise dialog opens.
    'upmerge:baseNumber': b.entry('int', 2),
    'upmerge:curGameHighestNumber': b.entry('float', 16384),
    'upmerge:curHighBlockNumber': b.entry('float', 16384),
    ...b.boardEntries(busyBoard),
  });
  await b.load(page, url);
  await b.until(page, (s) => s.scene === 'MainScene', 'the menu');
  await page.waitForTimeout(3000);
  const settings = await openingFrames(page, () => b.tap(page, 'OnSettingBtn'));
  await b.tap(page, 'settingBox/Panel/OnExitBtn');
  await page.waitForTimeout(500);
  const game = await openingFrames(page, () => b.openGame(page));
  return {settings, game};
}

// Sends blocks for `seconds`, every frame drawn; the program's frames and the page's frame rate.
async function busyFrames(page, seconds) {
  await page.evaluate(() => {
    window.upmergeRedrawAll(true);
    window.upmergeFrameStats();
    window.frameGaps = [];
    let last = performance.now();
    const tick = (now) => {
      window.frameGaps.push(now - last);
      last = now;
      if (window.frameGaps.length < 100000) requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });
  const roads = ['Road3', 'Road1', 'Road4', 'Road0', 'Road2'];
  const end = Date.now() + seconds * 1000;
  let sends = 0;
  while (Date.now() < end) {
    const s = await b.state(page);
    if (s.gameOver) break;
    if (b.idle(s) && s.dialogs.length === 0) {
      await b.tap(page, roads[sends % roads.length]);
      sends += 1;
    }
    await page.waitForTimeout(50);
  }
  const stats = await page.evaluate(() => window.upmergeFrameStats());
  const gaps = await page.evaluate(() => window.frameGaps.slice(1));
  return {
    stats,
    sends,
    gapMean: gaps.reduce((x, y) => x + y, 0) / gaps.length,
    gapLongest: Math.max(...gaps)
  };
}

async function shoot(url, file) {
  const browser = await b.open({viewport: {width: 375, height: 667}, deviceScaleFactor: 2});
  try {
    const page = browser.page;
    await b.seed(page, url, {
      'upmerge:curBlockNumber': b.entry('float', 8),
      'upmerge:nextBlockNumber': b.entry('float', 2),
      'upmerge:diamondCnt': b.entry('int', 420),
      'upmerge:highestScore': b.entry('float', 5120),
      'upmerge:curGameHighestNumber': b.entry('float', 2048),
      'upmerge:curHighBlockNumber': b.entry('float', 2048),
      ...b.boardEntries([[256, 64, 8], [1024, 32], [], [512, 16, 4, 8], [2048, 128, 2]]),
    });
    await b.load(page, url);
    await b.openGame(page);
    await b.tap(page, 'Road0');
    await page.waitForTimeout(1500);
    await page.locator('#canvas').screenshot({path: file});
    console.log(`Wrote ${file}`);
  } finally {
    await browser.close();
  }
}

async function main() {
  const shot = process.argv.indexOf('--shot');
  const server = await serve(dir);
  const release = await serve(releaseDir);
  try {
    console.log('Size over the wire of a visit to the release page:');
    sizes();
    for (const screen of screens) {
      console.log(`${screen.name}:`);
      console.log(`  release page load to first interactive frame: ${
          ms(await firstFrames(release.url, screen))} (median of 3)`);
      const browser =
          await b.open({viewport: screen.viewport, deviceScaleFactor: screen.deviceScaleFactor});
      try {
        if (screen.cpu) await slowDown(browser.page, screen.cpu);
        const opening = await openBusyGame(browser.page, server.url);
        console.log(`  opening the settings dialog: longest frame ${ms(opening.settings)}`);
        console.log(`  opening the game screen: longest frame ${ms(opening.game)}`);
        const busy = await busyFrames(browser.page, 5);
        console.log(
            `  busy board, ${busy.sends} sends, every frame drawn: ${busy.stats.frames} frames, ` +
            `mean ${ms(busy.stats.meanMs)}, longest ${ms(busy.stats.longestMs)} in the program; ` +
            `page frame interval mean ${ms(busy.gapMean)}, longest ${ms(busy.gapLongest)}`);
      } finally {
        await browser.close();
      }
    }
    if (shot > 0) await shoot(server.url, path.resolve(process.argv[shot + 1]));
  } finally {
    await server.close();
    await release.close();
  }
}

main().catch((e) => {
  console.error(e);
  process.exitCode = 1;
});
