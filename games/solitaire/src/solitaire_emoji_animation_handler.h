#pragma once
// The emoji of either player: the answer's frames shown one after another in the sender's holder,
// `emojiAnimationTime` each, the table's emoji button taking no touches meanwhile; after the last
// frame both holders hide and the button takes touches again. Two answers animate side by side
// and the first to end hides both holders. An emoji number without a frame list is logged and
// ignored (the holders hide, the button stays usable).

#include <memory>
#include <string>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"

namespace tolvi::ui {
class Image;
class Sprite;
}  // namespace tolvi::ui

namespace Solitaire {

class EmojiAnimationHandlerOnResponse : public tolvi::core::Component {
 public:
  std::string typeName() const override { return "EmojiAnimationHandlerOnResponse"; }

  // One list of frame sprites per emoji number.
  std::vector<std::vector<std::shared_ptr<tolvi::ui::Sprite>>> allEmojiContainerList;
  tolvi::ui::Image *emojiSelfImage = nullptr, *emojiOpponentImage = nullptr;
  tolvi::core::Ref<tolvi::core::Object> selfEmojiParent, oppoEmojiParent, emojiButton;
  float emojiAnimationTime = 0.15f;
  std::string myUserId;

  void PlayEmojiAnimation(const std::string& userId, int emoji);
  // Both holders hidden, the emoji button usable (the end of an animation, the reset).
  void EndAnimations();

 private:
  tolvi::core::Routine frames(tolvi::ui::Image* image, std::vector<std::shared_ptr<tolvi::ui::Sprite>> list);
  void buttonTakesTouches(bool takes);
};

}  // namespace Solitaire
