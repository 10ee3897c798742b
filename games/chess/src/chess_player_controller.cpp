/*
 * Selects a piece on a tap and slides it between squares, with the game manager holding the
 * selection and passing moves on. `BoxClick` hands the piece's square and identity to the manager
 * and makes it the current piece; `MovePlayer` puts it under its new square at once and then
 * animates it. Until the slide completes, `playerPositionXY` still holds the old square while
 * `square()` already returns the new one.
 */
#include "chess_player_controller.h"

#include "chess_box_properties.h"
#include "chess_game_manager.h"
#include "chess_sound_controller.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/transform_tweens.h"

namespace Quick_Classic {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

tolvi::ui::Image* ChessPlayerController::outline() const {
  core::Object* first = object().child(0);
  return first != nullptr ? first->getComponent<tolvi::ui::Image>() : nullptr;
}

ChessBoxProperties* ChessPlayerController::square() const {
  core::Object* parent = object().parent();
  return parent != nullptr ? parent->getComponent<ChessBoxProperties>() : nullptr;
}

void ChessPlayerController::CatchTaps(bool on) {
  if (auto* picture = image()) picture->setTouchTarget(on);
}

void ChessPlayerController::ShowOutline(bool shown) {
  if (auto* line = outline()) SetShown(&line->object(), shown);
}

// Clearing the pointer makes a repeated call harmless and lets the next `MovePlayer` add a fresh
// canvas.
void ChessPlayerController::RemoveRaisedOrder() {
  if (myCanvas == nullptr) return;
  core::destroy(myCanvas);
  myCanvas = nullptr;
}

// Gives back identity and picture only; the parent square and the stored positions stay as they
// are.
void ChessPlayerController::RestoreOriginal() {
  pieceType = originalType;
  pieceId = originalId;
  teamColor = originalColour;
  if (auto* picture = image()) picture->setSprite(originalSprite);
}

// Reads the square from the object tree, so it has to run after the piece is reparented. A piece
// without a square keeps its last position.
void ChessPlayerController::UpdatePosition() {
  ChessBoxProperties* box = square();
  if (box == nullptr) return;
  newPlayerPositionXY = box->positionXY;
  playerPositionXY = box->positionXY;
  XPos = box->positionXY.x;
  YPos = box->positionXY.y;
}

void ChessPlayerController::BoxClick() {
  auto* gm = ChessGameManager::instance();
  if (gm == nullptr) return;
  gm->MoveCall(playerPositionXY, teamColor, pieceType, pieceId);
  SoundController::PlayEffect(SoundController::Effect::Click);
  gm->AllPlayerHighlightImageAndSize();
  // Every outline goes off before this piece's may go on, so a tap leaves at most one piece
  // outlined.
  for (ChessPlayerController* piece : gm->allPlayer) piece->ShowOutline(false);
  gm->currentPlayer = this;
  gm->currentPromotion = this;
  if (gm->currentTeamColor == gm->selfUserColor) ShowOutline(true);
  if (gm->selfUserId != gm->rejoinCurrentTurn) {
    SoundController::PlayEffect(SoundController::Effect::WrongClick);
    if (gm->noTurnToolTip) {
      core::Transform& tip = gm->noTurnToolTip->transform();
      // The tip scales up to 1 and then back to 0. The captured reference is tested because the
      // tip may be gone by the time the first tween completes.
      tween::scale(tip, 1.0f, 1.0).onComplete([tip = gm->noTurnToolTip] {
        if (tip) tween::scale(tip->transform(), 0.0f, 0.5);
      });
    }
  }
}

void ChessPlayerController::MovePlayer(PositionXY targetPositionXY, ChessBoxProperties* parent, int colour, bool isCastle,
                                       const CheakMoveResponse& reply) {
  auto* gm = ChessGameManager::instance();
  if (gm == nullptr || parent == nullptr) return;
  // A canvas left from a slide still under way is reused, so the piece has one at most.
  if (myCanvas == nullptr) {
    myCanvas = object().addComponent<tolvi::ui::Canvas>();
    myCanvas->setOverrideSorting(true);
    myCanvas->setSortingOrder(1);
  }
  SoundController::PlayEffect(SoundController::Effect::Move);
  const PositionXY from = playerPositionXY;
  // The new parent comes first: the tween below ends at local zero, which is then the new square's
  // origin.
  object().setParent(&parent->object(), true);
  const bool quickKill = gm->quickMode() && reply.data.isKill;
  // The completion runs after this call has returned, when `reply` may no longer exist, so a
  // quick-mode kill keeps its own copy for the score popup.
  const CheakMoveResponse killed = quickKill ? reply : CheakMoveResponse{};
  core::Ref<ChessPlayerController> self(this);
  core::Ref<ChessBoxProperties> target(parent);
  tween::localMove(transform(), {0, 0, 0}, kSlideSeconds).onComplete([self, target, quickKill, killed] {
    if (!self || !target) return;
    self->RemoveRaisedOrder();
    if (auto* manager = ChessGameManager::instance()) manager->RemoveSelectionOnClick();
    self->object().setSiblingIndex(ChessBoxProperties::kPieceIndex);
    self->ShowOutline(false);
    self->playerPositionXY = target->positionXY;
    if (quickKill) {
      if (auto* manager = ChessGameManager::instance()) manager->ShowScorePopup(killed);
    }
  });
  gm->RemoveYellowPosition();
  // Runs at once, without waiting for the slide. A move whose `colour` is not the local one is
  // animated here but not passed on.
  if (colour == gm->selfUserColor) {
    if (isCastle) {
      gm->CastleAnimationComplete(from, targetPositionXY, teamColor, pieceId, pieceType);
    } else {
      gm->ActionCall(from, targetPositionXY, teamColor, pieceId, pieceType);
    }
  }
  if (teamColor == gm->selfUserColor) CatchTaps(true);
}

}  // namespace Quick_Classic
