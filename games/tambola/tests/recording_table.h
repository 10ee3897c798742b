/*
 * Lets a test check what the network side asked of the table without building the real screen.
 * Each override turns its call into one line of text, with a payload cut down to a few values such
 * as an id or a list's size. The line goes through one private step that stores it and then runs
 * the test's hook, if there is one. Tests read the lines back by exact text or by prefix, so the
 * wording of a line is part of what they rely on.
 */
#pragma once
// A play screen that records every operation the network side asks of it, in order, as
// "Name(arguments)" lines.

#include <functional>
#include <string>
#include <vector>

#include "tambola_table.h"
#include "tolvi/core/format.h"

namespace Tambola::testing {

class RecordingTable final : public TambolaTable {
 public:
  // Lines stay in order of arrival and nothing in this class removes them. A test interested only
  // in later calls has to empty the list itself.
  std::vector<std::string> calls;
  // Optional: an empty function is skipped. It runs inside the recorded call, after the line is
  // stored, so a count taken from the hook already includes that call.
  std::function<void(const std::string& call)> onCall;

  // The whole line must match, arguments included: after PlayClip(Welcome), asking for PlayClip
  // gives 0.
  std::size_t count(const std::string& call) const {
    std::size_t n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }
  bool has(const std::string& call) const { return count(call) > 0; }
  // Use this when the arguments are unknown or vary. The search is pinned to position 0, so
  // PlayClip( finds the line of every clip, and an empty prefix returns all lines.
  std::vector<std::string> named(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& c : calls) {
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    }
    return out;
  }

  void PlayClip(TambolaClip clip) override { add("PlayClip(" + clipName(clip) + ")"); }
  void StopEffects() override { add("StopEffects()"); }
  void PlayMusicIfOn() override { add("PlayMusicIfOn()"); }
  void PauseMusic() override { add("PauseMusic()"); }
  void HideTicketPager() override { add("HideTicketPager()"); }
  void CloseClaimPanelAndParkArrow() override { add("CloseClaimPanelAndParkArrow()"); }
  void EmptyBallStrip() override { add("EmptyBallStrip()"); }
  void DestroyAllBalls() override { add("DestroyAllBalls()"); }
  void DestroyAllTickets() override { add("DestroyAllTickets()"); }
  void ResetAllDigitSelectedFrame() override { add("ResetAllDigitSelectedFrame()"); }
  void ResetClaimButtons() override { add("ResetClaimButtons()"); }
  void ResetAllPlayersPanel() override { add("ResetAllPlayersPanel()"); }
  void ShowFirstCenterBallPicture() override { add("ShowFirstCenterBallPicture()"); }
  void ShowClaimArrowButton() override { add("ShowClaimArrowButton()"); }
  void CenterBallAnimation(bool isDelay) override { add("CenterBallAnimation(" + std::string(isDelay ? "true" : "false") + ")"); }
  // Only the table's id and the number of tickets are kept, so a test that cares about the numbers
  // on a ticket cannot see them here.
  void SelectTableReceived(const SelectTableResponseData& d) override {
    add("SelectTableReceived(" + d.tableId.str() + ", tickets " + std::to_string(d.ticket.size()) + ")");
  }
  void BallGenerated(const RandomBallResponseData& d) override {
    add("BallGenerated(" + std::to_string(d.ballNumber) + ", " + d.color.str() + ", " + tolvi::core::formatGeneral(d.timer) + ")");
  }
  // The rejoin flag becomes a word: seven users on a rejoin give SetGamePlayUserProfile(7,
  // rejoin).
  void SetGamePlayUserProfile(const UserListResponseData& d) override {
    add("SetGamePlayUserProfile(" + std::to_string(d.userList.size()) + ", " + (d.isRejoin ? "rejoin" : "live") + ")");
  }
  void PatternResponseReceived(const PatternResponseData& d) override {
    add("PatternResponseReceived(" + std::to_string(d.pattern.size()) + ", claims " + std::to_string(d.claims) + ")");
  }
  void AllPlayerProfileAndDataSet(const PlayerListResponseData& d) override {
    add("AllPlayerProfileAndDataSet(" + std::to_string(d.list.size()) + ")");
  }
  // Just the selected flag is written; which number it concerned is not recorded.
  void NumberDataResponseReceived(const NumberResponseData& d) override {
    add("NumberDataResponseReceived(" + std::string(d.selected ? "true" : "false") + ")");
  }
  void WinningDataReceived(const WinningResponseDataData& d) override {
    add("WinningDataReceived(" + std::to_string(d.winner.size()) + ")");
  }
  void ErrorPopUpReceived(const ErrorTicketResponseData& d) override {
    add("ErrorPopUpReceived(" + std::to_string(d.invalidTicket.size()) + ")");
  }
  void ClaimCountResponseReceived(const ClaimCountResponseData& d) override {
    add("ClaimCountResponseReceived(" + std::to_string(d.pattern.size()) + ", claim " + std::to_string(d.claim) + ")");
  }
  // Records the state's name and how many balls were restored, for example balls 5; the tickets of
  // the snapshot leave no trace.
  void RestoreRejoinTable(const RejoinResponseData& d) override {
    add("RestoreRejoinTable(" + d.state.str() + ", balls " + std::to_string(d.randomNumbers.size()) + ")");
  }
  void RefreshSoundButtons() override { add("RefreshSoundButtons()"); }

 private:
  // The switch has no default, so compilers that check enum switches can point out a clip added
  // later. Until it gets a case, such a clip is recorded as a question mark.
  static std::string clipName(TambolaClip clip) {
    switch (clip) {
      case TambolaClip::Welcome: return "Welcome";
      case TambolaClip::CountDown: return "CountDown";
      case TambolaClip::Winning: return "Winning";
      case TambolaClip::GameOver: return "GameOver";
    }
    return "?";
  }
  // The hook receives a reference to the stored line, not to the argument. That reference holds
  // only until the list next changes, so a hook that causes further calls must copy the line
  // first.
  void add(std::string call) {
    calls.push_back(call);
    if (onCall) onCall(calls.back());
  }
};

}  // namespace Tambola::testing
