/*
 * Builds the JSON texts that the client sends: sign-up, heartbeat, emoji and theme. The sign-up
 * and the heartbeat come from fresh records, while emoji and theme requests refill a member record
 * and write it out. Those two take the table id from the game manager at the moment of the call
 * and send an empty id when there is no manager.
 */
#include "solitaire_socket_event_manager.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "solitaire_host_config.h"
#include "solitaire_socket_connection.h"
#include "solitarire_game_manager.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/core/text_format.h"
#include "tolvi/json/json.h"

namespace Solitaire {

namespace core = tolvi::core;

namespace {

// The whole part of an amount, 0 for what is no finite number in range.
std::int64_t wholePart(double amount) {
  // Converting a double outside the 64-bit range is undefined in C++, so the bound sits just below
  // the largest value, about 9.223e18. NaN and infinities also end here. Truncation goes toward
  // zero: 49.99 gives 49 and -2.5 gives -2.
  if (!std::isfinite(amount) || std::fabs(amount) >= 9.2e18) return 0;
  return static_cast<std::int64_t>(std::trunc(amount));
}

}  // namespace

SignUpRequestData SolitaireSocketEventManager::SignUpData(const TolviSDK::SDKConfigData& config, bool hostMode) {
  SignUpRequestData d;
  if (!hostMode) return d;
  d.acessToken = config.accessToken.str();
  d.gameId = config.gameData.gameId.str();
  d.lobbyId = config.lobbyData._id.str();
  d.userId = config.selfUserDetails.userID.str();
  d.username = config.selfUserDetails.displayName.str();
  d.entryFee = wholePart(config.lobbyData.entryFee);
  d.profilePic = config.selfUserDetails.avatar.str();
  d.minPlayer = config.lobbyData.minPlayer;
  d.noOfPlayer = config.lobbyData.noOfPlayer;
  d.isFTUE = config.lobbyData.IsFTUE;
  d.winningAmount = core::formatGeneral(config.lobbyData.winningAmount);
  d.projectType = "TOLVI1";
  d.gameModeId = config.lobbyData.gameModeId.str();
  d.gameModeName = "";
  d.latitude = core::formatGeneral(config.location.latitude);
  d.longitude = core::formatGeneral(config.location.longitude);
  return d;
}

std::string SolitaireSocketEventManager::SendSignUpData() {
  const auto* connection = SolitaireSocketConnection::instance();
  // A missing connection counts as host mode; only an existing one with the switch off yields the
  // empty sign-up.
  const bool hostMode = connection == nullptr || connection->isGameRunOnSDK;
  return tolvi::json::write(SignUpRequest{SignUpData(hostConfig(), hostMode)});
}

std::string SolitaireSocketEventManager::HeartBeatRequest() { return tolvi::json::write(HeartBeatsRequest{}); }

std::string SolitaireSocketEventManager::SendEmojiRequestOnEmojiClick(std::string_view senderId, int emojiNo) {
  const auto* manager = SolitarireGameManager::instance();
  emojiSendRequest.data.tableId = manager ? manager->tableId : std::string();
  emojiSendRequest.data.userId = std::string(senderId);
  emojiSendRequest.data.emoji = emojiNo;
  return tolvi::json::write(emojiSendRequest);
}

std::string SolitaireSocketEventManager::ThemeRequestSend(std::string_view userId, int themeNo) {
  const auto* manager = SolitarireGameManager::instance();
  themeRequest.data.tableId = manager ? manager->tableId : std::string();
  themeRequest.data.userId = std::string(userId);
  themeRequest.data.theme = themeNo;
  return tolvi::json::write(themeRequest);
}

std::string SolitaireSocketEventManager::TableIdLabel(std::string_view tableId) {
  // For example, "65f0c1a2b3d4" becomes "#c1a2b3d4".
  return "#" + std::string(core::lastChars(tableId, 8));
}

}  // namespace Solitaire
