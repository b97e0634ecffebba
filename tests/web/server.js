// A small static server for the built page, on 127.0.0.1 only.
//   node server.js DIR [PORT]   serves DIR until stopped (PORT 0 or none: any free port)
// As a module: serve(dir, port) resolves to {url, close()}.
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
};

function handler(root) {
  return (request, response) => {
    let file;
    try {
      const pathname = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
      file = path.join(root, pathname.endsWith('/') ? pathname + 'index.html' : pathname);
    } catch (e) {
      file = null;
    }
    if (!file || !file.startsWith(root + path.sep) || request.method !== 'GET') {
      response.writeHead(400).end();
      return;
    }
    fs.readFile(file, (error, body) => {
      if (error) {
        response.writeHead(404, {'Content-Type': 'text/plain'}).end('not found');
        return;
      }
      response.writeHead(200, {
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-store',
      });
      response.end(body);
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
        close: () => new Promise((done) => server.close(done)),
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
