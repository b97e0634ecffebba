// What a first visit to the release page downloads, and its bytes over the wire: read by the
// page's packer, which prints them, and by the tests, which hold them to the budget.
'use strict';

const fs = require('fs');
const path = require('path');

// The files whose addresses stay from one release to the next.
const fixedFiles = ['index.html', 'sw.js', 'manifest.webmanifest'];

// What a visit downloads: the page, its script, its program, its worker, its manifest, its
// favicon and the manifest's first icon, which the browser fetches to offer installing.
function visitFiles(dir) {
  const index = fs.readFileSync(path.join(dir, 'index.html'), 'utf8');
  const loader = index.match(/<script src="([^"]+)"/)[1];
  const script = fs.readFileSync(path.join(dir, loader), 'utf8');
  const table = JSON.parse(script.match(/const files = (\{.*\});/)[1]);
  const favicon = index.match(/<link rel="icon" href="([^"]+)"/)[1];
  const manifest = JSON.parse(fs.readFileSync(path.join(dir, 'manifest.webmanifest'), 'utf8'));
  const icons = (manifest.icons || []).slice(0, 1).map((icon) => icon.src);
  return [
    ...fixedFiles, favicon, ...icons, loader, ...Object.values(table).map((f) => f.address)
  ];
}

// The bytes of a file over the wire in an encoding ('br', 'gz' or '' for none): its
// precompressed form, else the file itself.
function wireBytes(dir, name, encoding) {
  const packed = path.join(dir, `${name}.${encoding}`);
  return fs.statSync(encoding && fs.existsSync(packed) ? packed : path.join(dir, name)).size;
}

// The bytes of a whole first visit in an encoding.
function visitBytes(dir, encoding) {
  return visitFiles(dir).reduce((sum, name) => sum + wireBytes(dir, name, encoding), 0);
}

module.exports = {
  fixedFiles,
  visitFiles,
  wireBytes,
  visitBytes
};
