/*
 * Holds one domino's values and lays it on the board, either from the player's touch or from an
 * opponent's throw. A touch is a press that starts a hold, drags that choose a target and a drop
 * that tests the choice; the throw finds its target by tile name. Both ways end in MoveThisDice.
 * The choice itself travels through the shared DominoesPatternManager, whose MovetothisCell and
 * MovingToValue must be set before that call when the tile joins another. Moveableforthis keeps
 * the tile's targets, so their marks are cleared through it.
 */
#include "dominoes_dice_controller.h"

#include <algorithm>

#include "dominoes_game_manager.h"
#include "dominoes_players.h"
#include "dominoes_pattern_manager.h"
#include "dominoes_setting_manager.h"
#include "dominoes_tile_names.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/ui_system.h"
#include "tolvi/ui/tweens.h"

namespace Dominoes {

namespace core = tolvi::core;

namespace {

constexpr const char* kBadge = "Score_per_Dice_BG";

void shown(const core::Ref<tolvi::ui::Image>& image, bool on) {
  if (image) image->object().setActive(on);
}

core::Vec2 xy(const core::Object& object) {
  const core::Vec3 p = object.transform().position();
  return {p.x, p.y};
}

}  // namespace

// With s = 2.7, a vertical double on the left gets its badge at tile.x + 2, and another vertical
// tile on the left at badge.x + 1.35; on the right the offsets are negative. A horizontal tile
// raises the badge by 2 or 1.35 and ignores `left`.
core::Vec2 scoreBadgePosition(bool vertical, bool isDouble, bool left, float s, core::Vec2 tile, core::Vec2 badge) {
  if (vertical && isDouble) return {tile.x + (left ? s / 1.35f : -s / 1.35f), tile.y};
  if (vertical) return {badge.x + (left ? 0.5f * s : -0.5f * s), badge.y};
  return {badge.x, badge.y + (isDouble ? s / 1.35f : 0.5f * s)};
}

void DominoesDiceController::EnableDomino() {
  // Set even when there is no sprite or game manager: touch does not depend on the tint being
  // applied.
  touchable = true;
  auto* gm = DominoesGameManager::Inst();
  if (DiceSprite && gm != nullptr) DiceSprite->setColor(gm->EnableColor);
}

void DominoesDiceController::DisableDomino() {
  auto* gm = DominoesGameManager::Inst();
  if (DiceSprite && gm != nullptr) DiceSprite->setColor(gm->DisableColor);
  touchable = false;
}

void DominoesDiceController::SelectDomino() {
  shown(EnableImage, true);
  shown(DisableImage, false);
}

// The counterpart of SelectDomino: each shows one of the two images and hides the other, and
// DeSelectDomino hides both. None of them changes `touchable`, despite the images' names.
void DominoesDiceController::OtherAvailableDomino() {
  shown(EnableImage, false);
  shown(DisableImage, true);
}

void DominoesDiceController::DeSelectDomino() {
  shown(EnableImage, false);
  shown(DisableImage, false);
  // Removed at once, because DisplayScore looks the badge up by name and would write into one
  // still waiting to be destroyed.
  if (core::Object* badge = object().find(kBadge)) core::destroyImmediate(badge);
}

void DominoesDiceController::ImageGlowForPoints() {
  if (!GlowImage) return;
  GlowImage->object().setActive(true);
  // The zero-length fade brings the alpha back to 1 first; the last glow left it at 0, so a second
  // one would otherwise not be seen.
  tolvi::ui::fade(*GlowImage, 1, 0);
  tolvi::ui::fade(*GlowImage, 0, 1);
}

void DominoesDiceController::DisplayScore(int score) {
  Score = score;
  // A badge already there gets new text and keeps its place. Its offset can count from its own
  // position, so placing it again would push it further out.
  if (core::Object* badge = object().find(kBadge)) {
    if (badge->childCount() > 0) {
      if (auto* text = badge->child(0)->getComponent<tolvi::ui::Text>()) text->setText(std::to_string(score));
    }
    return;
  }
  auto* gm = DominoesGameManager::Inst();
  if (gm == nullptr || !gm->ScoreObject) return;
  core::Object* badge = gm->ScoreObject(&object());
  if (badge == nullptr) return;
  // This name is how a later DisplayScore and DeSelectDomino find the badge again.
  badge->setName(kBadge);
  badge->transform().setRotation(core::Quat::identity());
  if (badge->childCount() > 0) {
    if (auto* text = badge->child(0)->getComponent<tolvi::ui::Text>()) text->setText(std::to_string(score));
  }
  const float s = object().transform().localScale().x;
  const core::Vec2 at = scoreBadgePosition(direction == Direction::Vertical, IsSameValues, AttachedLeftSide, s, xy(object()), xy(*badge));
  badge->transform().setPosition({at.x, at.y, badge->transform().position().z});
}

void DominoesDiceController::SetUpperLowerDiceValues(int upper, int lower) {
  direction = Direction::Vertical;
  DiceupperValue = upper;
  DicelowerValue = lower;
  // Raised here but not lowered for unequal pips; ResetDice lowers it, so a tile that is used
  // again must be reset before it gets new pips.
  if (upper == lower) IsSameValues = true;
  // Comes after the two pips are stored, since name() is built from them.
  object().setName(name());
}

void DominoesDiceController::SetUpperLowerValues(int upper, int lower) {
  upperValue = upper;
  lowerValue = lower;
  // -1 closes an end: matches() refuses negative values, so no tile can join there.
  leftValue = -1;
  rightValue = -1;
  tolvi::core::logInfo("DominoesDiceController || " + name() + " || upper " + std::to_string(upper) + " || lower " +
                       std::to_string(lower));
}

void DominoesDiceController::SetLeftRightValues(int left, int right) {
  direction = Direction::Horizontal;
  leftValue = left;
  rightValue = right;
}

void DominoesDiceController::ResetDice() {
  ownership = GameRole::BoneYard;
  direction = Direction::Horizontal;
  moveAccordingPosition = IsSameValues = IsSpinner = IsAttachedtoSpinner = AttachedLeftSide = MoveRight = false;
  DiceupperValue = DicelowerValue = leftValue = rightValue = Score = 0;
  upperValue = lowerValue = attachedTO = -1;
  isPlaced = false;
  // Forgets the targets without clearing their marks; if any are showing,
  // DeactivateMovableandsetposition has to run before the reset.
  Moveableforthis.clear();
  EnableDomino();
}

void DominoesDiceController::CheckAndAddMoveablesForOpponet(const std::string&, const std::string& oldPile) {
  // Cleared before the checks, so a name that cannot be read leaves no targets from an earlier
  // call.
  Moveableforthis.clear();
  auto* chain = DominoesPatternManager::Inst();
  const auto pips = readPips(oldPile);
  if (chain == nullptr || !pips) return;
  for (const auto* list : {&chain->MoveableCells, &chain->MoveableCellsforSpinner}) {
    for (DominoesDiceController* cell : *list) {
      // Both pips must agree in order: "6-4" picks the tile stored as 6 and 4, not one stored as 4
      // and 6.
      if (cell->DiceupperValue == pips->first && cell->DicelowerValue == pips->second) {
        core::logInfo("DominoesDiceController || Can Attach to Normal pile");
        Moveableforthis.push_back(cell);
      }
    }
  }
}

bool DominoesDiceController::CheckAndMoveOpponentDice(const std::string& position, const std::string& oldPile,
                                                      bool ThrowPileOnReconnection) {
  core::logInfo("DominoesDiceController || CheckAndMoveOpponentDice :: position :: " + position + "  oldPile :" + oldPile);
  auto* chain = DominoesPatternManager::Inst();
  if (chain == nullptr) return false;
  CheckAndAddMoveablesForOpponet(position, oldPile);
  core::logInfo("DominoesDiceController || Moveableforthis.Count ::" + std::to_string(Moveableforthis.size()));
  if (!Moveableforthis.empty()) {
    // Board tiles have distinct names: the one candidate is the target.
    DominoesDiceController* cell = Moveableforthis.front();
    chain->MovetothisCell = cell;
    chain->MovingToValue = -1;  // a fit left from an earlier placement must not count
    // Left and upper ends clear MoveRight, right and lower ends set it. For a 4-6 tile and a
    // target with left 4, lower 6 and the others -1, left matches first, then lower overrides it:
    // MoveRight is true and MovingToValue is 6.
    const struct {
      int value;
      bool right;
    } ends[] = {{cell->leftValue, false}, {cell->rightValue, true}, {cell->upperValue, false}, {cell->lowerValue, true}};
    for (const auto& end : ends) {
      if (!matches(end.value)) continue;
      MoveRight = end.right;
      chain->MovingToValue = end.value;
    }
  } else if (!chain->Dominoes.empty()) {
    core::logError("DominoesDiceController || CheckAndMoveOpponentDice || " + oldPile + " is no open tile of the board; " +
                   name() + " is not laid");
    return false;
  }
  // Also reached without a target when the board is empty, where this tile is the first one laid.
  return MoveThisDice(ThrowPileOnReconnection, true);
}

void DominoesDiceController::OnPointerDown() {
  if (ownership != GameRole::Player || !touchable) return;
  auto* chain = DominoesPatternManager::Inst();
  if (chain == nullptr) return;
  if (auto* settings = DominoesSettingManager::instance()) settings->PlaySound("DiceClick");
  // Set before the early return below, so a tile without targets can still be dragged, and laid if
  // the board is empty.
  holding_ = true;
  // Drops the choice of an earlier hold, which could otherwise pass the target test in
  // OnPointerDrop.
  chain->MoveingCell = nullptr;
  chain->CheckAndAddMoveables(*this);
  if (chain->MoveableCells.empty()) return;
  chain->checkForMoveable(*this);
  for (DominoesDiceController* target : Moveableforthis) target->DisplayScore(chain->Score(*this, *target));
}

void DominoesDiceController::OnPointerDrag(tolvi::ui::Vec2 screenPoint) {
  if (ownership != GameRole::Player || !holding_) return;
  auto* ui = tolvi::ui::UiSystem::currentOrNull();
  if (ui == nullptr) return;
  const core::Vec3 at = ui->screenToWorld(screenPoint);
  object().transform().setPosition({at.x, at.y, 100});
  dragging = true;
  // Run after the move, so the target is chosen for the tile's new position.
  if (auto* chain = DominoesPatternManager::Inst()) chain->checkForMoveable(*this);
}

void DominoesDiceController::OnPointerUp() {
  core::logInfo("DominoesDiceController || Pointer Up");
  // Clears the marks but keeps the hold and the target list, because OnPointerDrop reads both.
  for (DominoesDiceController* target : Moveableforthis) target->DeSelectDomino();
}

void DominoesDiceController::OnPointerDrop() {
  dragging = false;
  auto* chain = DominoesPatternManager::Inst();
  auto* gm = DominoesGameManager::Inst();
  // The hold is read and ended before any test, so a refused drop leaves none behind.
  const bool held = holding_;
  holding_ = false;
  const auto* rect = tolvi::ui::rectOf(&object());
  const bool aboveHand = rect != nullptr && rect->anchoredPosition().y > 0;
  // Without a game manager there is no clock to ask, and the time test passes.
  const bool timeLeft = gm == nullptr || gm->CurrentTime > 0.2f;
  // Only an empty board or a target this hold chose takes the tile.
  const bool target = chain != nullptr && (chain->Dominoes.empty() ||
                                           (chain->MoveingCell == this && chain->MovetothisCell != nullptr &&
                                            std::find(Moveableforthis.begin(), Moveableforthis.end(),
                                                      chain->MovetothisCell) != Moveableforthis.end()));
  bool laid = false;
  if (held && aboveHand && ownership == GameRole::Player && timeLeft && target) laid = MoveThisDice(false, false);
  // Whichever test failed, laying out the hand takes the dragged tile back to its slot.
  if (!laid && ownership == GameRole::Player) {
    if (auto* gmPlayer = gm != nullptr ? gm->DominoesPlayer.get() : nullptr) gmPlayer->layOutHand();
  }
  for (DominoesDiceController* t : Moveableforthis) t->DeSelectDomino();
}

void DominoesDiceController::DeactivateMovableandsetposition() {
  // Ends the hold in the middle of a touch: further drags are ignored, and the drop that follows
  // fails its `held` test and has the hand laid out. The tile itself is not moved here.
  holding_ = false;
  dragging = false;
  for (DominoesDiceController* target : Moveableforthis) target->DeSelectDomino();
}

bool DominoesDiceController::MoveThisDice(bool ThrowPileOnReconnection, bool IsOpponetPileThrow) {
  auto* chain = DominoesPatternManager::Inst();
  if (chain == nullptr) return false;
  // The rejoin's rebuild lays its tiles without the throw sound.
  if (!ThrowPileOnReconnection) {
    if (auto* settings = DominoesSettingManager::instance()) settings->PlaySound("DiceThrow");
  }
  if (DiceSprite) {
    if (auto* rect = tolvi::ui::rectOf(&DiceSprite->object())) {
      rect->setAnchoredPosition({0, 0});
      rect->setSizeDelta({60, 100});
    }
  }
  // Copied before the tile is handed on, so the joining value is already on it when it is added to
  // the board.
  attachedTO = chain->MovingToValue;
  if (auto* gm = DominoesGameManager::Inst()) return gm->AddToPattern(*this, ThrowPileOnReconnection, IsOpponetPileThrow);
  return chain->AddDominoToPattern(*this, ThrowPileOnReconnection, IsOpponetPileThrow);
}

std::string DominoesDiceController::name() const {
  // The pips keep their stored order, so 4-6 and 6-4 are different names; the bonus glow finds
  // tiles by this text.
  return std::to_string(DiceupperValue) + "-" + std::to_string(DicelowerValue);
}

}  // namespace Dominoes
