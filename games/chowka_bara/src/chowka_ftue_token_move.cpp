/*
 * Moves a tutorial token from touch to resting place. A touch either walks the token at once or
 * opens a bubble with one chip per usable throw, whose touch comes back through FTUETokenRoutine.
 * The walk takes its throw out of the manager's diceList at the start, and what is left in that
 * list at the end decides whether the player moves again or the opponent's token walks back.
 */
#include "chowka_ftue_token_move.h"

#include <algorithm>

#include "chowka_ftue_manager.h"
#include "chowka_ftue_player.h"
#include "chowka_ftue_token_digit.h"
#include "chowka_ftue_token_kill.h"
#include "chowka_game_manager.h"
#include "chowka_tiles_controller.h"
#include "chowka_token_manager.h"
#include "chowka_ui_manager.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/tweens.h"

namespace Quelvar::Chowka_Bara {

namespace core = tolvi::core;
namespace tween = tolvi::tween;
namespace ui = tolvi::ui;

namespace {

constexpr Color32 kFlash{255, 0, 0, 255};

TilesController* tileAt(const FTUEPlayer* player, int index) {
  if (player == nullptr || index < 0 || static_cast<std::size_t>(index) >= player->tokenPath.size()) return nullptr;
  return player->tokenPath[static_cast<std::size_t>(index)];
}

void layOut(TilesController* tile) {
  if (tile != nullptr && tile->tokenManager != nullptr) tile->tokenManager->Off();
}

}  // namespace

void FTUETokenMove::onPointerClick(ui::PointerEvent&) { OnPointerClick(); }

void FTUETokenMove::OnPointerClick() {
  // The highlight doubles as the permission to move: a walk switches it off on all the player's
  // tokens, so touches during the walk do nothing.
  if (highLightObj == nullptr || !highLightObj->activeSelf() || man == nullptr) return;
  if (player != nullptr) player->TooltipClosed();
  if (man->diceList.size() < 2) {
    if (!man->diceList.empty()) FTUETokenRoutine(man->diceList.front());
    return;
  }
  DigitGenerateOnToken(man->diceList);
}

void FTUETokenMove::DigitGenerateOnToken(const std::vector<int>& diceArrayList) {
  DestroyDigitsClone();
  digitList = diceArrayList;
  if (digitHolder == nullptr) return;
  for (int d : diceArrayList) {
    // A throw that would pass the home tile gets no chip: at 20 four steps remain, so a 4 is
    // offered and a 5 is not.
    if (kHomeTile - currentPos < d || !digitTemplate) continue;
    core::Object* made = core::instantiate(digitTemplate, digitHolder);
    auto* chip = made != nullptr ? made->getComponent<FTUETokenDigit>() : nullptr;
    if (chip == nullptr) continue;
    if (chip->digitTxt != nullptr) chip->digitTxt->setText(std::to_string(d));
    digitObjList.push_back(chip);
  }
  digitHolder->setActive(true);
}

// The walk's length comes from move alone; the third argument only reaches the log line.
void FTUETokenMove::FTUETokenRoutine(int move) { cor = startRoutine(TokenMove(move, currentPos, currentPos + 8)); }

core::Routine FTUETokenMove::TokenMove(int moves, int endPos, int newPos) {
  core::logInfo("FTUETokenMove || TokenMove || " + std::to_string(moves) + " from " + std::to_string(endPos) + " (" +
                std::to_string(newPos) + ")");
  currentTileValue = endPos;
  if (man != nullptr) {
    // Only the first equal entry goes, so of two equal throws one stays for the next move.
    auto it = std::find(man->diceList.begin(), man->diceList.end(), moves);
    if (it != man->diceList.end()) man->diceList.erase(it);
  }
  if (UIManager* shell = UIManager::instance(); shell != nullptr && shell->alertPopup != nullptr) shell->alertPopup->setActive(false);
  if (player != nullptr) {
    for (FTUETokenMove* token : player->playerToken) {
      if (token != nullptr && token->highLightObj != nullptr) token->highLightObj->setActive(false);
    }
  }
  // Set ahead to the full target and corrected to the tile really reached after the walk: from 22
  // with 5 it reads 27 meanwhile, the loop stops at 24, and 24 is stored.
  currentPos = currentTileValue + moves;
  GameManager* manager = GameManager::instance();
  for (int step = 0; step < moves && currentTileValue < kHomeTile; ++step) {
    ++currentTileValue;
    TilesController* tile = tileAt(player, currentTileValue);
    if (tile != nullptr) {
      tile->TokenParentSet(&object());
      if (manager != nullptr) manager->PlayEffect(manager->moveClip);
      if (givenToken != nullptr) {
        core::Ref<TilesController> reached(tile);
        ui::tweenAnchoredPosition(*givenToken, {0, 0}, 0.2).onComplete([reached] {
          if (reached) reached->MoveDropShow(kFlash);
        });
      }
      tween::scale(transform(), 1.2f, 0.1).onComplete([this] { tween::scale(transform(), 1.0f, 0.1); });
    }
    // The wait matches the slide's length, so one step's slide has its full time before the token
    // is handed to the next tile.
    co_await core::wait::seconds(0.2);
  }
  if (player != nullptr) player->DigitDestroyOnPlayer();
  if (man != nullptr && man->diceList.empty()) {
    if (tokenKill != nullptr) tokenKill->KillToken();
  } else if (man != nullptr) {
    if (player != nullptr) {
      player->DiceNumberGenerate(man->diceList.front());
      for (FTUETokenMove* token : player->playerToken) {
        if (token != nullptr && token->highLightObj != nullptr) token->highLightObj->setActive(true);
      }
    }
    man->Caption(3);
  }
  currentPos = currentTileValue;
  // Both ends are laid out again, since the tile reached has gained a token and the tile left has
  // lost one.
  layOut(tileAt(player, currentTileValue));
  layOut(tileAt(player, endPos));
}

void FTUETokenMove::DestroyDigitsClone() {
  if (digitHolder != nullptr) digitHolder->setActive(false);
  for (FTUETokenDigit* chip : digitObjList) {
    if (chip != nullptr && !chip->destroyed()) core::destroy(&chip->object());
  }
  digitObjList.clear();
}

}  // namespace Quelvar::Chowka_Bara
