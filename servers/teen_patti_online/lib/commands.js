'use strict';
// The stdin commands: the shared ones (common/control.js: heartbeat, signup, reject, drop,
// disconnect, emit, hostile, quit) and the online Teen Patti server's.

const control = require('../../common/control');
const { applyChanges, HUMAN_TIMERS, DEFAULT_SETTINGS } = require('./settings');
const { message } = require('./game_server');
const records = require('./records');

const { needsClient } = control;

const COMMANDS = {
  ...control.faultCommands(),
  // One message: {"cmd":"push","event":NAME,"body":{...}} (the body's JSON text is the argument).
  push(game, { event, body = {} }) {
    if (typeof event !== 'string') return { error: 'push needs "event" and may give "body" {...}' };
    return needsClient(game) || (game.link.send(message(event, body && typeof body === 'object' ? body : {})), {});
  },
  // Heartbeat answers are kept until released.
  hbHold(game, { hold = true }) {
    game.holdHeartbeats = Boolean(hold);
    return { hold: game.holdHeartbeats, released: hold ? 0 : game.releaseHeartbeats() };
  },
  timers(game, changes) {
    const problems = applyChanges(game.timers, HUMAN_TIMERS, changes);
    return problems.length ? { error: problems.join('; ') } : { timers: game.timers };
  },
  set(game, changes) {
    const problems = applyChanges(game.settings, DEFAULT_SETTINGS, changes);
    return problems.length ? { error: problems.join('; ') } : { settings: game.settings };
  },
  state: (game) => ({ connected: game.link.connected, tables: game.tableCount, user: game.user, hand: game.hand.handNo,
    phase: game.hand.state, turn: game.hand.state === 'playing' && game.hand.current() ? game.hand.current().id : null }),
  // The next hand now (the countdown's end); {"hold": true} keeps the countdown from starting it.
  start(game, { hold }) {
    if (hold !== undefined) {
      game.holdStart = Boolean(hold);
      return { hold: game.holdStart };
    }
    if (!game.hand.own()) return { error: 'nobody is seated' };
    game.hand.begin();
    return { hand: game.hand.handNo };
  },
  // A player joins the table for the next hand.
  newcomer: (game) => needsClient(game) || { id: game.hand.newcomer() },
  // LEAVED for a player ("own" for the client), with dontExit when asked.
  leave(game, { id, dontExit = false }) {
    const who = id === 'own' && game.hand.own() ? game.hand.own().id : id;
    return needsClient(game) || (game.hand.leave(who, dontExit) ? {} : { error: `no player ${id}` });
  },
  // REBUY_UI_BUTTON: the rebuy button on or off.
  rebuyButton: (game, { required = true }) => needsClient(game)
    || (game.link.send(message('REBUY_UI_BUTTON', { rebuyRequired: Boolean(required) })), {}),
  // LOW_BALANCE_ALERT: the sign-up answer's data record (unwrapped), saying whether it is time to leave.
  lowBalance: (game, { exitTime = false }) => needsClient(game)
    || (game.link.send(message('LOW_BALANCE_ALERT', records.rebuyInfo(game.ownChips(), game.settings, Boolean(exitTime)))), {}),
  // REBUY for a player (the own chips when "own").
  rebuy(game, { id = 'own', chips = 0 }) {
    const own = game.hand.own();
    const who = id === 'own' && own ? own.id : id;
    return needsClient(game) || (game.link.send(message('REBUY', { playerId: who, availableChips: chips, reBuyAllowed: true })), {});
  },
  // SITOUT or SITIN for a player (the own when "own"), as the table would send it.
  sitOut(game, { id = 'own' }) {
    const p = id === 'own' ? game.hand.own() : game.hand.byId(id);
    return needsClient(game) || (p ? (game.hand.sitOut(p), {}) : { error: `no player ${id}` });
  },
  sitIn(game, { id = 'own' }) {
    const p = id === 'own' ? game.hand.own() : game.hand.byId(id);
    return needsClient(game) || (p ? (game.hand.sitIn(p), {}) : { error: `no player ${id}` });
  },
  // RESULT_SCREEN: {time, totalTime, rematchTime, rematchTotal, rematchAllowed, rematchAccepted, ownWins}.
  result: (game, options) => needsClient(game) || (game.resultScreen(options), {}),
  // COMMUNITY_CARD with the hand's first {"count"} community cards; BEST_HAND {"slots": [i...], "strength"}.
  communityCard(game, { count = 1 }) {
    if (game.hand.state !== 'playing') return { error: 'no hand is being played' };
    game.hand.openCommunity(Number(count));
    return {};
  },
  bestHand(game, { slots = [0], strength = 50 }) {
    if (game.hand.state !== 'playing') return { error: 'no hand is being played' };
    game.hand.bestHand(Array.isArray(slots) ? slots : [], Number(strength));
    return {};
  },
  // LAST_HAND pushed unasked: {"hands": N, "cards": per row} made-up hands.
  lastHand: (game, { hands = 1, cards = 3 }) => needsClient(game)
    || (game.link.send(message('LAST_HAND', { data: Array.from({ length: hands },
      (_, i) => records.lastHand(i + 1, game.user ? game.user.playerId : 'p-guest', cards)) })), {}),
  // RESTART_ROUND with the table's players.
  restart(game) {
    if (!game.hand.own()) return { error: 'nobody is seated' };
    const snap = game.hand.snapshot(game.user, `table-${game.tableCount}`);
    game.link.send(message('RESTART_ROUND', snap.tableGamePlay));
    return {};
  },
};

module.exports = { COMMANDS };
