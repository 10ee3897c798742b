'use strict';
// The self-test of the modules every scripted game server shares: `node common/selftest.js
// [name fragment]` (also CTest: servers_common_selftest). One line per case; exit code 1 on a
// failure.

const assert = require('assert/strict');
const http = require('http');
const { Server } = require('socket.io');
const { io: connectClient } = require('socket.io-client');
const output = require('./output');
const { Clock } = require('./clock');
const control = require('./control');
const { Faults } = require('./faults');
const { Link, framing, onRequests } = require('./link');
const { hostileMessages } = require('./hostile');
const { parseOptions } = require('./options');
const { applyChanges, createConfig, seconds } = require('./settings');
const { playUnseen, goLive, secondsLeft } = require('./rejoin');
const { seatPeople, Pace } = require('./seat_bots');
const { runSuites } = require('./selftest_harness');
const { checkShape } = require('./shapes');

// The stdout lines written while `body` runs.
async function captured(body) {
  const lines = [];
  const restore = output.redirect((text) => lines.push(text.startsWith('{') ? JSON.parse(text) : text));
  try {
    await body();
  } finally {
    restore();
  }
  return lines;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const TABLES = {
  humanTimers: { gap: 800, turn: 30000, lockIn: 0, pingInterval: 25000 },
  keepHuman: ['turn', 'pingInterval'],
  defaultSettings: { seat: 0, dealer: -1, form: 'string', jitter: false, name: '' },
  choices: { form: ['string', 'object'] },
  minimum: { dealer: -1 },
  demo: { settings: { jitter: true }, timers: { lockIn: 2000 } },
  shorthands: { '--seat': 'seat' },
  options: { '--colour': (value, config) => (value === 'red' ? ((config.settings.name = 'red'), []) : ['colour is red']) },
};

async function clockOrder() {
  // Real time: three overdue timers of different lengths still fire earliest first.
  const clock = new Clock((kind) => ({ a: 30, b: 10, c: 20 })[kind]);
  const fired = [];
  for (const kind of ['a', 'b', 'c']) clock.after(kind, () => fired.push(kind));
  const busyUntil = Date.now() + 60;
  while (Date.now() < busyUntil) { /* the event loop is held past every due time */ }
  await sleep(50);
  assert.deepEqual(fired, ['b', 'c', 'a']);
  // Timers armed in one turn of the event loop count from one instant: a stall between arming a
  // long timer and a short one leaves the short one first.
  const stalled = [];
  clock.after('a', () => stalled.push('long'), { ms: 5 });
  const stallUntil = Date.now() + 10;
  while (Date.now() < stallUntil) { /* the process is held between the two */ }
  clock.after('b', () => stalled.push('short'), { ms: 1 });
  await sleep(30);
  assert.deepEqual(stalled, ['short', 'long']);
  // A cancelled timer never fires; `remaining` of an unknown one is 0.
  const id = clock.after('a', () => fired.push('late'));
  clock.cancel(id);
  assert.equal(clock.remaining(id), 0);
  // Virtual time: due order at once, timers armed by timers included; back to real with new lengths.
  clock.startVirtual((kind) => ({ a: 3, b: 1, c: 2 })[kind]);
  const order = [];
  clock.after('a', () => order.push('a'));
  clock.after('b', () => { order.push('b'); clock.after('b', () => order.push('b2')); });
  clock.after('c', () => order.push('c'));
  assert.equal(clock.runUntil(() => order.length === 3), true);
  assert.deepEqual(order, ['b', 'c', 'b2'], 'timers due together fire in the order they were armed');
  assert.equal(clock.now(), 2);
  goLive({ clock }, (entry) => (entry.kind === 'a' ? 5 : undefined));
  assert.ok(clock.remaining([...clock.entries.keys()][0]) <= 5);
  await sleep(30);
  assert.deepEqual(order, ['b', 'c', 'b2', 'a']);
  assert.equal(secondsLeft(clock, null), 0);
}

async function clockHold() {
  // A held kind waits whatever its length; the others go on. The other timer is due after both
  // held ones, so when it has fired they would have fired too had they not been held.
  const clock = new Clock((kind) => ({ ball: 5, other: 5 })[kind]);
  const fired = [];
  const firedOf = (name) => new Promise((resolve) => clock.after(name === 'other' ? 'other' : 'ball', () => resolve(fired.push(name)), name === 'other' ? { ms: 20 } : {}));
  clock.hold('ball');
  const first = clock.after('ball', () => fired.push('ball 1'));
  clock.after('ball', () => fired.push('ball 2'), { ms: 8 });
  await firedOf('other');
  assert.deepEqual(fired, ['other']);
  assert.equal(clock.remaining(first), 5, 'a held timer keeps its time left');
  assert.equal(clock.fire('ball'), true);
  assert.deepEqual(fired, ['other', 'ball 1']);
  clock.release('ball');
  assert.deepEqual(fired, ['other', 'ball 1', 'ball 2']);
  assert.equal(clock.fire('ball'), false);
  // Released, the kind runs by itself again.
  await firedOf('ball 3');
  assert.deepEqual(fired.slice(-1), ['ball 3']);
}

async function settingsAndOptions() {
  const target = { seat: 0, dealer: -1, form: 'string', jitter: false };
  assert.deepEqual(applyChanges(target, TABLES.defaultSettings, { seat: '2.7', dealer: -1, jitter: 'true' }, TABLES), []);
  assert.deepEqual(target, { seat: 2, dealer: -1, form: 'string', jitter: true });
  const problems = applyChanges(target, TABLES.defaultSettings, { seat: -1, form: 'xml', jitter: 'yes', nope: 1 }, TABLES);
  assert.equal(problems.length, 4);
  assert.equal(target.form, 'string', 'a change with a problem is not applied');

  assert.deepEqual(createConfig(TABLES, { pace: 'fast' }).timers, { gap: 10, turn: 30000, lockIn: 0, pingInterval: 25000 });
  const demo = createConfig(TABLES, { pace: 'fast', demo: true });
  assert.deepEqual([demo.timers.gap, demo.timers.lockIn, demo.settings.jitter], [800, 2000, true], 'the demo plays at the human pace');
  assert.equal(seconds(1), 1);
  assert.equal(seconds(2000), 2);

  const parsed = parseOptions(['--port', '0', '--pace', 'fast', '--timer', 'gap=5,turn=7', '--seat', '3', '--set', 'form=object',
    '--colour', 'red', '--heartbeat', 'slow:300', '--signup', 'refuse:503'], TABLES);
  assert.deepEqual([parsed.port, parsed.config.timers.gap, parsed.config.timers.turn], [0, 5, 7]);
  assert.deepEqual([parsed.config.settings.seat, parsed.config.settings.form, parsed.config.settings.name], [3, 'object', 'red']);
  assert.deepEqual(parsed.heartbeat, { mode: 'slow', ms: 300 });
  assert.equal(parsed.signup.code, 503);
  for (const bad of [['--port', '70000'], ['--pace', 'slow'], ['--timer'], ['--timer', 'nope=1'], ['--colour', 'blue'],
    ['--heartbeat', 'loud'], ['--whatever', '1']]) {
    assert.throws(() => parseOptions(bad, TABLES), Error, bad.join(' '));
  }
}

async function controlLoop() {
  const game = { link: new Link(), faults: new Faults(), hostile: [] };
  const commands = { ...control.faultCommands(), echo: (g, fields) => ({ fields }), boom: () => { throw new Error('boom'); } };
  const lines = await captured(() => {
    for (const text of ['{"cmd":"echo","a":1}', 'not json', '{"cmd":"nothing"}', '[1]', '{"cmd":"boom"}',
      '{"cmd":"heartbeat","mode":"silent"}', '{"cmd":"heartbeat","mode":"loud"}', '{"cmd":"signup","mode":"delay","ms":5,"count":2}',
      '{"cmd":"reject","count":1}', '{"cmd":"drop"}', '{"cmd":"hostile"}', '{"cmd":"emit","event":"X"}']) {
      control.run(game, commands, text);
    }
  });
  assert.deepEqual(lines[0], { ok: true, cmd: 'echo', fields: { a: 1 } });
  assert.equal(lines[1].ok, false);
  assert.ok(lines[2].error.includes('echo') && lines[2].error.includes('heartbeat'), 'an unknown command lists the commands');
  assert.deepEqual([lines[3].ok, lines[3].cmd], [false, null]);
  assert.deepEqual(lines[4], { ok: false, cmd: 'boom', error: 'boom' });
  assert.deepEqual(lines.slice(5).map((l) => l.ok), [true, false, true, true, false, false, false]);
  assert.equal(game.faults.heartbeatMode.mode, 'silent');

  // The fault modes themselves.
  let answered = 0;
  game.faults.heartbeat(() => { answered += 1; });
  game.faults.heartbeatMode = { mode: 'slow', ms: 20 };
  game.faults.heartbeat(() => { answered += 1; });
  assert.equal(answered, 0);
  await sleep(40);
  assert.equal(answered, 1);
  assert.deepEqual([game.faults.takeSignUp().mode, game.faults.takeSignUp().mode, game.faults.takeSignUp().mode], ['delay', 'delay', 'answer']);
  const refused = [];
  const admitted = await captured(() => {
    game.faults.admit({ handshake: { auth: { token: 't' } } }, (error) => refused.push(error));
    game.faults.admit({ handshake: { auth: {} } }, (error) => refused.push(error));
  });
  assert.equal(refused[0].data.code, 401);
  assert.equal(refused[1], undefined, 'the rejection counted down to none');
  assert.deepEqual([admitted[0].event, admitted[0].left], ['rejected', 0]);
}

async function seatBotsAndRejoin() {
  const people = seatPeople({ size: 4, ownSeat: 2, owner: { userId: 'u', username: 'Me' }, names: ['A', 'B'] });
  assert.deepEqual(people.map((p) => [p.userId, p.username, p.isBot]),
    [['bot-1', 'A', true], ['bot-2', 'B', true], ['u', 'Me', false], ['bot-3', 'A', true]]);
  let jitter = false;
  const pace = new Pace({ jitter: () => jitter, seed: 7 });
  assert.equal(pace.factor(3), 3);
  jitter = true;
  const varied = [1, 2, 3].map((k) => pace.factor(k));
  assert.ok(varied.every((f, i) => f >= 0.75 * (i + 1) && f <= 1.25 * (i + 1)));
  const again = new Pace({ jitter: () => true, seed: 7 });
  assert.deepEqual([1, 2, 3].map((k) => again.factor(k)), varied, 'a seed replays the pace');

  // A toy table that counts to ten, one step a timer; the client's moves are "ownThink" timers.
  const table = {
    clock: new Clock(() => 1000), muted: false, standIn: false, count: 0, sent: [],
    start() { this.step(); },
    step() {
      if (!this.muted) this.sent.push(this.count);
      this.clock.after(this.count % 2 === 0 ? 'ownThink' : 'bot', () => { this.count += 1; this.step(); });
    },
  };
  assert.equal(playUnseen(table, (t) => t.count === 4, (kind) => (kind === 'ownThink' ? 7 : 1)), true);
  assert.deepEqual([table.count, table.sent, table.muted, table.standIn], [4, [], false, false]);
  assert.equal(table.clock.now(), 7 + 1 + 7 + 1);
  goLive(table);
  assert.equal(table.clock.entries.size, 0, 'the stand-in\'s pending move is dropped');
}

// A server with the link's framing and one client that records every event as it arrives.
async function withLink(frame, body) {
  const httpServer = http.createServer();
  const ioServer = new Server(httpServer, { maxHttpBufferSize: 8e6 });
  const link = new Link(frame);
  const connected = new Promise((resolve) => ioServer.on('connection', (socket) => { link.attach(socket); resolve(); }));
  await new Promise((resolve) => httpServer.listen(0, '127.0.0.1', resolve));
  const client = connectClient(`http://127.0.0.1:${httpServer.address().port}`, { transports: ['websocket'] });
  const received = [];
  client.onAny((event, ...args) => received.push({ event, args }));
  try {
    await connected;
    await body(link, received, client);
  } finally {
    client.close();
    ioServer.close();
    httpServer.close();
  }
}

async function until(check, ms = 3000) {
  const deadline = Date.now() + ms;
  while (!check()) {
    if (Date.now() > deadline) throw new Error('timed out');
    await sleep(5);
  }
}

async function framingsAndHostileTable() {
  const message = { en: 'JOIN_TABLE', data: { seat: 1 } };
  const frames = [
    ['text per name', framing(), 'JOIN_TABLE', JSON.stringify(message)],
    ['data envelope', framing({ argumentOf: (m) => ({ data: JSON.stringify(m) }) }), 'JOIN_TABLE', { data: JSON.stringify(message) }],
    ['single channel', framing({ channel: 'res' }), 'res', JSON.stringify(message)],
    ['record named by EVENT', framing({ nameKey: 'EVENT' }), 'TURN', JSON.stringify({ EVENT: 'TURN' })],
  ];
  for (const [what, frame, event, argument] of frames) {
    await withLink(frame, async (link, received) => {
      const sent = what === 'record named by EVENT' ? { EVENT: 'TURN' } : message;
      const lines = await captured(async () => {
        link.send(sent);
        link.answer(null, 'X', { en: 'X' });
        await until(() => received.length === 1);
      });
      assert.deepEqual(received[0], { event, args: [argument] }, what);
      assert.deepEqual(lines.map((l) => l.event), ['sent', 'ack'], what);
    });
  }

  // Every hostile message reaches the client as it stands, and the link goes on.
  const table = hostileMessages({ event: 'res', nameKey: 'en', knownName: 'JOIN_TABLE', wrapInner: (inner) => ({ data: inner }) });
  assert.equal(new Set(table.map((h) => h.name)).size, table.length, 'names are unique');
  await withLink(framing({ channel: 'res' }), async (link, received, client) => {
    const lines = await captured(async () => {
      const game = { link, faults: new Faults(), hostile: table };
      control.run(game, control.faultCommands(), '{"cmd":"hostile"}');
      control.run(game, control.faultCommands(), '{"cmd":"hostile","name":"unknown name"}');
      control.run(game, control.faultCommands(), '{"cmd":"hostile","name":"none of them"}');
      control.run(game, control.faultCommands(), '{"cmd":"hostile","skip":"no argument"}');
      await until(() => received.length === table.length + 1, 10000);
    });
    assert.deepEqual(lines.filter((l) => l.ok !== undefined).map((l) => l.ok), [true, true, false, false]);
    const skipped = await captured(() => control.run({ link, hostile: table }, control.faultCommands(),
      '{"cmd":"hostile","skip":["no argument","long text","long name","deep nesting"]}'));
    assert.equal(skipped[skipped.length - 1].sent.length, table.length - 4);
    assert.deepEqual(received.slice(0, table.length).map((r) => r.args.length), table.map((h) => h.args.length));
    assert.equal(received[table.length].args[0].data, table.find((h) => h.name === 'unknown name').args[0].data);
    assert.ok(client.connected);
    await until(() => received.length === table.length + 1 + table.length - 4);
    await captured(async () => {
      link.send(message);
      await until(() => received.length === 2 * table.length - 2);
    });
  });
}

// A request sent right before the client's own disconnect still reaches the handler, with its
// acknowledgement function.
async function requestsBeforeADisconnect() {
  const httpServer = http.createServer();
  const ioServer = new Server(httpServer);
  const seen = [];
  ioServer.on('connection', (socket) => onRequests(socket, (name, ...args) => seen.push({ name, args })));
  await new Promise((resolve) => httpServer.listen(0, '127.0.0.1', resolve));
  try {
    for (let round = 0; round < 5; round += 1) {
      const client = connectClient(`http://127.0.0.1:${httpServer.address().port}`, { transports: ['websocket'], forceNew: true });
      await new Promise((resolve) => client.on('connect', resolve));
      client.emit('APP_MINORMAX', '{}', () => {});
      client.disconnect();
      await until(() => seen.length === round + 1);
      assert.equal(seen[round].name, 'APP_MINORMAX');
      assert.equal(seen[round].args[0], '{}');
      assert.equal(typeof seen[round].args[1], 'function');
    }
  } finally {
    ioServer.close();
    httpServer.close();
  }
}

function requestShapes() {
  const shape = { id: 'string', seat: 'int', bet: 'number', cells: [{ x: 'int' }], ok: 'bool' };
  const problems = (value) => {
    const found = [];
    checkShape(value, shape, 'R', found);
    return found;
  };
  assert.deepEqual(problems({ id: 'a', seat: 1, bet: 2, cells: [{ x: 0 }], ok: true }), [], 'an int is a number');
  assert.deepEqual(problems({ id: 'a', seat: 1.5, bet: 2.5, cells: [{ x: 0 }], ok: true }), ['R.seat: number where int belongs']);
  assert.deepEqual(problems({ seat: 1, id: 'a', bet: 2, cells: [], ok: true }), ['R: keys in another order (seat,id,bet,cells,ok)']);
  assert.deepEqual(problems({ id: 'a', seat: 1, bet: 2, cells: [{ x: '0' }], more: 1 }),
    ['R.ok: missing', 'R.more: not a field', 'R.cells[0].x: string where int belongs']);
  assert.deepEqual(problems({ id: null, seat: 1, bet: 2, cells: {}, ok: true }),
    ['R.id: null where string belongs', 'R.cells: object where a list belongs']);
  assert.deepEqual(problems([1]), ['R: list where a record belongs']);
}

runSuites([{
  'common: a request checked against its shape': requestShapes,
  'common: the clock fires in due order, in real and virtual time': clockOrder,
  'common: a held timer kind waits until it is fired or released': clockHold,
  'common: settings, paces, the demo and the command line': settingsAndOptions,
  'common: the control loop and the fault modes': controlLoop,
  'common: seat bots, their pace and a table played unseen': seatBotsAndRejoin,
  'common: framings and the hostile table over a real socket': framingsAndHostileTable,
  'common: a request sent just before the client disconnects is still handled': requestsBeforeADisconnect,
}], process.argv[2]);
