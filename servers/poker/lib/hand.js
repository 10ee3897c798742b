'use strict';
// One hand's betting after the deal: the turns of the players still in (bots decide after a
// thinking time, the client answers with CALL, RAISE, ALLIN, CHECK or FOLD), the betting rounds
// with their raise bounds (no limit: the balance; pot limit: the pot after the call), all-ins,
// the collection into the main pot and side pots, the board (three, one, one; the rest at once
// when nobody can bet any more), the best hand of the client, and the showdown: every pot to the
// best eligible hand (Omaha uses exactly two hole cards), split evenly on a tie, the unmatched
// part of the highest stake returned.

const output = require('../../common/output');
const { bestHand, compare } = require('./hand_rank');
const { splitPots, round2 } = require('./pots');
const { seconds } = require('./settings');

const ACTIONS = new Set(['CALL', 'RAISE', 'ALLIN', 'CHECK', 'FOLD']);

class Hand {
  constructor(table) {
    this.table = table;
    this.board = [];
    this.street = 0;  // 0 before the flop, 1 flop, 2 turn, 3 river
    this.currentBet = table.bootValue;
    this.minRaise = table.bootValue;
    this.turnSeat = null;
    this.turnTimer = null;
    this.over = false;
    this.collected = 0;  // chips of the rounds already collected
    this.collectedPots = [];  // the pot markers of the last collection
    this.turnEndsAt = 0;  // wall time the running turn times out (a rejoin's remaining turn time)
  }

  get timers() { return this.table.timers; }

  // Players dealt into the hand (a player who left stays in the list, folded).
  inHand() {
    return this.table.players.filter((p) => p.cards && p.inHand !== false);
  }

  live() {
    return this.inHand().filter((p) => !p.folded);
  }

  canAct(p) {
    return p.seated && !p.folded && !p.allIn && p.balance > 0;
  }

  pot() {
    return round2(this.collected + this.inHand().reduce((sum, p) => sum + (p.bet || 0), 0));
  }

  start() {
    for (const p of this.inHand()) p.acted = false;
    this.turnAfter(this.table.bigBlindSeat);
  }

  // The first player after `seatIndex` (in seat order) who still has to act, or null.
  nextToAct(seatIndex) {
    const order = this.inHand().map((p) => p.seatIndex).sort((a, b) => a - b);
    const after = [...order.filter((s) => s > seatIndex), ...order.filter((s) => s <= seatIndex)];
    for (const s of after) {
      const p = this.table.player(s);
      if (this.canAct(p) && (!p.acted || (p.bet || 0) < this.currentBet)) return s;
    }
    return null;
  }

  // What the seat may do now, as USER_TURN_STARTED says it.
  options(p) {
    const toCall = round2(Math.max(0, this.currentBet - (p.bet || 0)));
    const raiseStart = round2(Math.min(p.balance, toCall + this.minRaise));
    const potAfterCall = round2(this.pot() + toCall);
    const maxRaise = this.table.limitType === 'potLimit' ? round2(Math.min(p.balance, toCall + potAfterCall)) : p.balance;
    const others = this.live().filter((o) => o !== p && this.canAct(o)).length;
    const aif = this.table.variant === 'AIF';
    return {
      toCall, raiseStart, maxRaise,
      buttons: {
        allIn: true,
        raise: !aif && others > 0 && p.balance > toCall + this.minRaise,
        call: !aif && toCall > 0 && p.balance > toCall,
        check: !aif && toCall === 0,
        fold: true,
      },
    };
  }

  turnAfter(seatIndex) {
    const next = this.nextToAct(seatIndex);
    if (next === null) this.endRound();
    else this.turnOf(next);
  }

  turnOf(seatIndex) {
    const p = this.table.player(seatIndex);
    this.turnSeat = seatIndex;
    this.turnEndsAt = Date.now() + this.timers.turn;
    const o = this.options(p);
    this.table.send('USER_TURN_STARTED', {
      seatIndex, time: String(seconds(this.timers.turn)), raiseStartWith: o.raiseStart, maxRaiseAmount: o.maxRaise,
      balance: p.balance, collectedAmount: this.pot(), needToCallAmount: o.toCall, playButtonActive: o.buttons, msg: '',
    });
    const own = this.table.player(this.table.ownSeat);
    if (p.isBot) {
      if (own && own.cards && !own.folded && !own.allIn) {
        const mine = this.options(own);
        this.table.send('AUTO_TURN', { data: [{ playButtonActive: mine.buttons, needToCallAmount: mine.toCall,
          raiseStartWith: mine.raiseStart, maxRaiseAmount: mine.maxRaise, seatIndex: own.seatIndex, userId: own.userId }] });
      }
      this.table.after(this.table.pace(this.timers.botThink), () => this.botMove(p));
      this.table.reach('botTurn');
      return;
    }
    if (!this.table.settings.holdTurns) {
      this.turnTimer = this.table.after(this.timers.turn, () => {
        if (this.turnSeat !== seatIndex || this.over) return;
        this.act(p, o.buttons.check ? 'CHECK' : 'FOLD', 0);
      });
    }
  }

  botMove(p) {
    if (this.over || this.turnSeat !== p.seatIndex) return;
    const o = this.options(p);
    const roll = this.table.rng();
    const b = o.buttons;
    if (this.table.variant === 'AIF') { this.act(p, roll < 0.5 ? 'ALLIN' : 'FOLD', 0); return; }
    if (b.check) {
      if (b.raise && roll < 0.25) this.act(p, 'RAISE', o.raiseStart);
      else this.act(p, 'CHECK', 0);
    } else if (roll < 0.15) {
      this.act(p, 'FOLD', 0);
    } else if (b.raise && roll < 0.3) {
      this.act(p, 'RAISE', o.raiseStart);
    } else if (b.call) {
      this.act(p, 'CALL', o.toCall);
    } else {
      this.act(p, 'ALLIN', 0);
    }
  }

  // The client's request: null when taken, else why not.
  clientAction(name, amount) {
    if (!ACTIONS.has(name)) return 'unknown action';
    if (this.over) return 'the hand is over';
    const p = this.table.player(this.table.ownSeat);
    if (!p || this.turnSeat !== p.seatIndex) return 'not your turn';
    const o = this.options(p);
    const allowed = { CALL: o.buttons.call, RAISE: o.buttons.raise, ALLIN: o.buttons.allIn, CHECK: o.buttons.check, FOLD: o.buttons.fold };
    if (!allowed[name]) return `${name} is not allowed now`;
    if (name === 'RAISE') {
      const value = Number(amount);
      if (!Number.isFinite(value) || value < o.raiseStart - 0.005 || value > o.maxRaise + 0.005) {
        return `a raise is ${o.raiseStart} to ${o.maxRaise}`;
      }
    }
    this.table.cancel(this.turnTimer);
    this.turnTimer = null;
    this.act(p, name, Number(amount) || 0);
    return null;
  }

  act(p, name, amount) {
    const o = this.options(p);
    let put = 0;
    let shown = name;
    if (name === 'FOLD') {
      p.folded = true;
    } else if (name === 'CALL') {
      put = Math.min(o.toCall, p.balance);
    } else if (name === 'RAISE') {
      put = Math.min(p.balance, Math.max(o.raiseStart, Math.min(round2(amount), o.maxRaise)));
    } else if (name === 'ALLIN') {
      put = p.balance;
    }
    put = round2(put);
    if (put > 0) {
      p.balance = round2(p.balance - put);
      p.bet = round2((p.bet || 0) + put);
      p.contributed = round2((p.contributed || 0) + put);
      if (p.balance <= 0) { p.allIn = true; shown = 'ALLIN'; }
      if (p.bet > this.currentBet) {
        const raisedBy = p.bet - this.currentBet;
        if (raisedBy >= this.minRaise) this.minRaise = round2(raisedBy);
        this.currentBet = p.bet;
        for (const other of this.inHand()) if (other !== p) other.acted = false;
      }
    }
    p.acted = true;
    p.lastAction = shown;
    this.turnSeat = null;
    output.line({ event: 'play', seatIndex: p.seatIndex, action: shown, put, bet: p.bet || 0, balance: p.balance });
    this.table.send('SHOW_MY_PLAY_ACTION', {
      playAction: shown, callAmount: put, totalCallAmount: p.bet || 0, collectedAmount: this.pot(),
      remainingBalance: p.balance, seatIndex: p.seatIndex, tempCollectedAmount: this.pot(),
    });
    if (p.isBot) this.table.botTalk(p);
    this.table.after(this.timers.actionGap, () => this.afterAction(p.seatIndex));
  }

  afterAction(seatIndex) {
    if (this.over) return;
    if (this.live().length <= 1) this.endRound();
    else this.turnAfter(seatIndex);
  }

  // A player left mid-hand: out of the hand; when it was their turn, the next one.
  left(p) {
    if (this.over || !p.cards) return;
    p.folded = true;
    if (this.turnSeat === p.seatIndex) {
      this.table.cancel(this.turnTimer);
      this.turnSeat = null;
      this.table.after(this.timers.actionGap, () => this.afterAction(p.seatIndex));
    }
  }

  potList() {
    const { pots } = splitPots(this.inHand().map((p) => ({ seatIndex: p.seatIndex, amount: p.contributed || 0, folded: p.folded })));
    return pots.map((pot, k) => ({ id: String(k + 1), amount: pot.amount }));
  }

  endRound() {
    const bets = this.inHand().filter((p) => (p.bet || 0) > 0);
    const current = round2(bets.reduce((sum, p) => sum + p.bet, 0));
    this.collected = round2(this.collected + current);
    this.collectedPots = this.potList();
    this.table.send('COLLECT_POT', {
      currantPot: current, totalPot: this.collected, sidePotList: this.collectedPots,
      playerList: bets.map((p) => ({ seatIndex: p.seatIndex, amount: p.bet })),
    });
    for (const p of this.inHand()) { p.bet = 0; p.acted = false; }
    this.table.reach('collected');
    this.currentBet = 0;
    this.minRaise = this.table.bootValue;
    if (this.live().length <= 1) {
      this.table.after(this.timers.streetGap, () => this.showdown());
      return;
    }
    this.table.after(this.timers.streetGap, () => this.nextStreet());
  }

  nextStreet() {
    if (this.over) return;
    if (this.street >= 3) { this.showdown(); return; }
    const runOut = this.live().filter((p) => this.canAct(p)).length < 2;
    if (runOut && this.street === 0) {
      this.dealBoard(5);
      this.street = 3;
    } else {
      this.dealBoard(this.street === 0 ? 3 : 1);
      this.street += 1;
    }
    if (runOut) {
      this.table.after(this.timers.streetGap, () => this.nextStreet());
      return;
    }
    this.table.after(this.timers.streetGap, () => this.turnAfter(this.table.dealerSeat));
  }

  dealBoard(count) {
    const cards = this.table.deck.splice(0, count);
    const first = this.board.length;
    this.board.push(...cards);
    this.table.send('SHOW_COMMUNITY_CARD', { boardCard: cards, boardCardIndex: cards.map((c, k) => first + k), isWinner: false });
    const own = this.table.player(this.table.ownSeat);
    if (own && own.cards && !own.folded && this.board.length >= 3) {
      const best = this.best(own);
      this.table.send('SHOW_BEST_COMBINATION_CARD', {
        type: best.type, userId: own.userId, seatIndex: own.seatIndex, playerCard: best.hole, communityCard: best.board,
        winningCard: best.cards, winningCardAll: best.cards, currentCards: own.cards,
      });
    }
  }

  best(p) {
    return bestHand(p.cards, this.board, { omaha: this.table.mode !== 'texas' });
  }

  // The hand as PREVIOUS_GAME_HISTORY lists it: winners, losers, folded and departed players.
  historyEntry(winnerObject, hands) {
    const won = new Map();
    for (const pot of winnerObject) for (const w of pot.winnerAmmount) won.set(w.seatIndex, round2((won.get(w.seatIndex) || 0) + w.amount));
    const entry = (p) => {
      const h = hands.get(p.seatIndex);
      return { userId: p.userId, userName: p.username, profilePicture: p.profilePicture, winningCards: h ? h.cards : [],
        winningType: h ? h.type : '', amount: won.get(p.seatIndex) || p.contributed || 0 };
    };
    const players = this.inHand();
    return {
      potAmount: round2(winnerObject.reduce((sum, pot) => sum + pot.potAmount, 0)),
      winnerPlayers: players.filter((p) => won.has(p.seatIndex)).map(entry),
      lostPlayers: players.filter((p) => !won.has(p.seatIndex) && !p.folded).map(entry),
      foldPlayers: players.filter((p) => p.folded && p.seated).map(entry),
      leftPlayers: players.filter((p) => p.folded && !p.seated).map(entry),
    };
  }

  showdown() {
    if (this.over) return;
    this.over = true;
    const live = this.live();
    const shown = live.length > 1 && this.board.length === 5;
    const hands = new Map(shown ? live.map((p) => [p.seatIndex, this.best(p)]) : []);
    const { returned, pots } = splitPots(this.inHand().map((p) => ({ seatIndex: p.seatIndex, amount: p.contributed || 0, folded: p.folded })));
    const returnAmount = [];
    if (returned && returned.amount > 0) {
      const owner = this.table.player(returned.seatIndex);
      owner.balance = round2(owner.balance + returned.amount);
      returnAmount.push({ seatIndex: owner.seatIndex, amount: returned.amount, userId: owner.userId });
    }
    const winnerObject = pots.map((pot) => {
      const eligible = pot.eligible.map((s) => this.table.player(s));
      let winners = eligible;
      if (shown) {
        const top = eligible.reduce((a, b) => (compare(hands.get(b.seatIndex).score, hands.get(a.seatIndex).score) > 0 ? b : a));
        winners = eligible.filter((p) => compare(hands.get(p.seatIndex).score, hands.get(top.seatIndex).score) === 0);
      }
      const share = round2(pot.amount / winners.length);
      for (const w of winners) w.balance = round2(w.balance + share);
      return {
        potAmount: pot.amount,
        winner: winners.map((w) => {
          const h = hands.get(w.seatIndex);
          return { userId: w.userId, seatIndex: w.seatIndex, type: h ? h.type : '', playerCard: h ? h.hole : [],
            communityCard: h ? h.board : [], winningCard: h ? h.cards : [], currentCards: shown ? w.cards : [],
            winningCardAll: h ? h.cards : [] };
        }),
        winnerAmmount: winners.map((w) => ({ seatIndex: w.seatIndex, amount: share, animateAmount: share, userId: w.userId })),
      };
    });
    const allPlayerCard = shown ? live.map((p) => {
      const h = hands.get(p.seatIndex);
      return { userId: p.userId, seatIndex: p.seatIndex, type: h.type, playerCard: h.hole, communityCard: h.board,
        winningCard: h.cards, currentCards: p.cards };
    }) : [];
    const record = {
      returnAmount, winnerObject, allPlayerCard, communityCurrentCards: this.board,
      boardCardIndex: this.board.map((c, k) => k), sidePots: pots.map((p) => p.amount), mainPot: this.collected,
    };
    output.line({ event: 'winner', pots: winnerObject.map((w) => ({ amount: w.potAmount, seats: w.winner.map((x) => x.seatIndex), type: w.winner.map((x) => x.type) })),
      returned: returnAmount, balances: this.table.players.map((p) => ({ seatIndex: p.seatIndex, balance: p.balance })) });
    // A rejoin says whether the client has had the winner ("iswinningreceived").
    this.table.winnerDelivered = this.table.link.connected;
    this.table.send('WINNER_DECLARE', record);
    this.table.remember(this.historyEntry(winnerObject, hands));
    const entries = winnerObject.reduce((n, w) => n + w.winner.length, 0);
    this.table.handOver(this.timers.showdownBase + entries * this.timers.showdownPerWinner);
  }
}

module.exports = { Hand, ACTIONS };
