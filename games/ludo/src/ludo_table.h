#pragma once
// The table as the network side sees it: what the event receiver and the acknowledgement handler
// call on the board, the game state, the seat views and the screens. The game state implements it;
// the network tests use a recording fake. Seat views are numbered 0 to 3 (view 0 is the local
// player); a seat is the server's seat number.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ludo_message_records.h"

namespace LudoClassic {

class LudoTable {
 public:
  virtual ~LudoTable() = default;

  // ---- Messages (each called once per message, after the receiver stored its record) ----
  virtual void UserTurnStart(const UserTimeStart& record) = 0;
  virtual void TokenMove() = 0;
  virtual void ScoreCheck() = 0;
  virtual void GameTimerStart(std::string_view message) = 0;
  virtual void MainTimer(double seconds) = 0;
  virtual void ExtraTimer(std::string_view message) = 0;
  virtual void TurnMiss(const TurnMiss& record) = 0;
  virtual void LeaveTable(const LeaveTableEvent& record) = 0;
  virtual void Alert() = 0;
  virtual void ShowPopUp(const PopUp& record) = 0;
  virtual void EmojiSet(const EmojiResponse& record) = 0;
  virtual void Battle() = 0;
  // JOIN_TABLE, after the receiver stored the record and `maxPlayer`.
  virtual void JoinTableAcknowledged() = 0;
  // A sign-up or rejoin answer that carries a running table (its "isAbleToReconnect" true).
  virtual void RestoreSnapshot(const SignUpResponce& answer) = 0;

  // ---- Seat views ----
  // The seat a view shows; none when the view shows nobody.
  virtual std::optional<int> seatOfView(int view) const = 0;
  // Every plain token of the view stops catching touches.
  virtual void StopTokenTouches(int view) = 0;
  virtual void DiceAnimationStart(int view, int diceValue, int seat) = 0;

  // ---- Tie-breaker ----
  virtual void ShowTieBreakerBackground() = 0;
  // The turn blink, time image, dice and arrow hidden, the logo shown, the turn timer reset and the
  // pick markers hidden (a view without plain tokens is left as it is).
  virtual void ClearTurnDisplay(int view) = 0;
  // The name of the home object of the view ("1" to "4").
  virtual std::string homeName(int view) const = 0;
  // Draws the home's line to `endPoint`, shows the token's away popup, then runs `next`.
  virtual void AnimateLine(int view, int endPoint, int tokenIndex, bool isRight, std::function<void()> next) = 0;
  virtual void BlinkLine(int view, std::function<void()> next) = 0;
  virtual std::string shownUserName(int view) const = 0;
  virtual void ShowExtraScoreAnim(const std::string& userName) = 0;
  virtual void ShowTokenHomeAnim() = 0;
};

}  // namespace LudoClassic
