#pragma once
// The chat: a chosen phrase goes out as EMOJI with emoji -1; a received one shows as a bubble on
// its sender's side (the local player's own id on the local side), growing in 0.6 s, then
// shrinking over 1.2 s and removed 1 s into the shrink. Texts are shown escaped.

#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/object.h"

namespace Quick_Classic {

class ChatPopUpScript : public tolvi::core::Component {
 public:
  std::string senderId;
  tolvi::core::Template chatTemplate;
  int no = -1;

  void SendMessageClick(const std::string& msg);
  void ChatAnimation(const std::string& id, const std::string& msgText);
};

}  // namespace Quick_Classic
