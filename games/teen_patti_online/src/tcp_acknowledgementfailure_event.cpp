/*
 * Reads an answer as a failure model and returns true only when its error flag is set; blockPopup
 * suppresses the popup, not the log line or the result.
 */
#include "tcp_acknowledgementfailure_event.h"

#include "tcp_game_play_ui.h"
#include "tcp_utils.h"
#include "tolvi/core/log.h"

namespace TeenPatti {

bool TCP_AcknowledgementfailureEvent::ReceiveDataFromServerEnd(std::string_view data) const {
  auto model = TCP_Utils::ConvertStringToModelClass<TCP_AcknowledgementfailureEvent_Model>(data, "TCP_AcknowledgementfailureEvent");
  if (!model || !model->error) return false;
  if (!model->blockPopup) {
    if (auto* hud = TCP_GamePlayUI::instance()) hud->OpenErrorPopup(model->message);
  }
  tolvi::core::logError("**** ERROR OCCURS ****");
  return true;
}

}  // namespace TeenPatti
