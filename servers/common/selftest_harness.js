'use strict';
// What a scripted server's self-test is made of: the server as a child process read line by line,
// feeds that wait for a matching item, and the runner that runs the cases side by side.
//
//   const { ServerProcess, withServer, runSuites } = require('../common/selftest_harness');
//   await withServer(SCRIPT, ['--pace', 'fast'], (server, connect) => {...}, (server, o) => new Client(server, o));
//   runSuites([require('./selftest/game_cases')], process.argv[2]);   // in selftest.js

const { spawn } = require('child_process');

const WAIT_MS = 8000;

// Resolves with the first item (from `from` on) that matches, as new items arrive.
class Feed {
  constructor(what) {
    this.what = what;
    this.items = [];
    this.waiters = [];
  }

  push(item) {
    this.items.push(item);
    for (const waiter of this.waiters.slice()) waiter();
  }

  waitFor(match, { from = 0, ms = WAIT_MS, label = 'a match' } = {}) {
    return new Promise((resolve, reject) => {
      let index = from;
      const check = () => {
        for (; index < this.items.length; index += 1) {
          if (match(this.items[index])) {
            done();
            resolve(this.items[index]);
            return true;
          }
        }
        return false;
      };
      const timer = setTimeout(() => {
        done();
        reject(new Error(`no ${this.what} for ${label} within ${ms} ms`));
      }, ms);
      const done = () => {
        clearTimeout(timer);
        this.waiters = this.waiters.filter((waiter) => waiter !== check);
      };
      if (!check()) this.waiters.push(check);
    });
  }

  // True when nothing matching arrives within `ms`.
  async quiet(match, ms, from = this.items.length) {
    try {
      await this.waitFor(match, { from, ms });
      return false;
    } catch {
      return true;
    }
  }
}

// `node <script> --port 0 [args]`: its stdout lines as {text, json} (json null for the LISTENING
// line and anything that is not one JSON object), its stdin for commands.
class ServerProcess {
  static start(script, args = []) {
    return new Promise((resolve, reject) => {
      const server = new ServerProcess(script, args);
      server.lines.waitFor((l) => l.text.startsWith('LISTENING '), { ms: 10000, label: 'LISTENING' }).then((l) => {
        server.port = Number(l.text.slice(10));
        resolve(server);
      }, reject);
    });
  }

  constructor(script, args) {
    this.lines = new Feed('server line');
    this.child = spawn(process.execPath, [script, '--port', '0', ...args], { stdio: ['pipe', 'pipe', 'inherit'] });
    let pending = '';
    this.child.stdout.on('data', (chunk) => {
      pending += chunk;
      let at;
      while ((at = pending.indexOf('\n')) >= 0) {
        const text = pending.slice(0, at);
        pending = pending.slice(at + 1);
        let json = null;
        try {
          json = text.startsWith('{') ? JSON.parse(text) : null;
        } catch {
          json = null;
        }
        this.lines.push({ text, json });
      }
    });
  }

  url() {
    return `http://127.0.0.1:${this.port}`;
  }

  mark() {
    return this.lines.items.length;
  }

  // Sends one stdin command and resolves with its answer line.
  async command(command) {
    const from = this.mark();
    this.child.stdin.write(`${JSON.stringify(command)}\n`);
    const line = await this.lines.waitFor((l) => l.json && 'ok' in l.json && l.json.cmd === command.cmd, { from, label: `the answer to ${command.cmd}` });
    return line.json;
  }

  waitLine(match, options) {
    return this.lines.waitFor((l) => l.json !== null && match(l.json), options).then((l) => l.json);
  }

  jsonLines(match = () => true) {
    return this.lines.items.filter((l) => l.json && match(l.json)).map((l) => l.json);
  }

  stop() {
    this.child.kill();
  }
}

// Runs `body(server, connect)` against a fresh server; `connect(options)` makes a client with
// `makeClient(server, options)`. Every client is closed and the server stopped afterwards.
async function withServer(script, args, body, makeClient) {
  const server = await ServerProcess.start(script, args);
  const clients = [];
  try {
    await body(server, (options) => {
      const client = makeClient(server, options);
      clients.push(client);
      return client;
    });
  } finally {
    for (const client of clients) client.close();
    server.stop();
  }
}

async function runCase(name, run) {
  const started = Date.now();
  try {
    await run();
    return { ok: true, text: `ok   ${name} (${Date.now() - started} ms)` };
  } catch (error) {
    return { ok: false, text: `FAIL ${name}\n${error.stack}` };
  }
}

// Cases at once: each starts a server process, and a suite of twenty started together starves
// itself (and the other suites of a parallel test run) into its wait limits.
const CASES_AT_ONCE = Math.max(1, Number(process.env.TOLVI_SELFTEST_JOBS) || 6);

// Runs every case of the suites ({name: async function}) whose name holds `filter`, a few side by
// side; prints one line per case in the suites' order and exits 1 when one fails or none matches.
async function runSuites(suites, filter) {
  const cases = suites.flatMap((suite) => Object.entries(suite)).filter(([name]) => !filter || name.includes(filter));
  const results = new Array(cases.length);
  let next = 0;
  const worker = async () => {
    while (next < cases.length) {
      const at = next++;
      results[at] = await runCase(cases[at][0], cases[at][1]);
    }
  };
  await Promise.all(Array.from({ length: Math.min(CASES_AT_ONCE, cases.length) }, worker));
  for (const result of results) console.log(result.text);
  const failed = results.filter((result) => !result.ok).length;
  if (cases.length === 0) console.log(`no case matches ${filter}`);
  process.exit(failed > 0 || cases.length === 0 ? 1 : 0);
}

module.exports = { WAIT_MS, Feed, ServerProcess, withServer, runSuites };
