#pragma once
// The match-making screen: the opponent's picture shuffled every 0.3 s while searching, the
// "vs" emblem pulsing, the try-again notice when no match is found.

#include <memory>
#include <vector>

#include "tolvi/core/single_component.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/widgets.h"

namespace Slicewave {

class MatchmakingHandler
    : public tolvi::core::SingleComponent<MatchmakingHandler, tolvi::core::InstancePolicy::LastWins> {
 public:
  MatchmakingHandler();
  static MatchmakingHandler* instance() { return current(); }

  static inline float matchMakingTimer = 0;

  tolvi::ui::Image* opponentProfileImage = nullptr;
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> randomProfiles;
  tolvi::core::Object* vs = nullptr;
  tolvi::core::Object* pleaseTryAgainImg = nullptr;
  tolvi::core::Object* findingObject = nullptr;
  tolvi::ui::Image* matchTextIng = nullptr;
  std::shared_ptr<tolvi::ui::Sprite> matchNotFoundSprite, findingMatchSprite, opponentInfoIcon;
  tolvi::ui::Button* cancleButton = nullptr;
  bool isStop = false;
  tolvi::ui::Image* middle2 = nullptr;

  void ChangeProfile();
  void StopProfilePicture();
  void MatchNotFoundOn();
  void ResetAllGame();
  // The screens' reset: the shuffle stops; the searching look.
  void StopShuffle();
  void ShowSearching();

 protected:
  void onWake() override;
  void onEnable() override;
  void onStart() override;
  void onDisable() override;

 private:
  void ProfileChangeRandom();
};

}  // namespace Slicewave
