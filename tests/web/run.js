// Runs the browser tests against the built pages: serves the test page's folder (UPMERGE_WEB_DIR,
// by default build/web) and the release folder (UPMERGE_WEB_RELEASE_DIR, by default
// build/web-release) on 127.0.0.1 and prints a closing line "N passed, N failed".
// UPMERGE_WEB_ONLY=WORD runs only the test files whose name holds WORD.
'use strict';

const fs = require('fs');
const path = require('path');
const {run} = require('node:test');
const {tap} = require('node:test/reporters');
const {serve} = require('./server');

async function main() {
  const build = path.join(__dirname, '..', '..', 'build');
  const dir = process.env.UPMERGE_WEB_DIR || path.join(build, 'web');
  const releaseDir = process.env.UPMERGE_WEB_RELEASE_DIR || path.join(build, 'web-release');
  const server = await serve(dir);
  const release = await serve(releaseDir);
  process.env.UPMERGE_WEB_URL = server.url;
  process.env.UPMERGE_WEB_RELEASE_DIR = releaseDir;
  process.env.UPMERGE_WEB_RELEASE_URL = release.url;
  let passed = 0, failed = 0;
  // Each file opens its own browsers; the files run side by side.
  const only = process.env.UPMERGE_WEB_ONLY || '';
  const files = fs.readdirSync(__dirname)
                    .filter((f) => f.endsWith('.test.js') && f.includes(only))
                    .map((f) => path.join(__dirname, f));
  const stream = run({files, concurrency: files.length});
  stream.on('test:pass', (t) => {
    if (t.details.type !== 'suite') passed += 1;
  });
  stream.on('test:fail', (t) => {
    if (t.details.type !== 'suite') failed += 1;
  });
  // The summary line must come last, after the report has been written out.
  const report = stream.compose(tap);
  report.pipe(process.stdout, {end: false});
  await new Promise((done) => report.on('end', done));
  await server.close();
  await release.close();
  console.log(`${passed} passed, ${failed} failed`);
  process.exitCode = failed === 0 && passed > 0 ? 0 : 1;
}

main().catch((e) => {
  console.error(e);
  console.log('0 passed, 1 failed');
  process.exitCode = 1;
});
