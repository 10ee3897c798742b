/*
 * Shows one emoji answer as a run of sprites on the sender's image, with the emoji button refusing
 * touches during the run. PlayEmojiAnimation checks the number, picks the image and starts the
 * frames routine. Both the routine's end and a rejected number go through EndAnimations, which
 * gives the button back.
 */
#include "solitaire_emoji_animation_handler.h"

#include <utility>

#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/canvas_group.h"
#include "tolvi/ui/image.h"

namespace Solitaire {

void EmojiAnimationHandlerOnResponse::buttonTakesTouches(bool takes) {
  if (!emojiButton) return;
  auto* group = emojiButton->getComponent<tolvi::ui::CanvasGroup>();
  // The group is added on first need, so the button can come from the scene without one.
  if (group == nullptr) group = emojiButton->addComponent<tolvi::ui::CanvasGroup>();
  group->setBlocksTouches(takes);
}

void EmojiAnimationHandlerOnResponse::EndAnimations() {
  if (selfEmojiParent) selfEmojiParent->setActive(false);
  if (oppoEmojiParent) oppoEmojiParent->setActive(false);
  buttonTakesTouches(true);
}

void EmojiAnimationHandlerOnResponse::PlayEmojiAnimation(const std::string& userId, int emoji) {
  tolvi::core::logInfo("emojiIndex  " + std::to_string(emoji));
  // With five lists, 0 to 4 pass and 5 is rejected; the indexing further down relies on this.
  if (emoji < 0 || emoji >= static_cast<int>(allEmojiContainerList.size())) {
    tolvi::core::logError("EmojiAnimationHandlerOnResponse || PlayEmojiAnimation || no frames for emoji " +
                          std::to_string(emoji));
    EndAnimations();
    return;
  }
  tolvi::ui::Image* image = userId == myUserId ? emojiSelfImage : emojiOpponentImage;
  buttonTakesTouches(false);
  startRoutine(frames(image, allEmojiContainerList[static_cast<std::size_t>(emoji)]));
}

// The list is taken by value, so the frames stay valid across the waits even if the member list
// changes.
tolvi::core::Routine EmojiAnimationHandlerOnResponse::frames(tolvi::ui::Image* image,
                                                              std::vector<std::shared_ptr<tolvi::ui::Sprite>> list) {
  for (const auto& frame : list) {
    if (image != nullptr) image->setSprite(frame);
    co_await tolvi::core::wait::seconds(emojiAnimationTime);
  }
  EndAnimations();
}

}  // namespace Solitaire
