// The receiver's handling of the tools' answers: reshuffle, hammer, play booster, the hammer's
// arming and hints, with the short waits that let the animations play before the board changes.

#include <string>
#include <utility>

#include "swapfire_game_config.h"
#include "swapfire_game_manager.h"
#include "swapfire_receiver_decode.h"
#include "swapfire_socket_event_receiver.h"
#include "tolvi/core/log.h"

namespace Swapfire {

namespace core = tolvi::core;
using receiver::decode;
using receiver::kPrefix;

namespace {

SwapfireTable& toolTable() { return Swapfire_GameManager::Table(); }

bool localInSeatOne() { return Swapfire_GameConfig::selfData.seatIndex == 1; }

bool isOwnUser(const Text& userId) { return userId == Swapfire_GameConfig::selfData.userId; }

// The booster charge of an answer; an answer without it keeps the panel's (logged).
void showCharge(bool own, const std::optional<PlayBoosterDetails>& details, const char* what) {
  if (!details) {
    core::logError(std::string(kPrefix) + what + " || no playBoosterDetails; the booster charge is skipped");
    return;
  }
  toolTable().SetPlayBoosterDetails(own, details->currentPieceCount, details->totalPieceCount);
}

// The removal of a hammer's or a play booster's cleared cells, with no further wait; a board of
// the wrong size is logged and not used.
template <class Answer>
void startRemoval(const Swapfire_SocketEventReceiver& receiver, const Answer& answer, const char* what) {
  if (!receiver.BoardFits(answer.updatedBoard, Swapfire_GameConfig::totalRowCount, what)) return;
  toolTable().RemoveMatchingPieces(answer.updatedBoard, answer.validPiecesArray, answer.pieceValue, answer.userId.str(),
                                   answer.validSparkPosition, 0);
}

}  // namespace

void Swapfire_SocketEventReceiver::HandleReShuffleCardResponseData(std::string_view text) {
  toolTable().StopAllUserTimer();
  toolTable().SetHidePanal(true, false);
  if (!decode("RESHUFFLE", text, reshuffleResponse)) return;
  ReshuffleEventRecievedData& d = reshuffleResponse.data;
  if (localInSeatOne()) ChangeBoardArrayForOppennetPlayer(d.boardArray);
  if (BoardFits(d.boardArray, Swapfire_GameConfig::totalRowCount, "RESHUFFLE")) {
    toolTable().RemoveOldPiece(ease);
    startRoutine(DoScaleOneAfterShuffle(d));
  } else {
    // Nothing will be rebuilt, so nothing ends the covers either.
    toolTable().SetHidePanal(false, false);
  }
  toolTable().SetReshuffleButton(isOwnUser(d.userId), d.isUseReshuffle);
}

core::Routine Swapfire_SocketEventReceiver::DoScaleOneAfterShuffle(ReshuffleEventRecievedData answer) {
  co_await core::wait::seconds(kReshuffleWait);
  toolTable().SetUpGameBoard(answer.boardArray);
  toolTable().GatherAfterShuffle(ease);
}

void Swapfire_SocketEventReceiver::HandleHammerResponseData(std::string_view text) {
  toolTable().StopAllUserTimer();
  toolTable().SetHidePanal(false, false);
  if (!decode("HAMMER", text, hammerEventRecieved)) return;
  HammerEventRecievedData& d = hammerEventRecieved.data;
  if (localInSeatOne()) {
    ChangeBoardArrayForOppennetPlayer(d.updatedBoard);
    ChangeValidMovePieceList(d.pieceValue);
  }
  toolTable().HandleHammerAnimation(d.hammerPosition);
  // The wait takes the record's board and lists; the next answer reads into a fresh record.
  startRoutine(WaitForHammerAnimationComplete(std::move(d)));
}

core::Routine Swapfire_SocketEventReceiver::WaitForHammerAnimationComplete(HammerEventRecievedData answer) {
  co_await core::wait::seconds(kHammerWait);
  startRemoval(*this, answer, "HAMMER");
  const bool own = isOwnUser(answer.userId);
  toolTable().SetHummerButton(own, answer.isUseHammer);
  showCharge(own, answer.playBoosterDetails, "HAMMER");
  toolTable().SetBoosterButton(own, answer.isBoosterActivates);
  toolTable().StartHammerAnimation(own, false);
  toolTable().ScoreAnimation(own, answer.totalPoints, answer.previousPoints);
}

void Swapfire_SocketEventReceiver::HandleBoosterResponseData(std::string_view text) {
  toolTable().SetHidePanal(true, false);
  toolTable().StopAllUserTimer();
  if (!decode("BOOSTER_ACTIVATES", text, boosterActivateEventRecieved)) return;
  BoosterActivateEventRecievedData& d = boosterActivateEventRecieved.data;
  toolTable().BoosterAnimationHandle(d.validPiecesArray);
  if (localInSeatOne()) {
    ChangeBoardArrayForOppennetPlayer(d.updatedBoard);
    ChangeValidMovePieceList(d.pieceValue);
  }
  // The wait takes the record's board and lists (a copy here was an eighth of the answer's cost).
  startRoutine(WaitForAnimationComplete(std::move(d)));
}

core::Routine Swapfire_SocketEventReceiver::WaitForAnimationComplete(BoosterActivateEventRecievedData answer) {
  co_await core::wait::seconds(kBoosterWait);
  startRemoval(*this, answer, "BOOSTER_ACTIVATES");
  const bool own = isOwnUser(answer.userId);
  toolTable().SetBoosterButton(own, answer.isBoosterActivates);
  showCharge(own, answer.playBoosterDetails, "BOOSTER_ACTIVATES");
  toolTable().ScoreAnimation(own, answer.totalPoints, answer.previousPoints);
}

void Swapfire_SocketEventReceiver::HandlePreHammerEventData(std::string_view text) {
  if (!decode("PRE_HAMMER_CLICK", text, hammerPreEventResponse)) return;
  const HammerPreEventResponseData& d = hammerPreEventResponse.data;
  toolTable().SetHidePanal(d.isHammerClick, d.isHammerClick);
  // No drags while a hammer is armed, on either side.
  if (auto* manager = Swapfire_GameManager::Inst()) manager->isEventSend = !d.isHammerClick;
  toolTable().StartHammerAnimation(isOwnUser(d.userId), d.isHammerClick);
}

void Swapfire_SocketEventReceiver::HamndleHintResponse(std::string_view text) {
  if (!decode("HINTS", text, hintEventRecieved)) return;
  const HintEventRecievedData& d = hintEventRecieved.data;
  toolTable().HandleHintAnimation(d.remainingHints, d.from, d.to);
}

}  // namespace Swapfire
