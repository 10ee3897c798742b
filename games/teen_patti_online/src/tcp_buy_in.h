#pragma once
// The buy-in's answer handling the connection needs: `Ack_SelectSlider` (the failure test makes
// the confirm usable again; otherwise the panel fades and the answer goes to the receiver as
// SELECT_AVAILABLE_CHIP, which seats the player). The panels themselves are the table's.

#include <string>

#include "tolvi/core/single_component.h"

namespace TeenPatti {

class TCP_Table;

class TCP_BuyIn : public tolvi::core::SingleComponent<TCP_BuyIn, tolvi::core::InstancePolicy::LastWins> {
 public:
  static TCP_BuyIn* instance() { return current(); }

  TCP_Table* table = nullptr;

  void Ack_SelectSlider(const std::string& ack);
  void ShowBuyInPanel();
};

}  // namespace TeenPatti
