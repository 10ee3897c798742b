'use strict';
// The rejoin snapshot (message REJOIN) of a table as the client's seat sees it: the round's table
// record, every seated player's cards and status, and the seconds left of the running countdown.
// Another player's hidden card is never in it: its first card is sent as "" (the client keeps it
// face down), and its shown card only once the shown cards are revealed.

const records = require('./records');

const TABLE_STATES = {
  waiting: 'WAITING_FOR_PLAYER',
  roundTimer: 'ROUND_TIMER_STARTED',
  lock: 'TABLE_LOCK',
  boot: 'COLLECT_BOOT_VALUE',
  deal: 'CARD_DISTRIBUTE',
  choose: 'GLOBAL_ROUND_STARTED',
  turn: 'PLAYER_TURN_TIMER',
  result: 'WINNER_DECLARE',
};

// The hidden card first, then the shown one and the hits, so that the client's second card is
// the shown one.
function cardsOf(table, player, revealed) {
  if (player === table.owner) return player.cards.slice();
  if (player.cards.length === 0) return [];
  const hits = player.cards.slice(2);
  return ['', revealed ? player.shown : '', ...hits];
}

function rejoinSnapshot(table) {
  const state = TABLE_STATES[table.phase] || '';
  const revealed = table.phase === 'turn' || table.phase === 'result';
  const left = table.phaseSecondsLeft();
  const roundTimerLeft = table.phase === 'roundTimer' || table.phase === 'lock' ? left : 0;
  return records.message('REJOIN', {
    Auto_Check: { tableId: table.id, userId: table.owner.userId, hit: false, stand: false, fold: false },
    Round_Info: records.roundInfo(table, state, roundTimerLeft),
    Table_Game_Play: {
      tableId: table.id,
      totalPlayer: table.seated().length,
      bootValue: table.boot,
      lobbyId: table.owner.lobbyId || '',
      gameId: '',
      currentRound: table.turnNumber,
      iswinning: table.phase === 'result',
    },
    Player_Game_Play: table.seated().map((p) => {
      const own = p === table.owner;
      return {
        tableId: table.id,
        profilePic: p.profilePic,
        userId: p.userId,
        playerName: p.playerName,
        maxAmount: p.chips,
        bootValue: table.boot,
        spedAmount: p.inGame ? table.boot : 0,
        seatIndex: p.seat,
        selectedCard: own || revealed ? p.shown : '',
        sumOfCard: own ? p.total() : 0,
        cards: cardsOf(table, p, revealed),
        isleave: p.left,
        userStatus: p.status,
        isDisconnect: !p.connected,
        opponentSum: revealed ? p.visibleTotal() : 0,
        hidenCard: own ? p.hidden() : '',
        isAction: table.phase === 'turn' && table.turnOpen && p.acted,
        isSwitch: false,
      };
    }),
    Remaining_Time_Turn: {
      ROUND_TIMER_STARTED: roundTimerLeft,
      GLOBAL_ROUND_TIMER_START: table.phase === 'choose' ? left : 0,
      PLAYER_TURN_TIMER: table.phase === 'turn' && table.turnOpen ? left : 0,
    },
    balance: table.owner.chips,
  });
}

module.exports = { rejoinSnapshot, TABLE_STATES };
