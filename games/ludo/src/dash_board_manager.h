#pragma once
// The developer dashboard: three mode buttons that write the game mode into the configuration
// (the game reads it at each use) and mark the pressed one, and Play, which hides the panel and
// opens the connection.

#include "tolvi/core/component.h"
#include "tolvi/core/math.h"
#include "tolvi/ui/image.h"

namespace LudoClassic {

class DashBoardManager : public tolvi::core::Component {
 public:
  tolvi::ui::Image* classicButton = nullptr;
  tolvi::ui::Image* numberButton = nullptr;
  tolvi::ui::Image* diceButton = nullptr;
  // The looks of an unmarked and a marked mode button.
  tolvi::core::Color noButton = tolvi::core::Color::rgb8(60, 70, 100);
  tolvi::core::Color yesButton = tolvi::core::Color::rgb8(46, 170, 96);
  tolvi::core::Object* dashBordPanal = nullptr;

  void ResetButton();
  void ClickOnClassicButton();
  void ClickOnNumberButton();
  void ClickOnDiceButton();
  void ClickOnPLayButton();

 private:
  void choose(tolvi::ui::Image* button, const char* mode);
};

}  // namespace LudoClassic
