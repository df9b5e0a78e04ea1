// Intent: serve the browser version's static folder on this machine only, as a phone should get it:
// each file in the smallest form the browser accepts (the build leaves .br and .gz beside each
// file), with the content types a browser insists on (a WebAssembly module is compiled while it
// streams in only when the server says what it is), and caching that fits each kind of file.
//
// Rules kept:
// - An address with the build's version in it (?v=...) never changes: it is kept for a year
//   without asking again. Everything else (the page, the service worker, the manifest) is
//   asked for again at each use and answered "not modified" when it has not changed.
// - Nothing outside the folder is served, whatever the address says.
// - The requests and the bytes sent are counted, so a measurement can say what a visit really
//   moved, and a test that nothing reached the server.
//
// Usage: node web/serve.js FOLDER [PORT]   (prints the address once it listens; PORT 0 picks one)
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};
// Best first: what the browser accepts picks the first of these the folder has.
const ENCODINGS = [{ name: 'br', suffix: '.br' }, { name: 'gzip', suffix: '.gz' }];
const YEAR_SECONDS = 365 * 24 * 3600;

function accepted(header) {
  return new Set(String(header || '').split(',').map((part) => part.split(';')[0].trim()));
}

// The file to send for an asked-for one: its smallest form the browser takes.
function chooseForm(file, acceptEncoding) {
  const accepts = accepted(acceptEncoding);
  for (const encoding of ENCODINGS) {
    if (accepts.has(encoding.name) && fs.existsSync(file + encoding.suffix)) {
      return { body: file + encoding.suffix, encoding: encoding.name };
    }
  }
  return { body: file, encoding: null };
}

// Resolves with the server, its address, its counts (`sent`: requests, body bytes) and a way to
// serve another folder, once it listens on 127.0.0.1:port.
function serve(folder, port) {
  let root = path.resolve(folder);
  const sent = { bytes: 0, requests: 0 };
  const server = http.createServer((request, response) => {
    ++sent.requests;
    const address = new URL(request.url, 'http://localhost');
    const wanted = decodeURIComponent(address.pathname);
    const file = path.join(root, wanted.endsWith('/') ? wanted + 'index.html' : wanted);
    if (file !== root && !file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    let stat;
    try {
      stat = fs.statSync(file);
    } catch (error) {
      stat = null;
    }
    if (!stat || !stat.isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    const form = chooseForm(file, request.headers['accept-encoding']);
    const headers = {
      'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Vary': 'Accept-Encoding',
    };
    if (form.encoding) headers['Content-Encoding'] = form.encoding;
    if (address.searchParams.has('v')) {
      headers['Cache-Control'] = `public, max-age=${YEAR_SECONDS}, immutable`;
    } else {
      const tag = `"${stat.size.toString(36)}-${Math.floor(stat.mtimeMs).toString(36)}-${form.encoding || 'id'}"`;
      headers['Cache-Control'] = 'no-cache';
      headers['ETag'] = tag;
      if (request.headers['if-none-match'] === tag) {
        response.writeHead(304, headers).end();
        return;
      }
    }
    fs.readFile(form.body, (error, body) => {
      if (error) {
        response.writeHead(500, { 'Content-Type': 'text/plain' }).end('cannot read\n');
        return;
      }
      headers['Content-Length'] = body.length;
      response.writeHead(200, headers);
      if (request.method === 'HEAD') {
        response.end();
        return;
      }
      sent.bytes += body.length;
      response.end(body);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({
        server, sent, address: `http://127.0.0.1:${server.address().port}/`,
        // Serves another folder from now on at the same address, as a new build put in place.
        serveFolder: (other) => { root = path.resolve(other); },
      });
    });
  });
}

module.exports = { serve };

if (require.main === module) {
  const [folder, port = '8080'] = process.argv.slice(2);
  if (!folder || !fs.existsSync(path.join(folder, 'index.html'))) {
    console.error('serve: usage: node web/serve.js FOLDER [PORT] (FOLDER holds index.html)');
    process.exit(2);
  }
  serve(folder, Number(port)).then(
    ({ address }) => console.log(`The game in ${folder} is served at ${address} (Ctrl-C stops it)`),
    (error) => {
      console.error(`serve: cannot listen on 127.0.0.1:${port}: ${error.message}`);
      process.exit(1);
    });
}
