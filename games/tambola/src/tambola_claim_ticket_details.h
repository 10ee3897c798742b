#pragma once
// One claim button: the pattern's name, prize and open-claims labels, its picture and its claimed
// mark. Its object's name is the pattern type it claims.
//
// Rules:
// - Filled from a pattern: `typeName` and the name label take the type (plain text; empty when
//   absent), the prize label "<sprite=0>" and the price, the count label the count; the object
//   takes the type's name, so a claim names the pattern the button shows. A claimed pattern sets
//   `isClaimed`, shows the mark and the button no longer takes presses.

#include <string>

#include "tambola_message_records.h"
#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace Tambola {

class ClaimTicketDetails : public tolvi::core::Component {
 public:
  tolvi::core::Ref<tolvi::ui::Text> type, chips, countText;
  tolvi::core::Ref<tolvi::ui::Image> claimTicketBG;
  tolvi::core::Ref<tolvi::core::Object> claimedBG;
  tolvi::core::Ref<tolvi::ui::Button> button;
  bool isClaimed = false;
  std::string typeName;

  void Fill(const Pattern& pattern);
  // The table reset: every label empty, not claimed, the mark hidden, pressable.
  void Clear();
  void ShowClaimedMark(bool shown);
  void SetPressable(bool pressable);
  bool pressable() const;
};

}  // namespace Tambola
