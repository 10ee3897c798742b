#pragma once
// The values set in the Tambola scene, read from its settings document. A key that is missing
// keeps the component's default; a value of the wrong type is logged and keeps it too.

#include <optional>
#include <string>
#include <vector>

#include "tambola_socket_connection.h"
#include "tolvi/json/json.h"

namespace Tambola {

struct TambolaSceneSettings {
  // Connection.
  std::optional<bool> isGameRunOnSDK;
  std::optional<ServerType> serverType;
  std::vector<std::string> allsocketURL;
  tolvi::json::Text rejoinState;
  // Heartbeat.
  std::optional<bool> checkInternetWithHeartBeat;
  std::optional<int> PING_INTERVAL, firstRequestDelay, totalErrorCounter, totalbadDelayCounter;
  std::vector<int> PongTimer;
  // The play screen.
  std::optional<int> ticketColumns;
  std::vector<float> rejoinBallPositions;
  // Texts of the popups.
  tolvi::json::Text errorPopUpText, addressErrorText, noInternetText, noPlayerHeaderText, leavePlayerHeaderText,
      leavePlayerContentText, winOrLossHeaderText, howToPlayText, interimText;
  TOLVI_JSON_FIELDS(TambolaSceneSettings, isGameRunOnSDK, serverType, allsocketURL, rejoinState, checkInternetWithHeartBeat,
                    PING_INTERVAL, firstRequestDelay, totalErrorCounter, totalbadDelayCounter, PongTimer, errorPopUpText,
                    addressErrorText, noInternetText, noPlayerHeaderText, leavePlayerHeaderText, leavePlayerContentText,
                    winOrLossHeaderText, howToPlayText, interimText, ticketColumns, rejoinBallPositions)

  // A document that is missing or does not read is logged; the defaults apply then.
  static TambolaSceneSettings read(const std::optional<std::string>& document);
};

}  // namespace Tambola
