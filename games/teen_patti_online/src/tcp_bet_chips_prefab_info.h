#pragma once
// A bet chip's amount text: the chip animations write the thrown amount into it.

#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/text.h"

namespace TeenPatti {

class TCP_Bet_Chips_PrefabInfo : public tolvi::core::Component {
 public:
  tolvi::core::Ref<tolvi::ui::Text> text_BetAmount;

  void SetAmount(const std::string& text) {
    if (auto* t = text_BetAmount.get()) t->setText(text);
  }
  std::string amount() const { return text_BetAmount ? text_BetAmount->text() : std::string(); }
};

}  // namespace TeenPatti
