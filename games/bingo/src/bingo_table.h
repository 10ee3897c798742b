#pragma once
// What the network side asks of the Bingo table: the board, the balls, the scores, the powers,
// the claim, the score board and winner screen, the rejoin and the sound controller. The event
// receiver, the game manager, the countdown and the popups reach it through `GameManager::table()`,
// never null: without a table it is `none()`, on which every operation does nothing.
//
// Rules for the implementation:
// - Every operation runs on the main loop, inside a message handler, a button, a tween callback
//   or a timed call.
// - Records come from the server as read: counts, indices and numbers are unchecked and must be
//   checked before they index anything; a bad part is logged and skipped, what was built stays.
// - An operation may throw; the receiver logs it and the connection goes on.

#include "bingo_message_records.h"

namespace Bingo {

class BingoTable {
 public:
  virtual ~BingoTable() = default;

  // The table that does nothing.
  static BingoTable& none();

  // ---- the match (game manager, UI event handler) ----
  // Clears the table for a new sign-up, a rejoin, a return from the background or the
  // no-internet popup (the countdown has been reset already).
  virtual void ResetGame() = 0;
  virtual void JoinTableHandler(const JoinTableResoClass::JoinTableResponsedData& data) = 0;
  virtual void NewUserHandler(const NewUserDataClass::NewUserData& data) = 0;
  // Before the start panel shows and the countdown starts: the waiting panel out, the board dealt
  // from the last JOIN_TABLE.
  virtual void GameStartHandler(const GameStartRespoClass::GameStartRespoData& data) = 0;
  virtual void SendBallHandler(const SendBallReponseClass::SendBallResponseData& data) = 0;
  virtual void SelectBallResponseHandler(const SelectBallDataClass::SelectedBallResponseData& data) = 0;
  virtual void UserScoreUpdateHandler(const UserScoreResponseClass::UserScoreResponseData& data) = 0;
  virtual void BingoHandler(const BingoDataClass::BingoResponseData& data) = 0;
  virtual void TimeOverReceive(const TimeOverResponseClass::TimeOverResponseData& data) = 0;
  virtual void ScoreBoardFirstHandler(const ScoreBoardDataClass::ScoreBoardData& data) = 0;
  // The winner's loader routine; the WINNER_DECLARE record is the receiver's `winningResponse`.
  virtual void WinnerWaitPreloader() = 0;
  virtual void LeaveTableHandling(const LeaveTableClass::LeaveTableResponseData& data) = 0;
  virtual void AlertPopUp(const AlertResponseClass::AlertresponseData& data) = 0;
  virtual void NoPlayerFoundPopUp(const NoPlayerFoundDataClass::NoPlayerData& data) = 0;
  // After the reset: the table rebuilt from the snapshot.
  virtual void RejoinDataSet(const RejoinDataClass::RejoinData& data) = 0;
  // The match clock from `totalTime` seconds (the end of the start countdown), or stopped.
  virtual void MainTimer(double totalTime) = 0;
  virtual void CancelMainTimer() = 0;

  // ---- super powers ----
  virtual void DoubleScoreHandler(const DoubleScoreClass::DoubleScoreResponseData& data) = 0;
  virtual void ExtraTimeHandler(const ExtraTimerSuperPowerClass::ExtraTimerResponseData& data) = 0;
  virtual void SelectFreeDaubClickHandler(const SelectedFreeDaubPowerClass::SelectedFreeDaubPowerResponseData& data) = 0;
  virtual void SelectDoubleScoreNumber(const DoubleScoreClass::SelectDoubleScoreNumberResponseData& data) = 0;
  virtual void GoldenBallPowerFirstResponse(const GoldenBallPowerClass::GoldenBallResponseData& data) = 0;
  virtual void GoldenBallFromFourResponse(const GoldenBallPowerClass::GoldenBallFromFourResponseData& data) = 0;
  virtual void SelectNumberOfGoldenBall(const GoldenBallPowerClass::SelectGoldenBallFromBaordResponseData& data) = 0;
  virtual void FreeDaubHandling(const FreeDaubSuperPowerClass::FreeDaubResponseData& data) = 0;

  // ---- the panels the no-internet path hides ----
  virtual void HideWinnerScreen() = 0;
  virtual void HideFirstScoreBoard() = 0;
  // The winner screen or the first score-board panel is showing (the exit popup's yes ends the
  // module at once then).
  virtual bool WinnerOrScoreBoardShowing() const = 0;

  // ---- the sound controller ----
  virtual void ClearTimeUpClip() = 0;
  virtual void StopTimeUp() = 0;
  // The background music and the effects source stop.
  virtual void StopBackgroundAndEffects() = 0;
  // An effect by its clip name (the countdown digits, the go).
  virtual void PlayEffect(const std::string& clip) = 0;
  virtual void ClearEffectsClip() = 0;
  virtual void BGAudioPlay() = 0;
};

}  // namespace Bingo
