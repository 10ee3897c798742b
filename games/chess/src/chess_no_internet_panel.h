#pragma once
// The no-internet panel; its OK button closes it through the heartbeat monitor, which owns its
// state and makes the button usable again.

#include "chess_panel.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/widgets.h"

namespace Quick_Classic {

class NoInterNetPanel : public ChessPanel {
 public:
  tolvi::core::Ref<tolvi::ui::Button> noInternetOkButton;

  void OkButtonClick();
};

}  // namespace Quick_Classic
