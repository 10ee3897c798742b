#pragma once
// A player panel: name, profile picture with its spinner, score count, turn seconds, move marks,
// booster progress and tool buttons. The game canvas has two; the match-making, splash and winner
// screens use the same panel for name, picture, score and prize.
//
// Rules:
// - Picture: a load shows at once a picture already downloaded for that address (any panel's);
//   otherwise one download with a 20 s timeout (real time) whose picture is shared with every
//   later panel of that address. A failure logs and keeps the picture shown; the spinner shows
//   only while loading. `UnLoadIMG` aborts a running download and shows the empty picture.
// - Score: 0.3 s after a count starts the text shows the old score, then one more every 0.1 s up
//   to the new one. A new count stops the one running on the panel, so the last one's score stays.
//   An old score above the new one shows the new one at once after the 0.3 s.
// - Turn timer: every second from the start the text shows the whole seconds left; at 2 or less
//   the board locks, the time-up popup opens and the timer stops.
// - Move marks show exactly the count (the last marks lit); booster marks the first `current`.
//   Counts outside the marks are logged and clamped.

#include <memory>
#include <string>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/gamenet/picture_loader.h"
#include "tolvi/http/request.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace Swapfire {

class Swapfire_PlayerController : public tolvi::core::Component {
 public:
  static constexpr double kPictureTimeout = 20;  // seconds of real time
  static constexpr double kScoreWait = 0.3, kScoreStep = 0.1;

  Swapfire_PlayerController();

  tolvi::core::Ref<tolvi::ui::Text> userNameText, scoreText, timerText;
  tolvi::core::Ref<tolvi::ui::Image> profileImage;
  tolvi::core::Ref<tolvi::core::Object> preloader, playerHighLight;
  std::vector<tolvi::core::Ref<tolvi::ui::Image>> totalMove;
  tolvi::core::Ref<tolvi::ui::Text> totalAndCurrentPieceText;
  std::vector<tolvi::core::Ref<tolvi::ui::Image>> totalPieceBooster;
  tolvi::core::Ref<tolvi::ui::Image> bosterImage;
  tolvi::core::Ref<tolvi::ui::Button> boosterButton, hummerButton, shuffleButton;
  tolvi::core::Ref<tolvi::core::Object> hammerAnimationObject;
  tolvi::core::Ref<tolvi::ui::Text> winningAmount;
  // The running picture download, if any.
  std::shared_ptr<tolvi::http::Request> www;
  bool isSeatEmpty = true;
  float totalTimer = 0;
  // What the panel was last given.
  std::string name, pp;
  int score = 0;

  void SetPlayerDetails(const std::string& playerName, const std::string& picture);
  void SetUserProfile(const std::string& imageURL);
  void SetPlayerScore(int totalPoints, int previousPoints);
  // The winner screen shows a score without counting: both the same.
  void ScoreAnimation(int totalScore, int preScore) { SetPlayerScore(totalScore, preScore); }
  void SetPLayerBooster(const std::string& boosterType, const std::vector<std::shared_ptr<tolvi::ui::Sprite>>& boosterList);
  void SetPlayBoosterDetails(int currentPieceCount, int totalPieceCount);
  void SetBoosterButton(bool isActive);
  void SetHummerButton(bool isUse);
  void SetReshuffleButton(bool isUse);
  void StartHammerAnimation(bool isFinish);
  void SetPlayerMoveCount(int turnCount);
  void SetWinningAmount(const std::string& amt);
  void StartUserTurn(double time);
  void Timer();
  void StopUserTurn();
  void ResetPlayerData();
  void UnLoadIMG();

  // The name of the picture shown ("" without one).
  std::string shownPicture() const;
  bool TimerRunning() const { return isPending("Timer"); }

 private:
  tolvi::core::Routine CountScore(int totalScore, int preScore);
  void ShowScore(int value);
  void SetSpinner(bool shown);

  tolvi::gamenet::PictureLoader loader_;
  tolvi::core::RoutineHandle count_;
};

}  // namespace Swapfire
