'use strict';
// The rejoin snapshot (record REJOIN) of a table as the client's seat sees it: sent in the
// sign-up answer's GAME_TABLE_INFO with "isRejoin" true, or as a REJOIN message.

const records = require('./records');
const { suitOf } = require('./cards');
const { tenthsToPoints } = require('./rules');

const TABLE_STATES = {
  joining: 'WAITING_FOR_PLAYERS',
  roundTimer: 'ROUND_TIMER_STARTED',
  lockIn: 'LOCK_IN_PERIOD',
  dealing: 'START_DEALING_CARD',
  bidding: 'BID_ROUND_STARTED',
  playing: 'ROUND_STARTED',
  roundEnd: 'SCOREBOARD_DECLARED',
  ended: 'SCOREBOARD_DECLARED',
};

const NO_CARD = 'U-0';

// The seat whose timer runs: the client while it still has to bid, else the next bidder; the
// seat to throw; -1 between turns and outside bidding and play.
function currentTurn(table) {
  if (table.phase === 'bidding') {
    if (table.settings.bidOrder === 'sequential') return table.bidSeat;
    if (!table.owner.hasBid) return table.owner.seat;
    const waiting = table.seatsFrom(table.seatAfter(table.dealer)).find((seat) => !table.players[seat].hasBid);
    return waiting === undefined ? -1 : waiting;
  }
  return table.phase === 'playing' ? table.turnSeat : -1;
}

function roundPhase(table) {
  return ['roundTimer', 'lockIn', 'roundEnd', 'ended'].includes(table.phase);
}

// `notice` {title, message, reason, type} fills the texts of a "statusFlag" snapshot, which also
// carries them as "data" {"tital", "msg"[, "reason"]} for the client's offline popup.
function rejoinSnapshot(table, notice = null) {
  const own = table.owner;
  const turn = currentTurn(table);
  const onTable = new Map(table.trick.map((play) => [play.seat, play.card]));
  const snapshot = {
    statusFlag: notice !== null,
    message: notice ? notice.message : '',
    reason: notice ? notice.reason : '',
    type: notice ? notice.type : '',
    title: notice ? notice.title : '',
    roundTableId: table.roundTableId(),
    userBalance: records.decimalText(table.balanceOf(own)),
    isRejoin: true,
    bootValue: records.decimalText(table.boot),
    userTurnTimer: table.turnSeconds(),
    winningScores: table.winningScores(),
    seatIndex: own.seat,
    tableId: table.id,
    tableState: TABLE_STATES[table.phase],
    totalPlayers: table.seatedCount(),
    noOfPlayer: table.size,
    totalRound: table.rounds,
    currentRound: Math.max(1, table.round),
    winnningAmonut: records.decimalText(table.winningAmount),
    turnCurrentCards: table.players.map((player) => onTable.get(player.seat) || NO_CARD),
    turnCardSequence: table.trick.length > 0 ? suitOf(table.trick[0].card) : 'N',
    breakingCallBreak: table.spadesBroken,
    currentTurn: turn,
    dealerPlayer: table.round > 0 ? table.dealer : -1,
    isBidTurn: table.phase === 'bidding',
    currentTurnTimer: turn >= 0 ? table.phaseSecondsLeft() : 0,
    potValue: table.boot * table.size,
    remaningRoundTimer: roundPhase(table) ? table.phaseSecondsLeft() : 0,
    playarDetail: table.seated().map((player) => ({
      ...records.identity(player),
      seatIndex: player.seat,
      currentCards: player === own ? player.hand.slice() : [],
      bid: player.bid,
      bidTurn: player.hasBid,
      hands: player.hands,
      point: tenthsToPoints(player.totalTenths),
      isAuto: player.away,
      isLeft: false,
    })),
    massage: table.phase === 'lockIn' ? records.LOCK_IN_MESSAGE : '',
  };
  if (notice) {
    // The popup takes "reason" over "msg" whenever the key is there, so an empty one stays out.
    snapshot.data = { tital: notice.title, msg: notice.message };
    if (notice.reason) snapshot.data.reason = notice.reason;
  }
  return snapshot;
}

module.exports = { rejoinSnapshot, TABLE_STATES, NO_CARD };
