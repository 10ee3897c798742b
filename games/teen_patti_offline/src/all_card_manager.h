#pragma once
// The scene's deck: one record per card (rank number, suit, face picture).

#include <vector>

#include "card_detail.h"
#include "tolvi/core/component.h"

namespace OfflineTeenPatti {

class AllCardManager : public tolvi::core::Component {
 public:
  std::vector<CardDetail> AllCard;

 protected:
  void onStart() override;
};

}  // namespace OfflineTeenPatti
