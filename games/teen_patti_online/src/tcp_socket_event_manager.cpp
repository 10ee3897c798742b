/*
 * Builds the JSON text for the requests a client sends and transmits nothing itself. Each method
 * fills a small record, hands it to the JSON writer and returns the string for the caller to pass
 * to the connection. Sign-up picks one of two records by the isGameRunningOnSDK flag, while the
 * amount and sit-in bodies are static and need no instance. The device fields are filled once at
 * start, and sign-up reads the identifier from there.
 */
#include "tcp_socket_event_manager.h"

#include "tcp_host_config.h"
#include "tcp_utils.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/json/json.h"
#include "tolvi/prefs/store.h"

namespace TeenPatti {

namespace {

struct TOLVISIGNUPREQUESTDATA {
  std::string userName, userId;
  bool isFTUE = false;
  std::string deviceId, gameId, lobbyId;
  int minPlayer = 0, totalPlayer = 0;
  std::string accessToken, profilePicture;
  double stakeAmount = 0, entryFee = 0;
  std::string projectType;
  TOLVI_JSON_FIELDS(TOLVISIGNUPREQUESTDATA, userName, userId, isFTUE, deviceId, gameId, lobbyId, minPlayer,
                    totalPlayer, accessToken, profilePicture, stakeAmount, entryFee, projectType)
};

// Here lobbyId is an integer, while the host-mode record carries it as text, so the two records
// cannot share that field.
struct DeveloperSignUp {
  std::string sessionId;
  int lobbyId = 0;
  bool FTUE = false;
  std::string version;
  TOLVI_JSON_FIELDS(DeveloperSignUp, sessionId, lobbyId, FTUE, version)
};

struct AmountBody {
  std::string amount;
  TOLVI_JSON_FIELDS(AmountBody, amount)
};

// "auto" is a C++ keyword, so the member needs another name and the key is spelled out by hand
// instead of through the field macro.
struct SitInBody {
  bool auto_ = false;
  std::string reason;
  static constexpr auto jsonFields() {
    return tolvi::json::fields(tolvi::json::field("auto", &SitInBody::auto_), tolvi::json::field("reason", &SitInBody::reason));
  }
};

// Fallback for a sign-up built while the cached identifier is empty, for example before onStart
// has run; gives an empty string when there is no device.
std::string deviceId() {
  auto* device = tolvi::device::Device::current();
  return device ? device->uniqueId() : std::string();
}

}  // namespace

void TCP_SocketEventManager::onStart() {
  if (auto* device = tolvi::device::Device::current()) {
    deviceUniqueIdentifier = device->uniqueId();
    operatingSystem = device->operatingSystem();
    deviceModel = device->model();
  }
}

std::string TCP_SocketEventManager::SignIn() const {
  if (!isGameRunningOnSDK) {
    DeveloperSignUp body;
    body.sessionId = deviceUniqueIdentifier.empty() ? deviceId() : deviceUniqueIdentifier;
    tolvi::core::logInfo("sessionId =>" + body.sessionId);
    body.lobbyId = lobbyId;
    auto* store = tolvi::prefs::Store::current();
    // No preference store counts as a first run, so FTUE is true both then and when the preference
    // is empty; a stored text such as "1" makes it false.
    body.FTUE = !store || store->getString(kFtuePreference).empty();
    body.version = kVersion;
    std::string text = tolvi::json::write(body);
    tolvi::core::logInfo("TCP_SocketEventManager || SignIn || " + text);
    return text;
  }
  const TolviSDK::SDKConfigData& c = hostConfig();
  TOLVISIGNUPREQUESTDATA body;
  body.userName = c.selfUserDetails.displayName.str();
  body.userId = c.selfUserDetails.userID.str();
  body.isFTUE = c.lobbyData.IsFTUE;
  body.deviceId = deviceUniqueIdentifier.empty() ? deviceId() : deviceUniqueIdentifier;
  body.gameId = c.gameData.gameId.str();
  body.lobbyId = c.lobbyData._id.str();
  body.minPlayer = c.lobbyData.minPlayer;
  body.totalPlayer = c.lobbyData.noOfPlayer;
  body.accessToken = c.accessToken.str();
  body.profilePicture = c.selfUserDetails.avatar.str();
  body.stakeAmount = static_cast<double>(c.lobbyData.minEntryFee);
  body.entryFee = c.lobbyData.entryFee;
  body.projectType = c.projectType.str();
  return tolvi::json::write(body);
}

// Also serves the raise request. An amount of 12.5 travels as the text "12.50", not as a JSON
// number.
std::string TCP_SocketEventManager::SelectSliderChips(double amount) {
  AmountBody body{amountText(amount)};
  tolvi::core::logInfo("Sending to server =>" + body.amount);
  return tolvi::json::write(body);
}

std::string TCP_SocketEventManager::SitIn(bool value, const std::string& reasonMsg) {
  // The braces fill SitInBody by position, so the flag must stay its first member and the reason
  // its second.
  return tolvi::json::write(SitInBody{value, reasonMsg});
}

}  // namespace TeenPatti
