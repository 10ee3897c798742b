// The table's panels: rounds, moves and scores, the seat lists with hints and tools, the booster
// progress of the mover, the reshuffle cover and the hammer marks.

#include <string>

#include "swapfire_board.h"
#include "swapfire_game_config.h"
#include "tolvi/core/log.h"

namespace Swapfire {

namespace core = tolvi::core;

namespace {

void logSeats(const char* what, const std::vector<PlayerDetails>& seats) {
  std::string list;
  for (const PlayerDetails& p : seats) {
    list += (list.empty() ? "" : ", ") + p.userId.str() + " (si " + std::to_string(p.si) + ")";
  }
  core::logInfo(std::string("  Swapfire_GameManager  ||  ") + what + " ||  playerData Count " + std::to_string(seats.size()) +
                " || " + list);
}

}  // namespace

// Finds a panel by seat number: the own seat gives selfPlayer and the other valid seat
// opponentPlayer. The result is null for a number that is no seat and also when the panel itself
// is not set, so callers must test it.
Swapfire_PlayerController* Swapfire_Board::PanelOfSeat(int seatIndex, const char* what) const {
  if (!Swapfire_GameConfig::IsSeat(seatIndex)) {
    core::logError(std::string("Swapfire_GameManager || ") + what + " || seat " + std::to_string(seatIndex) +
                   " is not one of the table's " + std::to_string(Swapfire_GameConfig::kSeats) + " seats; ignored");
    return nullptr;
  }
  return seatIndex == Swapfire_GameConfig::selfData.seatIndex ? selfPlayer.get() : opponentPlayer.get();
}

// Finds a panel by user id. An id other than the player's own gives the opponent's panel, even if
// it belongs to nobody at the table.
Swapfire_PlayerController* Swapfire_Board::PanelOfUser(std::string_view userId) const {
  return userId == Swapfire_GameConfig::selfData.userId ? selfPlayer.get() : opponentPlayer.get();
}

// Redraws the marks from scratch: all are switched off and emptied, then the first cutRound are
// lit and numbered from 1. With 3 marks and round 2, marks 1 and 2 are lit and the third stays
// blank, so a lower round than before also shows correctly.
void Swapfire_Board::SetCurrentRound(int cutRound) {
  const int marks = static_cast<int>(roundImageList.size());
  for (int i = 0; i < marks; ++i) {
    if (auto* image = roundImageList[static_cast<std::size_t>(i)].get()) image->setSprite(disableRoundSprite);
    // The text list may be shorter than the image list or have unset entries; such a mark changes
    // its picture without a number.
    if (static_cast<std::size_t>(i) < roundTextList.size() && roundTextList[static_cast<std::size_t>(i)]) {
      roundTextList[static_cast<std::size_t>(i)]->setText("");
    }
  }
  if (cutRound < 0 || cutRound > marks) {
    core::logError("Swapfire_GameManager || SetCurrentRound || round " + std::to_string(cutRound) + " is outside the " +
                   std::to_string(marks) + " round marks");
  }
  // A round out of range is logged above and then held to the marks there are: with 3 marks, 5
  // lights all three and -1 lights none.
  const int lit = cutRound < 0 ? 0 : cutRound > marks ? marks : cutRound;
  for (int i = 0; i < lit; ++i) {
    if (auto* image = roundImageList[static_cast<std::size_t>(i)].get()) image->setSprite(enableRoundSprite);
    if (static_cast<std::size_t>(i) < roundTextList.size() && roundTextList[static_cast<std::size_t>(i)]) {
      roundTextList[static_cast<std::size_t>(i)]->setText(std::to_string(i + 1));
    }
  }
}

void Swapfire_Board::SetRemainMoves(const std::vector<PlayerDetails>& playerData) {
  for (const PlayerDetails& p : playerData) {
    if (auto* panel = PanelOfUser(p.userId.str())) panel->SetPlayerMoveCount(p.remainingMove);
  }
}

void Swapfire_Board::SetPlayerMoves(int seatIndex, int remainingMoves, int totalPoints, int previousPoints) {
  Swapfire_PlayerController* panel = PanelOfSeat(seatIndex, "SetPlayerMoves");
  if (panel == nullptr) return;
  panel->SetPlayerMoveCount(remainingMoves);
  panel->SetPlayerScore(totalPoints, previousPoints);
}

void Swapfire_Board::SetPlayerDeatails(const std::vector<PlayerDetails>& playerData) {
  logSeats("SetPlayerDeatails", playerData);
  for (const PlayerDetails& p : playerData) {
    // The panel is chosen by user id rather than by seat, so this works before the own seat is
    // taken below.
    const bool own = p.userId == Swapfire_GameConfig::selfData.userId;
    Swapfire_PlayerController* panel = own ? selfPlayer.get() : opponentPlayer.get();
    if (panel != nullptr) {
      panel->SetPlayerDetails(p.name.str(), p.pp.str());
      // The total goes in as both the new and the previous score, so the panel is given no gain to
      // show.
      panel->SetPlayerScore(p.totalPoints, p.totalPoints);
    }
    // The seat and the hints belong to the player on this device; an opponent's entry ends here.
    if (!own) continue;
    Swapfire_GameConfig::TakeSeat(p.si, "Swapfire_GameManager || SetPlayerDeatails");
    if (hintCount) hintCount->setText(std::to_string(p.hintsCount));
    // With no hints left the button stays visible but cannot be pressed.
    if (hintButton) hintButton->setInteractable(p.hintsCount > 0);
  }
}

void Swapfire_Board::SetPlayerBoosterDeatails(const std::vector<PlayerDetails>& playerData) {
  logSeats("SetPlayerBoosterDeatails", playerData);
  for (const PlayerDetails& p : playerData) {
    Swapfire_PlayerController* panel = PanelOfUser(p.userId.str());
    if (panel == nullptr) continue;
    // Progress is optional in an entry. Without it the panel keeps the booster and counts it had,
    // while the moves and the three buttons below are still updated.
    if (p.playBoosterDetails) {
      panel->SetPLayerBooster(p.playBoosterDetails->boosterType.str(), boosterList);
      panel->SetPlayBoosterDetails(p.playBoosterDetails->currentPieceCount, p.playBoosterDetails->totalPieceCount);
    } else {
      core::logError("Swapfire_GameManager || SetPlayerBoosterDeatails || " + p.userId.str() +
                     " has no playBoosterDetails; the booster stays");
    }
    panel->SetPlayerMoveCount(p.remainingMove);
    panel->SetHummerButton(p.isUseHammer);
    panel->SetReshuffleButton(p.isUseReshuffle);
    panel->SetBoosterButton(p.isBoosterActivates);
  }
}

// Updates the progress of one side, chosen by the caller instead of by seat or user id; an unset
// panel is passed over.
void Swapfire_Board::SetPlayBoosterDetails(bool own, int current, int total) {
  if (auto* panel = own ? selfPlayer.get() : opponentPlayer.get()) panel->SetPlayBoosterDetails(current, total);
}

void Swapfire_Board::SetBoosterButton(bool own, bool active) {
  if (auto* panel = own ? selfPlayer.get() : opponentPlayer.get()) panel->SetBoosterButton(active);
}

void Swapfire_Board::HideReShuffleBG() {
  if (reShuffleBG) reShuffleBG->setActive(false);
}


}  // namespace Swapfire
