#pragma once
// The tutorial: a fixed script on its own player, path, tokens and cowries, played before any
// connection when the lobby's `IsFTUE` is set. Two scripted throws (the first flips every cowrie
// closed, the second opens as many cowries as its value, never more than the row holds, drawn
// without replacement), a move with a choice of chips while two throws are left, a second move,
// an opponent token's walk back, and a completion popup whose button is the only way out: it
// starts the connection and the sign-up. Every wait is in game time; it sends nothing before
// that button.

#include <string>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/random.h"
#include "tolvi/core/routine.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace Quelvar::Chowka_Bara {

class AnimationClose;
class FTUEPlayer;
class SocketHandler;

class FTUEManager : public tolvi::core::Component {
 public:
  static constexpr double kCowrieGap = 0.1;
  static constexpr double kPopupGrow = 2.0;

  std::vector<AnimationClose*> diceAnimation;
  tolvi::core::Object* arrow = nullptr;
  FTUEPlayer* player = nullptr;
  int diceNumber = 0;
  std::vector<int> diceList;
  std::vector<std::string> allStrings;
  tolvi::core::Object* cowriesMask = nullptr;
  tolvi::core::Object* boardBg = nullptr;
  tolvi::core::Object* boardSprite = nullptr;
  tolvi::core::Object* allTokens = nullptr;
  std::vector<int> newList;
  tolvi::ui::Text* texts = nullptr;
  tolvi::ui::Button* diceButton = nullptr;
  SocketHandler* socketHandler = nullptr;
  // Draws the cowries that fall open (tests seed it).
  tolvi::core::Random random{0x66747565ull};

  void TextSetting(const std::string& s);
  void Caption(int step);
  void DicePress();
  tolvi::core::Routine DiceAnimation();
  void EndFTUE();
  void SignUpSendAfterFTUE();

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace Quelvar::Chowka_Bara
