/*
 * Runs the BINGO button's look, its claim and the covering of the winning cells. Lighting swaps
 * the picture and enables the button through `GameManager`; a click only sends the request and
 * changes nothing on screen. The covering is a routine that goes through the board positions,
 * starts each cell's tweens and moves on without waiting for them to finish.
 */
#include "bingo_bingo_button_highlight.h"

#include "bingo_all_listners.h"
#include "bingo_board_handler.h"
#include "bingo_game_manager.h"
#include "bingo_socket_connection.h"
#include "bingo_socket_event_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/transform_tweens.h"

namespace Bingo {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

void BingoButtonHighlight::BingoButtonHighLight(bool isBingoTrue) {
  if (!isBingoTrue) return;
  if (buttonImage) buttonImage->setSprite(bingoYellowSprite);
  if (auto* manager = GameManager::Instance()) manager->SetBingoButtonInteractable(true);
  if (bingoParticleSystem) bingoParticleSystem->setActive(true);
}

void BingoButtonHighlight::OnBingoButtonClick() {
  auto* connection = SocketConnection::Instance();
  auto* builder = SocketEventManager::Instance();
  // Without both the connection and the request builder the click is dropped.
  if (connection != nullptr && builder != nullptr) {
    connection->SendDataToSocket(eventName(AllListners::BINGO), builder->BingoEventRequestFun());
  }
}

void BingoButtonHighlight::BingoAnimationStart(const std::vector<int>& bingoIndexes) {
  // An empty list or a button hidden in the scene starts no covering.
  if (bingoIndexes.empty() || !object().activeInHierarchy()) return;
  startRoutine(BingoAnimtion(bingoIndexes));
}

// The positions are taken by value because the routine goes on over many frames, when the caller's
// list may be gone.
core::Routine BingoButtonHighlight::BingoAnimtion(std::vector<int> bingoIndex) {
  for (int position : bingoIndex) {
    SelectButtonClick* cell = board != nullptr ? board->cell(position) : nullptr;
    if (cell == nullptr) {
      core::logWarning("BingoButtonHighlight || BingoAnimtion || no cell at position " + std::to_string(position));
      // A skipped position also skips the gap, so the next cell follows at once.
      continue;
    }
    if (cell->FreeDaubImge) cell->FreeDaubImge->object().setActive(false);
    if (cell->ballNumberText) cell->ballNumberText->object().setActive(false);
    if (cell->selectImage) cell->selectImage->object().setActive(false);
    if (cell->bingoImage) cell->bingoImage->object().setActive(true);
    // The cell may be gone by the time the tween starts, so the callback checks the Ref.
    core::Ref<SelectButtonClick> held = cell;
    tween::scale(cell->transform(), 1.1f, 0.2).onStart([held] {
      if (!held) return;
      if (held->bingoImage) tween::localRotate(held->bingoImage->transform(), {0, -180, 0}, 0.3);
      tween::scale(held->transform(), 1.0f, 0.3);
    });
    // Only the starts are spaced: five cells begin at 0, 0.03, 0.06, 0.09 and 0.12 s, and their
    // tweens overlap.
    co_await core::wait::seconds(kCellGap);
  }
}

void BingoButtonHighlight::StopCovering() { stopAllRoutines(); }

// Leaves the button's enabled state alone; that is set through
// `GameManager::SetBingoButtonInteractable`.
void BingoButtonHighlight::ResetButton() {
  if (buttonImage) buttonImage->setSprite(greenBingoSprite);
  if (bingoParticleSystem) bingoParticleSystem->setActive(false);
}

// The state is read from the picture itself, with no separate flag. The null checks keep a button
// without a picture from matching a yellow sprite that was not set.
bool BingoButtonHighlight::lit() const {
  return buttonImage && buttonImage->sprite() && buttonImage->sprite() == bingoYellowSprite && bingoYellowSprite != nullptr;
}

}  // namespace Bingo
