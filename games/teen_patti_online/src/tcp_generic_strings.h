#pragma once
// The table's money sign, written before every amount.
//
// Rules: `InOrUsMoneySign` holds "₹" from the start (so amounts read right before the component
// wakes) and is set again when it wakes; the first copy is `Instance`, a second destroys itself.

#include <string>

#include "tolvi/core/single_component.h"

namespace TeenPatti {

class TCP_GenericStrings
    : public tolvi::core::SingleComponent<TCP_GenericStrings, tolvi::core::InstancePolicy::FirstWinsDestroyObject> {
 public:
  static TCP_GenericStrings* Instance() { return current(); }
  static std::string InOrUsMoneySign;

 protected:
  void onWake() override;
};

}  // namespace TeenPatti
