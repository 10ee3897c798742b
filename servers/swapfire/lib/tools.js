'use strict';
// The four tools of a Swapfire table: the hammer (armed and disarmed by PRE_HAMMER_CLICK, sent to
// both players; HAMMER clears the struck cell, a booster piece there fires), the hint (a valid
// swap, `hints` a match, answered to the asker only), the reshuffle (a new board with a valid
// swap) and the play booster (charged by clearing the player's own colour, `boosterCharge` pieces;
// five rockets at five cells). Hammer and reshuffle are once a match. A tool is the player's own
// turn's, with moves left (arming and disarming any time in play); a tool that may not be used is
// refused with a `table` line and no answer, as the server sends none. After a hammer, reshuffle
// or booster the turn goes on after `toolGap`, with the seconds left.

const match = require('./match');

const POINTS_A_CELL = 5;
const ROCKETS = 5;

function freshTools(settings) {
  return { hints: settings.hints, hammerUsed: false, reshuffleUsed: false, armed: false };
}

class TableTools {
  constructor(table) {
    this.table = table;
  }

  get settings() {
    return this.table.settings;
  }

  refuse(player, tool, reason) {
    this.table.log('refused tool', { tool, seat: player.si, reason });
    return false;
  }

  // The player may use a tool of its turn now.
  onTurn(player, tool) {
    const t = this.table;
    if (t.state !== 'play') return this.refuse(player, tool, 'not in play');
    if (t.turnSeat !== player.si) return this.refuse(player, tool, 'not the turn');
    if (player.remainingMove <= 0) return this.refuse(player, tool, 'no moves left');
    return true;
  }

  boosterDetails(player) {
    return { defaultPiece: 0, currentPieceCount: player.charge, totalPieceCount: this.settings.boosterCharge, boosterType: 'ROCKET' };
  }

  charged(player) {
    return player.charge >= this.settings.boosterCharge;
  }

  // PRE_HAMMER_CLICK: arms or disarms, both players told.
  preHammer(player, isHammerClick) {
    const t = this.table;
    if (t.state !== 'play') return this.refuse(player, 'PRE_HAMMER_CLICK', 'not in play');
    if (isHammerClick && player.tools.hammerUsed) return this.refuse(player, 'PRE_HAMMER_CLICK', 'the hammer is used');
    player.tools.armed = Boolean(isHammerClick);
    t.send('PRE_HAMMER_CLICK', { userId: player.userId, tableId: t.id, isUseHammer: player.tools.hammerUsed,
      isHammerClick: player.tools.armed });
    return true;
  }

  // HAMMER at `position` {row, column}.
  hammer(player, position) {
    if (!this.onTurn(player, 'HAMMER')) return false;
    if (player.tools.hammerUsed) return this.refuse(player, 'HAMMER', 'the hammer is used');
    if (!player.tools.armed) return this.refuse(player, 'HAMMER', 'the hammer is not armed');
    const cell = position && [position.row, position.column];
    const struck = cell ? match.strike(this.table.board, [cell], player.si + 1, this.table.rng) : null;
    if (struck === null) return this.refuse(player, 'HAMMER', 'the cell is outside the board');
    player.tools.hammerUsed = true;
    player.tools.armed = false;
    const answer = this.cleared(player, struck, { charge: true });
    this.table.send('HAMMER', { ...answer, isUseHammer: true, hammerPosition: { row: cell[0], column: cell[1] } });
    return true;
  }

  // HINTS: a valid swap of the board for the player; the asker's hints go down by one.
  hint(player) {
    const t = this.table;
    const refused = (reason) => {
      this.refuse(player, 'HINTS', reason);
      return null;
    };
    if (!this.onTurn(player, 'HINTS')) return null;
    if (player.tools.hints <= 0) return refused('no hints left');
    const moves = match.validMoves(t.board, player.si + 1);
    if (moves.length === 0) return refused('no valid swap');
    const { from, to } = moves[Math.floor(t.rng() * moves.length)];
    const lined = match.judge(t.board, from, to, player.si + 1, () => 0.5);
    player.tools.hints -= 1;
    const answer = { tableId: t.id, userId: player.userId, validPiecesArray: lined.validPiecesArray, pieceValue: lined.pieceValue,
      remainingHints: player.tools.hints, from: [from.row, from.column], to: [to.row, to.column] };
    if (player.bot) t.log('bot hint', { from: answer.from, to: answer.to });
    else t.send('HINTS', answer);
    return { from, to };
  }

  // RESHUFFLE: a new board, both players told.
  reshuffle(player) {
    const t = this.table;
    if (!this.onTurn(player, 'RESHUFFLE')) return false;
    if (player.tools.reshuffleUsed) return this.refuse(player, 'RESHUFFLE', 'the reshuffle is used');
    player.tools.reshuffleUsed = true;
    t.board = match.playableBoard(t.rng, t.board.length);
    t.send('RESHUFFLE', { tableId: t.id, userId: player.userId, boardArray: t.board, isUseReshuffle: true });
    return true;
  }

  // BOOSTER_ACTIVATES: five different cells, the rockets' targets first in validPiecesArray; the
  // charge starts again from 0.
  booster(player) {
    const t = this.table;
    if (!this.onTurn(player, 'BOOSTER_ACTIVATES')) return false;
    if (!this.charged(player)) return this.refuse(player, 'BOOSTER_ACTIVATES', 'not charged');
    const cells = [];
    for (let r = 0; r < t.board.length; r += 1) for (let c = 0; c < t.board.length; c += 1) cells.push([r, c]);
    const targets = [];
    while (targets.length < ROCKETS) targets.push(cells.splice(Math.floor(t.rng() * cells.length), 1)[0]);
    const struck = match.strike(t.board, targets, player.si + 1, t.rng);
    player.charge = 0;
    t.send('BOOSTER_ACTIVATES', this.cleared(player, struck, { charge: false }));
    return true;
  }

  // The common part of a HAMMER and a BOOSTER_ACTIVATES answer; the board and the points taken.
  cleared(player, struck, { charge }) {
    const t = this.table;
    const previous = player.points;
    const points = struck.validPiecesArray.length * POINTS_A_CELL;
    t.board = struck.updatedBoard;
    player.points += points;
    if (charge) player.charge = Math.min(this.settings.boosterCharge, player.charge + struck.ownPieces);
    return {
      tableId: t.id, userId: player.userId, currentRoundPoints: points, totalPoints: player.points, previousPoints: previous,
      validPiecesArray: struck.validPiecesArray, validSparkPosition: struck.validSparkPosition, updatedBoard: t.board,
      pieceValue: struck.pieceValue, isBoosterActivates: this.charged(player), playBoosterDetails: this.boosterDetails(player),
    };
  }

  // A random cell of the board (a bot's hammer).
  someCell() {
    const n = this.table.board.length;
    return { row: Math.floor(this.table.rng() * n), column: Math.floor(this.table.rng() * n) };
  }
}

// What the bot may be told to use: `arm` and `disarm` its hammer, `hammer` (armed first when it is
// not) a cell, `hint`, `reshuffle`, `booster`.
const BOT_TOOLS = ['arm', 'disarm', 'hammer', 'hint', 'reshuffle', 'booster'];

module.exports = { TableTools, freshTools, BOT_TOOLS };
