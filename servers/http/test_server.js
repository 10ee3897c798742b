// A plain HTTP server for the HTTP client's tests. Prints "LISTENING <port>" once it listens and
// "REQUEST <method> <path>" for every request it gets.
//
//   node http/test_server.js --port 0 --root <folder>
//
//   /file/<name>                  the file from --root (PNG/JPEG/other by its ending)
//   /status/<code>                that status with a short text body
//   /hang                         never answers
//   /stall/<key>/<n>/<name>       no answer to the first <n> requests of <key>, then the file <name>
//   /redirect/<n>/<path>          n redirects, then /<path>
//   /flaky/<key>/<failures>       503 for the first <failures> requests of <key>, then 200 "ok"
//   /bytes/<n>                    n bytes of 'x', streamed without a length
//   /headers                      the request's headers as JSON
const http = require('http');
const fs = require('fs');
const path = require('path');
const script = require('../common/script_process');

const args = script.options();
const root = args.root ?? '.';
const flaky = new Map();
const stalls = new Map();
const types = { '.png': 'image/png', '.jpg': 'image/jpeg', '.jpeg': 'image/jpeg' };

function sendFile(res, name) {
  if (name.includes('..')) {
    res.writeHead(404, { 'Content-Type': 'text/plain' });
    res.end('no such file');
    return;
  }
  fs.readFile(path.join(root, name), (err, data) => {
    if (err) {
      res.writeHead(404, { 'Content-Type': 'text/plain' });
      res.end('no such file');
      return;
    }
    const type = types[path.extname(name)] || 'application/octet-stream';
    res.writeHead(200, { 'Content-Type': type, 'Content-Length': data.length });
    res.end(data);
  });
}

const server = http.createServer((req, res) => {
  console.log(`REQUEST ${req.method} ${req.url}`);
  const parts = req.url.split('?')[0].split('/').filter((p) => p.length > 0);
  const [head, ...rest] = parts;
  if (head === 'file' && rest.length === 1) {
    sendFile(res, rest[0]);
  } else if (head === 'status' && rest.length === 1) {
    const code = Number(rest[0]);
    res.writeHead(code, { 'Content-Type': 'text/plain' });
    res.end(`status ${code}`);
  } else if (head === 'hang') {
    // Never answered; the client's timeout or abort ends it.
  } else if (head === 'stall' && rest.length === 3) {
    const seen = (stalls.get(rest[0]) || 0) + 1;
    stalls.set(rest[0], seen);
    if (seen > Number(rest[1])) sendFile(res, rest[2]);
  } else if (head === 'redirect' && rest.length >= 1) {
    const n = Number(rest[0]);
    const target = n > 1 ? `/redirect/${n - 1}/${rest.slice(1).join('/')}` : `/${rest.slice(1).join('/')}`;
    res.writeHead(302, { Location: target });
    res.end();
  } else if (head === 'flaky' && rest.length === 2) {
    const seen = (flaky.get(rest[0]) || 0) + 1;
    flaky.set(rest[0], seen);
    const ok = seen > Number(rest[1]);
    res.writeHead(ok ? 200 : 503, { 'Content-Type': 'text/plain' });
    res.end(ok ? 'ok' : 'busy');
  } else if (head === 'bytes' && rest.length === 1) {
    let left = Number(rest[0]);
    res.writeHead(200, { 'Content-Type': 'application/octet-stream' });
    const chunk = Buffer.alloc(64 * 1024, 'x');
    const pump = () => {
      while (left > 0) {
        const part = chunk.subarray(0, Math.min(left, chunk.length));
        left -= part.length;
        if (!res.write(part)) {
          res.once('drain', pump);
          return;
        }
      }
      res.end();
    };
    pump();
  } else if (head === 'headers') {
    res.writeHead(200, { 'Content-Type': 'application/json' });
    res.end(JSON.stringify(req.headers));
  } else {
    res.writeHead(404, { 'Content-Type': 'text/plain' });
    res.end('not found');
  }
});

server.on('clientError', (err, socket) => socket.destroy());
script.serve(server, args.port);
