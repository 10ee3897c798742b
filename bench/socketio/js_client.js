// The reference JS client (npm socket.io-client) running the same scenarios as socketio_bench,
// against the same server. Prints one JSON line of figures.
// Usage: node js_client.js --url URL --transport websocket|polling --rtt N --events N
"use strict";
const path = require("path");
const { io } = require(path.join(__dirname, "../../servers/node_modules/socket.io-client"));

const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
const rttCount = Number(args.rtt ?? 10000);
const eventCount = Number(args.events ?? 100000);

const cpuMicros = (start) => { const u = process.cpuUsage(start); return u.user + u.system; };
const percentile = (sorted, p) => sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];

async function main() {
  const rssBefore = process.memoryUsage().rss;
  const socket = io(args.url, { transports: [args.transport], reconnection: false });
  await new Promise((resolve, reject) => { socket.on("connect", resolve); socket.on("connect_error", reject); });
  await new Promise((r) => setTimeout(r, 200));
  const rssIdle = process.memoryUsage().rss;

  const samples = [];
  for (let i = 0; i < 200; i++) await socket.emitWithAck("rtt", "warm");
  for (let i = 0; i < rttCount; i++) {
    const t0 = process.hrtime.bigint();
    await socket.emitWithAck("rtt", "ping " + i);
    samples.push(Number(process.hrtime.bigint() - t0) / 1000);
  }
  samples.sort((a, b) => a - b);

  let cpu = process.cpuUsage();
  for (let i = 0; i < eventCount; i += 1000) {
    for (let k = 0; k < 1000; k++) socket.emit("e", "small event");
    await new Promise((r) => setImmediate(r));
  }
  const total = await socket.emitWithAck("total", "");
  const sendCpu = cpuMicros(cpu);

  let received = 0;
  let done;
  const all = new Promise((r) => { done = r; });
  socket.on("e", () => { if (++received === eventCount) done(); });
  cpu = process.cpuUsage();
  await socket.emitWithAck("send", String(eventCount));
  await all;
  const receiveCpu = cpuMicros(cpu);

  process.stdout.write(JSON.stringify({
    p50: percentile(samples, 0.5), p99: percentile(samples, 0.99),
    sendCpuPerMessage: sendCpu / eventCount, receiveCpuPerMessage: receiveCpu / eventCount,
    sendCounted: Number(total), idleRssBytes: rssIdle - rssBefore, processRssBytes: rssIdle,
  }) + "\n");
  socket.disconnect();
  process.exit(0);
}
main().catch((e) => { process.stderr.write(String(e) + "\n"); process.exit(1); });
