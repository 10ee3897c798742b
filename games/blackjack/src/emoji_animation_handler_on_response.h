#pragma once
// Plays an emoji broadcast by the server as a frame animation on the sender's seat.
//
// Rules:
// - An emoji of n frames shows for n x `emojiAnimationTime` seconds (game time), its clip fired
//   with the first frame; the seat's image is hidden afterwards.
// - An emoji for a seat that is still playing one is dropped, not queued; other seats play at
//   the same time.
// - An emoji number without frames or a clip, or a seat without a seat view, is logged and
//   ignored.
// - It listens on `EmojiEvent` while it is enabled.

#include <memory>
#include <vector>

#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/sprite.h"

namespace Blackjack {

struct EmojiSingleList {
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> EmojiList;
};

struct AllEmojiContainer {
  std::vector<EmojiSingleList> allEmojiContainerList;
};

class EmojiAnimationHandlerOnResponse
    : public tolvi::core::SingleComponent<EmojiAnimationHandlerOnResponse, tolvi::core::InstancePolicy::LastWins> {
 public:
  static EmojiAnimationHandlerOnResponse* instance() { return current(); }

  // Set in the scene.
  AllEmojiContainer allEmojiContainer;
  float emojiAnimationTime = 0.1f;

  void ShowEmojiAnimation(int seatIndex, int emojiIndex);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  tolvi::core::Routine PlayEmojiAnimation(int seatIndex, int emojiIndex);
};

}  // namespace Blackjack
