#pragma once
// The versus splash between the match-making screen and the table; ROUND_TIMER_STARTED closes it
// and brings the game canvas to the front.

#include <vector>

#include "swapfire_message_records.h"
#include "swapfire_player_controller.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/tween/tween.h"
#include "tolvi/ui/canvas.h"

namespace Swapfire {

class Swapfire_SpalshScreen
    : public tolvi::core::SingleComponent<Swapfire_SpalshScreen, tolvi::core::InstancePolicy::SetIfEmpty> {
 public:
  static Swapfire_SpalshScreen* inst() { return current(); }

  tolvi::core::Ref<tolvi::core::Object> myCanvas;
  tolvi::core::Ref<tolvi::ui::Canvas> mainCanvas;
  tolvi::core::Ref<tolvi::core::Object> firstLine, secondLine, firstBg, secondBg, selfPlayerRect, oppnentPlayerRect;
  tolvi::core::Ref<tolvi::core::Object> mainLine, vsImage, particalObject;
  tolvi::core::Ref<Swapfire_PlayerController> selfPlayer, opponentPlayer;

  void Open();
  void SetPlayerDeatails(const std::vector<PlayerDetails>& playerData);
  void SetAnimation();
  void ClosedSplash();
  void ResetGame();

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  std::vector<tolvi::tween::Tween> tweens_;
};

}  // namespace Swapfire
