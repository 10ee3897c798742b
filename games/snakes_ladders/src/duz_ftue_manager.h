#pragma once
// The tutorial: nine pages (0-8) over a pictured table, each lifting one part of it above the
// dimmed background by its canvas's drawing order, with page dots, "NEXT" and skip. Page 8 reads
// "PLAY" and hides skip; the ninth press, or skip on pages 0-7, ends the tutorial (the game
// manager's HideFTUE: the play screen back and the sign-up sent).
//
// Rules: every press first turns every highlight off, then the new page's on (orders 5 and 6
// while shown, back to their own orders when hidden).

#include <memory>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/text.h"

namespace DUZ_MARLO_TOLVI {

class DUZ_MARLO_TOLVI_FTUEManager : public tolvi::core::Component {
 public:
  static constexpr int kPages = 9;

  int currentStep = 0;
  std::vector<tolvi::core::Object*> steps;
  std::vector<tolvi::ui::Image*> pagination;
  std::shared_ptr<tolvi::ui::Sprite> deselectImage, selectImage;
  std::vector<tolvi::ui::Canvas*> scoreBgs;
  tolvi::core::Object* scoreBoarder = nullptr;
  tolvi::core::Object* blueScoreBoarder = nullptr;
  std::vector<tolvi::ui::Canvas*> tiles, tokens, tokensProfile;
  tolvi::core::Object* tokenBoarder = nullptr;
  std::vector<tolvi::ui::Canvas*> tilesNumber;
  tolvi::ui::Canvas* moveCanvas = nullptr;
  tolvi::core::Object* moveBoarder = nullptr;
  std::vector<tolvi::ui::Canvas*> step5Tiles, step5Tokens, step5Texts;
  tolvi::ui::Canvas* timerCanvas = nullptr;
  tolvi::core::Object* timerBoarder = nullptr;
  tolvi::ui::Canvas* livesCanvas = nullptr;
  tolvi::core::Object* livesBoarder = nullptr;
  tolvi::ui::Canvas* movesLeftCanvas = nullptr;
  tolvi::core::Object* movesLeftBoarder = nullptr;
  tolvi::core::Object* skipButton = nullptr;
  tolvi::ui::Text* nextButtonText = nullptr;

  void SetInitialStep();
  void NextStep();
  void OnSkipButtonClick();
  void HideSteps();
  void SetStep();
  void SetPagination();

  void ShowStep1();
  void ShowStep2();
  void ShowStep3();
  void ShowStep4();
  void ShowStep5();
  void ShowStep6();
  void ShowStep7();
  void ShowStep8();
  void HideStep1();
  void HideStep2();
  void HideStep3();
  void HideStep4();
  void HideStep5();
  void HideStep6();
  void HideStep7();
  void HideStep8();
};

}  // namespace DUZ_MARLO_TOLVI
