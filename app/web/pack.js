// Lays out the page: the program (upmerge.js, .wasm, .data) with our index.html and its script
// (loader.js), service worker, manifest and icons (PNG files made from the icon writer's raw
// pixels). The page runs no inline script, so that a Content-Security-Policy can forbid them.
//   node pack.js --sources DIR --icons DIR --sizes 32,192,... --program DIR --out DIR [--release]
// The test page is laid out where the program is, under the program's own names. A release
// (--release) empties OUT first and names each file after its contents ("upmerge.1a2b3c4d5e.js")
// but index.html, the service worker and the manifest, whose addresses must stay; each file
// also comes precompressed as FILE.gz and FILE.br where that makes it smaller by a twentieth.
// In index.html and the manifest, {{NAME}} stands for the address of the page's file NAME; in the
// script, {{files}} for the table of the files the page loads by name: {address, bytes}; in
// sw.js, {{cached}} for the addresses the service worker keeps and {{version}} for their hash.
'use strict';

const childProcess = require('child_process');
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const {visitBytes} = require('./visit');

function options(argv) {
  const out = {release: false};
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === '--release') {
      out.release = true;
    } else if (argv[i].startsWith('--') && i + 1 < argv.length) {
      out[argv[i].slice(2)] = argv[++i];
    } else {
      throw new Error(`unknown argument ${argv[i]}`);
    }
  }
  for (const name of ['sources', 'icons', 'sizes', 'program', 'out']) {
    if (!out[name]) throw new Error(`--${name} is missing`);
  }
  return out;
}

// A PNG file of width x height RGBA pixels (straight alpha, rows from the top).
function png(width, height, rgba) {
  const crcTable = Array.from({length: 256}, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (bytes) => {
    let c = 0xffffffff;
    for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (type, data) => {
    const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
    const framed = Buffer.alloc(body.length + 8);
    framed.writeUInt32BE(data.length, 0);
    body.copy(framed, 4);
    framed.writeUInt32BE(crc(body), body.length + 4);
    return framed;
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set(
      [8, 6, 0, 0, 0], 8);  // 8 bits a channel, RGBA, deflate, adaptive filters, no interlace
  // Each row with the Paeth filter (4): each byte less the one predicted from its left, upper
  // and upper-left neighbours, which packs the icon's gradients best.
  const stride = width * 4;
  const rows = Buffer.alloc((stride + 1) * height);
  const at = (x, y) => (x < 0 || y < 0 ? 0 : rgba[y * stride + x]);
  for (let y = 0; y < height; ++y) {
    rows[y * (stride + 1)] = 4;
    for (let x = 0; x < stride; ++x) {
      const a = at(x - 4, y), up = at(x, y - 1), c = at(x - 4, y - 1);
      const p = a + up - c;
      const [pa, pb, pc] = [Math.abs(p - a), Math.abs(p - up), Math.abs(p - c)];
      const predicted = pa <= pb && pa <= pc ? a : pb <= pc ? up : c;
      rows[y * (stride + 1) + 1 + x] = (rgba[y * stride + x] - predicted) & 0xff;
    }
  }
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(rows, {level: 9})),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

const hashOf = (body) => crypto.createHash('sha256').update(body).digest('hex');

// The page's name for NAME holding `body`: NAME itself, or with the hash of its contents.
function addressOf(name, body, release) {
  if (!release) return name;
  const dot = name.indexOf('.');
  return `${name.slice(0, dot)}.${hashOf(body).slice(0, 10)}${name.slice(dot)}`;
}

// Replaces each {{NAME}} in `text` by `values[NAME]`; a name without a value is a mistake.
function fill(text, values) {
  return text.replace(/\{\{([^{}]+)\}\}/g, (_, name) => {
    if (!(name in values)) throw new Error(`nothing to put in for {{${name}}}`);
    return values[name];
  });
}

// Zopfli writes gzip files a twentieth smaller than zlib's best level, which any browser reads;
// zlib's stands in where zopfli is not installed.
function gzipSmallest(file, body) {
  try {
    return childProcess.execFileSync('zopfli', ['-c', '--i5', file], {maxBuffer: 1 << 28});
  } catch (error) {
    if (error.code !== 'ENOENT') throw error;
    return zlib.gzipSync(body, {level: 9});
  }
}

function write(dir, name, body, release) {
  fs.writeFileSync(path.join(dir, name), body);
  if (!release) return;
  const gzip = gzipSmallest(path.join(dir, name), body);
  const brotli = zlib.brotliCompressSync(body, {
    params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: body.length,
    },
  });
  // A PNG file is compressed already: a form that saves less than a twentieth is left out.
  const pays = (packed) => packed.length <= body.length * 0.95;
  if (pays(gzip)) fs.writeFileSync(path.join(dir, name + '.gz'), gzip);
  if (pays(brotli)) fs.writeFileSync(path.join(dir, name + '.br'), brotli);
}

function pack(o) {
  const program = ['upmerge.js', 'upmerge.wasm', 'upmerge.data'];
  const source = (name) => fs.readFileSync(path.join(o.sources, name), 'utf8');
  const bodies = {};
  for (const name of program) bodies[name] = fs.readFileSync(path.join(o.program, name));
  for (const size of o.sizes.split(',').map(Number)) {
    const rgba = fs.readFileSync(path.join(o.icons, `icon-${size}.rgba`));
    if (rgba.length !== size * size * 4)
      throw new Error(`icon-${size}.rgba is not ${size}x${size}`);
    bodies[`icon-${size}.png`] = png(size, size, rgba);
  }
  const addresses = {};
  for (const [name, body] of Object.entries(bodies)) {
    addresses[name] = addressOf(name, body, o.release);
  }
  bodies['manifest.webmanifest'] = Buffer.from(fill(source('manifest.webmanifest'), addresses));
  addresses['manifest.webmanifest'] = 'manifest.webmanifest';
  const files = Object.fromEntries(
      program.map((name) => [name, {address: addresses[name], bytes: bodies[name].length}]));
  bodies['loader.js'] = Buffer.from(fill(source('loader.js'), {files: JSON.stringify(files)}));
  addresses['loader.js'] = addressOf('loader.js', bodies['loader.js'], o.release);
  const index = Buffer.from(fill(source('index.html'), addresses));
  // The service worker keeps the page and what it loads, not the icons that installing takes.
  const cached = [
    './', 'manifest.webmanifest', addresses['icon-32.png'], addresses['loader.js'],
    ...program.map((name) => addresses[name])
  ];
  const version = hashOf(Buffer.concat([index, ...Object.values(bodies)])).slice(0, 10);
  const worker = fill(source('sw.js'), {cached: JSON.stringify(cached), version});

  if (o.release) fs.rmSync(o.out, {recursive: true, force: true});
  fs.mkdirSync(o.out, {recursive: true});
  for (const [name, body] of Object.entries(bodies)) {
    if (!o.release && program.includes(name)) continue;  // the test page's program is in place
    write(o.out, addresses[name], body, o.release);
  }
  write(o.out, 'sw.js', Buffer.from(worker), o.release);
  write(o.out, 'index.html', index, o.release);
  if (o.release) {
    const kib = (encoding) => (visitBytes(o.out, encoding) / 1024).toFixed(1);
    console.log(`The release page's first visit: ${kib('br')} KiB with brotli, ${
        kib('gz')} KiB with gzip, ${kib('')} KiB plain`);
  }
}

try {
  pack(options(process.argv.slice(2)));
} catch (e) {
  console.error(`pack.js: ${e.message}`);
  process.exitCode = 1;
}
