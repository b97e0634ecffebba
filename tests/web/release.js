// The release folder as the tests and the measurements read it.
'use strict';

const fs = require('fs');
const path = require('path');

// The files whose addresses stay from one release to the next.
const fixedFiles = ['index.html', 'sw.js', 'manifest.webmanifest'];

// What a visit downloads: the page, its script, its program, its worker, its manifest and its
// favicon.
function visitFiles(dir) {
  const index = fs.readFileSync(path.join(dir, 'index.html'), 'utf8');
  const loader = index.match(/<script src="([^"]+)"/)[1];
  const script = fs.readFileSync(path.join(dir, loader), 'utf8');
  const table = JSON.parse(script.match(/const files = (\{.*\});/)[1]);
  const favicon = index.match(/<link rel="icon" href="([^"]+)"/)[1];
  return [...fixedFiles, favicon, loader, ...Object.values(table).map((f) => f.address)];
}

// The bytes of a file over the wire in an encoding ('br', 'gz' or '' for none): its
// precompressed form, else the file itself.
function wireBytes(dir, name, encoding) {
  const packed = path.join(dir, `${name}.${encoding}`);
  return fs.statSync(encoding && fs.existsSync(packed) ? packed : path.join(dir, name)).size;
}

module.exports = {
  fixedFiles,
  visitFiles,
  wireBytes
};
