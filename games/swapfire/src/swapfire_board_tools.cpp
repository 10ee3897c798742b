// The tools' buttons and their requests, the covers and the hammer's prompt, the hammer's strike,
// the hint marks and the tool buttons of the panels.

#include <string>

#include "swapfire_board.h"
#include "swapfire_game_config.h"
#include "swapfire_socket_connection.h"
#include "swapfire_socket_event_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/tweens.h"

namespace Swapfire {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
namespace tween = tolvi::tween;

namespace {

constexpr const char* kDestroyHints = "DestroyHintPartical";
// Seconds HammerStrike stays alive after it has set the strike going.
constexpr double kStrikeRest = 1.0;

// Tool requests go once, without an acknowledgement.
void sendTool(const std::string& payload, Swapfire_CustomEvents event) {
  // With no connection the request is dropped without a log line, and the callers have already
  // changed their own flags by then.
  if (auto* connection = Swapfire_SocketConnection::intance()) connection->SendDataWithOutAck(payload, event);
}

void show(const core::Ref<core::Object>& object, bool shown) {
  if (object) object->setActive(shown);
}

// Takes a position of any length, because it also prints the malformed ones: {2, 3} gives "[2, 3]"
// and an empty position gives "[]".
std::string cellText(const CellPosition& p) {
  std::string text;
  for (int v : p) text += (text.empty() ? "" : ", ") + std::to_string(v);
  return "[" + text + "]";
}

}  // namespace

void Swapfire_Board::ClickOnHammerButton() {
  core::logInfo("Clicked On HammerButton");
  // Flipped before the payload is built, so the request carries the new state: the first click
  // sends true, the next sends false. Clearing hammerSent_ on either click gives each new arming
  // its one strike.
  isClickOnHammer = !isClickOnHammer;
  hammerSent_ = false;
  sendTool(Swapfire_SocketEventManager::SendPreHammerEvent(isClickOnHammer), Swapfire_CustomEvents::PRE_HAMMER_CLICK);
}

// Reached from every tap on a cell, so an unarmed hammer must leave here without sending. The tap
// only sends the request; the strike itself is shown by HandleHammerAnimation.
void Swapfire_Board::GetSelectedObject(int row, int column) {
  core::logInfo("Swapfire_GameManager || GetSelectedObject || " + std::to_string(row) + " , " + std::to_string(column));
  if (!isClickOnHammer) return;
  // One strike per arming: taps after the request wait for its answer or a disarm.
  if (hammerSent_) {
    core::logInfo("Swapfire_GameManager || GetSelectedObject || the hammer's request is on its way; the tap is ignored");
    return;
  }
  // Set before sending and cleared by the next click on the hammer button or by HammerStrike.
  hammerSent_ = true;
  sendTool(Swapfire_SocketEventManager::SendHammerEvent(row, column), Swapfire_CustomEvents::HAMMER);
}

void Swapfire_Board::ClickOnHintButton() {
  core::logInfo("clicked On hintButton");
  sendTool(Swapfire_SocketEventManager::SendHintEvent(), Swapfire_CustomEvents::HINTS);
  // Dropping the points empties the line while its object keeps its active state; HideHintLine
  // switches the object itself off.
  if (auto* l = line.get()) l->setPositionCount(0);
}

void Swapfire_Board::ClickOnReShuffleButton() {
  core::logInfo("Clicked On Reshufflebutton");
  sendTool(Swapfire_SocketEventManager::SendReShuffleEvent(), Swapfire_CustomEvents::RESHUFFLE);
}

void Swapfire_Board::ClickOnBoosetrActivetButton() {
  core::logInfo("Clicked On BOOSTER ACTIVATE BUTTON");
  sendTool(Swapfire_SocketEventManager::SendBoosterAvtivateEvent(), Swapfire_CustomEvents::BOOSTER_ACTIVATES);
}

// The prompt and the two covers are set independently: (true, false) covers both panels without
// the prompt, and (false, false) clears everything, as the resets and the end of a reshuffle do.
void Swapfire_Board::SetHidePanal(bool isActive, bool isMsg) {
  show(selectAPieceText, isMsg);
  show(hideTopPanal, isActive);
  show(hideBottomPanal, isActive);
}

// Clears only what is shown, on both panels because the hammer's owner is not passed in.
// isClickOnHammer and hammerSent_ keep their values.
void Swapfire_Board::StopHammerAnimation() {
  SetHidePanal(false, false);
  for (auto* p : {selfPlayer.get(), opponentPlayer.get()}) {
    if (p != nullptr) p->StartHammerAnimation(false);
  }
}

void Swapfire_Board::StartHammerAnimation(bool own, bool shown) {
  if (auto* panel = own ? selfPlayer.get() : opponentPlayer.get()) panel->StartHammerAnimation(shown);
}

void Swapfire_Board::SetHummerButton(bool own, bool isUse) {
  if (auto* panel = own ? selfPlayer.get() : opponentPlayer.get()) panel->SetHummerButton(isUse);
}

void Swapfire_Board::SetReshuffleButton(bool own, bool isUse) {
  if (auto* panel = own ? selfPlayer.get() : opponentPlayer.get()) panel->SetReshuffleButton(isUse);
}

void Swapfire_Board::ScoreAnimation(bool own, int totalPoints, int previousPoints) {
  if (auto* panel = own ? selfPlayer.get() : opponentPlayer.get()) panel->ScoreAnimation(totalPoints, previousPoints);
}

void Swapfire_Board::HandleHammerAnimation(const HammerPosition& cell) {
  // Stored before the routine starts, because HammerStrike takes no arguments and reads the cell
  // from these members.
  hummerPositionRow = cell.row;
  hummerPositionColum = cell.column;
  startRoutine(HammerStrike());
}

core::Routine Swapfire_Board::HammerStrike() {
  // Disarmed before the cell is looked up, so an answer naming a cell outside the board still ends
  // the arming.
  isClickOnHammer = false;
  hammerSent_ = false;
  Swapfire_BoxManager* cell = CellAt(hummerPositionRow, hummerPositionColum);
  if (cell == nullptr) {
    core::logError("Swapfire_GameManager || HandleHammerAnimation || (" + std::to_string(hummerPositionRow) + ", " +
                   std::to_string(hummerPositionColum) + ") is not a cell of the board; no strike is shown");
  } else if (hammerAnimationObject) {
    // One hammer at a time: a strike that overtakes another removes the earlier hammer first.
    if (aniObj) core::destroy(aniObj.get());
    core::Object* hammer = core::instantiate(hammerAnimationObject, &cell->object());
    aniObj = hammer;
    if (hammer != nullptr) {
      // The callbacks outlive this block, and a later strike may destroy the hammer under them, so
      // they hold a Ref and test it instead of keeping the raw pointer.
      core::Ref<core::Object> ref(hammer);
      // Wind-up, then the blow; each scale's start turns and places it, the blow's end removes it.
      auto turnAndPlace = [this, ref](core::Vec3 rotation, core::Vec3 position) {
        core::Object* h = ref.get();
        if (h == nullptr) return;
        // Turning and placing run beside the scale with durations of their own. The blow's scale
        // ends by destroying the hammer, so whatever is still running then is cut short.
        tween::localRotate(h->transform(), rotation, hammerRotateDuration);
        if (auto* rect = ui::rectOf(h)) ui::tweenAnchoredPosition(*rect, {position.x, position.y}, hammerPosDuration);
      };
      // The second scale is created only in the first one's completion, which keeps wind-up and
      // blow in order; together the two scales take twice hammerScaleDuration.
      tween::scale(hammer->transform(), hammerScaleStart, hammerScaleDuration)
          .onStart([turnAndPlace, this] { turnAndPlace(hammerRotateStart, hammerPosStart); })
          .onComplete([this, ref, turnAndPlace] {
            core::Object* h = ref.get();
            if (h == nullptr) return;
            tween::scale(h->transform(), hammerScaleEnd, hammerScaleDuration)
                .onStart([turnAndPlace, this] { turnAndPlace(hammerRotateEnd, hammerPosEnd); })
                .onComplete([ref] {
                  if (auto* done = ref.get()) core::destroy(done);
                });
          });
    }
  }
  // The tweens run without the routine, so this wait neither paces nor ends the strike. It also
  // passes when no hammer was shown.
  co_await core::wait::seconds(kStrikeRest);
}

void Swapfire_Board::HandleHintAnimation(int remainingHints, const CellPosition& from, const CellPosition& to) {
  if (hintCount) hintCount->setText(std::to_string(remainingHints));
  // Each end of the hinted move is handled by itself, so a bad position costs only its own mark. A
  // position must hold exactly two numbers, row then column: {2, 3} asks for CellAt(2, 3).
  for (const CellPosition* p : {&from, &to}) {
    Swapfire_BoxManager* cell = p->size() == 2 ? CellAt((*p)[0], (*p)[1]) : nullptr;
    if (cell == nullptr) {
      core::logError("Swapfire_GameManager || HandleHintAnimation || " + cellText(*p) + " is not a cell of the board; no mark");
      continue;
    }
    if (auto* piece = cell->GetMyPiece()) MovePieceAnimation(*piece);
    if (hintParticalPrefab) {
      // The mark is created under the cell, not under the piece, and listed so that
      // DestroyHintPartical can find it.
      if (core::Object* mark = core::instantiate(hintParticalPrefab, &cell->object())) hintParticalList.emplace_back(mark);
    }
  }
  callLater(kDestroyHints, kHintLife);
  // The count is the number left after this hint: at 1 the button stays usable, at 0 it goes dead.
  // Nothing here turns it on again.
  if (remainingHints <= 0 && hintButton) hintButton->setInteractable(false);
}

// Runs at a turn start and at a reset as well as after a hint's life, so it must cope with an
// empty list and with marks that are already gone. Clearing the list makes a repeated call
// harmless.
void Swapfire_Board::DestroyHintPartical() {
  for (auto& mark : hintParticalList) {
    if (mark) core::destroy(mark.get());
  }
  hintParticalList.clear();
}

void Swapfire_Board::HideHintLine() {
  if (auto* l = line.get()) l->object().setActive(false);
}

// The reset's part of the tools: marks, rockets and covers gone; the hammer's arming stays.
void Swapfire_Board::ResetTools() {
  DestroyHintPartical();
  // The flights stop before EndRockets puts the rockets at rest; a routine still running could
  // start its next leg and pull a rocket away again.
  for (auto& handle : rocketRoutines_) stopRoutine(handle);
  EndRockets();
  SetHidePanal(false, false);
}

}  // namespace Swapfire
