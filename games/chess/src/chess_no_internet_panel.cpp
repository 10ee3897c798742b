/*
 * Hands the OK click to the heartbeat monitor; without one, nothing happens.
 */
#include "chess_no_internet_panel.h"

#include "chess_internet_handler.h"

namespace Quick_Classic {

void NoInterNetPanel::OkButtonClick() {
  if (auto* monitor = Chess_InternetHandler::Inst()) monitor->CloseNoInternetPopUp();
}

}  // namespace Quick_Classic
