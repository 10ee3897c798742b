#pragma once
// The emoji buttons: a chosen emoji goes out as EMOJI with its index and the scene's text
// (`msgText`, empty, which makes the receivers show an emoji).

#include <string>

#include "tolvi/core/component.h"

namespace Quick_Classic {

class EmojiHandler : public tolvi::core::Component {
 public:
  std::string senderId;
  std::string msgText;

  void InsidePopUpEmojiClick(int emojiNo);
};

}  // namespace Quick_Classic
