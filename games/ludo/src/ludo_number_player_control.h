#pragma once
// A seat view: the player it shows, its two token sets, its dice, its turn ring and the marks and
// labels around its home. Seat view 0 always shows the local player; a seat of -1 is an empty view.

#include <string>
#include <vector>

#include "coockie_movement.h"
#include "dice_animation.h"
#include "ludo_numbers_player_home.h"
#include "tolvi/core/component.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "user_timer.h"

namespace LudoClassic {

struct PlayerInfoData {
  int playerSeatIndex = -1;
  std::string userId;
  std::string username;
  std::string userProfile;
};

struct LudoNumbersUserData {
  std::string username, userId, userProfile;
  int score = 0;
  std::vector<CoockieMovement*> playerCoockie;
  std::vector<CoockieMovement*> playerCoockieForClassicMode;
  tolvi::ui::Text* userNameText = nullptr;
  tolvi::ui::Image* userImage = nullptr;
  tolvi::core::Object* Logo = nullptr;
  tolvi::ui::Image* timeImage = nullptr;
  tolvi::core::Object* diceNumber = nullptr;
  tolvi::ui::Text* diceNumberText = nullptr;
  tolvi::core::Object* extraTimerImage = nullptr;
  tolvi::core::Object* animatorOnTurn = nullptr;
  LudoNumbersPlayerHome* ludoNumbersPlayerHome = nullptr;
  tolvi::core::Object* dice = nullptr;
  std::vector<tolvi::core::Object*> ring;
  tolvi::ui::Text* scoreText = nullptr;
  tolvi::core::Object* scoreBox = nullptr;
  std::vector<tolvi::core::Object*> lives;
  tolvi::core::Object* infoBtn = nullptr;
  std::vector<tolvi::core::Object*> boxList;
  tolvi::core::Object* leaveTableImage = nullptr;
  tolvi::core::Object* tokenParent = nullptr;
  tolvi::core::Object* tokenParentForClassicMode = nullptr;
  DiceAnimation* diceAnimation = nullptr;
  tolvi::core::Object* turnProfileBlink = nullptr;
  tolvi::core::Object* turnTimeShowArrow = nullptr;
  tolvi::core::Object* smallRoundImage = nullptr;
  tolvi::core::Object* numberView = nullptr;
  tolvi::core::Object* emojiTransform = nullptr;
};

class LudoNumberPlayerControl : public tolvi::core::Component {
 public:
  PlayerInfoData playerInfoData;
  LudoNumbersUserData ludoNumbersUserData;
  UserTimer* timer = nullptr;
  // The home's name, "1" to "4".
  std::string homeName;

  int seat() const { return playerInfoData.playerSeatIndex; }
  // The set in use: the classic set in CLASSIC, the plain set otherwise.
  const std::vector<CoockieMovement*>& tokens(bool classic) const {
    return classic ? ludoNumbersUserData.playerCoockieForClassicMode : ludoNumbersUserData.playerCoockie;
  }
  // The token of the set whose number is `staticIndex`; none when no token has it.
  CoockieMovement* token(bool classic, int staticIndex) const;
  void hideRings();
};

}  // namespace LudoClassic
