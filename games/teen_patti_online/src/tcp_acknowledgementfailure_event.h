#pragma once
// The acknowledgement failure test: an answer whose "error" is true failed; unless it says
// "blockPopup" the HUD's error popup shows its "message". An answer that is no JSON object, or
// whose failure keys have the wrong type, is logged and counts as no failure (its handler's own
// read then decides).

#include <string_view>

namespace TeenPatti {

class TCP_AcknowledgementfailureEvent {
 public:
  bool ReceiveDataFromServerEnd(std::string_view data) const;
};

}  // namespace TeenPatti
