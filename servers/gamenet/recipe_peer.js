// The far end of the game kit's connection tests: a real socket.io server that prints what each
// client does and plays a game server's side on command.
//
// Options: --port N (0 = any free port), --transports websocket|polling|both.
// Output lines: LISTENING <port>; CONNECTION {"id","auth","transport","path","packet"} (packet: the
// client's CONNECT packet as sent, "0" without an auth object); EVENT {"id","name",
// "args","ack"} for every event a client sends (an acknowledged one is answered with the text
// "ack:<name>"); ANSWER {"reply"} or {"error"} for the answer to an emitack; DISCONNECT {"id",
// "reason"}; DONE <command> once a command has been carried out.
// Commands (stdin, one a line): emit NAME JSON_ARGS | emitack NAME JSON_ARGS | drop | kick | quit.
// The arguments are a JSON array: "[]" emits an event without arguments.
"use strict";
const http = require("http");
const readline = require("readline");
const { Server } = require("socket.io");
const script = require("../common/script_process");

const args = script.options();
const print = (line) => process.stdout.write(line + "\n");
const server = http.createServer();
const io = new Server(server, { transports: script.transports(args.transports) });

// The CONNECT packet of each Engine.IO session, to tell "no auth object" from "{}".
io.engine.on("connection", (raw) => {
  raw.on("packet", (packet) => {
    if (raw.connectPacket === undefined && packet.type === "message" && String(packet.data).startsWith("0")) {
      raw.connectPacket = String(packet.data);
    }
  });
});

const sockets = new Set();
io.on("connection", (socket) => {
  sockets.add(socket);
  print("CONNECTION " + JSON.stringify({
    id: socket.id,
    auth: socket.handshake.auth,
    transport: socket.conn.transport.name,
    path: socket.handshake.url.split("?")[0],
    packet: socket.conn.connectPacket ?? null,
  }));
  socket.onAny((name, ...rest) => {
    const ack = typeof rest[rest.length - 1] === "function" ? rest.pop() : null;
    print("EVENT " + JSON.stringify({ id: socket.id, name, args: rest, ack: ack !== null }));
    if (ack) ack("ack:" + name);
  });
  socket.on("disconnect", (reason) => {
    sockets.delete(socket);
    print("DISCONNECT " + JSON.stringify({ id: socket.id, reason }));
  });
});

const commands = {
  emit: (name, json) => sockets.forEach((s) => s.emit(name, ...JSON.parse(json || "[]"))),
  emitack: (name, json) => sockets.forEach((s) => s.timeout(5000).emit(name, ...JSON.parse(json || "[]"),
    (err, ...reply) => print("ANSWER " + JSON.stringify(err ? { error: String(err) } : { reply })))),
  // The transport breaks under the client (it reconnects when its reconnection is on).
  drop: () => sockets.forEach((s) => (s.conn.transport.name === "websocket"
    ? s.conn.transport.socket._socket.destroy() : s.conn.close())),
  // The server's own disconnect (no client reconnects after it).
  kick: () => sockets.forEach((s) => s.disconnect(true)),
  quit: () => process.exit(0),
};

readline.createInterface({ input: process.stdin }).on("line", (line) => {
  const [command, first, ...rest] = line.trim().split(" ");
  const run = commands[command];
  if (!run) {
    print("UNKNOWN " + command);
    return;
  }
  run(first, rest.join(" "));
  print("DONE " + command);
});
script.serve(server, args.port);
