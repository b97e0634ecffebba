// A small static server for the built page, on 127.0.0.1 only.
//   node server.js DIR [PORT]   serves DIR until stopped (PORT 0 or none: any free port)
// As a module: serve(dir, port) resolves to {url, close()}.
// It serves as a static host should: a file's precompressed form (FILE.br, FILE.gz) when the
// browser takes it, the file's own type, files named after their contents ("NAME.0123456789.js")
// kept for a year and the rest revalidated each time (ETag), HEAD as GET without the body, and
// the security headers a page should have.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

const hashed = /\.[0-9a-f]{10}\.[a-z]+$/;

// The security headers of every answer: the page runs only its own scripts and WebAssembly
// (no inline script, no eval), in no other site's frame, in a window of its own, tells other
// sites nothing of where it came from, and each file is taken only as the type it is sent as.
const policy = [
  `default-src 'self'`, `script-src 'self' 'wasm-unsafe-eval'`, `style-src 'self' 'unsafe-inline'`,
  `object-src 'none'`, `base-uri 'none'`, `form-action 'none'`, `frame-ancestors 'none'`
].join('; ');
const securityHeaders = {
  'Content-Security-Policy': policy,
  'X-Content-Type-Options': 'nosniff',
  'Cross-Origin-Opener-Policy': 'same-origin',
  'Referrer-Policy': 'no-referrer',
};

// How much the browser wants each encoding, from Accept-Encoding: "br;q=0.5, gzip" gives br 0.5
// and gzip 1, "*" stands for those it does not name, and one neither names nor covers is 0.
function qualities(acceptEncoding) {
  const named = new Map();
  for (const part of acceptEncoding.split(',')) {
    const [name, ...params] = part.split(';').map((p) => p.trim().toLowerCase());
    if (!name) continue;
    const q = params.find((p) => p.startsWith('q='));
    const value = q === undefined ? 1 : Number(q.slice(2));
    named.set(name, Number.isFinite(value) ? value : 0);
  }
  return (encoding) => (named.has(encoding) ? named.get(encoding) : named.get('*') || 0);
}

// The file to send for `file` and its encoding: of the precompressed forms there are, the one
// the browser wants most (the smaller, brotli, where it wants both alike), else the file itself.
function chooseForm(file, acceptEncoding) {
  const quality = qualities(acceptEncoding);
  let chosen = {path: file, encoding: null}, best = 0;
  for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
    const q = quality(encoding);
    if (q > best && fs.existsSync(file + suffix)) {
      chosen = {path: file + suffix, encoding};
      best = q;
    }
  }
  return chosen;
}

function fileOf(root, requestUrl) {
  try {
    const pathname = decodeURIComponent(new URL(requestUrl, 'http://127.0.0.1').pathname);
    const file = path.join(root, pathname.endsWith('/') ? pathname + 'index.html' : pathname);
    return file.startsWith(root + path.sep) ? file : null;
  } catch (e) {
    return null;
  }
}

function handler(root) {
  return (request, response) => {
    for (const [name, value] of Object.entries(securityHeaders)) response.setHeader(name, value);
    const file = fileOf(root, request.url);
    if (!file) {
      response.writeHead(400).end();
      return;
    }
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, {Allow: 'GET, HEAD'}).end();
      return;
    }
    const form = chooseForm(file, request.headers['accept-encoding'] || '');
    fs.stat(form.path, (error, stat) => {
      if (error || !stat.isFile()) {
        response.writeHead(404, {'Content-Type': 'text/plain'}).end('not found');
        return;
      }
      const etag = `"${stat.size.toString(16)}-${stat.mtimeMs.toString(16)}"`;
      const headers = {
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': hashed.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache',
        'ETag': etag,
        'Vary': 'Accept-Encoding',
      };
      if (form.encoding) headers['Content-Encoding'] = form.encoding;
      if (request.headers['if-none-match'] === etag) {
        response.writeHead(304, headers).end();
        return;
      }
      headers['Content-Length'] = stat.size;
      response.writeHead(200, headers);
      if (request.method === 'HEAD') {
        response.end();
        return;
      }
      fs.createReadStream(form.path).pipe(response);
    });
  };
}

function serve(dir, port = 0) {
  const root = path.resolve(dir);
  const server = http.createServer(handler(root));
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        close: () => new Promise((done) => {
          server.close(done);
          server.closeAllConnections();
        }),
      });
    });
  });
}

module.exports = {
  serve,
  securityHeaders
};

if (require.main === module) {
  const [dir, port] = process.argv.slice(2);
  if (!dir || !fs.existsSync(path.join(dir, 'index.html'))) {
    console.error('usage: node server.js DIR [PORT]   (DIR holds the built index.html)');
    process.exit(2);
  }
  serve(dir, Number(port || 0)).then(({url}) => console.log(`Serving ${dir} at ${url}`), (e) => {
    console.error(`Cannot serve on port ${port}: ${e.message}`);
    process.exit(1);
  });
}
