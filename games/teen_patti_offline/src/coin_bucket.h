#pragma once
// A seat's coin flight: shows the amount, flies to the pot in 1 s (in-sine) and on landing adds it
// to the pot, then hides at its home place.

#include "tolvi/core/component.h"
#include "tolvi/core/math.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace OfflineTeenPatti {

class CoinBucket : public tolvi::core::Component {
 public:
  static constexpr double kFlightSeconds = 1;

  tolvi::ui::Image* CoinImage = nullptr;
  float amount = 0;
  tolvi::ui::Text* CoinText = nullptr;
  tolvi::core::Vec3 pos{};
  tolvi::core::Quat rot{};
  // Flights in the air (a seat may pay again before its last coins land).
  int inFlight = 0;

  void SendCoinBucket(tolvi::core::Object* endPos, float Amount);
  float getamount() const { return amount; }

 protected:
  void onStart() override;
};

}  // namespace OfflineTeenPatti
