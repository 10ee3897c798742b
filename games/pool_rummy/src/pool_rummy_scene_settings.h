#pragma once
// The values set in the Pool Rummy scene that the network side reads, from the scene's settings
// document (assets/poolrummy/settings/PointRummy.json). Keys this record does not name belong to
// the table and are ignored here; a missing key keeps the default written beside it.

#include <optional>
#include <string>
#include <vector>

#include "pool_rummy_ftue_settings.h"
#include "tolvi/json/json.h"

namespace PoolRummy {

// The first member of the request records whose name the client does not fill.
struct RecordNames {
  std::string sort = "CARDS_IN_SORTS";       // "en"
  std::string declare = "DECLARE";           // "en"
  std::string leave = "LEAVE_TABLE";         // "en"
  std::string drop = "DROP_ROUND";           // "eventName"
  std::string endDrag = "END_DRAG";          // "eventName"
  int endDragRound = 1;                      // the end-drag record's `currentRound`
  TOLVI_JSON_FIELDS(RecordNames, sort, declare, leave, drop, endDrag, endDragRound)
};

// The score card's widths (units) and its views.
struct ScoreCardSettings {
  int textWidth = 200;
  int Spacing = 20;
  int leftRightPadding = 40;
  int backGroundSpacing = 60;
  int sceneRows = 10;  // the row views the scene starts with
  int columns = 7;     // the cells of a row view
  TOLVI_JSON_FIELDS(ScoreCardSettings, textWidth, Spacing, leftRightPadding, backGroundSpacing, sceneRows, columns)
};

// The developer lobby's ids: Points for two, four and more players; pool 61 for any count; pool
// 101, pool 201, deals 2 and deals 3 for two and for more players.
struct DeveloperLobbyIds {
  std::string pointsTwo = "dev-points-2", pointsFour = "dev-points-4", pointsMore = "dev-points-6";
  std::string pool61 = "dev-pool61";
  std::string pool101Two = "dev-pool101-2", pool101More = "dev-pool101-6";
  std::string pool201Two = "dev-pool201-2", pool201More = "dev-pool201-6";
  std::string deal2Two = "dev-deal2-2", deal2More = "dev-deal2-6";
  std::string deal3Two = "dev-deal3-2", deal3More = "dev-deal3-6";
  TOLVI_JSON_FIELDS(DeveloperLobbyIds, pointsTwo, pointsFour, pointsMore, pool61, pool101Two, pool101More, pool201Two,
                    pool201More, deal2Two, deal2More, deal3Two, deal3More)
};

struct PoolRummySceneSettings {
  bool gameRunOnSDK = true;
  float signUpRetryTime = 3;  // seconds, game time
  std::vector<int> PongTimer = {0, 200, 400, 600, 900};  // milliseconds
  int PING_INTERVAL = 1;                                  // seconds
  int firstRequestDelay = 2;                              // seconds
  int totalErrorCounter = 6;
  int totalbadDelayCounter = 6;
  std::string pingUrlForInternet;  // only logged
  std::string logFileName = "PoolRummyLog";
  float cardScale = 1.2f;
  RecordNames recordNames;
  float handWidth = 1600;      // the hand area's width, which the card step is shared out of
  int groupListCount = 8;      // the most groups a hand is laid out in
  std::string ease = "OutBack";  // the deal's flight
  float overLap = 1.0f;        // its overshoot (Back) or amplitude (Elastic)
  float overRideLap = 0;       // its period (Elastic)
  ScoreCardSettings scoreCard;
  DeveloperLobbyIds lobbyIds;
  bool developerLobby = false;  // without the host, the lobby picker shows first and its play connects
  FTUESettings ftue;            // the tutorial's texts, timings and pointer values
  TOLVI_JSON_FIELDS(PoolRummySceneSettings, gameRunOnSDK, signUpRetryTime, PongTimer, PING_INTERVAL, firstRequestDelay,
                    totalErrorCounter, totalbadDelayCounter, pingUrlForInternet, logFileName, cardScale, recordNames,
                    handWidth, groupListCount, ease, overLap, overRideLap, scoreCard, lobbyIds,
                    developerLobby, ftue)

  // A settings document that is missing or does not read is logged; the defaults apply then.
  static PoolRummySceneSettings read(const std::optional<std::string>& document);
};

}  // namespace PoolRummy
