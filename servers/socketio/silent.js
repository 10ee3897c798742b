// Accepts TCP connections and never answers: a server that hangs during the handshake.
// Options: --port N (0 = any free port). Prints LISTENING <port>, then ACCEPTED per connection.
"use strict";
const net = require("net");

const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
const held = [];
const server = net.createServer((socket) => {
  held.push(socket);
  socket.on("error", () => {});
  process.stdout.write("ACCEPTED\n");
});
process.stdin.resume();
process.stdin.on("end", () => process.exit(0));
server.listen(Number(args.port ?? 0), "127.0.0.1", () => process.stdout.write("LISTENING " + server.address().port + "\n"));
