#pragma once
// The message handlers and the match state: one method per inbound message, each reading its
// record, keeping it, updating the match state and driving the screens and the play side.
//
// Rules:
// - A record that does not read stops its handler; what was kept from earlier messages stays.
// - Pictures: every download completes, by success, failure or its 20-s limit; a failed one
//   keeps the default picture and the set-up and the result go on.
// - The start countdown begins the match when it reaches 0.1 s, and at once when it is set at
//   0.1 s or less, once two players are listed.
// - `DisplayTime` shows the whole seconds (75 shows as 75).
// - The result finds each side's amount by its user id; the crown goes to the winner's side.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "yahtzee_message_records.h"
#include "yahtzee_play_table.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/image.h"

namespace Yahtzee {

class Yahtzee_UIManager;
class Yahtzee_GameManager;

class Yahtzee_Serialize_Data
    : public tolvi::core::SingleComponent<Yahtzee_Serialize_Data, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr double kPictureTimeout = 20;
  static constexpr double kPlayAgainRing = 5;
  static Yahtzee_Serialize_Data* instance() { return current(); }

  Yahtzee_UIManager* uiManager = nullptr;
  Yahtzee_GameManager* gameManager = nullptr;
  YahtzeePlay* playSide = nullptr;
  // The scene's own play side (the dice, sheets and bonus); tests may stand another in.
  std::unique_ptr<YahtzeePlay> ownedPlay;
  YahtzeePlay& play() const { return playSide != nullptr ? *playSide : YahtzeePlay::none(); }

  std::string playerId;
  std::string tableId;
  bool imageDownload = false;
  int setprofile = 0;
  tolvi::core::Ref<tolvi::core::Object> Opp_Clone_Avatar;
  bool IsOppProfileSet = false;
  bool is_Waiting_for_Player = false;
  bool Is_GameCountDown_Start = false;
  bool gamestart = false;
  int Self_bonusScore = 0, Opponent_bonusScore = 0;
  bool isSelfbonusachieved = false, isOpponentbonusachieved = false;

  Signup_Serealize::Data signUpSerialize;
  Join_Table_Serialize::Data joinTable;
  BootValue_Serialize::Data bootValue;
  Waiting_PlayerTimer_Serialize::Data waiting_playerTimer;
  Game_Start_Serialize::Data gameStart;
  Game_Timer_Serialize::Data gameTimerSerialize;
  MatchNotFound_Serialize::Data matchnotfound;
  Rejoined_Serialize::Data rejoinedData;
  DefaultDice_Serialize::Data defaultDiceSerialize;
  RollDie_Serialize::Data rollDieSerialize;
  Posibilities_Serialize::Data scorePosibilities;
  Score_Serialize::Data scoreSerialize;
  Opponent_Score_Serialize::Data opponentScoreSerialize;
  NoTurnSerialize::Data noTurnAvailable;
  WarningTime_Serialize::Data warning_timer;
  WinnerSerialize::Data winnerData;
  LeaveTable_Serialize::Data leaveTable;
  Popup_Serialize::Data popUp_Serialize;

  // ---- set-up ----
  void SerializeSign_Up(std::string_view text);
  void Serialize_JoinTable(std::string_view text);
  void Serialize_BootValue(std::string_view text);
  void Serialize_Waiting_Player(std::string_view text);
  void Serialize_Game_Start(std::string_view text);
  void Serialize_GameTimer(std::string_view text);
  void Serialize_MatchNotFound(std::string_view text);
  void Serialize_Rejoined(std::string_view text);
  // ---- in the match ----
  void SerializeDeafult_Dice(std::string_view text);
  void Serialize_Roll_Die(std::string_view text);
  void Serialize_Score_Posibilities(std::string_view text);
  void Serialize_Check_Score(std::string_view text);
  void Serialize_Opponent_Score(std::string_view text);
  void Serialize_NoTurn(std::string_view text);
  void Warning_Time_Serialize(std::string_view text);
  // ---- the end ----
  void Serialize_Winner_Data(std::string_view text);
  void Serialize_LeaveTable(std::string_view text);
  // LEAVE_TABLE_RESPONSE: the same, and the own answer ends a cancel.
  void Serialize_LeaveTableResponse(std::string_view text);
  void Serialize_PopUp(std::string_view text);

  static std::string DisplayTime(double timeToDisplay);
  static std::string ShortName(const std::string& name);
  // The rejoin's end: music, the no-internet popup closed when the poll found a network, the
  // blocker down, the flag cleared.
  void EndRejoin();
  // The kept state the new-match reset clears.
  void ResetMatchState();
  // The pictures still downloading.
  int picturesInFlight() const { return inFlight_; }

 protected:
  void onWake() override;
  void onStart() override;
  void onUpdate(const tolvi::core::FrameTime& time) override;

 private:
  // Starts one picture download; `done` (may be null) is set when it ends in any way.
  void DownloadImage(const std::string& url, const std::string& userId, std::shared_ptr<bool> done = nullptr);
  void showPicture(const std::shared_ptr<tolvi::ui::Sprite>& sprite, const std::string& userId);
  void SetPlayersDetails(std::vector<UserJoinDatum> players);
  void SetRejoinedPlayersDetails(const std::vector<PlayersDetail>& players);
  void Player_Matchmaking();
  void GameResult_Data();
  void beginMatch();
  bool rejoined() const;
  int inFlight_ = 0;
  std::uint64_t setupRun_ = 0;
  tolvi::core::RoutineHandle setup_, result_, ring_;
};

}  // namespace Yahtzee
