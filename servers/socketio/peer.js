// A Socket.IO test peer on the real server package. Prints what it sees as lines for the test,
// takes commands on stdin (one per line) to play the server's side of a scenario.
//
// Options: --port N (0 = any free port), --transports websocket|polling|both, --ping-interval ms,
// --ping-timeout ms, --max-payload bytes, --cert file --key file (TLS), --reject MESSAGE
// --reject-data JSON --reject-count N (middleware refuses the first N handshakes, 0 = all).
//
// Output lines: LISTENING <port>; CONNECTION <json>; PACKET <json> (every Engine.IO packet the
// client sent, pongs excepted); PONG; EVENT <json>; ANSWER <json>; DISCONNECT <reason>;
// HTTP <json> (every HTTP request); POSTBODY <packets in the body>.
//
// Events: "echo" is sent back; every acknowledged event but "noack" is answered with its arguments.
// Commands: emit NAME JSON_ARGS | emitack NAME JSON_ARGS | disconnect | drop | message TEXT |
// rawframe TEXT | binary | big BYTES | flood COUNT | forget | quit
"use strict";
const http = require("http");
const https = require("https");
const fs = require("fs");
const readline = require("readline");
const { Server } = require("socket.io");
const script = require("../common/script_process");

const args = script.options();
const print = (line) => process.stdout.write(line + "\n");

const server = args.cert
  ? https.createServer({ cert: fs.readFileSync(args.cert), key: fs.readFileSync(args.key) })
  : http.createServer();

const transports = script.transports(args.transports);
const io = new Server(server, {
  transports,
  pingInterval: Number(args["ping-interval"] ?? 25000),
  pingTimeout: Number(args["ping-timeout"] ?? 20000),
  maxHttpBufferSize: Number(args["max-payload"] ?? 1e6),
});

// Engine.IO takes over the request listeners when it attaches, so observe after it.
server.prependListener("request", (req) => {
  print("HTTP " + JSON.stringify({
    method: req.method, url: req.url,
    userAgent: req.headers["user-agent"] ?? null, connection: req.headers["connection"] ?? null,
  }));
  if (req.method === "POST") {
    let body = "";
    req.on("data", (chunk) => { body += chunk; });
    req.on("end", () => print("POSTBODY " + body.split("\x1e").length));
  }
});
// Only when Engine.IO takes upgrades: a listener of ours would otherwise keep refused ones open.
if (transports.includes("websocket")) server.prependListener("upgrade", (req) => {
  print("HTTP " + JSON.stringify({
    method: "UPGRADE", url: req.url,
    userAgent: req.headers["user-agent"] ?? null, connection: req.headers["connection"] ?? null,
  }));
});

io.engine.on("connection", (raw) => {
  raw.on("packet", (packet) => {
    if (packet.type === "pong") print("PONG");
    else print("PACKET " + JSON.stringify({ type: packet.type, data: packet.data ?? null }));
  });
});

let rejected = 0;
io.use((socket, next) => {
  const limit = Number(args["reject-count"] ?? 0);
  if (args.reject !== undefined && (limit === 0 || rejected < limit)) {
    rejected += 1;
    const error = new Error(args.reject);
    if (args["reject-data"]) error.data = JSON.parse(args["reject-data"]);
    next(error);
    return;
  }
  next();
});

const sockets = new Set();
io.on("connection", (socket) => {
  sockets.add(socket);
  print("CONNECTION " + JSON.stringify({
    id: socket.id, auth: socket.handshake.auth, transport: socket.conn.transport.name,
  }));
  socket.onAny((name, ...rest) => {
    const ack = typeof rest[rest.length - 1] === "function" ? rest.pop() : null;
    print("EVENT " + JSON.stringify({ name, args: rest, ack: ack !== null }));
    if (name === "echo") socket.emit("echo", ...rest);
    if (ack && name !== "noack") ack(...rest);
  });
  socket.on("disconnect", (reason) => {
    sockets.delete(socket);
    print("DISCONNECT " + reason);
  });
});

const commands = {
  emit: (name, json) => sockets.forEach((s) => s.emit(name, ...JSON.parse(json || "[]"))),
  emitack: (name, json) => sockets.forEach((s) => s.timeout(5000).emit(name, ...JSON.parse(json || "[]"),
    (err, ...reply) => print("ANSWER " + JSON.stringify(err ? { error: String(err) } : { reply })))),
  disconnect: () => sockets.forEach((s) => s.disconnect()),
  drop: () => sockets.forEach((s) => s.conn.transport.name === "websocket"
    ? s.conn.transport.socket._socket.destroy() : s.conn.close()),
  message: (...text) => sockets.forEach((s) => s.conn.write(text.join(" "))),
  rawframe: (...text) => sockets.forEach((s) => s.conn.transport.socket.send(text.join(" "))),
  binary: () => sockets.forEach((s) => s.emit("bin", Buffer.from([1, 2, 3]))),
  big: (bytes) => sockets.forEach((s) => s.emit("big", "x".repeat(Number(bytes)))),
  flood: (count) => sockets.forEach((s) => { for (let i = 0; i < Number(count); i++) s.emit("flood", String(i)); }),
  forget: () => sockets.forEach((s) => { delete io.engine.clients[s.conn.id]; }),
  quit: () => process.exit(0),
};

readline.createInterface({ input: process.stdin }).on("line", (line) => {
  const [command, first, ...rest] = line.trim().split(" ");
  const run = commands[command];
  if (!run) {
    print("UNKNOWN " + command);
    return;
  }
  if (command === "emit" || command === "emitack") run(first, rest.join(" "));
  else run(...[first, ...rest].filter((x) => x !== undefined));
  print("DONE " + command);
});
script.serve(server, args.port);
