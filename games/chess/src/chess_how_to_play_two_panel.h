#pragma once
// How-to-play page two: next leads back to page one, close hides the page.

#include "chess_panel.h"

namespace Quick_Classic {

class HowToPlayTwoPanel : public ChessPanel {
 public:
  void NextBtnClick();
  void CloseButtonClick() { Show(false); }
};

}  // namespace Quick_Classic
