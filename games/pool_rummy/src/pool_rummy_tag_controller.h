#pragma once
// Where a card view lies: in the hand, on the open or closed deck, or in the finish slot.

#include "tolvi/core/component.h"

namespace PoolRummy {

enum class Tag { Untaged = 0, Player13Card = 1, OpenCard = 2, CloseCard = 3, FinishCard = 4 };

class PoolRummy_TagController : public tolvi::core::Component {
 public:
  Tag Mytag = Tag::Untaged;
};

}  // namespace PoolRummy
