#pragma once
// A seat's place on the table: the seat view of an available seat, the invite of an empty one.

#include "tolvi/core/component.h"
#include "tolvi/core/object.h"

namespace OfflineTeenPatti {

class Player;

class SeatScript : public tolvi::core::Component {
 public:
  Player* player = nullptr;
  tolvi::core::Object* playerseat = nullptr;
  tolvi::core::Object* freeSeat = nullptr;
  tolvi::core::Object* invite = nullptr;

  void onseatClick();
  void InviteClick();

 protected:
  void onWake() override;
  void onStart() override;
};

}  // namespace OfflineTeenPatti
