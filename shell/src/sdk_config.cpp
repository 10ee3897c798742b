/*
 * Reads the host's JSON text into an SDKConfig and, when it gives no game, records why in a
 * ConfigProblem. The text is parsed twice: first into the full record, then into a small shape of
 * optionals, since the plain record alone does not say whether data or gameData was given. Two
 * helpers turn a socket's text fields into a port number and a host address.
 */
#include "tolvi/shell/sdk_config.h"

#include "tolvi/core/format.h"
#include "tolvi/core/log.h"

namespace TolviSDK {
namespace {

// Only whether the body and its game record were given (a null counts as not given), read with
// the same key rules as the record itself.
struct DataShape {
  std::optional<tolvi::json::Value> gameData;
  TOLVI_JSON_FIELDS(DataShape, gameData)
};
struct ConfigShape {
  std::optional<DataShape> data;
  TOLVI_JSON_FIELDS(ConfigShape, data)
};

}  // namespace

std::string SDKConfiguration::SelfUserDetails::ToString() const {
  return "userID: " + userID.str() + ", mobileNumber: " + mobileNumber.str() +
         ", displayName: " + displayName.str() + ", avatar: " + avatar.str();
}

ConfigRead readSDKConfig(std::string_view text) {
  ConfigRead out;
  if (text.empty()) {
    out.problem = ConfigProblem::EmptyText;
    return out;
  }
  auto record = tolvi::json::read<SDKConfig>(text, kConfigOptions);
  if (!record) {
    out.problem = ConfigProblem::NotRead;
    out.error = record.error();
    return out;
  }
  // The token is handed to the log as a secret before the record leaves this function, so that
  // precedes whatever a caller logs about it.
  const std::string& token = record->data.accessToken.str();
  if (!token.empty()) tolvi::core::Log::addSecret(token);
  out.config = std::move(record.value());

  // The config is already set here, so NoData and NoGameData come back together with a filled
  // config; a caller has to look at the problem, not just at whether a config exists.
  auto shape = tolvi::json::read<ConfigShape>(text, kConfigOptions);
  if (!shape || !shape->data) {
    out.problem = ConfigProblem::NoData;
  } else if (!shape->data->gameData) {
    out.problem = ConfigProblem::NoGameData;
  }
  return out;
}

std::optional<int> portNumberValue(const SocketDetails& socket) {
  return tolvi::core::parseInt(socket.portNumber.str());
}

std::string hostWithPort(const SocketDetails& socket) {
  std::string url = socket.hostURL.str();
  // A port that does not parse, or is 0, leaves the host alone; "8080" gives "host:8080", appended
  // as the given text.
  if (auto port = portNumberValue(socket); port && *port != 0) url += ":" + socket.portNumber.str();
  return url;
}

}  // namespace TolviSDK
