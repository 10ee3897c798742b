'use strict';
// The server's side of one client: the handshake, the requests and their answers, the sign-up and
// heartbeat fault modes, the buy-in that seats the client, the reachability probe's endpoint and the
// hostile messages. The newest connection is the client.

const url = require('url');
const output = require('../../common/output');
const { Faults } = require('../../common/faults');
const { Link, framing, onRequests } = require('../../common/link');
const { hostileMessages } = require('../../common/hostile');
const records = require('./records');
const { Hand } = require('./hand');

// Every message name the client listens on, in its order.
const EVENT_NAMES = [
  'None', 'HEART_BEAT', 'APP_MINORMAX', 'CHECK_AVAILABILITY', 'SELECT_AVAILABLE_CHIP', 'CONNECTION_SUCCESS', 'SIGN_UP',
  'JOIN_LOBBY', 'INACTIVE', 'RESTART_ROUND', 'COLLECT_BOOT', 'FTUE_BOOT_COLLECTION', 'DEALER', 'SEE_CARD',
  'COMMUNITY_CARD', 'BEST_HAND', 'OPEN_ONE_CARD', 'USER_TURN_STARTED', 'UPDATE_ACTION_BUTTON', 'USER_EXTRA_TIME_START',
  'WAITING_FOR_OTHER', 'MATCH', 'FTUE_MATCH', 'FOLD', 'ALLIN', 'RAISE', 'FTUE_RAISE', 'SITIN', 'SITOUT', 'WINNER',
  'WINNER_STARTED', 'SOD', 'SIDEPOT', 'CREDIT_SIDEPOT', 'SIDE_SHOW', 'SIDESHOW_TIMER_STARTED', 'SIDESHOW_ACCEPTED',
  'SIDESHOW_REJECTED', 'SIDESHOW_WINNER', 'REBUY', 'GET_REBUY_INFO', 'REBUY_UI_BUTTON', 'LOW_BALANCE_ALERT',
  'SWITCH_TABLE', 'LAST_HAND', 'MULTIPLE_LAST_HAND', 'RESULT_SCREEN', 'REMATCH', 'REMATCH_ACCEPTED', 'REMATCH_DATA',
  'RESTART_GAME', 'CANCEL_BATTLE', 'LEAVED', 'LEAVE_LOBBY', 'FORCE_EXIT', 'COMMON_ERROR', 'TOOL_TIP', 'UI_ALERT',
  'START_GAME_TIMER_INFO', 'RE_DEAL', 'RE_DEAL_BUTTON',
];

// A message object {en: NAME, ...record}: the event is NAME, the argument the record's JSON text.
const wire = framing({
  argumentOf: ({ en, ...record }) => JSON.stringify(record),
  answerOf: (message) => JSON.stringify(message),
});

function message(name, record) {
  return { en: name, ...record };
}

function text(value, fallback) {
  return typeof value === 'string' && value !== '' ? value : fallback;
}

// The bad texts sent on every message name: no JSON, JSON of another shape, an empty record, and
// members of the wrong type. FORCE_EXIT is left out: the client obeys it whatever its text.
function hostileForEveryName() {
  const wrongTypes = JSON.stringify({
    seatIndex: 'zero', playerId: 7, playerList: 'nobody', data: 'text', timer: 'soon', errorMsg: [], cards: 'S-1',
    time: {}, allowedActions: [], winners: {}, message: 9, error: 'yes', infoMsg: false, exitTimer: 'x',
  });
  const entries = [];
  for (const name of EVENT_NAMES.filter((n) => n !== 'FORCE_EXIT')) {
    entries.push({ name: `${name}: no JSON`, event: name, args: ['{not json'] });
    entries.push({ name: `${name}: an array`, event: name, args: ['[1,2,3]'] });
    entries.push({ name: `${name}: empty`, event: name, args: ['{}'] });
    entries.push({ name: `${name}: wrong types`, event: name, args: [wrongTypes] });
  }
  return entries;
}

class GameServer {
  constructor({ timers, settings }) {
    this.timers = timers;
    this.settings = settings;
    this.link = new Link(wire);
    this.faults = new Faults();
    this.hostile = [
      ...hostileMessages({ event: 'JOIN_LOBBY', nameKey: 'en', knownName: 'JOIN_LOBBY' }),
      ...hostileForEveryName(),
    ];
    this.user = null;
    this.tableCount = 0;
    this.holdHeartbeats = false;
    this.heldHeartbeats = [];
    this.holdStart = false;
    this.hand = new Hand(this);
    // The finished hands MULTIPLE_LAST_HAND answers with, oldest first (at most five).
    this.lastHands = [];
    const play = (r) => this.hand.request(r.name, r.data, r.answer);
    this.handlers = {
      SIGN_UP: this.onSignUp,
      HEART_BEAT: this.onHeartBeat,
      SELECT_AVAILABLE_CHIP: this.onSelectChip,
      APP_MINORMAX: (r) => r.answer({}),
      LEAVE_LOBBY: this.onLeave,
      GET_REBUY_INFO: this.onRebuyInfo,
      REBUY: this.onRebuy,
      SITIN: this.onSitIn,
      SITOUT: this.onSitOut,
      SWITCH_TABLE: this.onSwitchTable,
      RESTART_GAME: this.onRestartGame,
      CANCEL_BATTLE: (r) => { output.line({ event: 'cancel' }); r.answer({}); },
      REMATCH: this.onRematch,
      MULTIPLE_LAST_HAND: this.onLastHand,
      SEE_CARD: play, MATCH: play, RAISE: play, ALLIN: play, FOLD: play, SIDE_SHOW: play, SIDESHOW_ACCEPTED: play,
      SIDESHOW_REJECTED: play,
    };
  }

  attach(io) {
    io.use((socket, next) => this.faults.admit(socket, next));
    io.on('connection', (socket) => this.onConnection(socket));
  }

  // GET /ping (the client's reachability probe): the status and delay of the settings, or never.
  httpRequest(req, res) {
    const { pathname } = url.parse(req.url);
    if (pathname !== '/ping') return false;
    const { probeStatus, probeDelay, probeNever } = this.settings;
    output.line({ event: 'probe', status: probeNever ? null : probeStatus });
    if (probeNever) return true;
    const answer = () => {
      res.writeHead(probeStatus, { 'Content-Type': 'text/plain' });
      res.end('pong');
    };
    if (probeDelay > 0) setTimeout(answer, probeDelay);
    else answer();
    return true;
  }

  onConnection(socket) {
    output.line({ event: 'connection', id: socket.id, transport: socket.conn.transport.name, auth: socket.handshake.auth });
    this.link.attach(socket);
    onRequests(socket, (name, ...args) => this.onRequest(socket, name, args));
    socket.on('disconnect', (reason) => {
      output.line({ event: 'disconnect', id: socket.id, reason });
      this.link.detach(socket);
    });
  }

  onRequest(socket, name, args) {
    const ack = typeof args[args.length - 1] === 'function' ? args.pop() : null;
    const raw = args[0];
    let data = null;
    const problems = [];
    if (args.length !== 1) problems.push(`${args.length} arguments`);
    if (typeof raw !== 'string') problems.push('the argument is no text');
    else {
      try {
        data = JSON.parse(raw);
      } catch (error) {
        problems.push('the argument is no JSON');
      }
    }
    if (ack === null) problems.push('no acknowledgement asked');
    if (name !== 'HEART_BEAT' || this.settings.logHeartbeats) {
      output.line({ event: 'request', name, ack: ack !== null, data, raw, ...(problems.length ? { problems } : {}) });
    }
    const request = {
      name, socket, data: data && typeof data === 'object' ? data : {},
      answer: (body) => this.link.answer(ack, name, body),
    };
    const handler = this.handlers[name];
    if (!handler) {
      request.answer({});
      return;
    }
    try {
      handler.call(this, request);
    } catch (error) {
      output.line({ event: 'error', name, message: error.message, stack: error.stack });
    }
  }

  onSignUp(request) {
    const d = request.data;
    const mode = this.faults.takeSignUp();
    this.user = {
      userId: text(d.userId, 'guest'), userName: text(d.userName, 'You'), profilePicture: text(d.profilePicture, ''),
      playerId: `p-${text(d.userId, 'guest')}`, chips: 0,
    };
    if (mode.mode === 'never') {
      output.line({ event: 'signup', action: 'unanswered' });
      return;
    }
    if (mode.mode === 'refuse') {
      request.answer(records.failure(`Sign-up refused (${mode.code})`, this.settings.blockPopup, String(mode.code)));
      return;
    }
    const go = () => {
      if (this.hand.handNo > 0 && this.hand.own()) {
        // The client comes back to the table it sat at: the rejoin's snapshot of the live table.
        this.user.chips = this.hand.own().chips;
        this.user.playerId = this.hand.own().id;
        const data = { buyInInfo: records.BUY_IN_INFO, tolviWallet: this.settings.wallet, availableChips: this.user.chips,
          reconnection: true, entryFee: this.settings.entryFee, configMessages: records.CONFIG_MESSAGES,
          isLowBalanceAlertExitTime: false, handId: this.hand.handId(),
          ...records.tableSettings(), ...this.hand.snapshot(this.user, `table-${this.tableCount}`) };
        output.line({ event: 'signup', action: 'rejoin', state: this.hand.state });
        request.answer({ error: false, data });
        return;
      }
      this.tableCount += 1;
      if (this.settings.answer === 'reconnection') this.user.chips = this.settings.entryFee;
      request.answer(records.signUpAnswer(this.user, this.settings, `table-${this.tableCount}`));
      // The tutorial is offered once: the sign-up after it (its reconnect) gets a fresh answer.
      if (this.settings.answer === 'ftue' && this.settings.ftueOnce) this.settings.answer = 'fresh';
    };
    if (mode.mode === 'delay') setTimeout(go, mode.ms);
    else go();
  }

  onSelectChip(request) {
    if (this.settings.chipFails) {
      request.answer(records.failure('The buy-in failed'));
      return;
    }
    const amount = Number(request.data.amount);
    const user = this.user || { userId: 'guest', userName: 'You', profilePicture: '', playerId: 'p-guest' };
    user.chips = Number.isFinite(amount) ? amount : 0;
    const tableId = `table-${this.tableCount}`;
    request.answer({ data: records.snapshot(user, this.settings, tableId) });
    setTimeout(() => {
      this.hand.seat(user);
      this.hand.announce();
    }, this.timers.joinGap);
  }

  // The rebuy panel's data: the sign-up answer's form with the chips at the table.
  onRebuyInfo(request) {
    if (this.settings.rebuyInfoFails) {
      request.answer(records.failure('No rebuy now'));
      return;
    }
    request.answer({ error: false, data: records.rebuyInfo(this.ownChips(), this.settings) });
  }

  // The amount added to the own chips (the wallet pays it).
  onRebuy(request) {
    if (this.settings.rebuyFails) {
      request.answer(records.failure('The rebuy failed'));
      return;
    }
    const amount = Number(request.data.amount);
    const own = this.hand.own();
    const user = this.user || { playerId: 'p-guest', chips: 0 };
    const chips = (own ? own.chips : user.chips) + (Number.isFinite(amount) ? amount : 0);
    if (own) own.chips = chips;
    user.chips = chips;
    output.line({ event: 'rebuy', amount, chips });
    request.answer({ data: { playerId: own ? own.id : user.playerId, availableChips: chips, reBuyAllowed: this.settings.reBuyAllowed } });
  }

  onSitIn(request) {
    output.line({ event: 'sitin', auto: request.data.auto, reason: request.data.reason });
    if (this.settings.sitInFails) {
      request.answer(records.failure('You cannot sit in now'));
      return;
    }
    request.answer({});
    const own = this.hand.own();
    if (own && own.sitOut) setTimeout(() => this.hand.sitIn(own), this.timers.step);
  }

  onSitOut(request) {
    output.line({ event: 'sitout', state: this.hand.state });
    if (this.settings.sitOutFails) {
      request.answer(records.failure('You cannot sit out now'));
      return;
    }
    request.answer({});
    const own = this.hand.own();
    if (own && !own.sitOut) setTimeout(() => this.hand.sitOut(own), this.timers.step);
  }

  // The client leaves this table for a new one: the next sign-up on this connection seats it there.
  onSwitchTable(request) {
    output.line({ event: 'switch', table: this.tableCount });
    if (this.settings.switchFails) {
      request.answer(records.failure('No other table now'));
      return;
    }
    this.hand.stop();
    this.hand = new Hand(this);
    request.answer({});
  }

  // RESULT_SCREEN of a head-to-head battle between the client and the first bot.
  resultScreen({ time = 20, totalTime = 20, rematchTime = 15, rematchTotal = 15, rematchAllowed = true, rematchAccepted = false,
    ownWins = true, seatless = false } = {}) {
    const own = this.hand.own() || { id: this.user ? this.user.playerId : 'p-guest', name: 'You', chips: 0, picture: '' };
    const bot = this.hand.byId('bot-1') || { id: 'bot-1', name: 'Bot 1', chips: 0, picture: '' };
    // seatless (a hostile table): ids of nobody at the table.
    const side = (p) => ({ name: p.name, availableChips: p.chips, entityId: seatless ? `nobody-${p.id}` : p.id, avtarUrl: p.picture || '' });
    const [winner, losser] = ownWins ? [own, bot] : [bot, own];
    this.link.send({ en: 'RESULT_SCREEN', winner: side(winner), losser: side(losser), resultReason: `${winner.name} wins the battle`,
      winAmount: 180, tolviWallet: this.settings.wallet, buttonAmount: this.settings.entryFee,
      timerInfo: { time, totalTime }, reMatchTimer: { time: rematchTime, totalTime: rematchTotal }, reMatchAllowed: rematchAllowed,
      reMatchButtonText: 'REMATCH', reMatchAccepted: rematchAccepted });
  }

  // A new battle: the table's snapshot answers, the bots sit down again.
  restartBattle() {
    const user = this.user || { userId: 'guest', userName: 'You', profilePicture: '', playerId: 'p-guest', chips: 0 };
    user.chips = this.settings.entryFee;
    const snap = records.snapshot(user, this.settings, `table-${this.tableCount}`);
    setTimeout(() => {
      this.hand.seat(user);
      this.hand.announce();
    }, this.timers.joinGap);
    return { data: snap };
  }

  onRestartGame(request) {
    output.line({ event: 'restart' });
    request.answer(this.settings.restartFails ? records.failure('No new battle now') : this.restartBattle());
  }

  // REMATCH: with rematchAnswer "accept" the opponent accepts (REMATCH_ACCEPTED, then REMATCH_DATA
  // with the new battle's snapshot); "none" lets the window lapse.
  onRematch(request) {
    output.line({ event: 'rematch' });
    if (this.settings.rematchFails) {
      request.answer(records.failure('The rematch failed'));
      return;
    }
    request.answer({});
    if (this.settings.rematchAnswer !== 'accept') return;
    setTimeout(() => {
      this.link.send({ en: 'REMATCH_ACCEPTED' });
      setTimeout(() => this.link.send({ en: 'REMATCH_DATA', ...this.restartBattle() }), this.timers.step);
    }, this.timers.step);
  }

  keepLastHand(record) {
    this.lastHands.push(record);
    if (this.lastHands.length > 5) this.lastHands.shift();
  }

  // The last hands: the ones played, or `lastHandsMade` made-up ones (cards per row `lastHandCards`).
  lastHandData() {
    const made = this.settings.lastHandsMade;
    if (made <= 0) return this.lastHands;
    const own = this.user ? this.user.playerId : 'p-guest';
    return Array.from({ length: made }, (_, i) => records.lastHand(i + 1, own, this.settings.lastHandCards));
  }

  onLastHand(request) {
    output.line({ event: 'lastHand', hands: this.lastHandData().length });
    if (this.settings.lastHandFails) {
      request.answer(records.failure('No last hand now'));
      return;
    }
    request.answer({ data: this.lastHandData() });
  }

  // The client's chips: at the table when seated, else the last buy-in.
  ownChips() {
    const own = this.hand.own();
    const user = this.user || { playerId: 'p-guest', chips: 0 };
    return { ...user, chips: own ? own.chips : user.chips };
  }

  onHeartBeat(request) {
    const reply = () => {
      if (this.settings.hbReply === 'message') this.link.emitRaw('HEART_BEAT', ['{}']);
      else if (request.socket.connected) request.answer({});
    };
    this.faults.heartbeat(() => {
      if (this.holdHeartbeats) this.heldHeartbeats.push(reply);
      else if (this.timers.heartbeatSlow > 0) setTimeout(reply, this.timers.heartbeatSlow);
      else reply();
    });
  }

  onLeave(request) {
    const answer = () => request.answer(this.settings.leaveFails ? records.failure('You cannot leave now') : {});
    if (this.timers.leaveAnswer > 0) setTimeout(answer, this.timers.leaveAnswer);
    else answer();
  }

  releaseHeartbeats() {
    const held = this.heldHeartbeats;
    this.heldHeartbeats = [];
    for (const reply of held) reply();
    return held.length;
  }
}

module.exports = { GameServer, EVENT_NAMES, message };
