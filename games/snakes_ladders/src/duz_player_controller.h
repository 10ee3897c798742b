#pragma once
// A seat view: one player's place on the play screen (name and picture, turn timer with its
// extra-time look, dice value and, on the place whose parent is named "1", up to three rolled
// values, score with its animation, lives, the left sign, the turn glow, home slots and pawns).
//
// Rules:
// - Pawns are made from the template into the home slots, "Y1", "B1", "G1", "R1" ... by colour;
//   at most one pawn per home slot (more are logged and not made).
// - The turn timer shows time only (the server ends turns): it runs at the end of every frame on
//   game time, and the first time it shows less than 5 s on the local player's own turn the
//   time-out tick starts; the tick stops at the timer's end and at every turn reset.
// - `UpdateScore` animates only a changed score unless `isReconnected`.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "duz_types.h"
#include "tolvi/core/component.h"
#include "tolvi/core/object.h"
#include "tolvi/core/routine.h"
#include "tolvi/tween/tween.h"
#include "tolvi/ui/effects.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace DUZ_MARLO_TOLVI {

class DUZ_MARLO_TOLVI_Token;
class DUZ_MARLO_TOLVI_ProfileDownLoader;

class DUZ_MARLO_TOLVI_PlayerController : public tolvi::core::Component {
 public:
  static constexpr float kWarningSeconds = 5;

  int seatIndex = 0;
  tolvi::ui::Text* userNameText = nullptr;
  tolvi::ui::Image* userProfilePic = nullptr;
  DUZ_MARLO_TOLVI_ProfileDownLoader* profileDownLoader = nullptr;
  tolvi::ui::Slider* turnSlider = nullptr;
  tolvi::ui::Slider* timerEffectSlider = nullptr;
  tolvi::ui::Text* diceValueText = nullptr;
  tolvi::ui::Text* scoreText = nullptr;
  tolvi::ui::Text* updatedScoreText = nullptr;
  tolvi::core::Object* extraTime = nullptr;
  tolvi::core::Object* loading = nullptr;
  tolvi::core::Object* boarder = nullptr;
  tolvi::core::Object* leftSign = nullptr;
  tolvi::core::Object* parentPayerData = nullptr;
  std::vector<tolvi::ui::ParticleSystem*> effects;
  TokenColor tokenColor = TokenColor::Yellow;
  std::vector<DUZ_MARLO_TOLVI_Token*> allTokensForThisPlayer;
  std::vector<tolvi::core::Object*> tokenHomePositions;
  std::vector<tolvi::ui::Image*> lives;
  tolvi::ui::Image* timerEffectImage = nullptr;
  tolvi::ui::Image* timerImage = nullptr;
  std::shared_ptr<tolvi::ui::Sprite> normalTimerImage;
  tolvi::core::RoutineHandle timerRoutine;
  tolvi::tween::Tween diceValueTween;
  tolvi::ui::Text* dice1 = nullptr;
  tolvi::ui::Text* dice2 = nullptr;
  tolvi::ui::Text* dice3 = nullptr;
  struct ScorePositions {
    tolvi::core::Object* upPosition = nullptr;
    tolvi::core::Object* centerPosition = nullptr;
    tolvi::core::Object* downPosition = nullptr;
  } scorePositions;

  // The score the text shows (the number, as last animated to).
  int shownScore = 0;
  // The time the running timer shows.
  float timeLeft = 0;
  bool tickStarted = false;

  void GenerateTokens(const tolvi::core::Template& obj, int tokenCount);
  void SetPlayerInfo(std::string_view userName, std::string_view profilePic);
  void EnablePlayer();
  void DisablePlayer();
  void StartPlayerTurn(int diceValue, float remainTime, const std::vector<int>& dice);
  void SetDiceValue(int diceValue, const std::vector<int>& dice);
  void AnimateDiceValueText();
  void SetExtraTimeImage(bool isActive);
  void PlayProfileEffect();
  void StopProfileEffect();
  void PlayEffect() { PlayProfileEffect(); }
  void ScaleDownProfile();
  void ScaleUpProfile() {}
  void UpdateScore(int score, bool isReconnected);
  void AnimateScoreText(int score);
  void UpdateLives(int turnMissedCount);
  void ShowPlayerLeftSign();
  void HidePlayerLeftSign();
  void RemovePlayerData();
  void ResetProfile();
  void ResetWhenTurnChange();
  void ActiveTokenMovement(int diceValue);
  int GetMovementPossibleTokenCount() const;
  void SetTokenAtHomePosition(int tokenId);
  // The pawn of number 1..count, or null.
  DUZ_MARLO_TOLVI_Token* Pawn(int pawnNumber) const;
  bool ShowsRolledDice() const;

  static std::string TokenName(TokenColor color, int number);
  static int TokenImageIndex(TokenColor color);

 protected:
  void onEnable() override;
  void onDisable() override;
  void onStart() override;
  void onUpdate(const tolvi::core::FrameTime& time) override;

 private:
  tolvi::core::Routine StartTurnTimer(float remainTime);
  void KillDicePulse();

  tolvi::tween::Tween scoreFade_, scoreMove_;
};

}  // namespace DUZ_MARLO_TOLVI
