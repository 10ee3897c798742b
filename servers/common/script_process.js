"use strict";
// What every scripted test server owes the test kit's NodeServer: it takes "--name value" options,
// listens on 127.0.0.1 and prints "LISTENING <port>" once it does, and ends when its stdin closes
// (the test that started it is gone). (A game server's process is game_process.js; it outlives
// its stdin.)

const output = require("./output");

function options(argv = process.argv.slice(2)) {
  const out = {};
  for (let i = 0; i < argv.length; i += 2) out[argv[i].replace(/^--/, "")] = argv[i + 1];
  return out;
}

// Socket.IO transports for a --transports value: "websocket" or "polling" alone, anything else both.
function transports(name) {
  if (name === "websocket") return ["websocket"];
  if (name === "polling") return ["polling"];
  return ["polling", "websocket"];
}

function serve(server, port) {
  process.stdin.on("end", () => process.exit(0));
  process.stdin.resume();
  server.listen(Number(port ?? 0), "127.0.0.1", () => output.listening(server.address().port));
}

module.exports = { options, transports, serve };
