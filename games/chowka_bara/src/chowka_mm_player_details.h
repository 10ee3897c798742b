#pragma once
// One slot of the matchmaking panel: the picture (with its spinner), the name and the waiting
// animation of a seated player; `sI` is the seat of the player in it.

#include <memory>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/ui/animator.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/text.h"

namespace Quelvar::Chowka_Bara {

class MMPlayerDetails : public tolvi::core::Component {
 public:
  tolvi::ui::Image* profilePic = nullptr;
  std::shared_ptr<tolvi::ui::Sprite> defaultSprite;
  tolvi::ui::Animator* profileLoader = nullptr;
  tolvi::ui::Image* profileLoaderImg = nullptr;
  tolvi::ui::Text* playerNameText = nullptr;
  tolvi::ui::Animator* animator = nullptr;
  tolvi::core::Object* animation = nullptr;
  int sI = 0;

  void PlayerDetailsSet(const std::string& playerName, bool isMyPlayer, const std::string& profileURL, int seatIndex);
  void PlayerReset(bool isStop);
  bool empty() const;
  void WaitingAnimation(bool on);
};

}  // namespace Quelvar::Chowka_Bara
