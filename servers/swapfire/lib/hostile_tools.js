'use strict';
// Hostile answers to the tools, made for the table at hand (the live ids and board, which they
// leave as it is): a hammer outside the board, play boosters of 3 and of 7 targets and one with a
// target outside, hints naming cells outside, reshuffle boards of the wrong size. Stdin command
// "hostileTools" sends them (all, or the one named) as the server's own messages.

function hostileTools(table) {
  const board = table.board.map((row) => row.slice());
  const bot = table.players[1 - table.client.si];
  const client = table.client;
  const base = (player) => ({ tableId: table.id, userId: player.userId, currentRoundPoints: 0, totalPoints: player.points,
    previousPoints: player.points, validSparkPosition: [], updatedBoard: board, isBoosterActivates: false,
    playBoosterDetails: { defaultPiece: 0, currentPieceCount: player.charge, totalPieceCount: table.settings.boosterCharge,
      boosterType: 'ROCKET' } });
  const cells = (list) => ({ validPiecesArray: list, pieceValue: list.map(([r, c]) => (board[r] && board[r][c]) || 3) });
  const booster = (player, list) => ({ ...base(player), ...cells(list) });
  const hint = (from, to) => ({ tableId: table.id, userId: client.userId, validPiecesArray: [], pieceValue: 0,
    remainingHints: client.tools.hints, from, to });
  const sixRows = board.slice(0, 6);
  const shortRow = board.map((row, r) => (r === 3 ? row.slice(0, 6) : row));
  return [
    { name: 'hammer outside the board', en: 'HAMMER', data: { ...base(bot), ...cells([[9, -2]]), isUseHammer: true,
      hammerPosition: { row: 9, column: -2 } } },
    { name: 'booster with 3 targets', en: 'BOOSTER_ACTIVATES', data: booster(client, [[0, 0], [3, 3], [6, 6]]) },
    { name: 'booster with 7 targets', en: 'BOOSTER_ACTIVATES', data: booster(bot, [[0, 1], [1, 2], [2, 3], [3, 4], [4, 5], [5, 6], [6, 0]]) },
    { name: 'booster with a target outside', en: 'BOOSTER_ACTIVATES', data: booster(bot, [[0, 0], [1, 1], [7, 2], [3, 3], [4, -1]]) },
    { name: 'hint cells outside the board', en: 'HINTS', data: hint([7, 0], [8, 0]) },
    { name: 'hint cell beside the board', en: 'HINTS', data: hint([0, 6], [0, 7]) },
    { name: 'reshuffle board of six rows', en: 'RESHUFFLE', data: { tableId: table.id, userId: bot.userId, boardArray: sixRows,
      isUseReshuffle: false } },
    { name: 'reshuffle board with a short row', en: 'RESHUFFLE', data: { tableId: table.id, userId: bot.userId, boardArray: shortRow,
      isUseReshuffle: false } },
  ];
}

module.exports = { hostileTools };
