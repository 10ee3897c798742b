#pragma once
// The matchmaking panel: both seats, the searching pictures cycling every 0.1 s in the
// opponent's place, the countdown of `MatchMakingTimer` seconds in steps of 0.01 s with its fill,
// and the retry and close buttons shown after NO_PLAYER.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "chess_panel.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace Quick_Classic {

class PlayerInfoController;

class MatchMakingPanel : public ChessPanel {
 public:
  static constexpr double kStep = 0.01;

  tolvi::core::Ref<tolvi::ui::Text> matchTimingText, selfName, opponentName, msgText;
  float timers = 0;
  float timing = 0;
  tolvi::core::Ref<tolvi::ui::Image> opponentImage, fillImage;
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> profileScrollingList;
  std::array<PlayerInfoController*, 2> playerInfoControllersForMatchMaking{};
  tolvi::core::Ref<tolvi::ui::Button> retryButton, closeButtonOfRetry;
  tolvi::core::Ref<tolvi::core::Object> timerObj;

  void TimerSeconds(int timer);
  void Timer();
  void MatchMakingFillImage();
  void ProfileScrollRoutineStart();
  void ProfileScrollingRoutineStop();
  void MatchMakingCloseButtonClick();
  void RetryClick();
  bool cycling() const { return isRunning(profileScrolling_); }

 protected:
  void onWake() override;

 private:
  tolvi::core::Routine ProfileScrolling();
  tolvi::core::RoutineHandle profileScrolling_;
};

}  // namespace Quick_Classic
