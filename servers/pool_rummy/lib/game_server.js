'use strict';
// The server's side of one client: admission, the requests and their answers, the sign-up and
// heartbeat modes, and the table the client sits at. The newest connection is the client.

const output = require('../../common/output');
const { Faults } = require('../../common/faults');
const { Link, framing } = require('../../common/link');
const { hostileMessages } = require('../../common/hostile');
const records = require('./records');
const { Table } = require('./table');
const { readRequest } = require('./requests');

function text(value, fallback) {
  return typeof value === 'string' && value !== '' ? value : fallback;
}

const HAND_REQUESTS = ['CARDS_IN_SORTS', 'GROUP_CARDS', 'END_DRAG', 'PICK_CARD_FROM_CLOSE_DECK', 'PICK_CARD_FROM_OPEN_DECK',
  'DISCARD_CARD', 'FINISH_TIMER_STARTED', 'DECLARE', 'DROP_ROUND', 'SHOW_OPENDECK_CARDS', 'SCORE_CARD',
  'MANUAL_SPLIT_AMOUNT', 'SPLIT_AMOUNT', 'SETTING_MENU_GAME_TABLE_INFO', 'LAST_DEAL'];

// A SHOW_POP of a popup type (a member name or digits) with its dialog's parts.
function popup(over = {}) {
  return records.message('SHOW_POP', {
    isPopup: true, popupType: 'commonPopup', title: 'Notice', message: 'A message from the table', buttonCounts: 1,
    button_text: ['OK'], button_color: ['green'], button_methods: ['HideServer_CommonPopup'],
    signUpData: { lobbyId: '', gamePoolType: 0, dealType: 0, tableId: '', maximumSeat: 2, bootAmount: 0 }, ...over,
  });
}

// The game's own bad records, each a message on the event of its name; the hand answers name the
// client's own user id, so that they reach its hand.
function gameHostile(ownUserId) {
  const user = { userId: ownUserId || 'user-hostile', userName: 'H', profilePic: '', lobbyId: '', gameId: '', chips: 0, socketId: '' };
  const table = (over) => ({
    id: '65a0000000000000000000ff', entryFee: 10, maximumSeat: 4, poolType: 0, dealType: 0, rummyType: 'POINT_RUMMY',
    players: [], dealer: 0, state: 'WAIT_FOR_PLAYER', ownSeatIndex: () => 0, playersCount: () => 4, ...over,
  });
  const signUp = (over, infoOver) => {
    const m = records.signUp(user, table(over));
    Object.assign(m.data.gameTableInfoData[0], infoOver || {});
    return m;
  };
  const seatList = (seats) => seats.map((seatIndex, i) => ({
    _id: `p${i}`, userId: `p${i}`, username: `P${i}`, profilePicture: '', seatIndex, userStatus: 'PLAYING', gameScore: 0,
  }));
  const join = (seats, over = {}) => records.message('JOIN_TABLE', {
    selfPlayerData: seatList([0])[0],
    tableInfo: { tableId: '65a0000000000000000000ff', currentRound: 1, seats: seatList(seats), tableState: 'WAIT_FOR_PLAYER', ...over },
  });
  const entry = (name, message) => ({ name, event: message.en, args: [JSON.stringify(message)] });
  const group = (cards, groupType = 'Invalid') => ({ groupType, cards, cardPoints: 10 });
  const handAnswer = (en, cards, over = {}) => records.message(en, {
    userId: user.userId, tableId: '65a0000000000000000000ff', seatIndex: 0, totalPoints: 10, cards, ...over,
  });
  const row = (over) => ({
    userName: 'X', userId: 'x', seatIndex: 1, profilePicture: '', DealScore: 1, gameScore: '1', Status: 'LOST', poolType: 0,
    cards: [], message: '', socketId: '', tableId: 't', isDeclared: false, ...over,
  });
  const empty = signUp();
  empty.data.gameTableInfoData = [];
  return [
    entry('empty table information', empty),
    entry('one player', signUp({}, { playersCount: 1 })),
    entry('seven players', signUp({}, { playersCount: 7 })),
    entry('huge seats', join([2147483647, 1])),
    entry('negative seats', join([-5, -2147483648])),
    entry('short table id', join([0, 1], { tableId: 'abc' })),
    entry('more seats than the table', join([0, 1, 2, 3, 4, 5, 6, 7])),
    entry('wrong types', records.message('USER_TURN_STARTED', { currentTurnSI: 'one', turnTimer: [], currentTurnUserId: 7 })),
    entry('wallet not a number', records.message('UPDATE_USER_WALLET', { chips: '12abc' }, {})),
    entry('ids not in the hand', handAnswer('CARDS_IN_SORTS', [group(['Z_99_0_1', 'nothing', ''])])),
    entry('more ids than cards', handAnswer('GROUP_CARDS', [group(Array.from({ length: 40 }, (_, i) => `S_${(i % 13) + 2}_0_1`))])),
    entry('more groups than the hand', handAnswer('END_DRAG', Array.from({ length: 20 }, (_, i) => group([`H_${(i % 13) + 2}_0_2`])))),
    entry('discard of no hand card', handAnswer('DISCARD_CARD', [group(['S_2_0_1'])], { discardCard: ['C_77_0_9'], opendDeck: [] })),
    entry('unknown statuses', records.message('DECLARE_IN_SCORE_BOARD', [row({ Status: 'FLYING' }), row({ Status: '', seatIndex: 0 })])),
    entry('board rows past the views', records.message('DECLARE_IN_SCORE_BOARD', Array.from({ length: 12 }, (_, i) => row({ seatIndex: i }))) ),
    entry('three buttons with two texts', popup({ buttonCounts: 3, button_text: ['A', 'B'], button_color: ['red'], button_methods: [] })),
    entry('a method outside the list', popup({ button_methods: ['SocketDestroy'] })),
    entry('an unknown popup type', popup({ popupType: 'sideways' })),
    entry('seats out of range', records.message('USER_TURN_STARTED', {
      currentTurnUserId: 'x', currentTurnSI: 99, previousTurnSI: -7, turnTimer: 30, firstTurn: false, isSecondaryTurn: false,
      isSeconderyTurnsRemain: true,
    })),
    entry('score card rows above the cells sent', records.message('SCORE_CARD', {
      title: ['Round', 'A', 'B'], roundScore: [['1', '2', '3']], totalScore: ['Total', '2', '3'], rows: 40,
    })),
    entry('seating out of range', records.message('ARRANGE_SEATING', { playersCount: 9 })),
    { name: 'unknown en', event: 'JOIN_TABLE', args: [JSON.stringify({ en: 'NOT_A_MESSAGE', data: {} })] },
    { name: 'no json', event: 'SIGN_UP', args: ['{"en": "SIGN_UP", "data": '] },
  ];
}

class GameServer {
  constructor({ timers, settings }) {
    this.timers = timers;
    this.settings = settings;
    this.link = new Link(framing());
    this.faults = new Faults();
    this.table = null;
    this.tableCount = 0;
    this.popupSignUps = 0;
    this.holdHeartbeats = false;
    this.heldHeartbeats = [];
    this.user = null;
    this.handlers = {
      SIGN_UP: this.onSignUp,
      HEART_BEAT: this.onHeartBeat,
      LEAVE_TABLE: this.onLeaveTable,
      SWITCH_TABLE: this.onSwitchTable,
      REJOIN_OR_NEW_GAME: this.onRejoinOrNewGame,
      REJOIN_GAME_AGAIN: this.onRejoinGameAgain,
    };
    for (const name of HAND_REQUESTS) this.handlers[name] = (r) => this.onHandRequest(r);
  }

  get hostile() {
    return [...hostileMessages({ event: 'JOIN_TABLE', nameKey: 'en', knownName: 'JOIN_TABLE' }),
      ...gameHostile(this.user && this.user.userId)];
  }

  attach(io) {
    io.use((socket, next) => this.faults.admit(socket, next));
    io.on('connection', (socket) => this.onConnection(socket));
  }

  onConnection(socket) {
    output.line({ event: 'connection', id: socket.id, transport: socket.conn.transport.name, auth: socket.handshake.auth });
    this.link.attach(socket);
    socket.onAny((name, ...args) => this.onRequest(socket, name, args));
    socket.on('disconnect', (reason) => {
      output.line({ event: 'disconnect', id: socket.id, reason });
      this.link.detach(socket);
    });
  }

  onRequest(socket, name, args) {
    const request = { name, socket, ...readRequest(name, args) };
    const { data, envelope, ack, problems } = request;
    if (name !== 'HEART_BEAT' || this.settings.logHeartbeats) {
      output.line({ event: 'request', name, ack: ack !== null, envelope, data, ...(problems.length ? { problems } : {}) });
    }
    const handler = this.handlers[name];
    if (!handler) {
      output.line({ event: 'refused', name, reason: 'not handled' });
      return;
    }
    try {
      handler.call(this, request);
    } catch (error) {
      output.line({ event: 'error', name, message: error.message, stack: error.stack });
    }
  }

  // ---- sign-up ----

  onSignUp(request) {
    const mode = this.faults.takeSignUp();
    const d = request.data;
    this.user = {
      userId: text(d.userId, 'guest'), userName: text(d.userName, 'You'), profilePic: text(d.profilePic, ''),
      lobbyId: text(d.lobbyId, ''), gameId: text(d.gameId, ''), entryFee: Number(d.entryFee) || 10,
      rummyType: text(d.rummyType, 'POINT_RUMMY'), maximumSeat: Number.isInteger(d.maximumSeat) ? d.maximumSeat : 2,
      chips: 5000, socketId: request.socket.id,
    };
    if (mode.mode === 'never') {
      output.line({ event: 'signup', action: 'unanswered' });
      return;
    }
    if (mode.mode === 'refuse' || this.popupSignUps > 0) {
      if (this.popupSignUps > 0) this.popupSignUps -= 1;
      const popup = records.message('SHOW_POP', {
        isPopup: true, popupType: 'commonPopup', title: 'Notice', message: `The table is busy (${mode.code})`, buttonCounts: 1,
        button_text: ['Exit'], button_color: ['red'], button_methods: ['PopupExitBtnClick'],
        signUpData: { lobbyId: this.user.lobbyId, gamePoolType: 0, dealType: 0, tableId: '', maximumSeat: 2, bootAmount: 0 },
      });
      this.link.answer(request.ack, 'SIGN_UP', popup);
      return;
    }
    const go = () => this.seat(request);
    if (mode.mode === 'delay') setTimeout(go, mode.ms);
    else go();
  }

  // The user sits at a table that is open, waiting or in play.
  running() {
    return Boolean(this.table && !this.table.closed && this.user && this.table.owner.userId === this.user.userId);
  }

  sendSnapshot() {
    this.link.send(records.message('REJOIN_TABLE', this.table.snapshot(this.user)));
    output.line({ event: 'table', tableId: this.table.id, step: 'rejoin', state: this.table.state });
  }

  // The rejoin popup's answer: back to the running table (its snapshot), or a new table's road.
  // Bad REJOIN_TABLE snapshots, each sent once: a state no member names (the rest of a plausible
  // table), wrong types deep inside, an empty one, more cards than a hand. Their names.
  sendHostileRejoins() {
    const own = this.user ? this.user.userId : 'user-hostile';
    const seat = (i, over = {}) => ({ userId: i === 0 ? own : `bot-${i}`, username: `P${i}`, seatIndex: i, userStatus: 'PLAYING', gameScore: 0, ...over });
    const base = (over) => ({
      tableId: '65a0000000000000000000ee', tableState: 'TURN_STARTED', timer: 10, balance: 100, currentRound: 1, dealerIndex: 1,
      currentTurnSeatIndex: 1, currentTurnUserId: 'bot-1', userTotalTurnTimer: 30, trumpCard: ['H_5_0_1'], opendDeck: ['S_2_0_1'],
      finishDeck: [], popupData: { msg: '', title: '' }, selfPlayerDetails: seat(0), playersDetails: [seat(0), seat(1)],
      cards: [{ group: ['S_3_0_1', 'S_4_0_1', 'S_5_0_1'], groupType: 'Pure Sequence', cardPoints: 0 }], ...over,
    });
    const entries = [
      ['a state no member names', base({ tableState: 'SHUFFLING_THE_MOON' })],
      ['a state of the wrong type', base({ tableState: 7 })],
      ['wrong types deep inside', base({
        playersDetails: [seat(0), { userId: 5, username: ['x'], seatIndex: 'one', userStatus: {}, gameScore: 'many' }],
        cards: [{ group: 'S_3_0_1', groupType: 3, cardPoints: 'x' }, { group: [1, null, {}], groupType: 'Set', cardPoints: 0 }],
        scoreBord: { scoreBoradTable: [{ userName: 9, cards: 'none' }], timer: 'soon' }, isScoreBoard: true,
        splitDetails: 'none', popupData: [], finishTimerStartPlayerDetail: 'me', otherPlayerDeclares: [7, 'x'],
        isDeclareTimerStart: 'yes', trumpCard: 'H_5_0_1', opendDeck: [3],
      })],
      ['seats out of range', base({ currentTurnSeatIndex: 99, dealerIndex: -4, playersDetails: [seat(0), seat(1, { seatIndex: 2147483647 })] })],
      ['more cards than a hand', base({ cards: Array.from({ length: 10 }, (_, g) => ({ group: ['S_3_0_1', 'S_4_0_1', `S_${g + 2}_0_2`], groupType: 'Invalid', cardPoints: 3 })) })],
      ['an empty snapshot', {}],
    ];
    for (const [, data] of entries) this.link.send(records.message('REJOIN_TABLE', data));
    output.line({ event: 'hostile', name: 'REJOIN_TABLE', sent: entries.map(([name]) => name) });
    return entries.map(([name]) => name);
  }

  onRejoinOrNewGame(request) {
    if (request.data && request.data.isRejoin === true && this.running()) {
      this.sendSnapshot();
      return;
    }
    if (!this.user) return;
    if (this.table) this.table.close('a new game asked');
    this.openTable();
    this.table.start();
  }

  onRejoinGameAgain() {
    if (this.running()) this.sendSnapshot();
    else output.line({ event: 'refused', name: 'REJOIN_GAME_AGAIN', reason: 'no running table' });
  }

  openTable() {
    this.tableCount += 1;
    const seed = this.settings.seed + this.tableCount - 1;
    const id = this.settings.tableId || `65a${(seed * 7919 + this.tableCount).toString(16).padStart(21, '0')}`;
    this.table = new Table({ id, user: this.user, settings: this.settings, timers: this.timers, link: this.link });
  }

  seat(request) {
    // With `rejoin` the user seated at a table (waiting or in play) goes back to it: the sign-up's
    // answer, then the table's snapshot. The table played on (unseen) while the client was away.
    if (this.settings.rejoin && this.running()) {
      this.link.answer(request.ack, 'SIGN_UP', records.signUp(this.user, this.table));
      this.sendSnapshot();
      return;
    }
    if (this.table) this.table.close('a new sign-up');
    this.openTable();
    this.link.answer(request.ack, 'SIGN_UP', records.signUp(this.user, this.table));
    this.table.start();
  }

  // ---- the other requests ----

  onHeartBeat() {
    const reply = () => this.link.emitRaw('HEART_BEAT', [JSON.stringify({ en: 'HEART_BEAT', data: {} })]);
    this.faults.heartbeat(() => {
      if (this.holdHeartbeats) this.heldHeartbeats.push(reply);
      else reply();
    });
  }

  onHandRequest(request) {
    const reason = this.table ? this.table.clientRequest(request.name, request.data) : 'no table';
    if (reason) output.line({ event: 'refused', name: request.name, reason });
  }

  // The acknowledgement, and the table closed: the client's next sign-up seats it at a new one.
  onSwitchTable(request) {
    if (this.table) {
      this.table.close('the client switched tables');
      this.table = null;
    }
    this.switches = (this.switches || 0) + 1;
    if (request.ack) request.ack(JSON.stringify({ en: 'SWITCH_TABLE', data: {} }));
  }

  onLeaveTable() {
    if (!this.table) return;
    this.table.ownLeave();
    this.table.close('the client left');
    this.table = null;
  }

  releaseHeartbeats() {
    const held = this.heldHeartbeats;
    this.heldHeartbeats = [];
    for (const reply of held) reply();
    return held.length;
  }
}

module.exports = { GameServer, popup };
