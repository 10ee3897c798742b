/*
 * Looks through a message record for the first tile text that does not read as a tile name, and
 * returns that text, or nothing when all of them pass. The overloads walk their record's lists in
 * order and stop at the first hit. Single names go through `oneName`, lists through
 * `firstBadName`, and `firstOf` picks between results.
 */
#include "dominoes_message_records.h"

#include "dominoes_tile_names.h"

namespace Dominoes {

namespace {

using Problem = std::optional<std::string>;

// The checks in the list have all run before this is called; their order only decides which
// problem is reported.
Problem firstOf(std::initializer_list<Problem> problems) {
  for (const Problem& p : problems) {
    if (p) return p;
  }
  return std::nullopt;
}

// The bad text itself is the result: "7-1" comes back, "6-1" gives none.
Problem oneName(const std::string& name) { return isTileName(name) ? Problem{} : Problem{name}; }

}  // namespace

Problem tileNameProblem(const GAMETABLEINFO& table) {
  for (const ArrangeTablePile& play : table.arrangeTablePiles) {
    if (Problem p = firstOf({oneName(play.newPile), oneName(play.oldPile)})) return p;
  }
  for (const PlayerDetail& player : table.playerDetail) {
    // The flag is passed for the playable list alone, whose entries may also be "a,b".
    if (Problem p = firstOf({firstBadName(player.currentPiles), firstBadName(player.movePiles, true)})) return p;
  }
  return std::nullopt;
}

Problem tileNameProblem(const ShowMyPilesData& deal) { return firstBadName(deal.piles); }

Problem tileNameProblem(const UserTurnStarted& turn) {
  for (const UserTurnStartDatum& entry : turn.userTurnStartData) {
    if (Problem p = firstBadName(entry.movePiles, true)) return p;
  }
  return std::nullopt;
}

Problem tileNameProblem(const UserThrowPileShow& play) { return firstOf({oneName(play.newPile), oneName(play.oldPile)}); }

// The opponent's draw names no tile: only the own one is read.
Problem tileNameProblem(const userPickPile& draw) {
  return draw.pickPile.empty() ? Problem{} : oneName(draw.pickPile);
}

Problem tileNameProblem(const UserBonusData& bonus) { return firstBadName(bonus.openPiles); }

Problem tileNameProblem(const GamePauseTimer& pause) {
  for (const PauseTimerDatum& entry : pause.pauseTimerData) {
    if (Problem p = firstBadName(entry.userPile)) return p;
  }
  return std::nullopt;
}

}  // namespace Dominoes
