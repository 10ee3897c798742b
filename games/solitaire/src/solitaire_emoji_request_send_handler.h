#pragma once
// The emoji picker: each emoji sends EMOJI with its number; the picker stays open until the
// answer arrives.

#include <string>

#include "tolvi/core/component.h"

namespace Solitaire {

class EmojiRequestSendHandler : public tolvi::core::Component {
 public:
  std::string typeName() const override { return "EmojiRequestSendHandler"; }
  std::string senderId;
  void SendEmojiRequestOnEmojiClick(int number);
};

}  // namespace Solitaire
