// Serves the built page (build/web) over HTTP with the headers it needs: the game's threads use
// shared memory, which browsers give only to a cross-origin isolated page.
//   node serve.js DIR [--host 127.0.0.1] [--port 8080]
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.json': 'application/json',
};

function startServer(root, host = '127.0.0.1', port = 0) {
  root = path.resolve(root);
  const server = http.createServer((request, response) => {
    const urlPath = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(root, urlPath === '/' ? 'wakeline.html' : urlPath);
    // Nothing outside the build folder is served, whatever the address says.
    if (file !== root && !file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, body) => {
      if (error) {
        response.writeHead(404, {'Content-Type': 'text/plain'}).end('not found\n');
        return;
      }
      response.writeHead(200, {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Cross-Origin-Opener-Policy': 'same-origin',
        'Cross-Origin-Embedder-Policy': 'require-corp',
        'Cache-Control': 'no-cache',
      });
      response.end(body);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

module.exports = {startServer};

if (require.main === module) {
  const args = process.argv.slice(2);
  const option = (name, fallback) => {
    const at = args.indexOf(name);
    return at >= 0 && at + 1 < args.length ? args[at + 1] : fallback;
  };
  const root = args[0];
  if (!root || !fs.existsSync(path.join(root, 'wakeline.html'))) {
    console.error('usage: node serve.js BUILD_DIR [--host H] [--port P] (BUILD_DIR holds wakeline.html)');
    process.exit(2);
  }
  startServer(root, option('--host', '127.0.0.1'), Number(option('--port', '8080')))
    .then((server) => {
      const {address, port} = server.address();
      console.log(`serving ${path.resolve(root)} on http://${address}:${port}/`);
    })
    .catch((error) => {
      console.error(`serve: ${error.message}`);
      process.exit(1);
    });
}
