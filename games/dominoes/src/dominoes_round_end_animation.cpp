/*
 * Plays the end of a round on the board and, for a resume message, only restarts the game timer. A
 * pause that carries hands clears popups and the boneyard, shows the round end layer and starts
 * one coroutine. That coroutine sweeps the placed tiles off, flies the leftover tiles of both
 * hands to their tallies, writes the points and finally sets the local counters to 0. The handle
 * roundAnimation ties the methods together: a new start and Hide stop it, the coroutine empties it
 * at its end, and running() tests it.
 */
#include "dominoes_round_end_animation.h"

#include "dominoes_boneyard_system.h"
#include "dominoes_dice_controller.h"
#include "dominoes_pattern_manager.h"
#include "dominoes_piles_pooler.h"
#include "dominoes_setting_manager.h"
#include "dominoes_show_popup_manager.h"
#include "dominoes_tile_names.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/ease.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/rect_transform.h"

namespace Dominoes {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

namespace {

constexpr const char* kPrefix = "DominoesRoundEndAnimation || ";
constexpr float kTallyWidth = 40;
constexpr float kTallyHeight = 80;

void playSound(std::string_view name) {
  if (auto* settings = DominoesSettingManager::instance()) settings->PlaySound(name);
}

void show(const core::Ref<core::Object>& object, bool shown) {
  if (object) object->setActive(shown);
}

void showText(const core::Ref<tolvi::ui::Text>& text, bool shown) {
  if (text) text->object().setActive(shown);
}

// A face-up picture of `pips` from `from` to `spot`; on arrival it joins `grid` and the spot
// moves behind it.
void flyToTally(core::Object* from, const Pips& pips, const std::string& name, core::Object* spot, core::Object* grid,
                double seconds) {
  auto* pooler = DominoesPilesPooler::Inst();
  core::Object* picture = pooler != nullptr ? pooler->SpawnFromEmptyPiles("EmptyPlie", from) : nullptr;
  if (picture == nullptr || spot == nullptr) return;
  if (!name.empty()) picture->setName(name);
  // The same 40 by 80 as the scene's spot, so the picture fills exactly the cell it flies to.
  if (auto* rect = tolvi::ui::rectOf(picture)) rect->setSizeDelta({kTallyWidth, kTallyHeight});
  if (auto* image = picture->getComponent<tolvi::ui::Image>()) image->setSprite(pooler->PilesSprite(faceIndex(pips)));
  core::Ref<core::Object> to(spot), into(grid);
  // The picture comes from a pool, so a tween from an earlier use may still hold it; two tweens
  // would pull it to different places.
  tween::killTarget(tween::TweenTarget(picture->transform()));
  // The target is read once, at the start. The caller waits the same number of seconds after each
  // flight, which gives the spot time to move one cell on before the next call reads it.
  tween::move(picture->transform(), spot->transform().position(), seconds)
      .setEase(tween::Ease::InFlash)
      .onComplete([picture, to, into] {
        if (into) picture->setParent(into.get(), true);
        if (to) to->setAsLastSibling();
      });
}

}  // namespace

// The smaller hand's total is set to 0 before it gets here, so it reads "NO POINTS"; a total of 12
// reads "+12".
std::string tallyText(int pileTotal) { return pileTotal < 1 ? "NO POINTS" : "+" + std::to_string(pileTotal); }

// A chain of 12 and 4 arm tiles give 0.5 - 0.12 - 0.04 = 0.34 s. Above 50 tiles the result is
// negative, so the caller tests it before waiting.
double sweepRest(std::size_t chain, std::size_t arms) {
  return 0.5 - 0.01 * static_cast<double>(chain) - 0.01 * static_cast<double>(arms);
}

// A pause without hands stops the timer and nothing more: no animation starts, and one already
// running goes on.
void DominoesRoundEndAnimation::setRoundAnimation(const GamePauseTimer& gamePauseTimer) {
  if (!gamePauseTimer.isPause) {
    if (DominoesPlayer) DominoesPlayer->SetGameTimer(static_cast<float>(gamePauseTimer.gameRemainingTime), true);
    return;
  }
  if (DominoesPlayer) DominoesPlayer->StopGameTimer();
  if (!gamePauseTimer.pauseTimerData.empty()) SetWinnerRoundAnimation(gamePauseTimer);
}

void DominoesRoundEndAnimation::SetWinnerRoundAnimation(const GamePauseTimer& gamePauseTimer) {
  if (auto* popups = DominoesShowPopupManager::Inst()) popups->CloseAllPopup();
  // Hidden before the layer appears, or the last round's points would stand there until the new
  // tallies are written.
  showText(playerLossAmount, false);
  showText(opponentLossAmount, false);
  if (auto* boneyard = DominoesBoneyardSystem::Inst()) boneyard->CloseBoneyard();
  if (DominoesPlayer) DominoesPlayer->HideTurnImage();
  if (OpponentPlayer) OpponentPlayer->HideTurnImage();
  show(roundEndObject, true);
  // Two copies of the routine would fly the same hands twice, and the older one would hide the
  // layer under the newer.
  stopRoutine(roundAnimation);
  roundAnimation = startRoutine(EndWinRoundAnimation(gamePauseTimer));
}

// Stopping the routine skips its closing steps, so both objects are hidden here. The board and
// boneyard counters are left as they are.
void DominoesRoundEndAnimation::Hide() {
  stopRoutine(roundAnimation);
  show(dominoAnimation, false);
  show(roundEndObject, false);
}

// The message is taken by value because the routine outlives the call that started it, and because
// the totals are changed below.
core::Routine DominoesRoundEndAnimation::EndWinRoundAnimation(GamePauseTimer data) {
  show(dominoAnimation, true);
  playSound("DominoSound");
  co_await core::wait::realSeconds(1.35);
  auto* chain = DominoesPatternManager::Inst();
  if (chain != nullptr) {
    // Worked out before the first wait of the sweep, while the lists still have the length that is
    // about to be swept.
    const double rest = sweepRest(chain->Dominoes.size(), chain->DominoesSpinner.size());
    // Copies of the lists: a rejoin may reset the chain while the sweep waits.
    std::vector<core::Ref<DominoesDiceController>> board;
    for (auto* tile : chain->Dominoes) board.emplace_back(tile);
    for (auto* tile : chain->DominoesSpinner) board.emplace_back(tile);
    // A tile gone since the copy is skipped, but its 0.01 s still passes. That keeps sweep and
    // rest at 0.5 s together: 20 tiles take 0.2 s and leave 0.3 s.
    for (const auto& tile : board) {
      if (tile && dominoRemoveEndPosition) {
        // A layout tween still running would drag the tile back towards its place in the chain.
        // The sweep's own tween goes into slot 0, so code that kills the layout tweens ends it as
        // well.
        for (auto& running : tile->layoutTweens) running.kill();
        tile->layoutTweens[0] =
            tween::move(tile->object().transform(), dominoRemoveEndPosition->transform().position(), 0.15)
                .setEase(tween::Ease::InFlash);
      }
      co_await core::wait::realSeconds(0.01);
    }
    if (rest > 0) co_await core::wait::realSeconds(rest);
  }
  show(dominoAnimation, false);
  core::logInfo("dominoAnimation Complete");

  const std::string own = DominoesPlayer ? DominoesPlayer->playerInfo.ID : std::string();
  const std::string other = OpponentPlayer ? OpponentPlayer->playerInfo.ID : std::string();
  // The tests for an empty id keep an absent player from matching an entry whose userId is empty.
  // Count, comparison and flights all use this filter, so they work on the same entries.
  const auto ours = [&](const PauseTimerDatum& entry) {
    return !entry.userPile.empty() && ((!own.empty() && entry.userId == own) || (!other.empty() && entry.userId == other));
  };
  std::size_t tiles = 0;
  std::size_t holders = 0;
  for (const PauseTimerDatum& entry : data.pauseTimerData) {
    if (!ours(entry)) continue;
    tiles += entry.userPile.size();
    ++holders;
  }
  // Exactly two holders means both pointers get set in the loop. Totals of 12 and 5 become 12 and
  // 0, equal totals both stay, and a single holder keeps its total.
  if (holders == 2) {
    PauseTimerDatum* low = nullptr;
    PauseTimerDatum* high = nullptr;
    for (PauseTimerDatum& entry : data.pauseTimerData) {
      if (!ours(entry)) continue;
      (low == nullptr ? low : high) = &entry;
    }
    if (low->pileTotal > high->pileTotal) std::swap(low, high);
    if (low->pileTotal < high->pileTotal) low->pileTotal = 0;
  }
  // Seven tiles in all give 1/7 s, about 0.14 s each. Without tiles the 0 only avoids the
  // division, since the loop below then finds no entry to show.
  const double flight = tiles > 0 ? 1.0 / static_cast<double>(tiles) : 0;
  for (const PauseTimerDatum& entry : data.pauseTimerData) {
    if (!ours(entry)) continue;
    if (entry.userId == own && DominoesPlayer) {
      show(playerPosition, true);
      if (playerLossAmount) playerLossAmount->setText(tallyText(entry.pileTotal));
      // The local tiles are on screen, so they fly from their own places with the values they
      // hold; userPile only counts towards the flight time. The copy keeps the loop steady if the
      // hand's list changes during a wait.
      const std::vector<DominoesDiceController*> hand = DominoesPlayer->Dominoes;
      for (DominoesDiceController* tile : hand) {
        const Pips pips{tile->DiceupperValue, tile->DicelowerValue};
        core::Object* from = &tile->object();
        flyToTally(from, pips, {}, playerPosition.get(), playerGrid.get(), flight);
        tile->object().setActive(false);
        co_await core::wait::realSeconds(flight);
      }
      show(playerPosition, false);
      showText(playerLossAmount, true);
      playSound("PointAdd");
    } else if (entry.userId == other && OpponentPlayer) {
      if (opponentLossAmount) opponentLossAmount->setText(tallyText(entry.pileTotal));
      show(opponentPosition, true);
      for (const std::string& name : entry.userPile) {
        // The opponent's tiles are known only by name, so the values are read from it. A name that
        // cannot be read is logged and passed without a wait, although it was counted in the
        // flight time.
        const auto pips = readPips(name);
        if (!pips) {
          core::logError(std::string(kPrefix) + "no tile " + name.substr(0, 40));
          continue;
        }
        flyToTally(OpponentPlayer->opponentDice.get(), *pips, name, opponentPosition.get(), opponentGrid.get(), flight);
        co_await core::wait::realSeconds(flight);
      }
      OpponentPlayer->CheckOpponetDiceCount(0, false);
      show(opponentPosition, false);
      showText(opponentLossAmount, true);
      playSound("PointAdd");
    }
  }
  co_await core::wait::realSeconds(1.5);
  show(roundEndObject, false);
  co_await core::wait::realSeconds(1.5);
  if (DominoesPlayer) {
    DominoesPlayer->SetBoard(0, true);
    DominoesPlayer->SetBoneyard(0, true);
  }
  // Emptied last, because running() only asks whether the handle is set.
  roundAnimation = {};
}

}  // namespace Dominoes
