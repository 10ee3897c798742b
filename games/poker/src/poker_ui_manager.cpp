/*
 * Keeps the flags and texts of the table screen's fixed parts and passes each change on to
 * `table`, which draws it. The countdown is an operation registered by name at wake:
 * `StartCountDown` schedules it, each tick shows and lowers the wait time held by `Poker_GS`, and
 * the tick that finds none left cancels the series. The sign-up step stores a random name in the
 * game manager, then either hands over to the socket connection or shows a hint. The reset event
 * is joined only while the component is enabled.
 */
#include "poker_ui_manager.h"

#include <cstring>

#include "poker_event_manager.h"
#include "poker_game_manager.h"
#include "poker_gs.h"
#include "poker_socket_connection.h"
#include "tolvi/core/log.h"
#include "tolvi/core/random.h"
#include "tolvi/gamenet/connection_state.h"

namespace Merge_Poker {

namespace core = tolvi::core;

namespace {
constexpr const char* kPrefix = "Poker_UIManager || ";
constexpr const char* kCountDownTick = "ShowTimeForClosePanel";
}  // namespace

// The name is bound here, ahead of `StartCountDown`, because `callRepeating` and `cancel` are
// given only that name and not the function.
void Poker_UIManager::onWake() { registerOperation(kCountDownTick, [this] { ShowTimeForClosePanel(); }); }

void Poker_UIManager::onEnable() { Poker_EventManager::ResetAll.join(this, [this] { ResetAllAfterNewGame(); }); }

void Poker_UIManager::onDisable() { Poker_EventManager::ResetAll.leave(this); }

void Poker_UIManager::ShowPreloader(bool status, const std::string& message, const std::string& msg) {
  core::logInfo(std::string(kPrefix) + "ShowPreloader || " + (status ? "on" : "off") + " || " + message);
  preloaderShowing = status;
  table->SetPreloader(status, msg);
}

std::string Poker_UIManager::GenerateRandomName() {
  const std::size_t n = std::strlen(kNameAlphabet);
  std::string name;
  for (int i = 0; i < 6; ++i) {
    name += kNameAlphabet[static_cast<std::size_t>(core::Random::shared().intRange(0, static_cast<int>(n)))];
  }
  return name;
}

// The name is stored before the connection is tested, so a failed try still leaves one in the game
// manager; the next try replaces it with a new one.
void Poker_UIManager::UID_Continue() {
  auto* gm = Poker_GameManager::instance();
  const std::string name = GenerateRandomName();
  if (gm != nullptr) gm->userNameString = name;
  auto* connection = Poker_SocketConnection::instance();
  const bool connected =
      connection != nullptr && tolvi::gamenet::oneOf(connection->socketState, {SocketState::Open, SocketState::Running});
  if (!name.empty() && connected) {
    ShowPreloader(true, "UID_Continue", "");
    connection->ConnectionSignUp();
    return;
  }
  SetUserNameHint(name.empty() ? "Please Enter Username first!" : "Can't Connect to Game without Server Connection!");
}

void Poker_UIManager::StartCountDown() {
  // A countdown still running is dropped first, so a restart begins its own series of ticks at
  // once.
  cancel(kCountDownTick);
  callRepeating(kCountDownTick, 0, 1);
  CountDownAnimation(true);
}

void Poker_UIManager::ShowTimeForClosePanel() {
  // With a wait time of 3 the ticks show 3, 2 and 1, and the fourth finds 0 and ends the
  // countdown. A missing `Poker_GS` ends it in the same way.
  auto* gs = Poker_GS::instance();
  if (gs != nullptr && gs->RTS_waitTime > 0) {
    table->SetCountDownText(std::to_string(gs->RTS_waitTime));
    gs->RTS_waitTime -= 1;
    isTimeRunning = true;
    return;
  }
  cancel(kCountDownTick);
  CountDownAnimation(false);
  isTimeRunning = false;
  table->SetRoundStartObject(false, "");
}

void Poker_UIManager::CountDownAnimation(bool isRotate) {
  isCountDownSpinning = isRotate;
  // Starting hides the waiting object so that its text does not stand beside the ring. Stopping
  // only clears the number here; the last tick hides the object itself.
  if (isRotate) {
    table->SetRoundStartObject(false, "");
  } else {
    table->SetCountDownText("");
  }
  table->SetCountDownRing(isRotate);
}

void Poker_UIManager::SetBestCombinationCard(const std::vector<std::string>& cards, const std::string& type) {
  table->SetBestCombination(cards, type);
}

void Poker_UIManager::ResetAllAfterNewGame() {
  isTimeRunning = false;
  table->ClearBestCombination();
}

void Poker_UIManager::FooterToolTipOnOff(bool isFooterToolTipOn, const std::string& functionName) {
  core::logInfo(std::string(kPrefix) + "FooterToolTipOnOff || " + (isFooterToolTipOn ? "on" : "off") + " || " +
                functionName);
  table->SetFooterTooltip(isFooterToolTipOn);
}

void Poker_UIManager::ShowWaitingText() {
  table->SetRoundStartObject(true, kWaitingText);
  FooterToolTipOnOff(false, "ShowWaitingText");
}

void Poker_UIManager::SetUserNameHint(const std::string& hint) {
  uidHint = hint;
  // The table takes visibility and hint in one call, so both setters send the pair. A hint set
  // while the panel is hidden is kept and goes out again when the panel is shown.
  table->SetUserNamePanel(userNamePanelShowing, uidHint);
}

void Poker_UIManager::SetUserNamePanel(bool shown) {
  userNamePanelShowing = shown;
  table->SetUserNamePanel(shown, uidHint);
}

}  // namespace Merge_Poker
