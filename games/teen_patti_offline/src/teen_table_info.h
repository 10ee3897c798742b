#pragma once
// The table-information panel: boot, blind limit, chaal limit and pot limit, written each time the
// panel is shown.

#include "tolvi/core/component.h"
#include "tolvi/ui/text.h"

namespace OfflineTeenPatti {

class Teen_TableInfo : public tolvi::core::Component {
 public:
  tolvi::ui::Text *bootamount = nullptr, *blindlimit = nullptr, *challlimit = nullptr, *potlimit = nullptr;

 protected:
  void onEnable() override;
};

}  // namespace OfflineTeenPatti
