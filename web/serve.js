// A small static server for the browser build, on this machine only (127.0.0.1).
//   node web/serve.js [FOLDER] [PORT]      (defaults: build-web/site, 8000; port 0 picks a free one)
// The tests start it the same way, through serve(). Files are sent as they are on disk, with the
// types browsers insist on (the program's .wasm must be application/wasm to compile while it loads);
// a browser that takes brotli or gzip gets the compressed copy made by the build (name.br, else
// name.gz), as any static host that serves precompressed files would send it.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// The build's compressed copies, the smaller first, each sent only to a browser that takes it.
const encodings = [{ name: 'br', suffix: '.br' }, { name: 'gzip', suffix: '.gz' }];

function accepted(request) {
  const header = request.headers['accept-encoding'] || '';
  return encodings.filter((e) => new RegExp(`\\b${e.name}\\b`).test(header));
}

function serve(folder, port = 0) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(root, path.normalize(name));
    if (file !== root && !file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    const send = (sent, stat, encoding) => {
      // A browser that holds this very file already gets a short answer (as from any static host).
      const tag = `"${stat.size}-${Math.floor(stat.mtimeMs)}${encoding ? '-' + encoding.name : ''}"`;
      if (request.headers['if-none-match'] === tag) {
        response.writeHead(304, { 'ETag': tag, 'Cache-Control': 'no-cache', 'Vary': 'Accept-Encoding' }).end();
        return;
      }
      response.writeHead(200, {
        'ETag': tag,
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Content-Length': stat.size,
        'Cache-Control': 'no-cache',
        'Vary': 'Accept-Encoding',
        ...(encoding ? { 'Content-Encoding': encoding.name } : {}),
      });
      if (request.method === 'HEAD') response.end();
      else fs.createReadStream(sent).pipe(response);
    };
    fs.stat(file, (error, stat) => {
      if (error || !stat.isFile()) {
        response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
        return;
      }
      // The first accepted copy that is there and not older than its file.
      const tryCopies = (left) => {
        if (!left.length) {
          send(file, stat, null);
          return;
        }
        const [encoding, ...rest] = left;
        fs.stat(file + encoding.suffix, (copyError, copyStat) => {
          if (copyError || !copyStat.isFile() || copyStat.mtimeMs < stat.mtimeMs) tryCopies(rest);
          else send(file + encoding.suffix, copyStat, encoding);
        });
      };
      tryCopies(accepted(request));
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({ server, url: `http://127.0.0.1:${server.address().port}/` });
    });
  });
}

module.exports = { serve };

if (require.main === module) {
  const folder = process.argv[2] || 'build-web/site';
  const port = Number(process.argv[3] || 8000);
  if (!fs.existsSync(path.join(folder, 'index.html'))) {
    console.error(`serve: no index.html in ${folder}; build it first (make web)`);
    process.exit(1);
  }
  serve(folder, port).then(({ url }) => {
    console.log(`Serving ${folder} at ${url}  (Ctrl+C stops)`);
  }, (error) => {
    console.error(`serve: ${error.message}`);
    process.exit(1);
  });
}
