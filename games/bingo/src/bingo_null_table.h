/*
 * Gives each table operation an empty body, so code that drives a table can run without a scene
 * and without null checks. The class keeps no state: messages are dropped, calls may come in any
 * order, and the one query gives a fixed answer. A derived table overrides just the operations it
 * needs.
 */
#pragma once
// A table on which every operation does nothing: `BingoTable::none()`, and the base of the
// tables that care for a few operations only (the benchmark's counting table).

#include "bingo_table.h"

namespace Bingo {

// `override` on each line makes the compiler reject a signature that no longer matches
// `BingoTable`, so a changed handler can't silently become an unrelated function.
class NullBingoTable : public BingoTable {
 public:
  void ResetGame() override {}
  void JoinTableHandler(const JoinTableResoClass::JoinTableResponsedData&) override {}
  void NewUserHandler(const NewUserDataClass::NewUserData&) override {}
  void GameStartHandler(const GameStartRespoClass::GameStartRespoData&) override {}
  void SendBallHandler(const SendBallReponseClass::SendBallResponseData&) override {}
  void SelectBallResponseHandler(const SelectBallDataClass::SelectedBallResponseData&) override {}
  void UserScoreUpdateHandler(const UserScoreResponseClass::UserScoreResponseData&) override {}
  void BingoHandler(const BingoDataClass::BingoResponseData&) override {}
  void TimeOverReceive(const TimeOverResponseClass::TimeOverResponseData&) override {}
  void ScoreBoardFirstHandler(const ScoreBoardDataClass::ScoreBoardData&) override {}
  void WinnerWaitPreloader() override {}
  void LeaveTableHandling(const LeaveTableClass::LeaveTableResponseData&) override {}
  void AlertPopUp(const AlertResponseClass::AlertresponseData&) override {}
  void NoPlayerFoundPopUp(const NoPlayerFoundDataClass::NoPlayerData&) override {}
  void RejoinDataSet(const RejoinDataClass::RejoinData&) override {}
  // The time is discarded and no timer starts, so `CancelMainTimer` needs no earlier call.
  void MainTimer(double) override {}
  void CancelMainTimer() override {}
  void DoubleScoreHandler(const DoubleScoreClass::DoubleScoreResponseData&) override {}
  void ExtraTimeHandler(const ExtraTimerSuperPowerClass::ExtraTimerResponseData&) override {}
  void SelectFreeDaubClickHandler(const SelectedFreeDaubPowerClass::SelectedFreeDaubPowerResponseData&) override {}
  void SelectDoubleScoreNumber(const DoubleScoreClass::SelectDoubleScoreNumberResponseData&) override {}
  void GoldenBallPowerFirstResponse(const GoldenBallPowerClass::GoldenBallResponseData&) override {}
  void GoldenBallFromFourResponse(const GoldenBallPowerClass::GoldenBallFromFourResponseData&) override {}
  void SelectNumberOfGoldenBall(const GoldenBallPowerClass::SelectGoldenBallFromBaordResponseData&) override {}
  void FreeDaubHandling(const FreeDaubSuperPowerClass::FreeDaubResponseData&) override {}
  void HideWinnerScreen() override {}
  void HideFirstScoreBoard() override {}
  // Says that no result panel is up, even right after `ScoreBoardFirstHandler`, since nothing is
  // recorded. A derived table that shows panels must override this as well.
  bool WinnerOrScoreBoardShowing() const override { return false; }
  void ClearTimeUpClip() override {}
  void StopTimeUp() override {}
  void StopBackgroundAndEffects() override {}
  // The name is not looked at, so an empty or unknown one has no effect.
  void PlayEffect(const std::string&) override {}
  void ClearEffectsClip() override {}
  void BGAudioPlay() override {}
};

}  // namespace Bingo
