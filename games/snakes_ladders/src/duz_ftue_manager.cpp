/*
 * Turns a step counter into what the tutorial shows: one page object, one lit dot and the
 * highlights of that page. Each Hide method writes fixed resting values instead of remembering
 * earlier ones, so HideSteps can run all eight without knowing which page was up. SetStep and
 * SetPagination compare their indices with currentStep and so have to run after it changes.
 * SetInitialStep must come before the first NextStep, and again before a second run.
 */
#include "duz_ftue_manager.h"

#include "duz_game_manager.h"

namespace DUZ_MARLO_TOLVI {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

// Override sorting is switched on along with the order and stays on after a hide. Null canvases
// are skipped, so a field left unset costs only its highlight.
void order(ui::Canvas* canvas, int value) {
  if (canvas == nullptr) return;
  canvas->setOverrideSorting(true);
  canvas->setSortingOrder(value);
}

void order(const std::vector<ui::Canvas*>& canvases, int value) {
  for (ui::Canvas* canvas : canvases) order(canvas, value);
}

void show(core::Object* object, bool on) {
  if (object != nullptr) object->setActive(on);
}

// Gives null for an empty list, which order() ignores.
ui::Canvas* first(const std::vector<ui::Canvas*>& canvases) { return canvases.empty() ? nullptr : canvases.front(); }

}  // namespace

void DUZ_MARLO_TOLVI_FTUEManager::SetInitialStep() {
  // Undoes what ShowStep8 did to the skip button and the label. HideStep8 leaves both alone, so
  // without these two lines a second run would open with "PLAY" and no skip button.
  show(skipButton, true);
  if (nextButtonText != nullptr) nextButtonText->setText("NEXT");
  currentStep = 0;
  HideSteps();
  SetStep();
  SetPagination();
}

void DUZ_MARLO_TOLVI_FTUEManager::NextStep() {
  ++currentStep;
  // Has to come before the new page is shown: pages 1 and 2 share the first score background, so a
  // HideStep1 running after ShowStep2 would put it back to order 1.
  HideSteps();
  switch (currentStep) {
    // Page 0 has no highlight, so the cases begin at 1.
    case 1: ShowStep1(); break;
    case 2: ShowStep2(); break;
    case 3: ShowStep3(); break;
    case 4: ShowStep4(); break;
    case 5: ShowStep5(); break;
    case 6: ShowStep6(); break;
    case 7: ShowStep7(); break;
    case 8: ShowStep8(); break;
    default:
      // The ninth press brings currentStep to 9. SetStep and SetPagination still run after this,
      // and with nine entries (0 to 8) no index matches, so no page stays active and no dot stays
      // lit.
      if (auto* manager = gameManager()) manager->HideFTUE();
      break;
  }
  SetStep();
  SetPagination();
}

void DUZ_MARLO_TOLVI_FTUEManager::OnSkipButtonClick() {
  if (auto* manager = gameManager()) manager->HideFTUE();
}

void DUZ_MARLO_TOLVI_FTUEManager::HideSteps() {
  HideStep1();
  HideStep2();
  HideStep3();
  HideStep4();
  HideStep5();
  HideStep6();
  HideStep7();
  HideStep8();
}

void DUZ_MARLO_TOLVI_FTUEManager::SetStep() {
  for (std::size_t i = 0; i < steps.size(); ++i) show(steps[i], static_cast<int>(i) == currentStep);
}

void DUZ_MARLO_TOLVI_FTUEManager::SetPagination() {
  for (std::size_t i = 0; i < pagination.size(); ++i) {
    if (pagination[i] != nullptr) pagination[i]->setSprite(static_cast<int>(i) == currentStep ? selectImage : deselectImage);
  }
}

void DUZ_MARLO_TOLVI_FTUEManager::ShowStep1() {
  order(scoreBgs, 5);
  show(scoreBoarder, true);
}
void DUZ_MARLO_TOLVI_FTUEManager::HideStep1() {
  order(scoreBgs, 1);
  show(scoreBoarder, false);
}

void DUZ_MARLO_TOLVI_FTUEManager::ShowStep2() {
  order(first(scoreBgs), 5);
  show(blueScoreBoarder, true);
  order(tiles, 5);
  // Pawns and numbers go one order above the raised tiles; at an equal order nothing here would
  // settle which is drawn on top.
  order(tokens, 6);
  order(tilesNumber, 6);
}
void DUZ_MARLO_TOLVI_FTUEManager::HideStep2() {
  order(first(scoreBgs), 1);
  show(blueScoreBoarder, false);
  // The resting orders differ by part: pawns 0, tiles 1, numbers 2. They are written on each page
  // change, so a canvas added to a Show method needs its own resting value in the matching Hide
  // method.
  order(tiles, 1);
  order(tokens, 0);
  order(tilesNumber, 2);
}

void DUZ_MARLO_TOLVI_FTUEManager::ShowStep3() {
  show(tokenBoarder, true);
  order(tokensProfile, 5);
}
void DUZ_MARLO_TOLVI_FTUEManager::HideStep3() {
  show(tokenBoarder, false);
  order(tokensProfile, 3);
}

void DUZ_MARLO_TOLVI_FTUEManager::ShowStep4() {
  order(moveCanvas, 5);
  show(moveBoarder, true);
}
void DUZ_MARLO_TOLVI_FTUEManager::HideStep4() {
  order(moveCanvas, 3);
  show(moveBoarder, false);
}

void DUZ_MARLO_TOLVI_FTUEManager::ShowStep5() {
  // Same layering as page 2, tiles at 5 and what stands on them at 6, but over lists of its own
  // and without a border object.
  order(step5Tiles, 5);
  order(step5Tokens, 6);
  order(step5Texts, 6);
}
void DUZ_MARLO_TOLVI_FTUEManager::HideStep5() {
  order(step5Tiles, 1);
  order(step5Tokens, 0);
  order(step5Texts, 2);
}

void DUZ_MARLO_TOLVI_FTUEManager::ShowStep6() {
  order(timerCanvas, 5);
  show(timerBoarder, true);
}
void DUZ_MARLO_TOLVI_FTUEManager::HideStep6() {
  order(timerCanvas, 3);
  show(timerBoarder, false);
}

void DUZ_MARLO_TOLVI_FTUEManager::ShowStep7() {
  order(livesCanvas, 5);
  show(livesBoarder, true);
}
void DUZ_MARLO_TOLVI_FTUEManager::HideStep7() {
  order(livesCanvas, 3);
  show(livesBoarder, false);
}

void DUZ_MARLO_TOLVI_FTUEManager::ShowStep8() {
  order(movesLeftCanvas, 5);
  show(movesLeftBoarder, true);
  show(skipButton, false);
  if (nextButtonText != nullptr) nextButtonText->setText("PLAY");
}
void DUZ_MARLO_TOLVI_FTUEManager::HideStep8() {
  order(movesLeftCanvas, 3);
  show(movesLeftBoarder, false);
}

}  // namespace DUZ_MARLO_TOLVI
