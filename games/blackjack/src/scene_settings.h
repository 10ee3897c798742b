#pragma once
// The values set in the Blackjack scene, read from its settings document (the bundle's
// settings/Blackjack.json): one record per component that has scene values. A key the document
// lacks keeps the component's default; a value of the wrong type is logged and keeps it too.

#include <optional>
#include <string>
#include <vector>

#include "message_records.h"
#include "tolvi/json/json.h"

namespace Blackjack {

struct BlackjackSceneSettings {
  struct Connection {
    bool isGameRunOnSDK = true;
    int serverType = 0;
    std::vector<std::string> allsocketURL;
    TOLVI_JSON_FIELDS(Connection, isGameRunOnSDK, serverType, allsocketURL)
  };
  struct Heart {
    std::vector<int> PongTimer;
    bool checkInternetWithHeartBeat = true;
    int PING_INTERVAL = 1;
    int firstRequestDelay = 2;
    int totalErrorCounter = 2;
    int totalbadDelayCounter = 3;
    TOLVI_JSON_FIELDS(Heart, PongTimer, checkInternetWithHeartBeat, PING_INTERVAL, firstRequestDelay, totalErrorCounter,
                      totalbadDelayCounter)
  };
  struct LogSaver {
    std::string logFileName = "BlackjackLogs";
    std::string developerDeviceModel;
    std::string developerDeviceId;
    TOLVI_JSON_FIELDS(LogSaver, logFileName, developerDeviceModel, developerDeviceId)
  };
  struct Emoji {
    float emojiAnimationTime = 0.1f;
    // Frames of each emoji number, pictures "Emoji<n>_<k>".
    std::vector<int> frameCounts;
    TOLVI_JSON_FIELDS(Emoji, emojiAnimationTime, frameCounts)
  };
  struct Tutorial {
    CardDistributeData cardDistributeData;
    ShowCardResponse showCardResponse;
    CardSelectionData cardSelectionData;
    PlayerActionData playerActionData;
    PlayerActionData standResponse;
    TOLVI_JSON_FIELDS(Tutorial, cardDistributeData, showCardResponse, cardSelectionData, playerActionData, standResponse)
  };
  struct Seat {
    float x = 0, y = 0;
    bool isRightPlayer = false;
    TOLVI_JSON_FIELDS(Seat, x, y, isRightPlayer)
  };
  struct Table {
    std::vector<Seat> seats;
    float posYForWatching = 40;
    float posYForPlaying = 120;
    float markerSpacing = 36;
    TOLVI_JSON_FIELDS(Table, seats, posYForWatching, posYForPlaying, markerSpacing)
  };

  Connection SocketConnection;
  Heart HeartBeat;
  LogSaver Tolvi_CustomLogSaver;
  Emoji EmojiAnimationHandlerOnResponse;
  Tutorial FTUManager;
  Table GameMaster;
  TOLVI_JSON_FIELDS(BlackjackSceneSettings, SocketConnection, HeartBeat, Tolvi_CustomLogSaver,
                    EmojiAnimationHandlerOnResponse, FTUManager, GameMaster)

  // A document that is missing or does not read is logged; the defaults apply then.
  static BlackjackSceneSettings read(const std::optional<std::string>& document);
};

}  // namespace Blackjack
