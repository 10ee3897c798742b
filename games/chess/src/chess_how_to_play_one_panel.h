#pragma once
// How-to-play page one: next shows page two, close hides the page.

#include "chess_panel.h"

namespace Quick_Classic {

class HowToPlayOnePanel : public ChessPanel {
 public:
  void NextBtnClick();
  void CloseButtonClick() { Show(false); }
};

}  // namespace Quick_Classic
