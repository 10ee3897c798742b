#pragma once
// The values set in the Pool Rummy scene that the network side reads, from the scene's settings
// document (assets/poolrummy/settings/PointRummy.json). Keys this record does not name belong to
// the table and are ignored here; a missing key keeps the default written beside it.

#include <optional>
#include <string>
#include <vector>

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
  TOLVI_JSON_FIELDS(PoolRummySceneSettings, gameRunOnSDK, signUpRetryTime, PongTimer, PING_INTERVAL, firstRequestDelay,
                    totalErrorCounter, totalbadDelayCounter, pingUrlForInternet, logFileName, cardScale, recordNames,
                    handWidth, groupListCount, ease, overLap, overRideLap)

  // A settings document that is missing or does not read is logged; the defaults apply then.
  static PoolRummySceneSettings read(const std::optional<std::string>& document);
};

}  // namespace PoolRummy
