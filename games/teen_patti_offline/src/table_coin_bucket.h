#pragma once
// The pot: its amount and text; at the showdown it flies to the winner in 1 s (in-sine) and pays
// what it holds on arrival (coins that landed during the flight included).

#include "tolvi/core/component.h"
#include "tolvi/core/math.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace OfflineTeenPatti {

class Player;

class TableCoinBucket : public tolvi::core::Component {
 public:
  static constexpr double kFlightSeconds = 1;

  tolvi::ui::Image* CoinImage = nullptr;
  float amount = 0;
  tolvi::ui::Text* CoinText = nullptr;
  tolvi::core::Vec3 pos{};
  tolvi::core::Quat rot{};
  bool flying = false;

  void IncrementAmount(float Amount);
  void SetAmount(int Amount);
  float getamount() const { return amount; }
  void SendCoinBucket(Player* winner);

 protected:
  void onStart() override;

 private:
  bool remembered_ = false;
};

}  // namespace OfflineTeenPatti
