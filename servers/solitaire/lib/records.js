'use strict';
// The messages the Solitaire server sends, {"EVENT": NAME, "data": {...}} (the sign-up answer also
// carries "en"; AUTO_PLAY's "data" is a list), with the members the client reads
// (docs/solitaire_server.md lists them).

const SUITS = ['Spade', 'Heart', 'Club', 'Diamond'];

function message(EVENT, data) {
  return { EVENT, data };
}

function card(name, isFaceup) {
  return { cardName: name, isFaceup: Boolean(isFaceup) };
}

function signUp(user, table, balance) {
  return {
    en: 'SIGNUP', EVENT: 'SIGNUP',
    data: {
      _id: user.userId, username: user.username, profilePic: user.profilePic, tableId: table ? table.id : '',
      socketid: user.socketId || '', gameId: 1, isPlay: 0, lobbyId: user.lobbyId || '', balance, themeIndex: 0,
    },
  };
}

function joinEntry(seat) {
  return { seatIndex: seat.seatIndex, userId: seat.userId, username: seat.username, profilePic: seat.profilePic, score: seat.score };
}

function joinTable(table, seats) {
  return message('JOIN_TABLE', { tableId: table.id, userJoinData: seats.map(joinEntry) });
}

// A pile of {name, up} as the wire's card list.
function cards(pile) {
  return pile.map((c) => card(c.name, c.up));
}

function foundations(board) {
  const out = {};
  for (const suit of ['Spade', 'Heart', 'Diamond', 'Club']) out[suit] = cards(board.foundations[suit]);
  return out;
}

function piles(board) {
  return {
    stock: cards(board.stock),
    waste: cards(board.waste),
    foundationCards: foundations(board),
    tab: board.tab.map(cards),
  };
}

function providedCards(table, seat) {
  return message('PROVIDED_CARDS', {
    userId: seat.userId, seatIndex: seat.seatIndex, userStatus: 'PLAYING', moveCount: 0, totalScore: seat.score,
    ...piles(table.board), userQuit: false, rejoinTable: false, winningCash: 0, createdAt: '', updatedAt: '',
  });
}

function scoreBoard(table, playAgainSeconds) {
  const [own, other] = table.seats;
  const tie = own.score === other.score;
  const winner = own.score >= other.score ? own : other;
  const entry = (seat) => ({
    userId: seat.userId, username: seat.username, profilePic: seat.profilePic, seatIndex: seat.seatIndex,
    winType: tie ? 'TIE' : seat === winner ? 'WON' : 'LOST', score: seat.score, winningAmount: seat === winner ? 18 : 0,
  });
  return message('SCORE_BOARD_DISPLAY', { tableId: table.id, playAgainTimer: playAgainSeconds, scoreDetails: table.seats.map(entry) });
}

// The table's snapshot for USER_GAME_REJOINED; `overrides` changes any member of it.
function rejoin(table, overrides = {}) {
  const own = table.seats[0];
  const playersDetail = table.seats.map((seat) => ({
    profile: { userId: seat.userId, username: seat.username, profilePic: seat.profilePic },
    seatIndex: seat.seatIndex, score: seat.score, moveCount: seat.moves, userStatus: seat.quit ? 'QUIT' : 'PLAYING',
  }));
  return message('USER_GAME_REJOINED', {
    rejoinData: {
      tableId: table.id, seatIndex: own.seatIndex, activePlayers: table.seats.filter((s) => !s.quit).length,
      remainingTimer: table.secondsLeft(), tableState: table.stateText(), playersDetail, ...piles(table.board),
      message: '', undoCard: table.undoAllowed, autoPlayButton: false, reconnect: true, timeBonusPopUp: false,
      baseScore: 0, timeBonusScore: 0, bonusTime: 0, finalScore: 0, timeBonusPopUpTimer: 0, ...overrides,
    },
  });
}

function popup(EVENT, fields = {}) {
  return message(EVENT, {
    isPopup: true, popupType: 'commonPopup', title: 'Notice', message: 'A message of the server', buttonCounts: 1,
    button_text: [{ exit: 'OK' }], button_methods: ['Save_User'], ...fields,
  });
}

module.exports = { SUITS, message, card, cards, signUp, joinTable, providedCards, scoreBoard, rejoin, popup, piles };
