/*
 * Turns table calls into strings that a test can compare. Most overrides append the method name,
 * often with a few fields of the message in parentheses, to one shared list in call order; the
 * power handlers can also add the click mode, read from GameManager at that moment. Tests clear
 * the list after set-up, drive the network side, then compare the list or search it. The one query
 * answers from a flag that the test sets and records nothing. One golden ball handler also changes
 * the manager's mode, to show what the caller does afterwards.
 */
#pragma once
// A table that records what the network side asks of it, one line a call, for the tests of the
// receiver, the countdown, the popups and the connection.

#include <algorithm>
#include <string>
#include <vector>

#include "bingo_game_manager.h"
#include "bingo_table.h"

namespace Bingo::testing {

// Tests match these strings exactly, so changing a format here means changing the expected text in
// the tests as well.
class RecordingTable final : public BingoTable {
 public:
  // Oldest call first; it grows until clear() is called.
  std::vector<std::string> calls;
  // Set by the test alone. Neither HideWinnerScreen nor clear() resets it, so it holds its value
  // across recorded calls.
  bool winnerShowing = false;

  // Compares the full string, arguments included: has("MainTimer") does not find "MainTimer(40)".
  bool has(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
  std::size_t count(const std::string& call) const { return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call)); }
  void clear() { calls.clear(); }
  // The click mode at each call, for the steps around the power handlers.
  std::string mode() const {
    // Without a manager the mode reads "?", so a power call can still be recorded.
    auto* m = GameManager::Instance();
    return m != nullptr ? std::string(tolvi::json::enumName(m->boardNumberEnum)) : std::string("?");
  }

  void ResetGame() override { calls.push_back("ResetGame"); }
  void JoinTableHandler(const JoinTableResoClass::JoinTableResponsedData& d) override {
    // Records the table id and the number of players, not who they are: id t-1 with one player
    // gives JoinTableHandler(t-1,1).
    calls.push_back("JoinTableHandler(" + d.tableId.str() + "," + std::to_string(d.playersArray.size()) + ")");
  }
  void NewUserHandler(const NewUserDataClass::NewUserData& d) override { calls.push_back("NewUserHandler(" + d.userId.str() + ")"); }
  void GameStartHandler(const GameStartRespoClass::GameStartRespoData& d) override {
    calls.push_back("GameStartHandler(" + std::to_string(d.timer) + ")");
  }
  void SendBallHandler(const SendBallReponseClass::SendBallResponseData& d) override {
    // Number and letter are joined without a separator, so 12 and B read 12B.
    calls.push_back("SendBallHandler(" + std::to_string(d.ballNumber) + d.ballType.str() + ")");
  }
  void SelectBallResponseHandler(const SelectBallDataClass::SelectedBallResponseData& d) override {
    // The ball comes first and the added score second: ball 12 for 10 points gives (12,10).
    calls.push_back("SelectBallResponseHandler(" + std::to_string(d.selectedBall) + "," + std::to_string(d.addScore) + ")");
  }
  void UserScoreUpdateHandler(const UserScoreResponseClass::UserScoreResponseData& d) override {
    calls.push_back("UserScoreUpdateHandler(" + std::to_string(d.allUserScore.size()) + ")");
  }
  void BingoHandler(const BingoDataClass::BingoResponseData& d) override {
    // Keeps the number of indexes, not their values; [0,1,2,3,4] gives BingoHandler(5).
    calls.push_back("BingoHandler(" + std::to_string(d.bingoIndexes.size()) + ")");
  }
  void TimeOverReceive(const TimeOverResponseClass::TimeOverResponseData& d) override {
    calls.push_back("TimeOverReceive(" + d.userId.str() + ")");
  }
  void ScoreBoardFirstHandler(const ScoreBoardDataClass::ScoreBoardData& d) override {
    calls.push_back("ScoreBoardFirstHandler(" + std::to_string(d.scoreBoard.size()) + ")");
  }
  void WinnerWaitPreloader() override { calls.push_back("WinnerWaitPreloader"); }
  void LeaveTableHandling(const LeaveTableClass::LeaveTableResponseData& d) override {
    calls.push_back("LeaveTableHandling(" + d.userId.str() + ")");
  }
  void AlertPopUp(const AlertResponseClass::AlertresponseData& d) override { calls.push_back("AlertPopUp(" + d.Message.str() + ")"); }
  void NoPlayerFoundPopUp(const NoPlayerFoundDataClass::NoPlayerData& d) override {
    calls.push_back("NoPlayerFoundPopUp(" + d.Message.str() + ")");
  }
  void RejoinDataSet(const RejoinDataClass::RejoinData& d) override {
    // The id comes from the nested table object; the second value is how many balls the snapshot
    // lists.
    calls.push_back("RejoinDataSet(" + d.table.tableId.str() + "," + std::to_string(d.sendBallList.size()) + ")");
  }
  // The cast drops the fraction, so 39.9 is recorded as MainTimer(39) and tests need not match a
  // formatted double.
  void MainTimer(double t) override { calls.push_back("MainTimer(" + std::to_string(static_cast<int>(t)) + ")"); }
  void CancelMainTimer() override { calls.push_back("CancelMainTimer"); }
  // The message content is ignored here; what matters is the mode in force when the handler is
  // entered.
  void DoubleScoreHandler(const DoubleScoreClass::DoubleScoreResponseData&) override { calls.push_back("DoubleScoreHandler@" + mode()); }
  void ExtraTimeHandler(const ExtraTimerSuperPowerClass::ExtraTimerResponseData& d) override {
    calls.push_back("ExtraTimeHandler(" + std::to_string(d.addTime) + ")");
  }
  void SelectFreeDaubClickHandler(const SelectedFreeDaubPowerClass::SelectedFreeDaubPowerResponseData&) override {
    calls.push_back("SelectFreeDaubClickHandler@" + mode());
  }
  void SelectDoubleScoreNumber(const DoubleScoreClass::SelectDoubleScoreNumberResponseData&) override {
    calls.push_back("SelectDoubleScoreNumber@" + mode());
  }
  void GoldenBallPowerFirstResponse(const GoldenBallPowerClass::GoldenBallResponseData& d) override {
    // The number of balls offered stands inside the parentheses and the mode after them, as in
    // GoldenBallPowerFirstResponse(2)@SELECT_GOLDEN_BALL.
    calls.push_back("GoldenBallPowerFirstResponse(" + std::to_string(d.lisOfGoldenBalls.size()) + ")@" + mode());
  }
  void GoldenBallFromFourResponse(const GoldenBallPowerClass::GoldenBallFromFourResponseData&) override {
    // The mode must be read before the change below, or the entry would show this handler's own
    // value instead of the one the receiver called it with.
    calls.push_back("GoldenBallFromFourResponse@" + mode());
    // A handler that changes the mode: the receiver sets it again afterwards.
    if (auto* m = GameManager::Instance()) m->boardNumberEnum = BoardNumberEnum::SELECT_BALL;
  }
  void SelectNumberOfGoldenBall(const GoldenBallPowerClass::SelectGoldenBallFromBaordResponseData&) override {
    calls.push_back("SelectNumberOfGoldenBall@" + mode());
  }
  void FreeDaubHandling(const FreeDaubSuperPowerClass::FreeDaubResponseData&) override { calls.push_back("FreeDaubHandling@" + mode()); }
  void HideWinnerScreen() override { calls.push_back("HideWinnerScreen"); }
  void HideFirstScoreBoard() override { calls.push_back("HideFirstScoreBoard"); }
  // Adds no entry, so callers may ask as often as they like without disturbing an expected call
  // list.
  bool WinnerOrScoreBoardShowing() const override { return winnerShowing; }
  void ClearTimeUpClip() override { calls.push_back("ClearTimeUpClip"); }
  void StopTimeUp() override { calls.push_back("StopTimeUp"); }
  void StopBackgroundAndEffects() override { calls.push_back("StopBackgroundAndEffects"); }
  void PlayEffect(const std::string& clip) override { calls.push_back("PlayEffect(" + clip + ")"); }
  void ClearEffectsClip() override { calls.push_back("ClearEffectsClip"); }
  void BGAudioPlay() override { calls.push_back("BGAudioPlay"); }
};

}  // namespace Bingo::testing
