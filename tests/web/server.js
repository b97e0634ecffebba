// A small static server for the built page, on 127.0.0.1 only.
//   node server.js DIR [PORT]   serves DIR until stopped (PORT 0 or none: any free port)
// As a module: serve(dir, port) resolves to {url, close()}.
// It serves as a static host should: a file's precompressed form (FILE.br, FILE.gz) when the
// browser takes it, the file's own type, files named after their contents ("NAME.0123456789.js")
// kept for a year and the rest revalidated each time (ETag), HEAD as GET without the body.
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

// The file to send for `file` and its encoding: the smallest form the browser accepts.
function chooseForm(file, acceptEncoding) {
  const accepted = acceptEncoding.split(',').map((e) => e.trim().split(';')[0]);
  for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
    if (accepted.includes(encoding) && fs.existsSync(file + suffix)) {
      return {path: file + suffix, encoding};
    }
  }
  return {path: file, encoding: null};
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

module.exports = {serve};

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
