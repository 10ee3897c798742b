#pragma once
// What every seat of the table has: its id (also the preference key of its balance), its name and
// availability, its bookkeeping states, its balance and profile figures, its turn flags and its
// card holder and coin flight.
//
// Balance: reading gives `Coin`; writing sets it, stores it at once as a float under `playerID`
// and shows it as an amount text. A balance never goes below zero: a payment takes at most what
// is left (`pay`).

#include <span>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/json/enum_names.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace OfflineTeenPatti {

enum class cardstatus { Waiting = 0, Blind = 1, Seen = 2, Packed = 3 };
enum class playerStatus { Waiting = 0, played = 1, packed = 2 };

class CardParant;
class CoinBucket;

class Playerbase : public tolvi::core::Component {
 public:
  static constexpr float kDefaultCoin = 10000;

  std::string playerID;
  std::string playerName;
  bool isPlayerAvailable = false;
  float initCoin = 0;
  playerStatus status = playerStatus::Waiting;
  cardstatus cardStatus = cardstatus::Waiting;
  float Coin = 0;
  float Level = 0, Frd = 0, ChipLost = 0, HandWon = 0;
  tolvi::ui::Text* mycoinText = nullptr;
  tolvi::ui::Image* ProfileImage = nullptr;
  std::shared_ptr<tolvi::ui::Sprite> ProfileSprite;
  bool isMyPlayer = false;
  bool isPlayed = false;
  bool isBlind = false;
  bool ispack = false;
  float myblindCount = 0;
  CardParant* myCardParant = nullptr;
  CoinBucket* myCoinBucket = nullptr;

  float coin() const { return Coin; }
  void setCoin(float value);
  float level() const { return Level; }
  float Friend() const { return Frd; }
  float chiplost() const { return ChipLost; }
  float handWon() const { return HandWon; }

  // Takes `amount` off the balance, at most what is left; what was taken.
  float pay(float amount);
  // The stored balance (default 10000), written back.
  void loadCoin();
};

}  // namespace OfflineTeenPatti
