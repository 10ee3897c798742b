#pragma once
// A received emoji: a copy of the template on its sender's side playing the emoji of that index
// with its sound, removed after 2.2 s. An index without an emoji is logged and shows nothing.

#include <memory>
#include <string>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/sprite.h"

namespace Quick_Classic {

class EmojiAnimate : public tolvi::core::Component {
 public:
  static constexpr double kShownSeconds = 2.2;

  tolvi::core::Template emojiTemplate;
  // The emoji of each index (its picture, which the copy bounces).
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> emojiAnimatiorList;
  tolvi::core::Ref<tolvi::core::Object> emojiLayer;

  void EmojiAnimation(int number, const std::string& id);
};

}  // namespace Quick_Classic
