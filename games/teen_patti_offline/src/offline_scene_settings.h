#pragma once
// The values set in the table's scene, read from its settings document. A key that is missing
// keeps the default here; a value of the wrong type is logged and keeps it too.

#include <optional>
#include <string>
#include <vector>

#include "card_detail.h"
#include "tolvi/json/json.h"

namespace OfflineTeenPatti {

struct SeatSetting {
  std::string playerID;
  bool isPlayerAvailable = true;
  std::vector<float> position;  // x, y on the canvas from its centre
  std::vector<float> cards;     // the card holder's offset from the seat
  TOLVI_JSON_FIELDS(SeatSetting, playerID, isPlayerAvailable, position, cards)
};

struct OfflineSceneSettings {
  std::vector<int> TableAmountsList{100, 500, 1000, 5000};
  SeatSetting localSeat;
  std::vector<SeatSetting> OtherPlayersPosition;  // in turn order
  std::vector<CardDetail> AllCard;
  float CardSendTime = 0.3f;
  float cardFlipTIme = 0.1f;
  std::vector<float> Yellowcolor{1, 0.85f, 0.1f, 1};
  std::vector<float> RedColor{0.9f, 0.15f, 0.1f, 1};
  bool gameRunOnSDK = true;
  float signUpRetryTime = 3;
  int PING_INTERVAL = 1;
  int firstRequestDelay = 2;
  int totalErrorCounter = 6;
  int totalbadDelayCounter = 6;
  std::vector<int> PongTimer{0, 300, 600, 1000, 1500};
  std::string potLimitText = "Pot Limit Reached";
  TOLVI_JSON_FIELDS(OfflineSceneSettings, TableAmountsList, localSeat, OtherPlayersPosition, AllCard, CardSendTime,
                    cardFlipTIme, Yellowcolor, RedColor, gameRunOnSDK, signUpRetryTime, PING_INTERVAL,
                    firstRequestDelay, totalErrorCounter, totalbadDelayCounter, PongTimer, potLimitText)

  // A document that is missing or does not read is logged; the defaults apply then.
  static OfflineSceneSettings read(const std::optional<std::string>& document);
};

}  // namespace OfflineTeenPatti
