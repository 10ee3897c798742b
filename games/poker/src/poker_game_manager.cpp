/*
 * Seats the table's players from the local player's point of view and carries the table-level
 * actions: switching tables, asking for the hand history and setting the table kind. The own seat
 * is read from the receiver's table or rejoin data into Poker_GS, while the seat list here holds
 * which server seat each position shows. A table switch runs from the tap through a delayed
 * request to the acknowledgement, which resets the table before the receiver gets the new data.
 * Display changes go through `table`.
 */
#include "poker_game_manager.h"

#include <algorithm>
#include <exception>

#include "poker_event_manager.h"
#include "poker_gs.h"
#include "poker_host_config.h"
#include "poker_socket_connection.h"
#include "poker_socket_event_manager.h"
#include "poker_socket_event_receiver.h"
#include "poker_ui_manager.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/core/routine.h"

namespace Merge_Poker {

namespace core = tolvi::core;

namespace {
constexpr const char* kPrefix = "Poker_GameManager || ";
}

// The argument has no effect on the result: `playerCount` decides the list's length, six slots by
// default.
void Poker_GameManager::onStart() { RemovePlayerToPlayerList(maxPlayer_Count); }

void Poker_GameManager::onEnable() { Poker_EventManager::ResetAll.join(this, [this] { ResetAllAfterNewGame(); }); }

void Poker_GameManager::onDisable() { Poker_EventManager::ResetAll.leave(this); }

// Scans to the end without stopping, so a later duplicate wins. Slots not yet numbered hold -1, so
// asking for seat -1 finds one of those.
std::optional<int> Poker_GameManager::GetPlayerSeatIndex(int id) const {
  std::optional<int> found;
  for (std::size_t p = 0; p < seats.size(); ++p) {
    if (seats[p].SeatIndex == id) found = static_cast<int>(p);
  }
  return found;
}

std::optional<int> Poker_GameManager::GetPlayerByUserId(std::string_view id) const {
  std::optional<int> found;
  for (std::size_t p = 0; p < seats.size(); ++p) {
    if (seats[p].playerID == id) found = static_cast<int>(p);
  }
  return found;
}

// Only the number of holders shapes the result. Existing slots are copied by position from 0; a
// longer list is cut, and a shorter one is filled up with slots that have SeatIndex -1 and no
// player. Run on an empty list it therefore creates the slots that `setseatindex` needs.
void Poker_GameManager::RemovePlayerToPlayerList(int /*maxPlayers*/) {
  // The list always takes the six holders: the gameplay's player count is 6 once it started.
  std::vector<int> holders;
  if (playerCount == 2) {
    holders = twoPlayerPlace;
  } else if (playerCount == 4) {
    holders = fourPlayerPlace;
  } else {
    for (int h = 0; h < kSeatCount; ++h) holders.push_back(h);
  }
  std::vector<SeatSlot> rebuilt(holders.size());
  for (std::size_t p = 0; p < holders.size() && p < seats.size(); ++p) rebuilt[p] = seats[p];
  seats = std::move(rebuilt);
}

// Expects `id` from 0 to n - 1, because the wrap subtracts n just once. With six slots and own
// seat 4, positions 0 to 5 get seats 4, 5, 0, 1, 2, 3.
void Poker_GameManager::setseatindex(int id) {
  const int n = static_cast<int>(seats.size());
  if (n == 0) return;
  for (int i = 0; i < n; ++i) {
    int seat = id + i;
    if (seat >= n) seat -= n;
    seats[static_cast<std::size_t>(i)].SeatIndex = seat;
  }
}

// When no seat carries the local user's ID, UserSeatIndex keeps its earlier value.
void Poker_GameManager::SetMySeatIndex() {
  auto* gs = Poker_GS::instance();
  auto* receiver = Poker_SocketEventReceiver::instance();
  if (gs == nullptr || receiver == nullptr) return;
  for (const Seat& seat : receiver->getGameTableInfo.seats) {
    // Skipping empty seats keeps a local ID that is still empty from matching a vacant chair.
    if (seat.userId.empty()) continue;
    if (seat.userId.str() == gs->userinfo.ID) gs->userinfo.UserSeatIndex = seat.seatIndex;
  }
}

// Same search as `SetMySeatIndex`, but over the rejoin snapshot's player list.
void Poker_GameManager::SetMyRejoinSeatIndex() {
  auto* gs = Poker_GS::instance();
  auto* receiver = Poker_SocketEventReceiver::instance();
  if (gs == nullptr || receiver == nullptr) return;
  for (const PlayarDetailRejoin& player : receiver->rejoinData.playarDetail) {
    if (player.userId.empty()) continue;
    if (player.userId.str() == gs->userinfo.ID) gs->userinfo.UserSeatIndex = player.seatIndex;
  }
}

void Poker_GameManager::SwitchButtonOnOff(bool isSwitchButtonTrue, std::string_view functionName) {
  core::logInfo(std::string(kPrefix) + "SwitchButtonOnOff || " + (isSwitchButtonTrue ? "on" : "off") + " || " +
                std::string(functionName));
  table->SetSwitchTableButton(isSwitchButtonTrue);
}

void Poker_GameManager::OnClickSwitch_TableButton() {
  table->SetSwitchTableInteractable(false);
  if (auto* ui = Poker_UIManager::instance()) ui->ShowPreloader(true, "OnClickSwitch_TableButton", "Switch_Table...");
  // `self` is a parameter, not a capture: the coroutine keeps its parameters across the delay,
  // whereas the temporary lambda and its captures would be gone by then.
  engine().spawn(
      [](Poker_GameManager* self) -> core::Task {
        co_await core::delay(1000);
        // Looked up after the wait, since the connection may have changed or disappeared during
        // that second.
        auto* connection = Poker_SocketConnection::instance();
        if (connection == nullptr) co_return;
        connection->SendData(Poker_SocketEventManager::SWITCH_TABLE(),
                             [self](const std::string& ack) { self->SwitchTabelAck(ack); }, Poker_CustomEvents::SWITCH_TABLE);
      }(this),
      this);
}

void Poker_GameManager::SwitchTabelAck(const std::string& ack) {
  core::logInfo(std::string(kPrefix) + "SwitchTabelAck || " + ack);
  table->SetSwitchTableInteractable(true);
  // An exception from a reset handler is logged here and goes no further, so the acknowledgement
  // still reaches the receiver. The reset comes first so that it cannot clear state set up from
  // the new table's data.
  try {
    Poker_EventManager::ResetAll();
    Poker_EventManager::newGame();
    SetDefaultSpriteToProfile(0);
  } catch (const std::exception& e) {
    core::logError(std::string(kPrefix) + "SwitchTabelAck || reset failed || " + e.what());
  }
  if (auto* receiver = Poker_SocketEventReceiver::instance()) receiver->ReceiveTableAcknowledgement(ack, false);
}

void Poker_GameManager::SetDefaultSpriteToProfile(int startValue) { table->SetDefaultSpriteToProfile(startValue); }

void Poker_GameManager::OnClickPREVIOUS_GAME_HISTORYButton() {
  auto* connection = Poker_SocketConnection::instance();
  if (connection == nullptr) return;
  connection->SendData(
      Poker_SocketEventManager::PREVIOUS_GAME_HISTORY(),
      [](const std::string& ack) { core::logInfo(std::string(kPrefix) + "PREVIOUS_GAME_HISTORY ack || " + ack); },
      Poker_CustomEvents::PREVIOUS_GAME_HISTORY);
}

void Poker_GameManager::AIFPanelHandle() {
  auto* gs = Poker_GS::instance();
  // Without a Poker_GS the player counts as not coming back, so the variant alone decides.
  const bool fromBack = gs != nullptr && gs->fromBack;
  table->SetAIFPanel(gameVariant == GameVariant::AIF && !fromBack);
}

void Poker_GameManager::ApplyLobbyTableKind() {
  const TableKind kind = tableKindOf(hostConfig().lobbyData.gameModeName.str());
  gamePlayMode = kind.mode;
  limitType = kind.limitType;
  gameVariant = kind.variant;
}

// Removes every entry equal to `position`; a position that is not listed changes nothing.
void Poker_GameManager::RemoveActive(int position) { std::erase(ActivePlayerList, position); }

bool Poker_GameManager::IsActive(int position) const {
  return std::find(ActivePlayerList.begin(), ActivePlayerList.end(), position) != ActivePlayerList.end();
}

// Also unlocks the switch button that `OnClickSwitch_TableButton` locked.
void Poker_GameManager::ResetAllAfterNewGame() {
  table->SetHistoryPanel(false);
  table->SetSwitchTableInteractable(true);
}

}  // namespace Merge_Poker
