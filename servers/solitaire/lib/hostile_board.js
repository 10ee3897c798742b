'use strict';
// Board messages a broken server may send, for the client's "logged, skipped, the board stays
// usable" tests (stdin command "hostileBoard"): names of cards and piles that resolve to nothing,
// more columns than the board has, countdown seconds beyond the countdown's pictures, results
// beyond the two places, and lists or records of the wrong JSON type. Each case is a list of
// messages sent in order.

const records = require('./records');

const { message, card } = records;

function cases(table) {
  const userId = table ? table.owner.userId : '';
  const tableId = table ? table.id : '';
  const column = (n) => Array.from({ length: n }, (_, i) => card(`Spade-${(i % 13) + 1}`, i === n - 1));
  const validation = (fields) => message('PLAYING_CARD_VALIDATION', {
    userId, tableId, message: '', validCard: true, from: '1', selectedCard: 'Spade-1', isMultiple: false,
    previousCard: false, fromArray: [], to: 'Spade', toArray: [], Score: 10, scoreValue: 10, ...fields,
  });
  return {
    'unknown card': [validation({ selectedCard: 'Ghost-3' })],
    'unknown pile': [validation({ to: 'Nowhere' }), validation({ from: '9', to: '12' })],
    'eight columns': [message('PROVIDED_CARDS', { userId, stock: [], waste: [], foundationCards: {}, tab: Array.from({ length: 8 }, (_, i) => column(i + 1)) })],
    'countdown beyond sprites': [message('GAME_START_COUNT_DOWN', { time: 99, score: [] })],
    'undo of unknown names': [message('UNDO_CARD', {
      multipleCardOpen: false, previousCard: false, selectedCard: card('Ghost-3', true), from: 'waste', fromArray: [],
      to: 'Nowhere', toArray: [], Score: 0, scoreValue: 5, tableId, userId,
    })],
    'auto-play of unknown names': [message('AUTO_PLAY', [{
      userId, tableId, selectedCard: 'Ghost-3', previousCard: false, message: '', validCard: true, from: '8', fromArray: [],
      to: 'Moon', toArray: [], Score: 5, scoreValue: 5,
    }])],
    'results beyond two': [message('SCORE_BOARD_DISPLAY', {
      tableId, playAgainTimer: 10,
      scoreDetails: ['a', 'b', 'c', 'd'].map((id, i) => ({ userId: id, username: id, profilePic: '', seatIndex: i, winType: i === 0 ? 'WON' : 'LOST', score: 10 - i, winningAmount: 0 })),
    })],
    'wrong types': [
      message('PROVIDED_CARDS', { tab: 'seven columns', stock: {} }),
      message('SCORE_EVENT', { playerScoreData: 5 }),
      message('GAME_PLAYING_START_TIMER', { timer: 'a minute' }),
      message('USER_GAME_REJOINED', { rejoinData: { tab: [[{ cardName: 3 }]] } }),
    ],
  };
}

module.exports = { cases };
