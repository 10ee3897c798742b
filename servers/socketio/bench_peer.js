// The benchmark's server: answers "rtt" acknowledgements at once, counts "e" events (reported by
// the acknowledgement of "total"), and sends COUNT "e" events on "send". Prints nothing per message.
// Options: --port N (0 = any free port), --transports websocket|polling.
"use strict";
const http = require("http");
const { Server } = require("socket.io");
const script = require("../common/script_process");

const args = script.options();
const server = http.createServer();
const io = new Server(server, {
  transports: script.transports(args.transports),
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
script.serve(server, args.port);
