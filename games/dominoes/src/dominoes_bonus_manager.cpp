/*
 * Plays one bonus at a time as a call followed by a routine. ShowBonusScore clears away what an
 * earlier bonus left, sets the picture, raises isBonusAnimtion and starts BonusAniamtion, which
 * keeps the timeline and lowers the flag at its end. The new total is set by the flight's
 * completion callback, not by the routine's own steps. onStart has to run before the first bonus,
 * because it records the place each flight starts from.
 */
#include "dominoes_bonus_manager.h"

#include "dominoes_dice_controller.h"
#include "dominoes_pattern_manager.h"
#include "dominoes_reconnection_manager.h"
#include "dominoes_setting_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/ease.h"
#include "tolvi/tween/transform_tweens.h"

namespace Dominoes {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

namespace {

constexpr const char* kPrefix = "DominoesBonusManager || ";
constexpr const char* kPulse = "BonusAnimation";

void playSound(std::string_view name) {
  if (auto* settings = DominoesSettingManager::instance()) settings->PlaySound(name);
}

void show(const core::Ref<core::Object>& object, bool shown) {
  if (object) object->setActive(shown);
}

template <typename C>
void showPart(const core::Ref<C>& part, bool shown) {
  if (part) part->object().setActive(shown);
}

bool rebuilding() {
  auto* rejoin = DominoesReconnectionManager::Inst();
  return rejoin != nullptr && rejoin->ReconnectionPilesPlace;
}

}  // namespace

void DominoesBonusManager::onStart() {
  // Read once, before a flight has moved the image; ShowBonusScore puts the image back here for
  // the next one.
  if (ScoreMovingAnimation) ScorePosition = ScoreMovingAnimation->object().transform().position();
}

void DominoesBonusManager::setPicture(int bonusPoint) {
  std::shared_ptr<tolvi::ui::Sprite> sprite;
  for (const BonusAmount& amount : bonusAmounts) {
    if (amount.bonus == bonusPoint) {
      sprite = amount.BonusSprite;
      break;
    }
  }
  // The display still goes on: with entries for 5 and 10, a bonus of 15 logs this and shows "15"
  // on plainSprite. An entry that matches but holds no sprite ends up here too.
  if (!sprite) core::logError(std::string(kPrefix) + "no picture for the bonus " + std::to_string(bonusPoint));
  const auto& picture = sprite ? sprite : plainSprite;
  if (AddScoreText) AddScoreText->setSprite(picture);
  if (ScoreMovingAnimation) ScoreMovingAnimation->setSprite(picture);
  if (AddScoreNumber) {
    AddScoreNumber->setText(sprite ? std::string() : std::to_string(bonusPoint));
    AddScoreNumber->object().setActive(!sprite);
  }
}

void DominoesBonusManager::ShowBonusScore(const UserBonusData& data) {
  if (rebuilding()) {
    core::logInfo(std::string(kPrefix) + "bonus ignored while the board is rebuilt");
    return;
  }
  isBonusAnimtion = true;
  if (ScoreMovingAnimation) {
    // The old flight has to end before the image is put back, or it would keep pulling the image
    // away from its start.
    scoreAnimation.kill();
    ScoreMovingAnimation->object().transform().setPosition(ScorePosition);
  }
  setPicture(data.bonusPoint);
  bonusAnimation = kPulse;
  show(AddScoreBG, true);
  showPart(ScoreMovingAnimation, false);
  playSound("Bonus");

  // An old routine left running would end the new display early: with bonuses at 0 s and 1 s, it
  // would hide the background at 2.2 s instead of 3.2 s.
  stopRoutine(StartBonuesAnimation);
  const std::string own = DominoesPlayer ? DominoesPlayer->playerInfo.ID : std::string();
  const std::string other = OpponentPlayer ? OpponentPlayer->playerInfo.ID : std::string();
  // The empty test keeps a missing player from matching a message whose userId is empty.
  if (!own.empty() && data.userId == own) {
    StartBonuesAnimation = startRoutine(BonusAniamtion(true, data.totalPoint));
  } else if (!other.empty() && data.userId == other) {
    StartBonuesAnimation = startRoutine(BonusAniamtion(false, data.totalPoint));
  } else {
    // Nothing would end the display: the turn starts would keep the scores waiting.
    core::logError(std::string(kPrefix) + "bonus for neither player: " + data.userId.substr(0, 40));
    bonusAnimation.clear();
    show(AddScoreBG, false);
    isBonusAnimtion = false;
  }
  GlowPilesAnimation(data.openPiles);
}

core::Routine DominoesBonusManager::BonusAniamtion(bool isOwn, int totalPoint) {
  co_await core::wait::realSeconds(1.5);
  bonusAnimation.clear();
  core::Ref<DominoesPlayers> scorer = isOwn ? DominoesPlayer : OpponentPlayer;
  if (ScoreMovingAnimation) {
    showPart(ScoreMovingAnimation, true);
    if (scorer && scorer->ScoreText) {
      scoreAnimation = tween::move(ScoreMovingAnimation->object().transform(),
                                   scorer->ScoreText->object().transform().position(), 0.5)
                           .setEase(tween::Ease::Linear)
                           .onComplete([scorer, totalPoint] {
                             // The scorer is tested again because the player may be gone by the
                             // time the flight lands.
                             if (scorer) scorer->SetScore(totalPoint);
                             playSound("PointAdd");
                           });
    }
  }
  // Covers the flight's 0.5 s; a longer flight needs a longer wait here, or the image is hidden
  // before it lands.
  co_await core::wait::realSeconds(0.5);
  showPart(ScoreMovingAnimation, false);
  co_await core::wait::realSeconds(0.2);
  show(AddScoreBG, false);
  isBonusAnimtion = false;
  StartBonuesAnimation = {};
}

void DominoesBonusManager::GlowPilesAnimation(const std::vector<std::string>& openPiles) {
  auto* board = DominoesPatternManager::Inst();
  if (board == nullptr) return;
  for (const std::string& name : openPiles) {
    for (auto* list : {&board->Dominoes, &board->DominoesSpinner}) {
      for (DominoesDiceController* tile : *list) {
        // The whole name is compared, pip order included, so "6-4" does not find a tile named
        // "4-6". The break ends the search of this list, and the other list is still searched.
        if (tile != nullptr && tile->name() == name) {
          tile->ImageGlowForPoints();
          break;
        }
      }
    }
  }
}

}  // namespace Dominoes
