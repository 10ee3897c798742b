#pragma once
// The table of the Bingo scene: what the network side asks of `BingoTable`, on the scene's
// board, balls, score texts, claim, score board, winner screen and profile slots. It holds the
// UI event handler's and the game manager's table handlers; the pieces it drives are components
// of their own (one file each).
//
// Rules beside those of bingo_table.h:
// - The own seat comes from JOIN_TABLE (and the snapshot) only; score answers never change it.
// - JOIN_TABLE: the own entry fills slot 0 (and with one entry the waiting panel slides in over
//   0.5 s), another entry slot 1; the table id shows after "#", its last 8 characters.
// - TIME_OVER counts only for the own id with `isGameFinished`.
// - The winner's loader: the score board hidden, the loader shown and the BINGO button off; 0.2 s
//   later the winner screen.
// - Sounds go to the sound controller by the clip's name, and to the sound hook when one is set.
// - Power answers (bingo_scene_powers.cpp): the click mode is set by the receiver; the ball in
//   play and the clock pause and resume as each power's answers say. Using up a power removes the
//   newest icon of that power's name.
// - The rejoin (bingo_scene_rejoin.cpp) runs after the reset; the snapshot's lists and board are
//   checked before they index a cell, a bad entry logged and skipped.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bingo_table.h"
#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/tween/tween.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/scroll_view.h"
#include "tolvi/ui/text.h"

namespace Bingo {

class BallGenerate;
class FourGoldenButtonClick;
class GoldenBallPopUpScript;
class SuperPowerStack;
class BingoButtonHighlight;
class BingosAnimScript;
class BoardHandler;
class GamePlayHandling;
class ScoreBoardGenerate;
class ScoreChange;
class SelfUserProfileDownload;
class WinnerScreenHandler;

class SceneTable : public tolvi::core::Component, public BingoTable {
 public:
  static constexpr double kWaitingSlide = 0.5;
  static constexpr double kWinnerLoader = 0.2;
  static constexpr double kPowerBar = 0.5;
  static constexpr std::size_t kTableIdShown = 8;

  SceneTable();

  // The pieces.
  BoardHandler* boardHandlerScript = nullptr;
  BallGenerate* ballGenerateScript = nullptr;
  GamePlayHandling* gamePlayHandling = nullptr;
  BingoButtonHighlight* bingoButtonHighlightScript = nullptr;
  BingosAnimScript* bingoAnimationTextScript = nullptr;
  ScoreBoardGenerate* scoreBoardGenerate = nullptr;
  WinnerScreenHandler* winnerScreenHandler = nullptr;
  ScoreChange* scoreChange = nullptr;
  SelfUserProfileDownload* profileDownloadScriptList[2] = {nullptr, nullptr};
  SuperPowerStack* superPowers = nullptr;

  // The scene's pictures, for what is made while it plays.
  std::shared_ptr<TolviSDK::SceneArt> art;

  // The views it shows and hides.
  tolvi::core::Ref<tolvi::core::Object> gamePlayPanel, waitingPanelParent, waitingForPlayer, firstScoreBoardDataPanel,
      finalWinningScreen, howToPlay, howToPlay1, contentRect, secondHeaderObject, bothUserProfileParent, footerLeftSideObj,
      selfUserProfile, opponentUserProfile, fullText, goldenBallTopImageParent, doubleScoreTimerParent,
      doubleScoreTopImageParent, goldPanel, freeDaubTimerImage, freeDaubParent, noPowerShowBtn,
      goldenBallInstantiateParent;
  tolvi::core::Ref<tolvi::ui::Text> tableIdText, timeOverResponseText, alertText, noPlayerMsgText;
  tolvi::core::Ref<tolvi::ui::Image> footerFillBar;
  // The powers' views: the free-daub banner, the extra seconds' text and its start, the footer's
  // golden ball.
  tolvi::core::Ref<tolvi::core::Object> freeDaubAnim, addExtraTimerStartPos, instantiateFooterClone, bingoParticles;
  tolvi::core::Ref<tolvi::ui::Text> extraAddTimeText;
  std::function<FourGoldenButtonClick*(tolvi::core::Object* parent)> goldenBallPanelPrefab;
  std::function<GoldenBallPopUpScript*(tolvi::core::Object* parent)> footerGoldenBall;
  int addTimer = 0;
  // The last snapshot.
  RejoinDataClass::RejoinData rejoinResponse;
  // The how-to-play pages.
  tolvi::core::Ref<tolvi::ui::PagedScrollView> rect;
  tolvi::ui::Vec2 waitingStart{-1102, -34.634f};

  // A sound hook beside the controller (tests listen on it): (source, clip) with the sources
  // "effect", "timeUp", "ballCall", "music", and ("stop" or "clear", source).
  std::function<void(std::string_view source, std::string_view clip)> onSound;

  int opponentUserSeatIndex = 1;

  // ---- BingoTable ----
  void ResetGame() override;
  void JoinTableHandler(const JoinTableResoClass::JoinTableResponsedData& data) override;
  void NewUserHandler(const NewUserDataClass::NewUserData& data) override;
  void GameStartHandler(const GameStartRespoClass::GameStartRespoData& data) override;
  void SendBallHandler(const SendBallReponseClass::SendBallResponseData& data) override;
  void SelectBallResponseHandler(const SelectBallDataClass::SelectedBallResponseData& data) override;
  void UserScoreUpdateHandler(const UserScoreResponseClass::UserScoreResponseData& data) override;
  void BingoHandler(const BingoDataClass::BingoResponseData& data) override;
  void TimeOverReceive(const TimeOverResponseClass::TimeOverResponseData& data) override;
  void ScoreBoardFirstHandler(const ScoreBoardDataClass::ScoreBoardData& data) override;
  void WinnerWaitPreloader() override;
  void LeaveTableHandling(const LeaveTableClass::LeaveTableResponseData& data) override;
  void AlertPopUp(const AlertResponseClass::AlertresponseData& data) override;
  void NoPlayerFoundPopUp(const NoPlayerFoundDataClass::NoPlayerData& data) override;
  void RejoinDataSet(const RejoinDataClass::RejoinData& data) override;
  void MainTimer(double totalTime) override;
  void CancelMainTimer() override;
  void DoubleScoreHandler(const DoubleScoreClass::DoubleScoreResponseData& data) override;
  void ExtraTimeHandler(const ExtraTimerSuperPowerClass::ExtraTimerResponseData& data) override;
  void SelectFreeDaubClickHandler(const SelectedFreeDaubPowerClass::SelectedFreeDaubPowerResponseData& data) override;
  void SelectDoubleScoreNumber(const DoubleScoreClass::SelectDoubleScoreNumberResponseData& data) override;
  void GoldenBallPowerFirstResponse(const GoldenBallPowerClass::GoldenBallResponseData& data) override;
  void GoldenBallFromFourResponse(const GoldenBallPowerClass::GoldenBallFromFourResponseData& data) override;
  void SelectNumberOfGoldenBall(const GoldenBallPowerClass::SelectGoldenBallFromBaordResponseData& data) override;
  void FreeDaubHandling(const FreeDaubSuperPowerClass::FreeDaubResponseData& data) override;
  void HideWinnerScreen() override;
  void HideFirstScoreBoard() override;
  bool WinnerOrScoreBoardShowing() const override;
  void ClearTimeUpClip() override;
  void StopTimeUp() override;
  void StopBackgroundAndEffects() override;
  void PlayEffect(const std::string& clip) override;
  void ClearEffectsClip() override;
  void BGAudioPlay() override;

  // ---- the game manager's panel operations ----
  void AllClosePanel();
  void AllObjectsShowOffInGoldenBallAnim();
  void OnExitButtonClick();
  void NoButtonClickOfExitPopUp();
  void OnExitScoreBoardClick();
  void HowToPlayButtonClick();
  void CloseButtonClickOfHowToPlay();
  // The power bar at `percent` of full (tweened over 0.5 s).
  void SetPowerBar(float percent);

  // ---- the powers' operations ----
  static constexpr double kFreeDaubGrow = 0.3, kFreeDaubSettle = 0.4, kRejoinFreeDaubGrow = 0.2, kRejoinFreeDaubSettle = 0.3;
  static constexpr float kFreeDaubBig = 1.5f, kFreeDaubShown = 1.3f;
  static constexpr double kExtraGrow = 0.4, kExtraFlight = 0.7, kExtraShrink = 0.2, kFooterBallGone = 0.1;
  static constexpr float kExtraBig = 1.2f;
  // The clock at or below this plays the time-up loop.
  static constexpr double kTimeUpFrom = 10;
  void FreeDaubPowerBtnClick(bool isStarClicked);
  // The free-daub banner grows to 1.5 (out-back) and, as it starts, to 1.3 over `settle`.
  void FreeDaubBanner(double grow, double settle);
  void CancelFreeDaub(float remainingsendBallTimer);
  void GoldenBallPowerClick(bool isGoldenPower);
  void GoldenBallDataPrint(const std::vector<LisOfGoldenBall>& lisOfGoldenBalls);
  void FooterGoldenBallGenerate(const std::string& ballType, int ballNumber);
  void ExtraTimeAddAnimation(int addTime, double totalTime);
  void DestroyFooterGoldenBall();
  // The time-up loop by the clock: on at 10 s or less, else off.
  void TimeUpByClock(double seconds);
  void StartTimeUp();

  // ---- the rejoin ----
  void ManageTableState(const RejoinDataClass::RejoinData& data);
  void RejoinSuperPowerHandler(const std::string& powerNameInRejoin);
  // "#" and the last 8 characters of the id (a shorter id whole).
  static std::string tableIdShown(const std::string& tableId);

 private:
  void sound(std::string_view source, std::string_view clip);
  void fillSlot(int slot, const std::string& userId, const std::string& userName, const std::string& userProfile);
  tolvi::core::Routine PreloaderForWinner();
  void pauseBall();
  void resumeBall(float remaining);
  double clockNow() const;
  void markRejoinCells(const RejoinDataClass::User& user);
  tolvi::core::RoutineHandle winnerLoader_;
  tolvi::tween::Tween bar_, waiting_, freeDaubGrow_, extraGrow_, extraMove_, extraShrink_;
};

}  // namespace Bingo
