// The benchmark's server: answers "rtt" acknowledgements at once, counts "e" events (reported by
// the acknowledgement of "total"), and sends COUNT "e" events on "send". Prints nothing per message.
// Options: --port N (0 = any free port), --transports websocket|polling.
"use strict";
const http = require("http");
const { Server } = require("socket.io");

const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
const server = http.createServer();
const io = new Server(server, {
  transports: args.transports === "polling" ? ["polling"] : args.transports === "websocket" ? ["websocket"] : ["polling", "websocket"],
});
io.on("connection", (socket) => {
  let count = 0;
  socket.on("rtt", (text, ack) => ack(text));
  socket.on("e", () => { count += 1; });
  socket.on("total", (text, ack) => { ack(String(count)); count = 0; });
  socket.on("send", (text, ack) => {
    for (let i = 0; i < Number(text); i++) socket.emit("e", "x");
    if (ack) ack("sent");
  });
});
process.stdin.resume();
process.stdin.on("end", () => process.exit(0));
server.listen(Number(args.port ?? 0), "127.0.0.1", () => process.stdout.write("LISTENING " + server.address().port + "\n"));
