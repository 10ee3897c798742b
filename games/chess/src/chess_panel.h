#pragma once
// What every Chess panel is: a component on the panel's own object, shown and hidden with it.

#include "tolvi/core/component.h"

namespace Quick_Classic {

class ChessPanel : public tolvi::core::Component {
 public:
  void Show(bool shown);
  bool shown() const;
};

}  // namespace Quick_Classic
