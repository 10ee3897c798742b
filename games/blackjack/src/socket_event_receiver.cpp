/*
 * Turns each incoming message text into one call on the table, the UI, the connection, the
 * heartbeat monitor or an event. The constructor fills the router with event names and handlers,
 * onEnable joins the static `SocketResponse` hub, and SocketResponseData reads the name, logs the
 * message and routes it. A handler that needs the content first reads it with take() into its kept
 * record, then passes on the part its target wants. Handlers also set shared static flags of
 * GameMaster, and set them before the calls that read them.
 */
#include "socket_event_receiver.h"

#include <algorithm>
#include <array>

#include "connection_recipe.h"
#include "game_events.h"
#include "game_master.h"
#include "heart_beat.h"
#include "socket_connection.h"
#include "tolvi/core/log.h"
#include "ui_master.h"

namespace Blackjack {

namespace core = tolvi::core;
using Receiver = SocketEventReceiver;

namespace {

constexpr const char* kPrefix = "SocketEventReceiver || ";

// One row of the route table: the event name as the server sends it and the member function that
// handles it.
struct Route {
  std::string_view name;
  void (Receiver::*handler)(std::string_view);
};

// Looked up at each use and tested by the caller, since a message can arrive while no UI or table
// exists.
UIMaster* ui() { return UIMaster::instance(); }
GameMaster* table() { return GameMaster::instance(); }

// After a switch-table request the next table hides the loading screen.
void endSwitch() {
  // Without this test a plain JOIN_TABLE would also close a loading panel that no table switch had
  // opened. The flag is cleared even when there is no UI to update.
  if (!GameMaster::isSwitchingTable) return;
  GameMaster::isSwitchingTable = false;
  if (auto* u = ui()) u->LoadingPanelOn(false);
}

}  // namespace

// Registers a route for each known event name and sets the two fallbacks. The routes capture
// `this`, which holds because router_ is a member and lives no longer than the receiver.
SocketEventReceiver::SocketEventReceiver() : envelope_(blackjackEnvelope()), router_("SocketEventReceiver") {
  // The size is written out, so a new event needs both a row and a higher number. Too small a
  // number does not compile; too large a number leaves rows with an empty name and a null handler.
  static constexpr std::array<Route, 25> kRoutes = {{
      {"SIGNUP", &Receiver::OnSignup},
      {"JOIN_TABLE", &Receiver::OnJoinTable},
      {"ROUND_TIMER_STARTED", &Receiver::OnRoundTimerStarted},
      {"COLLECT_BOOT_VALUE", &Receiver::OnCollectBootValue},
      {"CARD_DISTRIBUTE", &Receiver::OnCardDistribute},
      {"GLOBAL_ROUND_TIMER_START", &Receiver::OnGlobalRoundTimerStart},
      {"SHOW_ONE_CARD", &Receiver::OnShowOneCard},
      {"USER_TURN_TIMER", &Receiver::OnUserTurnTimer},
      {"HIT", &Receiver::OnHit},
      {"STAND", &Receiver::OnStand},
      {"WINNING", &Receiver::OnWinning},
      {"LEAVE_TABLE", &Receiver::OnLeaveTable},
      {"BUST", &Receiver::OnBust},
      {"HEART_BEAT", &Receiver::OnHeartBeat},
      {"REJOIN", &Receiver::OnRejoin},
      {"TABLE_LOCK", &Receiver::OnTableLock},
      {"ACTIVE_PLAYER", &Receiver::OnActivePlayer},
      {"ERROR_POPUP", &Receiver::OnErrorPopup},
      {"ALERT_POPUP", &Receiver::OnAlertPopup},
      {"USER_WALLET", &Receiver::OnUserWallet},
      {"PREVIOUS_HISTORY", &Receiver::OnPreviousHistory},
      {"EMOJIES", &Receiver::OnEmojies},
      {"HIT_ACTION", &Receiver::OnHitAction},
      {"STAND_ACTION", &Receiver::OnStandAction},
      {"SELECTED_CARD", &Receiver::OnSelectedCard},
  }};
  for (const Route& r : kRoutes) {
    // The member pointer is copied into the lambda, so the route does not depend on the loop
    // variable after this pass.
    router_.add(std::string(r.name), [this, handler = r.handler](std::string_view text) { (this->*handler)(text); });
  }
  // These names are known but need no action. Registering them gives an info line, where
  // on_unknown would report each one as an error.
  for (const char* dropped : {"FOLD", "AUTO_CHECK", "SWITCH_TABLE"}) {
    router_.add(dropped, [name = std::string(dropped)](std::string_view) {
      core::logInfo(std::string(kPrefix) + name + " || no handling");
    });
  }
  // The name comes from the message and can have any length, so the log shows its first 80
  // characters at most.
  router_.on_unknown = [](std::string_view name, std::string_view) {
    core::logError(std::string(kPrefix) + "SocketResponseData || no event named \"" +
                   std::string(name.substr(0, 80)) + "\": dropped");
  };
  router_.on_failure = [](std::string_view name, std::string_view what) {
    core::logError(std::string(kPrefix) + std::string(name) + " || " + std::string(what));
  };
}

// The hub is static and outlives this component, so onDisable has to leave with the same key,
// `this`; otherwise the hub would keep a callback into a dead object.
void SocketEventReceiver::onEnable() {
  SocketResponse.join(this, [this](const std::string& text) { SocketResponseData(text); });
}

void SocketEventReceiver::onDisable() { SocketResponse.leave(this); }

// Entry point for one message: read the name, log, route. A message without a name ends here, as
// there is nothing to route by.
void SocketEventReceiver::SocketResponseData(std::string_view text) {
  const std::optional<std::string> name = envelope_.name(text);
  if (!name) {
    core::logError(std::string(kPrefix) + "SocketResponseData || no \"eventName\" in the message: dropped");
    return;
  }
  if (*name != "HEART_BEAT") {
    // Each line put together in one buffer: every message but the heartbeat logs two.
    constexpr std::string_view kNameLine = "SocketEventReceiver || EventName =====> <color=green>";
    constexpr std::string_view kTextLine = "<color=yellow>SocketEventReceiver || SocketResponseData ";
    constexpr std::string_view kEnd = "</color>";
    const std::string_view shownName = std::string_view(*name).substr(0, 80);
    std::string line;
    // Room for the longer of the two lines, so the second reuses the buffer of the first. With the
    // name "HIT" and a text of 200 characters this reserves 56 + 200 + 8 = 264, while the name
    // line needs only 53 + 3 + 8 = 64.
    line.reserve(kTextLine.size() + std::max(text.size(), shownName.size() + kNameLine.size()) + kEnd.size());
    line.append(kNameLine).append(shownName).append(kEnd);
    core::logInfo(line);
    // Logged before routing, so the text of a record that take() later rejects can still be found
    // in the log. For SIGNUP the name stands in for the text.
    line.assign(kTextLine).append(*name == "SIGNUP" ? std::string_view("SIGNUP") : text).append(kEnd);
    core::logInfo(line);
  }
  router_.route(*name, text);
}

// Reads the text into a temporary and moves it into the kept record only on success. A failed read
// therefore leaves the previous record of that event whole, and the handler must return at once on
// false.
template <class Record>
bool SocketEventReceiver::take(std::string_view text, std::string_view name, Record& into) {
  auto read = tolvi::json::read<Record>(text, kMessageReadOptions);
  if (!read) {
    core::logError(std::string(kPrefix) + std::string(name) + " || the record does not read, dropped: " + read.error());
    return false;
  }
  into = std::move(*read);
  return true;
}

// The only record handed to the connection. It is kept in signupResponse even when no connection
// exists.
void SocketEventReceiver::OnSignup(std::string_view text) {
  if (!take(text, "SIGNUP", signupResponse)) return;
  if (auto* connection = SocketConnection::instance()) connection->SignupReceived(signupResponse.data);
}

// The order matters: the win animation flag is cleared before the seats are set up, and endSwitch
// comes last so that a switch's loading screen stays until the new table is in place.
void SocketEventReceiver::OnJoinTable(std::string_view text) {
  if (!take(text, "JOIN_TABLE", jointableResponse)) return;
  GameMaster::isWinAnimation = false;
  if (auto* t = table()) t->PlayerSetupOnTable(jointableResponse.data);
  endSwitch();
}

void SocketEventReceiver::OnRoundTimerStarted(std::string_view text) {
  if (!take(text, "ROUND_TIMER_STARTED", roundTimerData)) return;
  if (auto* u = ui()) {
    // The panel opens before the countdown starts, because the countdown closes this same panel
    // when it completes.
    u->OnePanelOn(GameScreens::GameBegin);
    u->StartReverseTimer(roundTimerData.data.timer);
  }
}

void SocketEventReceiver::OnCollectBootValue(std::string_view text) {
  if (!take(text, "COLLECT_BOOT_VALUE", collectBootValue)) return;
  if (auto* t = table()) t->CollectBootAnimation(collectBootValue.data);
}

void SocketEventReceiver::OnCardDistribute(std::string_view text) {
  if (!take(text, "CARD_DISTRIBUTE", cardDistributeData)) return;
  if (auto* t = table()) t->StartCardSpawn(cardDistributeData.data);
}

void SocketEventReceiver::OnGlobalRoundTimerStart(std::string_view text) {
  if (!take(text, "GLOBAL_ROUND_TIMER_START", globalRoundTimer)) return;
  if (auto* u = ui()) u->GlobalTimerReverse(globalRoundTimer.data.timer);
}

void SocketEventReceiver::OnShowOneCard(std::string_view text) {
  if (!take(text, "SHOW_ONE_CARD", showCardResponse)) return;
  if (auto* t = table()) t->ShowOneCard(showCardResponse.data);
}

void SocketEventReceiver::OnUserTurnTimer(std::string_view text) {
  if (!take(text, "USER_TURN_TIMER", userTurnTimer)) return;
  // Cleared before the UI call, because UserTurnTimer reads the flag to decide whether the feature
  // buttons stay visible. For a busted player the flag keeps its value, so a turn already marked
  // complete stays complete.
  if (!GameMaster::isBusted) GameMaster::isMyTurnComplete = false;
  if (auto* u = ui()) u->UserTurnTimer(userTurnTimer.data.timer);
}

void SocketEventReceiver::OnHit(std::string_view text) {
  if (!take(text, "HIT", hitResponse)) return;
  if (auto* t = table()) t->TurnAction(hitResponse.data);
}

void SocketEventReceiver::OnStand(std::string_view text) {
  if (!take(text, "STAND", standResponse)) return;
  if (auto* t = table()) t->TurnAction(standResponse.data);
}

void SocketEventReceiver::OnBust(std::string_view text) {
  if (!take(text, "BUST", bustResponse)) return;
  if (auto* t = table()) t->TurnAction(bustResponse.data);
}

// Ends in TurnAction like HIT, STAND and BUST, but keeps its own record, so the last STAND is not
// overwritten.
void SocketEventReceiver::OnStandAction(std::string_view text) {
  if (!take(text, "STAND_ACTION", standActionResponse)) return;
  if (auto* t = table()) t->TurnAction(standActionResponse.data);
}

// Overwrites the record that OnHit fills, so hitResponse alone does not tell which of the two
// events came last. The data goes to HitDataSet, not to TurnAction.
void SocketEventReceiver::OnHitAction(std::string_view text) {
  if (!take(text, "HIT_ACTION", hitResponse)) return;
  if (auto* t = table()) t->HitDataSet(hitResponse.data);
}

void SocketEventReceiver::OnWinning(std::string_view text) {
  if (!take(text, "WINNING", winData)) return;
  if (auto* t = table()) t->GameWinnerAndLoser(winData.data);
  // Locks the leave button once the result is in. UIMaster turns it on again at the next turn
  // timer or when the game is reset.
  if (auto* u = ui()) u->SetLeaveInteractable(false);
}

void SocketEventReceiver::OnLeaveTable(std::string_view text) {
  if (!take(text, "LEAVE_TABLE", leaveTableResponse)) return;
  if (auto* t = table()) {
    t->SetSeatStatusText(leaveTableResponse.data.seatindex, PlayerStatus::LEAVE);
    t->LeaveGame(leaveTableResponse.data);
  }
}

// The arrival itself is the signal, so the text is not read and no record is kept.
void SocketEventReceiver::OnHeartBeat(std::string_view) {
  if (auto* monitor = HeartBeat::instance()) monitor->OnReceiveHB();
}

void SocketEventReceiver::OnRejoin(std::string_view text) {
  if (!take(text, "REJOIN", rejoinData)) return;
  if (auto* u = ui()) u->OnePanelOn(GameScreens::Loading);
  // Set before RejoinDataSetup, so the flag already holds while the table is rebuilt.
  GameMaster::isRejoin = true;
  core::logInfo(std::string("Rejoin ====>") + "True");
  // Cleared directly and not through endSwitch, which would also hide the loading panel opened a
  // few lines above.
  GameMaster::isSwitchingTable = false;
  if (auto* t = table()) t->RejoinDataSetup(rejoinData.data);
}

// Closes only the Leave panel and blocks its button; other panels stay as they are. The message
// content is not needed.
void SocketEventReceiver::OnTableLock(std::string_view) {
  if (auto* u = ui()) {
    u->OnePanelFalse(GameScreens::Leave);
    u->SetLeaveInteractable(false);
  }
}

// Replaces the table on screen with the one in the message. ResetGame has to run before
// PlayerSetupOnTable, since a reset afterwards would clear what the setup had just shown. If the
// own player is missing, the switch flag is left set too, so a loading screen stays up for a later
// table.
void SocketEventReceiver::OnActivePlayer(std::string_view text) {
  if (!take(text, "ACTIVE_PLAYER", activePlayerResponse)) return;
  GameMaster::isWinAnimation = false;
  // A table without the own player is ignored before it could clear the one on screen.
  if (GameMaster::OwnEntry(activePlayerResponse.data, "ACTIVE_PLAYER") == nullptr) return;
  GameMaster::ResetGame();
  if (auto* t = table()) t->PlayerSetupOnTable(activePlayerResponse.data);
  endSwitch();
}

void SocketEventReceiver::OnErrorPopup(std::string_view text) {
  if (!take(text, "ERROR_POPUP", errorPopup)) return;
  if (auto* u = ui()) u->ErrorPopupActive(errorPopup.data.msg.str());
}

void SocketEventReceiver::OnAlertPopup(std::string_view text) {
  if (!take(text, "ALERT_POPUP", alertPopup)) return;
  if (auto* u = ui()) u->AlertPopupActive(alertPopup.data.msg.str());
}

void SocketEventReceiver::OnUserWallet(std::string_view text) {
  if (!take(text, "USER_WALLET", userWallet)) return;
  if (auto* t = table()) t->SetWalletText(userWallet.data.userBalance.walletbalance);
}

// Only the history list goes to the table; the whole message stays in previousHistory.
void SocketEventReceiver::OnPreviousHistory(std::string_view text) {
  if (!take(text, "PREVIOUS_HISTORY", previousHistory)) return;
  if (auto* t = table()) t->HistoryDataSetup(previousHistory.data.history);
}

// No instance is looked up here: the seat and emoji numbers are raised as an event, exactly as
// received.
void SocketEventReceiver::OnEmojies(std::string_view text) {
  if (!take(text, "EMOJIES", emojiResponse)) return;
  GameEvents::EmojiEvent(emojiResponse.data.seatIndex, emojiResponse.data.emojieNo);
}

void SocketEventReceiver::OnSelectedCard(std::string_view text) {
  if (!take(text, "SELECTED_CARD", cardSelection)) return;
  if (auto* t = table()) t->SetCardSelectionData(cardSelection.data);
}

}  // namespace Blackjack
