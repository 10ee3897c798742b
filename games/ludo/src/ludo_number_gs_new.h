#pragma once
// The Ludo game state: the table the network side calls. It offers the own player only the tokens
// the turn allows, moves the tokens the server moved, shows captures and scores, runs the table's
// events (countdown, match clock, misses, extra time, leaving, alerts, server popups, emojis, the
// tie-breaker banners, the result), seats the players of JOIN_TABLE and rebuilds a table from a
// rejoin snapshot.
//
// Rules:
// - The mode is the configuration's `lobbyData.gameModeName`, read at each use: "CLASSIC", "DICE"
//   or "NUMBER"; any other text plays as CLASSIC.
// - Every seat, token number, move number position, dice face, emoji number, mark and result row
//   the server names is checked before it is used; a bad one is logged and that part skipped.
// - The match clock, the start countdown and each turn ring: a new start replaces the running one.
// - A server popup's button runs only a method of the popup allow-list (the host quit and closing
//   the popup); any other name is logged and does nothing.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ludo_number_player_control.h"
#include "ludo_number_tost_message.h"
#include "ludo_table.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/popup_methods.h"
#include "tolvi/ui/effects.h"
#include "tolvi/ui/widgets.h"

namespace LudoClassic {

// One row of the result panel.
struct LudoNumberResultPlayerData {
  tolvi::core::Object* row = nullptr;
  tolvi::ui::Image* profilePic = nullptr;
  tolvi::ui::Text* userName = nullptr;
  tolvi::ui::Text* score = nullptr;
  tolvi::ui::Text* winAmount = nullptr;
  tolvi::core::Object* crown = nullptr;
  tolvi::ui::Image* boxImage = nullptr;
};

class LudoNumberGsNew : public tolvi::core::SingleComponent<LudoNumberGsNew, tolvi::core::InstancePolicy::LastWins>,
                        public LudoTable {
 public:
  LudoNumberGsNew();
  static LudoNumberGsNew* instance() { return current(); }

  static bool classicMode();
  static bool diceMode();
  static bool numberMode();

  // ---- Scene references ----
  std::array<LudoNumberPlayerControl*, 4> ludoNumberPlayerControl{};
  tolvi::core::Object *firstSix = nullptr, *secondSix = nullptr, *lastSix = nullptr;
  tolvi::core::Object *plusPoint = nullptr, *lastMove = nullptr, *pointPanel = nullptr;
  tolvi::ui::ParticleSystem* killPratical = nullptr;
  tolvi::ui::ParticleSystem* homePartical = nullptr;
  tolvi::ui::Text* moveText = nullptr;
  tolvi::ui::Text* timerText = nullptr;
  tolvi::ui::Button* settingBtn = nullptr;
  tolvi::core::Object* startPanel = nullptr;
  tolvi::core::Object* timerCountScreen = nullptr;
  tolvi::ui::Text* timerMessageText = nullptr;
  tolvi::core::Object* waitingToast = nullptr;  // the toast's object
  LudoNumberTostMessage* tostMessage = nullptr;
  tolvi::core::Object* MoveLeftView = nullptr;
  tolvi::core::Object* timerView = nullptr;
  tolvi::core::Object* numberViewScreen = nullptr;
  tolvi::core::Object* alertPanel = nullptr;
  tolvi::ui::Text* alertText = nullptr;
  tolvi::core::Object* serverCommonPopup = nullptr;
  tolvi::ui::Text* serverCommonPopupTitle = nullptr;
  tolvi::ui::Text* serverCommonPopupMessage = nullptr;
  tolvi::core::Object* serverCommonPopupLoader = nullptr;
  std::vector<tolvi::ui::Button*> serverCommonPopupButtons;
  std::vector<tolvi::ui::Text*> serverCommonPopupButtonsText;
  tolvi::core::Object* tokenKill = nullptr;
  tolvi::core::Object* winPanel = nullptr;
  tolvi::core::Object* waitPanel = nullptr;
  tolvi::core::Object* board = nullptr;
  tolvi::ui::Text* winPanalHeader = nullptr;
  tolvi::core::Object *youWin = nullptr, *youLose = nullptr, *gameTie = nullptr;
  std::vector<LudoNumberResultPlayerData> twoPlayerDataList, fourPlayerDataList;
  tolvi::core::Object *twoPlayer = nullptr, *fourPlayer = nullptr;
  tolvi::core::Object* extraScore = nullptr;
  tolvi::ui::Text* extraScoreText = nullptr;
  tolvi::core::Object* tokenHome = nullptr;
  tolvi::core::Object* tieBreakerBackground = nullptr;
  tolvi::ui::Text* headerText = nullptr;
  tolvi::ui::Text* winAmt = nullptr;
  // One emoji's animation: a copy is made at the sender's place and destroyed 2.2 s later.
  tolvi::core::Template emojiPrefab;
  std::function<void(tolvi::core::Object& copy, int number)> emojiShows;  // the animation of a number
  tolvi::core::Ref<tolvi::core::Object> cloneEmojiParent;  // where the last emoji was placed
  std::vector<tolvi::ui::LineRenderer*> homeLines;  // by seat view
  std::vector<std::vector<tolvi::core::Vec3>> linePoints;  // by seat view, one per path index
  int emojiCount = 0;  // the emoji animations the scene has

  // ---- Runtime state ----
  int moveNumber = 0;
  double configTime = 0;
  int waitingTimer = 0;
  ExtraTime extraTime;
  std::string popupShownMethods;  // the last popup's button methods, for the tests
  std::string resultShown;        // "win", "lost", "tie" or empty

  // ---- The table the network side calls ----
  void UserTurnStart(const UserTimeStart& record) override;
  void TokenMove() override;
  void ScoreCheck() override;
  void GameTimerStart(std::string_view message) override;
  void MainTimer(double seconds) override;
  void ExtraTimer(std::string_view message) override;
  void TurnMiss(const LudoClassic::TurnMiss& record) override;
  void LeaveTable(const LeaveTableEvent& record) override;
  void Alert() override;
  void ShowPopUp(const PopUp& record) override;
  void EmojiSet(const EmojiResponse& record) override;
  void Battle() override;
  void JoinTableAcknowledged() override;
  void RestoreSnapshot(const SignUpResponce& answer) override;
  std::optional<int> seatOfView(int view) const override;
  void StopTokenTouches(int view) override;
  void DiceAnimationStart(int view, int diceValue, int seat) override;
  void ShowTieBreakerBackground() override;
  void ClearTurnDisplay(int view) override;
  std::string homeName(int view) const override;
  void AnimateLine(int view, int endPoint, int tokenIndex, bool isRight, std::function<void()> next) override;
  void BlinkLine(int view, std::function<void()> next) override;
  std::string shownUserName(int view) const override;
  void ShowExtraScoreAnim(const std::string& userName) override;
  void ShowTokenHomeAnim() override;

  // ---- Own operations ----
  // The pick highlight once the turn seat's roll was shown.
  void DiceRollShown(int diceValue, int startTurnSeatIndex);
  // A moved token landed: the re-layout, the moves left and the capture of its move.
  void CoockieKill(CoockieMovement& landed);
  void OffSixNumberShow();
  void CancleMainTimer();
  void CountDownStart(int seconds);
  void StopDecreaseCounter();
  void MoveTokenRejoin(const SignUpResponce& snapshot);
  void UserTurnStartReJoin(const SignUpResponce& snapshot);
  void TurnMissReJoin(const SignUpResponce& snapshot);
  void ExtraTimerReJoin(const SignUpResponce& snapshot);
  void ClosePopup();
  // The seat view showing `seat`; none when no view or several show it (logged).
  LudoNumberPlayerControl* ReturnPlayerFromSeatIndex(int seat) const;
  // The token press: MOVE_TOKEN, or SCORE_CHECK out of turn in DICE and NUMBER.
  void TokenPressed(CoockieMovement& token);
  void DicePressed();
  int ownSeat() const;
  bool ownView(const LudoNumberPlayerControl& view) const;

 protected:
  void onPause(bool paused) override;

 private:
  void TurnMissCommon(LudoNumberPlayerControl& view, int count);
  void PlayerDataSet(int seatIndex, int view);
  void PlayerDataSetRejoin(int seatIndex, int view);
  void ArrangePlayer(const JoinTableData& data);
  void RejoinArrangePlayer(const std::vector<PlayerInfo>& players);
  void SetHeaderGameMode();
  void LeftSeatsOnRejoin(const SignUpResponce& snapshot);
  void ShowLeftSeat(LudoNumberPlayerControl& view);
  void SetWinnerData(const BattleFinishData& data);
  void SetModeView();
  void ApplyCapture(const TokenMoveData& move);
  void relayAllHomes();
  tolvi::core::Routine MatchClock();
  tolvi::core::Routine Countdown();
  tolvi::core::Routine BattleFinishRoutine();

  tolvi::gamenet::PopupMethods popupMethods_;
  // The move each walking token is carrying out: its capture shows when it lands, or at once when
  // a next move of the same token replaces the walk.
  std::map<const CoockieMovement*, TokenMoveData> landing_;
  tolvi::core::RoutineHandle clock_, countdown_, countdownEnd_, battle_, six_;
  int mySeatIndex_ = 0;
};

}  // namespace LudoClassic
