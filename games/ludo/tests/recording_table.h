/*
 * Stands in for the table so that a test can check which calls reach it, in what order and with
 * what values. Overrides that act append a line of text to `calls`; the three queries answer from
 * `seats`, `homes` and `names` and leave no trace. Animations take no time here: a tie-breaker
 * step calls its continuation directly, so a chain of steps runs to its end inside the first call.
 * With `holdLines` set, line continuations wait in `held`, and the test decides when to run them.
 */
#pragma once
// A table that records what the network side asks of it, with seat views the test sets up.
// Lines of the tie-breaker run their `next` at once unless the test holds them.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ludo_table.h"

namespace LudoClassic::testing {

class RecordingTable : public LudoTable {
 public:
  std::vector<std::string> calls;
  // Indexed by view, the value being the seat shown there; by default view and seat are equal. An
  // empty entry stands for a view without a player.
  std::array<std::optional<int>, 4> seats{0, 1, 2, 3};
  std::array<std::string, 4> homes{"1", "2", "3", "4"};
  std::array<std::string, 4> names{"View0", "View1", "View2", "View3"};
  // Called inside `UserTurnStart`, to see the receiver's values during the call.
  std::function<void()> duringTurnStart;

  void UserTurnStart(const UserTimeStart& record) override {
    // The entry is written before the hook runs, so the hook already finds it in `calls`.
    calls.push_back("UserTurnStart " + std::to_string(record.data.startTurnSeatIndex));
    if (duringTurnStart) duringTurnStart();
  }
  void TokenMove() override { calls.push_back("TokenMove"); }
  void ScoreCheck() override { calls.push_back("ScoreCheck"); }
  void GameTimerStart(std::string_view) override { calls.push_back("GameTimerStart"); }
  // Logged in whole tenths, the rest cut off, to keep the text free of decimals: 90.5 s becomes
  // "MainTimer 905".
  void MainTimer(double seconds) override { calls.push_back("MainTimer " + std::to_string(static_cast<int>(seconds * 10))); }
  void ExtraTimer(std::string_view) override { calls.push_back("ExtraTimer"); }
  void TurnMiss(const LudoClassic::TurnMiss& record) override { calls.push_back("TurnMiss " + std::to_string(record.data.playerSeatIndex)); }
  void LeaveTable(const LeaveTableEvent& record) override { calls.push_back("LeaveTable " + std::to_string(record.data.playerSeatIndex)); }
  void Alert() override { calls.push_back("Alert"); }
  void ShowPopUp(const PopUp& record) override { calls.push_back("ShowPopUp " + record.data.popupType.str()); }
  void EmojiSet(const EmojiResponse& record) override { calls.push_back("EmojiSet " + std::to_string(record.Data.emoji)); }
  void Battle() override { calls.push_back("Battle"); }
  void JoinTableAcknowledged() override { calls.push_back("JoinTable"); }
  void RestoreSnapshot(const SignUpResponce& answer) override { calls.push_back("Restore " + answer.data.tableState); }

  // A view outside 0 to 3 gives no seat, the same answer as an empty entry.
  std::optional<int> seatOfView(int view) const override { return view >= 0 && view < 4 ? seats[static_cast<std::size_t>(view)] : std::nullopt; }
  void StopTokenTouches(int view) override { calls.push_back("StopTouches " + std::to_string(view)); }
  void DiceAnimationStart(int view, int diceValue, int seat) override {
    calls.push_back("Dice view " + std::to_string(view) + " value " + std::to_string(diceValue) + " seat " + std::to_string(seat));
  }

  void ShowTieBreakerBackground() override { calls.push_back("TieBreakerBg"); }
  void ClearTurnDisplay(int view) override { calls.push_back("Clear " + std::to_string(view)); }
  // Unlike `seatOfView` this has no range check, so `view` must be 0 to 3; the same holds for
  // `shownUserName`.
  std::string homeName(int view) const override { return homes[static_cast<std::size_t>(view)]; }
  void AnimateLine(int view, int endPoint, int tokenIndex, bool isRight, std::function<void()> next) override {
    calls.push_back("Line view " + std::to_string(view) + " to " + std::to_string(endPoint) + " token " + std::to_string(tokenIndex) +
                    (isRight ? " right" : " left"));
    // A held continuation that starts another line appends to `held` while it runs, which can move
    // the vector's elements. Move the function out of `held` before calling it.
    if (holdLines) held.push_back(std::move(next));
    else next();
  }
  void BlinkLine(int view, std::function<void()> next) override {
    calls.push_back("Blink " + std::to_string(view));
    // `holdLines` has no effect on blinks; what `next` logs follows the "Blink" entry.
    next();
  }
  std::string shownUserName(int view) const override { return names[static_cast<std::size_t>(view)]; }
  void ShowExtraScoreAnim(const std::string& userName) override { calls.push_back("Winner " + userName); }
  void ShowTokenHomeAnim() override { calls.push_back("TokenHomeBanner"); }

  // The calls that contain `part`.
  std::vector<std::string> with(const std::string& part) const {
    // Matches by substring and keeps the call order: "to 2" also finds "to 20", and an empty
    // `part` returns the whole log.
    std::vector<std::string> out;
    for (const auto& c : calls) {
      if (c.find(part) != std::string::npos) out.push_back(c);
    }
    return out;
  }

  bool holdLines = false;
  std::vector<std::function<void()>> held;
};

}  // namespace LudoClassic::testing
