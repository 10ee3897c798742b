/*
 * Clears the table and deals a round as a timed routine. Real tiles are first placed in the own
 * hand with their faces hidden, and pooled pictures then fly to their slots and reveal them. The
 * opponent gets only pictures and a count; a real tile is made for it by
 * GeneratePilesForOpponetAndReset. Tiles and pictures belong to the pooler, while the hands keep
 * plain pointers, so the flights, the pool and the hands must be reset together and before a new
 * hand is filled.
 */
#include "dominoes_generate_and_reset_piles_manager.h"

#include "dominoes_boneyard_system.h"
#include "dominoes_dice_controller.h"
#include "dominoes_game_manager.h"
#include "dominoes_pattern_manager.h"
#include "dominoes_piles_pooler.h"
#include "dominoes_reconnection_manager.h"
#include "dominoes_round_end_animation.h"
#include "dominoes_round_end_manager.h"
#include "dominoes_setting_manager.h"
#include "dominoes_socket_event_manger.h"
#include "dominoes_tile_names.h"
#include "dominoes_winner_declare.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/ease.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/sequence.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/rect_transform.h"

namespace Dominoes {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

namespace {

constexpr const char* kPrefix = "DominoesGenerateAndResetPilesManager || ";

void playSound(std::string_view name) {
  if (auto* settings = DominoesSettingManager::instance()) settings->PlaySound(name);
}

// Without a reconnection manager no rebuild is assumed, so the deal does not wait.
bool rebuilding() {
  auto* rejoin = DominoesReconnectionManager::Inst();
  return rejoin != nullptr && rejoin->ReconnectionPilesPlace;
}

void sized(core::Object* object, float w, float h) {
  if (auto* rect = tolvi::ui::rectOf(object)) rect->setSizeDelta({w, h});
}

// Only the sprite is switched, not the object, so a hidden tile keeps its place in the hand and
// can serve as the target of a flight.
void showFace(DominoesDiceController& tile, bool shown) {
  if (tile.DiceSprite) tile.DiceSprite->setEnabled(shown);
}

}  // namespace

// The limits are tested from small to large: 12 tiles fail 7 and 10 and pass 14, giving 36 × 60.
// Each fixed size keeps the 3 to 5 ratio of width to height.
CellSize dealFlightSize(std::size_t tiles, CellSize current) {
  if (tiles <= 7) return {60, 100};
  if (tiles <= 10) return {48, 80};
  if (tiles <= 14) return {36, 60};
  if (tiles <= 19) return {30, 50};
  return current;
}

void DominoesGenerateAndResetPilesManager::GenerateDominoes(const ShowMyPilesData& showMyPiles) {
  // A new deal replaces one still flying: its tiles are reset with the table.
  stopRoutine(deal_);
  deal_ = startRoutine(dealRoutine(showMyPiles));
}

// The data is taken by value because the routine goes on after GenerateDominoes has returned, when
// a reference to the caller's record could be dangling.
core::Routine DominoesGenerateAndResetPilesManager::dealRoutine(ShowMyPilesData showMyPiles) {
  while (rebuilding()) co_await core::wait::nextFrame();
  core::logInfo(std::string(kPrefix) + "GenerateDominoes All::");
  auto* gm = DominoesGameManager::Inst();
  if (gm != nullptr) {
    gm->ChangeScreen(kGameBoardScreen);
    gm->SetTableDataAndLoadGameplay();
  }
  if (auto* requests = DominoesSocketEventManger::instance()) requests->currentRound = showMyPiles.currentRound;
  if (auto* roundEnd = DominoesRoundEndManager::Inst()) roundEnd->HidePanel();
  // A round end still animating would sweep the new board.
  if (auto* animation = DominoesRoundEndAnimation::Inst()) animation->Hide();
  // This must come before the hand is filled, since it empties both hands and the pool.
  ResetDominoes();
  if (auto* settings = DominoesSettingManager::instance()) settings->StopSound("RoundComplete");
  if (auto* boneyard = DominoesBoneyardSystem::Inst()) boneyard->SetAllExtraPileInBoneyardPanel();
  // The faces stay hidden until each flight lands. A name the pooler cannot serve is skipped and
  // leaves a shorter hand. The layout follows once all tiles are in, so the flights aim at final
  // positions.
  for (const std::string& name : showMyPiles.piles) AssignDominoesToplayers(name, false);
  if (DominoesPlayer) DominoesPlayer->setScaleandposition();

  if (pliesCenterImage) pliesCenterImage->setActive(true);
  if (DominoesPlayer) {
    // The size is kept in width and height for the next deal. A hand of 20 after one of 12
    // therefore flies at 36 × 60, and as a first deal at the initial 60 × 100.
    const CellSize size = dealFlightSize(DominoesPlayer->Dominoes.size(), {width, height});
    width = size.width;
    height = size.height;
    // The loop runs over a copy, because the hand can change during the waits, for example when
    // AddToPattern removes a tile, and that would invalidate the iteration.
    const std::vector<DominoesDiceController*> hand = DominoesPlayer->Dominoes;
    for (DominoesDiceController* tile : hand) {
      co_await core::wait::seconds(0.2);
      CreatePlayerpilesAnimation(pilesPositions.get(), &tile->object(), *tile, width, height);
    }
  }
  if (OpponentPlayer) {
    // k is the total the opponent holds after this flight, not an amount to add. Seven steps of
    // 0.2 s take 1.4 s.
    for (int k = 1; k <= 7; ++k) {
      co_await core::wait::seconds(0.2);
      core::Object* stack = OpponentPlayer->opponentDice.get();
      CreateOpponentspilesAnimation(pilesPositions.get(), stack, *OpponentPlayer, k);
    }
  }
  // The last flight has only just started here, so dealing() turns false while tiles may still be
  // in the air.
  if (pliesCenterImage) pliesCenterImage->setActive(false);
  deal_ = {};
}

DominoesDiceController* DominoesGenerateAndResetPilesManager::AssignDominoesToplayers(const std::string& piles,
                                                                                    bool pileActive) {
  auto* pooler = DominoesPilesPooler::Inst();
  if (pooler == nullptr || !DominoesPlayer) return nullptr;
  DominoesDiceController* tile = pooler->SpawnFromPiles("Pile", PlayerDominoParent.get(), piles);
  if (tile == nullptr) return nullptr;
  core::logInfo(std::string(kPrefix) + "AssignDominoesToplayers :: " + piles);
  tile->object().transform().setLocalScale({1, 1, 1});
  showFace(*tile, pileActive);
  tile->ownership = GameRole::Player;
  // Tiles are appended, so the hand keeps the order of the names in the message.
  DominoesPlayer->Dominoes.push_back(tile);
  return tile;
}

DominoesDiceController* DominoesGenerateAndResetPilesManager::GeneratePilesForOpponetAndReset(const std::string& piles,
                                                                                            core::Object* position) {
  auto* pooler = DominoesPilesPooler::Inst();
  if (pooler == nullptr) return nullptr;
  DominoesDiceController* tile = pooler->SpawnFromPiles("Pile", position, piles);
  if (tile == nullptr) return nullptr;
  core::logInfo(std::string(kPrefix) + "AssignDominoesToplayers :: " + piles);
  tile->object().transform().setLocalScale({1, 1, 1});
  // Unlike a dealt tile this one is face up at once, as it is about to be played. It joins the
  // opponent's hand so that AddToPattern can take it out again, and it is returned even when no
  // OpponentPlayer is set.
  showFace(*tile, true);
  tile->ownership = GameRole::Opponent;
  if (OpponentPlayer) OpponentPlayer->Dominoes.push_back(tile);
  return tile;
}

void DominoesGenerateAndResetPilesManager::ResetDominoes() {
  core::logInfo(std::string(kPrefix) + "ResetDominoes ::");
  if (auto* boneyard = DominoesBoneyardSystem::Inst()) boneyard->CloseBoneyard();
  if (auto* winner = DominoesWinnerDeclare::Inst()) winner->HideFireWorks();
  auto* gm = DominoesGameManager::Inst();
  if (auto* chain = DominoesPatternManager::Inst()) chain->ResetAllvariables();
  // The spinner state is held by both the game manager and the pattern manager, so both flags are
  // lowered for the new round.
  if (gm != nullptr) gm->SpinnerActivated = false;
  if (auto* chain = DominoesPatternManager::Inst()) chain->spinnerActivated = false;
  if (auto* pooler = DominoesPilesPooler::Inst()) {
    // Flights of a deal cut short end here, so none turns a tile of the new hand face up.
    for (core::Object* picture : pooler->emptyPilesPool.pileList) tween::killTarget(tween::TweenTarget(picture->transform()));
    pooler->ResetAllPiles();
  }
  // The hands are emptied along with the pool; otherwise they would still point at tiles that have
  // been taken back. Clearing a vector of plain pointers destroys no tile.
  if (DominoesPlayer) DominoesPlayer->Dominoes.clear();
  if (OpponentPlayer) {
    OpponentPlayer->Dominoes.clear();
    OpponentPlayer->emptyPlies.clear();
    if (OpponentPlayer->opponentDice) OpponentPlayer->opponentDice->setActive(false);
    if (OpponentPlayer->opponentDiceTextCounter) OpponentPlayer->opponentDiceTextCounter->object().setActive(false);
  }
}

void DominoesGenerateAndResetPilesManager::CreatePlayerpilesAnimation(core::Object* Parent, core::Object* endPosition,
                                                                      DominoesDiceController& dice, float pileWidth,
                                                                      float pileHight, std::function<void()> AnimationComplete) {
  core::logInfo(std::string(kPrefix) + "Player Plies Animaton :: " + dice.name());
  auto* pooler = DominoesPilesPooler::Inst();
  core::Object* picture = pooler != nullptr ? pooler->SpawnFromEmptyPiles("EmptyPlie", Parent) : nullptr;
  // Without a flight the tile is revealed and the callback run immediately, so a caller waiting
  // for the end is not left hanging.
  if (picture == nullptr || endPosition == nullptr) {
    showFace(dice, true);
    if (AnimationComplete) AnimationComplete();
    return;
  }
  sized(picture, pileWidth, pileHight);
  playSound("DiceThrow");
  // Pictures are reused, so a tween left from an earlier flight is ended before it can pull
  // against the new one.
  tween::killTarget(tween::TweenTarget(picture->transform()));
  // The callbacks run later and hold a checked reference, so they can skip a tile that has gone by
  // then.
  core::Ref<DominoesDiceController> tile(&dice);
  core::Object* home = pooler->emptyPilesPool.position;
  auto* image = picture->getComponent<tolvi::ui::Image>();
  // The picture moves for 0.55 s, narrows to nothing in 0.3 s and widens again in 0.3 s, 1.15 s in
  // all. The sprite is swapped at 0.85 s, when the width is 0 and the change cannot be seen. At
  // the end the real tile's face takes over and the picture goes back, inactive, to the pool's
  // parent.
  tween::sequence(tween::TweenTarget(picture->transform()))
      .append(tween::move(picture->transform(), endPosition->transform().position(), 0.55).setEase(tween::Ease::OutFlash))
      .append(tween::scaleX(picture->transform(), 0, 0.3).setEase(tween::Ease::OutFlash))
      .appendCallback([image, tile, pooler] {
        if (image != nullptr && tile) image->setSprite(pooler->PilesSprite(faceIndex({tile->DiceupperValue, tile->DicelowerValue})));
      })
      .append(tween::scaleX(picture->transform(), 1, 0.3).setEase(tween::Ease::OutFlash))
      .appendCallback([picture, tile, home, AnimationComplete] {
        if (tile) showFace(*tile, true);
        picture->setActive(false);
        if (home != nullptr) picture->setParent(home, false);
        if (AnimationComplete) AnimationComplete();
      });
}

void DominoesGenerateAndResetPilesManager::CreateOpponentspilesAnimation(core::Object* Parent, core::Object* endPosition,
                                                                         DominoesPlayers& opponent, int Count,
                                                                         std::function<void()> AnimationComplete) {
  auto* pooler = DominoesPilesPooler::Inst();
  core::Object* picture = pooler != nullptr ? pooler->SpawnFromEmptyPiles("EmptyPlie", Parent) : nullptr;
  core::Ref<DominoesPlayers> player(&opponent);
  // One landing step serves both the finished flight and the case without one, so the count
  // advances either way. If the opponent has gone by then, nothing happens and the callback is not
  // called.
  const auto land = [player, Count, AnimationComplete](core::Object* flown) {
    if (!player) return;
    if (flown != nullptr) {
      core::Object* stack = player->opponentPlieParent ? player->opponentPlieParent.get() : nullptr;
      if (stack != nullptr) flown->setParent(stack, false);
      sized(flown, 45, 90);
    }
    player->CheckOpponetDiceCount(Count, true);
    if (AnimationComplete) AnimationComplete();
  };
  if (picture == nullptr || endPosition == nullptr) {
    land(picture);
    return;
  }
  // The picture is listed at take-off, so a reset in mid-flight finds it in the list already.
  opponent.emptyPlies.push_back(picture);
  playSound("DiceThrow");
  // There is no flip, and the picture is not handed back on landing: it stays in the stack as one
  // of the opponent's face-down tiles.
  tween::move(picture->transform(), endPosition->transform().position(), 0.5)
      .setEase(tween::Ease::OutFlash)
      .onComplete([land, picture] { land(picture); });
}

}  // namespace Dominoes
