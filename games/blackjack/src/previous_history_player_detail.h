#pragma once
// One row of the previous-history screen: a player of the last game with its cards, amount,
// status picture, background and the winner's crown.

#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace Blackjack {

class PreviousHistoryPlayerDetail : public tolvi::core::Component {
 public:
  std::vector<tolvi::core::Ref<tolvi::ui::Image>> cardRef;
  tolvi::core::Ref<tolvi::ui::Text> playerName, chipsAmount;
  tolvi::core::Ref<tolvi::ui::Image> playerStatus, profileImage, playerBG;
  tolvi::core::Ref<tolvi::core::Object> crownObj;
};

}  // namespace Blackjack
