/*
 * Puts a copy of the template on the sender's side of the table, with its picture, bounce and
 * sound, and leaves its removal to a delayed destroy.
 */
#include "chess_emoji_animate.h"

#include "chess_game_manager.h"
#include "chess_sound_controller.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/rect_transform.h"

namespace Quick_Classic {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

void EmojiAnimate::EmojiAnimation(int number, const std::string& id) {
  auto* gm = ChessGameManager::instance();
  if (gm == nullptr || !emojiTemplate) return;
  // The sign is tested before the cast, which would turn -1 into a huge index. With three
  // pictures, 0 to 2 pass and 3 is logged.
  if (number < 0 || static_cast<std::size_t>(number) >= emojiAnimatiorList.size()) {
    core::logError("EmojiAnimate || EmojiAnimation || no emoji " + std::to_string(number));
    return;
  }
  SetShown(emojiLayer, true);
  core::Object* parent = id == gm->selfUserId ? gm->emojiParent.get() : gm->emojiParentOppo.get();
  if (parent == nullptr) return;
  core::Object* emoji = core::instantiate(emojiTemplate, parent);
  if (emoji == nullptr) return;
  tolvi::ui::rectOf(emoji)->setAnchoredPosition({0, 0});
  if (auto* image = emoji->getComponent<tolvi::ui::Image>()) image->setSprite(emojiAnimatiorList[static_cast<std::size_t>(number)]);
  tween::punchScale(emoji->transform(), {0.3f, 0.3f, 0}, 1.0, 4);
  if (auto* sound = SoundController::instance()) sound->EmojiSoundPlay(sound->emojiSoundClip, number);
  // Each call makes its own copy with its own delay, so overlapping emojis don't cut each other
  // short.
  core::destroy(emoji, kShownSeconds);
}

}  // namespace Quick_Classic
