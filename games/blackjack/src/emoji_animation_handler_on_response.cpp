/*
 * Turns an emoji event into a sprite sequence on one seat, in two stages. ShowEmojiAnimation
 * checks the request and returns early when a check fails; PlayEmojiAnimation then runs as a
 * routine that waits between frames. They meet in the seat's isEmojiAnimation flag, which the
 * routine raises before its first wait and lowers after its last frame.
 */
#include "emoji_animation_handler_on_response.h"

#include <string>

#include "game_events.h"
#include "game_master.h"
#include "player_detail.h"
#include "sound_master.h"
#include "tolvi/core/log.h"

namespace Blackjack {

namespace core = tolvi::core;

void EmojiAnimationHandlerOnResponse::onEnable() {
  GameEvents::EmojiEvent.join(this, [this](int seat, int emoji) { ShowEmojiAnimation(seat, emoji); });
}

void EmojiAnimationHandlerOnResponse::onDisable() { GameEvents::EmojiEvent.leave(this); }

void EmojiAnimationHandlerOnResponse::ShowEmojiAnimation(int seatIndex, int emojiIndex) {
  const auto& emojis = allEmojiContainer.allEmojiContainerList;
  // The tests run left to right, so the list is indexed once the number is known to fit: with 5
  // emojis, number 5 stops at the size test. An empty frame list is refused because the routine
  // calls front().
  if (emojiIndex < 0 || static_cast<std::size_t>(emojiIndex) >= emojis.size() ||
      emojis[emojiIndex].EmojiList.empty()) {
    core::logError("EmojiAnimationHandlerOnResponse || no frames for emoji " + std::to_string(emojiIndex) + ": ignored");
    return;
  }
  auto* sound = SoundMaster::instance();
  // Without a sound master the clip test is skipped and the animation still plays.
  if (sound != nullptr && !sound->HasEmojiClip(emojiIndex)) {
    core::logError("EmojiAnimationHandlerOnResponse || no clip for emoji " + std::to_string(emojiIndex) + ": ignored");
    return;
  }
  auto* table = GameMaster::instance();
  PlayerDetail* seat = table != nullptr ? table->SeatView(seatIndex) : nullptr;
  if (seat == nullptr || !seat->emojiAnimation) {
    core::logError("EmojiAnimationHandlerOnResponse || no seat view for seat " + std::to_string(seatIndex) + ": ignored");
    return;
  }
  if (seat->isEmojiAnimation) return;
  startRoutine(PlayEmojiAnimation(seatIndex, emojiIndex));
}

core::Routine EmojiAnimationHandlerOnResponse::PlayEmojiAnimation(int seatIndex, int emojiIndex) {
  auto* table = GameMaster::instance();
  core::Ref<PlayerDetail> seat = table != nullptr ? table->SeatView(seatIndex) : nullptr;
  if (!seat) co_return;
  seat->isEmojiAnimation = true;
  core::Ref<tolvi::ui::Image> image = seat->emojiAnimation;
  if (image) image->object().setActive(true);
  // Copied, so the loop keeps its own sprites across the waits. The seat and image are tested
  // again after waiting, as either may be gone by then.
  const std::vector<std::shared_ptr<tolvi::ui::Sprite>> frames = allEmojiContainer.allEmojiContainerList[emojiIndex].EmojiList;
  if (image) image->setSprite(frames.front());
  GameEvents::EmojiPlaySoundEvent(emojiIndex);
  for (const auto& frame : frames) {
    if (image) image->setSprite(frame);
    co_await core::wait::seconds(emojiAnimationTime);
  }
  if (image) image->object().setActive(false);
  if (seat) seat->isEmojiAnimation = false;
}

}  // namespace Blackjack
