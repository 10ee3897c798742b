/*
 * Builds the JSON text of Poker's outgoing requests and puts each one inside the same outer
 * object. The sign-up has two paths, picked by the connection's `isGameRunOnSdk`: one copies
 * values from the host configuration, the other combines fixed values with a typed user name.
 * Nothing is sent from here; callers receive text, or no text when the developer path has no name
 * to sign up with. Device, store and table values are read from their singletons at the time of
 * the call.
 */
#include "poker_socket_event_manager.h"

#include <cmath>

#include "poker_game_manager.h"
#include "poker_gs.h"
#include "poker_host_config.h"
#include "poker_socket_connection.h"
#include "poker_ui_manager.h"
#include "tolvi/core/random.h"
#include "tolvi/device/device.h"
#include "tolvi/json/writer.h"
#include "tolvi/prefs/store.h"

namespace Merge_Poker {

namespace {

std::string deviceId() {
  auto* device = tolvi::device::Device::current();
  return device != nullptr ? device->uniqueId() : std::string();
}

// The receiver writes "TableId" when a table record or a rejoin snapshot arrives; before that, or
// without a store, the id goes out empty.
std::string storedTableId() {
  auto* store = tolvi::prefs::Store::current();
  return store != nullptr ? store->getString("TableId", "") : std::string();
}

bool fromBack() {
  auto* gs = Poker_GS::instance();
  return gs != nullptr && gs->fromBack;
}

std::string amountOnly(float amount) { return tolvi::json::ObjectWriter().add("amount", amount).finish(); }

}  // namespace

// `members` is inserted raw, so it must already be a complete JSON object text: "{}" becomes
// {"data":{}}.
std::string Poker_SocketEventManager::envelope(const std::string& members) {
  return tolvi::json::ObjectWriter().addRaw("data", members).finish();
}

std::string Poker_SocketEventManager::HEART_BEAT() { return envelope("{}"); }

// Without a connection object the host sign-up is built; the developer one needs a connection
// whose `isGameRunOnSdk` is false.
std::optional<std::string> Poker_SocketEventManager::SignUp() {
  auto* connection = Poker_SocketConnection::instance();
  if (connection != nullptr && !connection->isGameRunOnSdk) return DeveloperSignUp();
  return HostSignUp();
}

std::string Poker_SocketEventManager::HostSignUp() {
  const TolviSDK::SDKConfigData& c = hostConfig();
  const TolviSDK::SDKConfiguration::LobbyData& lobby = c.lobbyData;
  const std::string mode = lobby.gameModeName.str();
  const TableKind kind = tableKindOf(mode);
  auto* ui = Poker_UIManager::instance();
  // False only while the user-name panel is showing; without a UI manager the user counts as in
  // play.
  const bool inPlay = ui == nullptr || !ui->UserNamePanelShowing();
  tolvi::json::ObjectWriter w;
  // `minPlayer` and `noOfPlayer` are sent as JSON strings, while the entry amounts stay numbers.
  w.add("acessToken", c.accessToken.str())
      .add("isUseBot", lobby.isUseBot)
      .add("lobbyId", lobby._id.str())
      .add("gameId", c.gameData.gameId.str())
      .add("minPlayer", std::to_string(lobby.minPlayer))
      .add("profilePicture", c.selfUserDetails.avatar.str())
      .add("noOfPlayer", std::to_string(lobby.noOfPlayer))
      .add("userName", c.selfUserDetails.displayName.str())
      .add("userId", c.selfUserDetails.userID.str())
      .add("isFTUE", lobby.IsFTUE)
      .add("fromBack", fromBack())
      .add("inPlay", inPlay)
      .add("enterAmount", static_cast<float>(lobby.entryFee))
      .add("stakesAmount", lobby.minEntryFee)
      .add("maxEntryFee", lobby.maxEntryFee)
      .add("projectType", std::string("TOLVI1"))
      .add("gameModeId", lobby.gameModeId.str())
      .add("latitude", 0)
      .add("longitude", 0)
      .add("variant", std::string("Normal"))
      .add("balance", 100)
      .add("mode", std::string(nameOf(kind.mode)));
  // For an all-in-or-fold mode the text then holds "variant":"Normal" and, further on,
  // "variant":"AIF", so a parser that keeps the last duplicate reads "AIF".
  if (kind.variant == GameVariant::AIF) w.add("variant", std::string("AIF"));
  w.add("limitType", std::string(nameOf(kind.limitType))).add("deviceId", deviceId());
  return envelope(w.finish());
}

std::optional<std::string> Poker_SocketEventManager::DeveloperSignUp() {
  auto* gm = Poker_GameManager::instance();
  const std::string name = gm != nullptr ? gm->userNameString : std::string();
  // A missing game manager also gives an empty name, so past this block `gm` is not null and the
  // reads through it below need no check.
  if (name.empty()) {
    if (auto* ui = Poker_UIManager::instance()) {
      ui->ShowPreloader(false, "DeveloperSignUp", "");
      ui->SetUserNameHint("Please Re-Enter Username!");
      ui->SetUserNamePanel(true);
    }
    return std::nullopt;
  }
  tolvi::json::ObjectWriter w;
  // The id is drawn anew on each call, so a repeated sign-up can present another user.
  w.add("userId", std::to_string(tolvi::core::Random::shared().intRange(100, 999)))
      .add("userName", name)
      .add("isFTUE", false)
      .add("inPlay", true)
      .add("fromBack", fromBack())
      .add("enterAmount", 20.0f)
      .add("stakesAmount", 1)
      .add("mode", std::string("texas"))
      .add("limitType", std::string("noLimit"))
      .add("variant", std::string("AIF"))
      .add("deviceId", deviceId())
      .add("lobbyId", gm->playerLobbyId)
      .add("totalPlayers", gm->playerCount);
  return envelope(w.finish());
}

std::string Poker_SocketEventManager::CALL(float amount) { return envelope(amountOnly(amount)); }

// Rounds to hundredths in double before narrowing to float: 12.346 becomes 1234.6, then 1235, then
// 12.35. `CALL` sends its amount unrounded.
std::string Poker_SocketEventManager::RAISE(float amount) {
  return envelope(amountOnly(static_cast<float>(std::round(static_cast<double>(amount) * 100.0) / 100.0)));
}

// The amount is a constant 0, so this text does not carry the player's stake.
std::string Poker_SocketEventManager::ALLIN() { return envelope(amountOnly(0)); }

std::string Poker_SocketEventManager::CHECK() { return envelope("{}"); }

std::string Poker_SocketEventManager::FOLD() { return envelope("{}"); }

std::string Poker_SocketEventManager::LEAVE_TABLE() {
  return envelope(tolvi::json::ObjectWriter().add("tableId", storedTableId()).finish());
}

std::string Poker_SocketEventManager::SWITCH_TABLE() { return envelope("{}"); }

std::string Poker_SocketEventManager::PREVIOUS_GAME_HISTORY() {
  return envelope(tolvi::json::ObjectWriter().add("tableId", storedTableId()).finish());
}

std::string Poker_SocketEventManager::EmojiSend(int number, const std::string& msg, bool isSticker,
                                                int receiverSeatIndex, int stickerNumber,
                                                const std::string& receiverUserID) {
  return envelope(tolvi::json::ObjectWriter()
                      .add("emojiNumber", number)
                      .add("message", msg)
                      .add("isSticker", isSticker)
                      .add("receiverSeatIndex", receiverSeatIndex)
                      .add("stickerNumber", stickerNumber)
                      .add("receiverUserID", receiverUserID)
                      .finish());
}

std::string Poker_SocketEventManager::AUTO_CHECKMARK(const AutoCheckMarkData& marks) {
  return envelope(tolvi::json::write(marks));
}

}  // namespace Merge_Poker
