// Accepts TCP connections and never answers: a server that hangs during the handshake.
// Options: --port N (0 = any free port). Prints LISTENING <port>, then ACCEPTED per connection.
"use strict";
const net = require("net");
const script = require("../common/script_process");

const args = script.options();
const held = [];
const server = net.createServer((socket) => {
  held.push(socket);
  socket.on("error", () => {});
  process.stdout.write("ACCEPTED\n");
});
script.serve(server, args.port);
