'use strict';
// The table's hands: the client and its bots seated, the boot, the dealer, the deal, the turns
// (a bot acts after its thinking time; the client's turn waits for the client), the see, the
// side show and the show, the winners, the wait and the next hand. The server ranks the hands
// with a plain rule of its own (a pair above a high card, then the card values): the client
// never ranks. Cards are "S-1" ... "D-13" (suit letter, rank 1 = ace).

const output = require('../../common/output');

const SUITS = ['S', 'H', 'C', 'D'];

function deck(seed) {
  const cards = [];
  for (const s of SUITS) for (let r = 1; r <= 13; r += 1) cards.push(`${s}-${r}`);
  let x = seed * 2654435761 % 4294967296 || 1;
  for (let i = cards.length - 1; i > 0; i -= 1) {
    x = (x * 1103515245 + 12345) % 2147483648;
    const j = x % (i + 1);
    [cards[i], cards[j]] = [cards[j], cards[i]];
  }
  return cards;
}

function rankOf(card) {
  const r = Number(card.split('-')[1]);
  return r === 1 ? 14 : r;
}

// { priority, type, score, best } of three cards.
function handValue(cards) {
  const ranks = cards.map(rankOf).sort((a, b) => b - a);
  const pair = ranks[0] === ranks[1] || ranks[1] === ranks[2];
  const score = (pair ? 1e6 : 0) + ranks[0] * 10000 + ranks[1] * 100 + ranks[2];
  const best = pair ? cards.filter((c) => ranks.filter((r) => r === rankOf(c)).length > 1) : [cards.slice().sort((a, b) => rankOf(b) - rankOf(a))[0]];
  return { priority: pair ? 2 : 1, type: pair ? 'Pair' : 'High Card', score, best };
}

class Hand {
  constructor(game) {
    this.game = game;
    this.players = [];
    this.handNo = 0;
    this.dealerIndex = -1;
    this.state = 'idle';
    this.pot = 0;
    this.stake = 0;
    this.turnIndex = -1;
    this.timers = new Set();
    this.winner = null;
    this.sideShow = null;
    this.community = [];
    this.communityOpened = 0;
  }

  get settings() { return this.game.settings; }
  get link() { return this.game.link; }

  after(ms, fn) {
    const t = setTimeout(() => { this.timers.delete(t); fn(); }, ms);
    this.timers.add(t);
  }

  stop() {
    for (const t of this.timers) clearTimeout(t);
    this.timers.clear();
  }

  send(name, record) {
    this.link.send({ en: name, ...record });
  }

  own() { return this.players.find((p) => p.own); }
  byId(id) { return this.players.find((p) => p.id === id); }
  active() { return this.players.filter((p) => p.playing && !p.folded); }

  // The client and its bots: the client at `ownSeat`, the bots on the seats after it.
  seat(user) {
    const s = this.settings;
    this.stop();
    this.players = [{ id: user.playerId, name: user.userName, seat: s.ownSeat, chips: user.chips, own: true, picture: user.profilePicture }];
    for (let b = 1; b <= s.bots; b += 1) {
      this.players.push({ id: `bot-${b}`, name: `Bot ${b}`, seat: (s.ownSeat + b) % 6, chips: 1000, own: false, picture: '' });
    }
    for (const p of this.players) Object.assign(p, { playing: false, folded: false, blind: true, cards: [], open: 0, bet: 0, spent: 0, acted: 0, sitIn: false });
    this.state = 'waiting';
  }

  entry(p) {
    return {
      entityId: p.id, userName: p.name, seatIndex: p.seat, profilePicture: p.picture, icon: '',
      availableChips: p.chips, lastCallAmount: p.bet, winningAmount: 0, type: '', priority: 0, winner: false,
      delaer: this.dealer() === p, card: p.own && p.open > 0 ? p.cards.slice(0, p.open) : [], highLightPlayerCard: [],
      highLightCommunityCard: [], threeCardString: '', handStrength: 0, allIn: false, raiseAllIn: false,
      isFold: p.folded && !p.sitOut, isBlind: p.blind, isSitOut: Boolean(p.sitOut), reBuyAllowed: true, isSitIn: p.sitIn,
      cardDealed: p.playing && p.cards.length > 0, openOpenCardRecived: p.open > 0, buyInAllowed: false, inactive: false,
      isEnableLastHand: p.own && this.game.lastHands.length > 0, isBootCollected: this.state !== 'waiting', isPlayingThisRound: p.playing,
    };
  }

  dealer() { return this.dealerIndex >= 0 ? this.players[this.dealerIndex] : null; }

  timerDetail() {
    return { timer: this.settings.timer, isLockingPeriod: this.settings.locking, isRestart: false, message: 'The next hand starts in $ s' };
  }

  // JOIN_LOBBY for every player, then the round countdown.
  announce() {
    for (const p of this.players) this.send('JOIN_LOBBY', { ...this.entry(p), isBootCollected: false, timerDetail: p.own ? this.timerDetail() : undefined });
    this.countdown();
  }

  countdown() {
    this.state = 'waiting';
    // A table that played lists its players again for the next hand (the client deals to the seats
    // a snapshot, a join or a restart placed).
    if (this.handNo > 0) this.send('RESTART_ROUND', { ...this.tableRecord(), handId: `hand-${this.handNo + 1}` });
    this.send('START_GAME_TIMER_INFO', this.timerDetail());
    if (!this.settings.autoStart || this.game.holdStart) return;
    this.after(this.game.timers.handStart, () => this.begin());
  }

  handId() { return `hand-${this.handNo}`; }

  begin() {
    if (this.state === 'playing') return;
    this.stop();
    this.handNo += 1;
    const cards = deck(this.handNo + this.settings.seed);
    // A seat sitting out keeps its place and skips the hand (no boot, no cards).
    this.players.forEach((p) => Object.assign(p, { shown: false, playing: !p.sitOut, folded: Boolean(p.sitOut), blind: true, open: 0,
      bet: 0, spent: 0, acted: 0, sitIn: false, cards: p.sitOut ? [] : cards.splice(0, 3) }));
    this.community = cards.splice(0, 3);
    this.communityOpened = 0;
    this.dealerIndex = (this.dealerIndex + 1) % this.players.length;
    this.state = 'playing';
    this.winner = null;
    this.sideShow = null;
    const boot = this.settings.boot;
    this.pot = 0;
    this.stake = boot;
    const detail = this.players.filter((p) => p.playing).map((p) => {
      p.chips -= boot;
      p.bet = boot;
      p.spent = boot;
      this.pot += boot;
      return { playerId: p.id, remainingPlayerAmount: p.chips };
    });
    output.line({ event: 'hand', hand: this.handNo, dealer: this.dealer().id, cards: Object.fromEntries(this.players.map((p) => [p.id, p.cards])) });
    this.send('COLLECT_BOOT', { deductedAmount: boot, totalDeductedAmount: this.pot, playerDetail: detail, message: 'Boot collected', reDealAmount: 0 });
    this.after(this.game.timers.step, () => {
      this.send('DEALER', { dealerId: this.dealer().id, handId: this.handId() });
      const me = this.own();
      me.open = this.settings.openOne ? 1 : 0;
      this.send('OPEN_ONE_CARD', { playerId: me.id, cards: me.cards.slice(0, me.open), isBlind: true, changeStatusToSeen: false,
        communityCardVisible: this.settings.communityOpen > 0, NUMBER_OF_OPEN_CARD_CUMMINITY_CARD: this.settings.communityOpen,
        CONFIG_NUMBER_OF_DEAL_CARD_ON_START_HAND: 3, reDealAmount: 0 });
      this.turnIndex = this.dealerIndex;
      this.after(this.game.timers.deal, () => this.next());
    });
  }

  allowed(p) {
    const match = p.blind ? this.stake : this.stake * 2;
    const steps = [];
    for (let k = 1; k <= this.settings.raiseSteps; k += 1) steps.push(match * (k + 1));
    const prev = this.previousActive(p);
    return {
      allowedActionRaise: { allowed: p.chips > match, minAmount: steps[0] || match, maxAmount: p.chips, message: 'All-in', sliderValue: steps },
      allowedActionMatch: { allowed: p.chips >= match, amount: match },
      allInRequired: false, allowedActionAllin: true,
      allowedActionSideShow: !p.blind && this.active().length > 2 && prev !== null && !prev.blind,
      sideShowButtonMessage: 'Side show',
    };
  }

  previousActive(p) {
    const n = this.players.length;
    const i = this.players.indexOf(p);
    for (let k = 1; k < n; k += 1) {
      const q = this.players[(i - k + n) % n];
      if (q.playing && !q.folded) return q === p ? null : q;
    }
    return null;
  }

  turnRecord(p) {
    const t = this.settings.turnTime;
    return { seatIndex: p.seat, playerId: p.id, time: t, totalTime: t, ...(p.own ? { allowedActions: this.allowed(p) } : {}) };
  }

  // The next player's turn, or the end of the hand.
  next() {
    if (this.state !== 'playing') return;
    const live = this.active();
    if (live.length <= 1) { this.finish(); return; }
    if (live.every((p) => p.acted >= this.settings.rounds)) {
      if (live.length === 2) this.show(live);
      else this.finish();
      return;
    }
    const n = this.players.length;
    for (let k = 1; k <= n; k += 1) {
      const p = this.players[(this.turnIndex + k) % n];
      if (p.playing && !p.folded) { this.turnIndex = this.players.indexOf(p); break; }
    }
    const p = this.players[this.turnIndex];
    this.send('USER_TURN_STARTED', this.turnRecord(p));
    if (p.own) {
      // With autoPlay the server plays a CHAAL for a client that lets its turn run out.
      if (this.settings.autoPlay) {
        this.after(this.game.timers.ownTurn, () => {
          if (this.state === 'playing' && this.current() === p) this.request('MATCH', {}, () => {});
        });
      }
      return;
    }
    this.after(this.game.timers.botThink, () => this.botMove(p));
  }

  current() { return this.players[this.turnIndex]; }

  botMove(p) {
    if (this.state !== 'playing' || this.current() !== p) return;
    const index = this.players.indexOf(p);
    if (index <= this.settings.botFolds && p.acted === 0) { this.fold(p, false); this.next(); return; }
    const prev = this.previousActive(p);
    if (this.settings.botSideShow && prev && prev.own && !this.sideShow && this.active().length > 2) {
      p.blind = false;
      this.askSideShow(p, prev);
      return;
    }
    const amount = p.blind ? this.stake : this.stake * 2;
    // A bot looks at its cards as it bets (a SEE_CARD without cards for the others).
    if (p.blind) {
      p.blind = false;
      this.send('SEE_CARD', { playerId: p.id, cards: [], isBlind: false, changeStatusToSeen: false });
    }
    this.bet(p, 'MATCH', amount);
    this.next();
  }

  bet(p, name, amount) {
    const paid = Math.min(amount, p.chips);
    p.chips -= paid;
    p.bet = paid;
    p.spent += paid;
    p.acted += 1;
    this.pot += paid;
    if (name === 'RAISE') this.stake = p.blind ? paid : paid / 2;
    this.send(name, { mainPotBalance: this.pot, playerId: p.id, playerBalance: p.chips, lastCallAmount: paid,
      allIn: name === 'ALLIN', raiseAllIn: false, cards: [], issideshow: false, reDealAmount: 0 });
  }

  // SITOUT for a player: in the hand its cards are packed (removeTimer, with the waiting text) and
  // a turn it held passes on; after the winner the client ends the winners first (afterWinner).
  sitOut(p) {
    const inHand = this.state === 'playing' && p.playing && !p.folded;
    const held = inHand && this.current() === p;
    p.sitOut = true;
    p.sitIn = false;
    if (inHand) {
      p.folded = true;
      p.acted += 1;
    }
    this.send('SITOUT', { playerId: p.id, availableChips: p.chips, removeTimer: inHand, afterWinner: this.state === 'winner',
      message: inHand ? 'You sit out: your cards are packed' : '', reBuyAllowed: this.settings.reBuyAllowed });
    if (held) this.after(this.game.timers.step, () => this.next());
  }

  // SITIN for a player: it waits for the next hand, which it plays.
  sitIn(p) {
    p.sitOut = false;
    p.sitIn = true;
    this.send('SITIN', { playerId: p.id, availableChips: p.chips, removeTimer: false, afterWinner: false, message: '',
      reBuyAllowed: this.settings.reBuyAllowed });
  }

  fold(p, sideShow) {
    p.folded = true;
    p.acted += 1;
    this.send('FOLD', { mainPotBalance: this.pot, playerId: p.id, playerBalance: p.chips, lastCallAmount: p.bet,
      allIn: false, raiseAllIn: false, cards: [], issideshow: sideShow, reDealAmount: 0 });
  }

  // The client's requests during a hand; false when the request is not the client's to make now.
  request(name, data, answer) {
    const me = this.own();
    const myTurn = this.state === 'playing' && this.current() === me && !me.folded;
    switch (name) {
      case 'SEE_CARD': {
        if (this.state !== 'playing' || !me.playing || me.folded || !me.blind) { answer({ error: true, message: 'Nothing to see', blockPopup: false, errrCode: '409' }); return; }
        me.blind = false;
        const rest = me.cards.slice(me.open);
        me.open = 3;
        answer({ data: { playerId: me.id, cards: rest, isBlind: false, changeStatusToSeen: false } });
        this.send('SEE_CARD', { playerId: me.id, cards: [], isBlind: false, changeStatusToSeen: false });
        if (myTurn) this.send('UPDATE_ACTION_BUTTON', this.turnRecord(me));
        return;
      }
      case 'MATCH': case 'RAISE': case 'ALLIN': case 'FOLD': {
        answer({});
        if (!myTurn) return;
        if (name === 'FOLD') this.fold(me, false);
        else if (name === 'MATCH') this.bet(me, 'MATCH', me.blind ? this.stake : this.stake * 2);
        else if (name === 'RAISE') this.bet(me, 'RAISE', Number(data.amount) || this.stake * 2);
        else this.bet(me, 'ALLIN', me.chips);
        this.after(this.game.timers.step, () => this.next());
        return;
      }
      case 'SIDE_SHOW': {
        answer({});
        const prev = this.previousActive(me);
        if (!myTurn || !prev) return;
        me.acted += 1;
        const fee = this.stake * 2;
        me.chips -= fee;
        this.pot += fee;
        me.bet = fee;
        me.spent += fee;
        this.sideShowRecord(me, prev, false, fee);
        this.after(this.game.timers.step, () => {
          if (this.settings.sideShowAnswer === 'reject') {
            this.send('SIDESHOW_REJECTED', { playerId: me.id, oppoPlayerId: prev.id, isShowTime: false });
            this.sideShow = null;
            this.after(this.game.timers.step, () => this.next());
          } else {
            this.compare(me, prev, false);
          }
        });
        return;
      }
      case 'SIDESHOW_ACCEPTED': case 'SIDESHOW_REJECTED': {
        answer({});
        const s = this.sideShow;
        if (!s || s.asked !== me) return;
        if (name === 'SIDESHOW_REJECTED') {
          this.send('SIDESHOW_REJECTED', { playerId: s.from.id, oppoPlayerId: me.id, isShowTime: false });
          this.sideShow = null;
          this.after(this.game.timers.step, () => this.next());
        } else {
          this.compare(s.from, me, false);
        }
        return;
      }
      default: answer({});
    }
  }

  sideShowRecord(from, asked, isShowTime, fee) {
    this.sideShow = { from, asked };
    this.send('SIDE_SHOW', { mainPotBalance: this.pot, playerId: from.id, playerBalance: from.chips, lastCallAmount: fee,
      oppoPlayerId: asked.id, msg: `${from.name} asks ${asked.name} for a side show`, isShowTime, reDealAmount: 0, playerCards: [] });
  }

  askSideShow(bot, me) {
    bot.acted += 1;
    const fee = this.stake * 2;
    bot.chips -= fee;
    bot.spent += fee;
    this.pot += fee;
    this.sideShowRecord(bot, me, false, fee);
    this.send('SIDESHOW_TIMER_STARTED', { playerId: bot.id, oppoPlayerId: me.id, msg: `${bot.name} asks you for a side show`, isShowTime: false });
  }

  handData(p) {
    const v = handValue(p.cards);
    return { playerGamePlayId: p.id, threeCardString: '', type: v.type, priority: v.priority, playerCard: p.cards,
      highLightPlayerCard: v.best, highLightCommunityCard: [] };
  }

  // Both hands to the clients, the result after the reveal, the loser's pack.
  compare(a, b, isShowTime) {
    const [winner, loser] = handValue(a.cards).score >= handValue(b.cards).score ? [a, b] : [b, a];
    if (isShowTime) a.shown = b.shown = true;
    this.send('SIDESHOW_ACCEPTED', { mainPotBalance: this.pot, playerId: a.id, oppoPlayerId: b.id, isShowTime, playerBalance: a.chips,
      lastCallAmount: 0, msg: '', reDealAmount: 0, playerCards: [], playerData: this.handData(winner), looserData: this.handData(loser) });
    this.after(this.game.timers.sideShowReveal, () => {
      this.send('SIDESHOW_WINNER', { winnerId: winner.id, loserId: loser.id, isShowTime });
      this.fold(loser, true);
      this.sideShow = null;
      this.after(this.game.timers.step, () => (isShowTime ? this.finish() : this.next()));
    });
  }

  show(live) {
    const [a, b] = live;
    this.sideShowRecord(a, b, true, 0);
    this.after(this.game.timers.step, () => this.compare(a, b, true));
  }

  finish() {
    if (this.state !== 'playing') return;
    this.state = 'winner';
    const live = this.active();
    live.sort((x, y) => handValue(y.cards).score - handValue(x.cards).score);
    const winner = live[0];
    const v = handValue(winner.cards);
    const won = this.pot;
    winner.chips += won;
    this.pot = 0;
    this.winner = {
      winners: [{ playerGamePlayId: winner.id, potId: 'main', type: v.type, priority: v.priority, highLightPlayerCard: v.best,
        highLightCommunityCard: [], blockWinnerTag: false, potBalance: 0, winningAmount: won, playerTotalAmount: winner.chips,
        message: `${winner.name} wins`, threeCardString: '', animationDelayPerPlayer: 1 }],
      playersCard: this.players.filter((p) => p.playing && (!p.folded || p.shown)).map((p) => ({ playerId: p.id, cards: p.cards })),
      playerSequence: this.players.map((p) => p.id),
    };
    output.line({ event: 'winner', hand: this.handNo, winner: winner.id, amount: won });
    this.game.keepLastHand(this.lastHandRecord(winner, won));
    this.send('WINNER_STARTED', {});
    this.send('WINNER', this.winner);
    this.after(this.game.timers.afterWinner, () => {
      this.state = 'waiting';
      this.players.forEach((p) => Object.assign(p, { playing: false, folded: false, blind: true, cards: [], open: 0, bet: 0 }));
      this.send('WAITING_FOR_OTHER', { message: 'Waiting for the next hand' });
      if (this.handNo >= this.settings.hands) {
        if (this.settings.leaveAfterGame && this.own()) this.leave(this.own().id, false);
        // A head-to-head battle is over: its result screen, the last hand's winner first.
        else if (this.settings.resultAfterGame && this.own()) {
          const t = this.settings.battleTime;
          this.game.resultScreen({ time: t, totalTime: t, rematchTime: t, rematchTotal: t, ownWins: winner.id === this.own().id });
        }
        return;
      }
      this.after(this.game.timers.nextHand, () => this.countdown());
    });
  }

  // The finished hand as MULTIPLE_LAST_HAND lists it: every player of the hand with its cards, bet,
  // win and ending stack.
  lastHandRecord(winner, won) {
    const playerList = this.players.filter((p) => p.playing).map((p) => {
      const v = handValue(p.cards);
      return { ...this.entry(p), card: p.cards, lastCallAmount: p.spent || 0, winningAmount: p === winner ? won : 0,
        winner: p === winner, priority: v.priority, type: v.type, highLightPlayerCard: v.best, highLightCommunityCard: [] };
    });
    return { tableGamePlay: { ...this.tableRecord(`table-${this.game.tableCount}`), playerList, timeStemp: `hand ${this.handNo}` },
      NUMBER_OF_OPEN_CARD_CUMMINITY_CARD: 0 };
  }

  // A newcomer joins for the next hand.
  newcomer() {
    const used = new Set(this.players.map((p) => p.seat));
    const seat = [0, 1, 2, 3, 4, 5].find((s) => !used.has(s));
    if (seat === undefined) return null;
    const p = { id: `bot-${this.players.length + 1}`, name: `Guest ${this.players.length}`, seat, chips: 800, own: false, picture: '',
      playing: false, folded: false, blind: true, cards: [], open: 0, bet: 0, acted: 0, sitIn: true };
    this.players.push(p);
    this.send('JOIN_LOBBY', { ...this.entry(p), isBootCollected: this.state !== 'waiting' });
    return p.id;
  }

  leave(id, dontExit) {
    const p = this.byId(id);
    if (!p) return false;
    this.send('LEAVED', { playerId: id, removeTimer: false, message: '', dontExit: Boolean(dontExit) });
    if (!p.own) this.players.splice(this.players.indexOf(p), 1);
    return true;
  }

  tableRecord(tableId = 'table') {
    return {
      stakes_amount: this.settings.boot, playerList: this.players.map((p) => this.entry(p)), collectedChips: this.pot,
      entityId: tableId, timeStemp: '', playerId: this.own() ? this.own().id : '', handId: this.handId(), avtarUrl: '',
      isBootCollected: this.state !== 'waiting', communityCard: this.community.slice(0, this.communityOpened), tableState: this.state.toUpperCase(),
      dealerId: this.dealer() ? this.dealer().id : '', reDealAmount: 0,
    };
  }

  // The table as a rejoin's sign-up answer shows it (TCP_SelectChipsSliderData's members).
  snapshot(user, tableId) {
    const me = this.own();
    const current = this.state === 'playing' ? this.current() : null;
    return {
      tableGamePlay: this.tableRecord(tableId),
      playerGamePlay: { playerId: me.id, userId: user.userId, tableId, seatIndex: me.seat, entityId: me.id, threeCardString: '',
        card: me.cards.slice(0, me.open), availableChips: me.chips, buyInAllowed: this.settings.rejoinBuyIn },
      ...(current && !this.sideShow ? { turnInfo: this.turnRecord(current) } : {}),
      ...(this.state === 'winner' && this.winner ? { winnerDetail: this.winner } : {}),
      ...(this.sideShow ? { sideShow: { from: this.sideShow.asked.own ? `${this.sideShow.from.name} asks you for a side show` : '',
        to: '', idList: [this.sideShow.from.id, this.sideShow.asked.id] } } : {}),
      ...(this.state === 'waiting' && this.settings.rejoinTimer ? { timerDetail: this.timerDetail() } : {}),
      message: this.state === 'waiting' ? 'Waiting for the next hand' : '',
      communityCardVisible: this.settings.communityOpen > 0, NUMBER_OF_OPEN_CARD_CUMMINITY_CARD: this.settings.communityOpen,
    };
  }

  // COMMUNITY_CARD with the first `count` community cards of the hand (past three: made-up extras,
  // as a hostile server would send).
  openCommunity(count) {
    const cards = this.community.slice(0, count);
    for (let k = cards.length; k < count; k += 1) cards.push(`S-${k + 1}`);
    this.communityOpened = Math.min(count, this.community.length);
    this.send('COMMUNITY_CARD', { playerId: '', cards, isBlind: false, changeStatusToSeen: true });
    for (const p of this.active()) p.blind = false;
  }

  // BEST_HAND for the client: the community cards of these slots and its first card.
  bestHand(slots, strength) {
    const me = this.own();
    this.send('BEST_HAND', { communityCard: slots.map((i) => this.community[i]).filter(Boolean), playerCard: me ? me.cards.slice(0, 1) : [],
      type: 'Pair', priority: 2, threeCardString: '', handStrength: strength });
  }
}

module.exports = { Hand, handValue, deck };
