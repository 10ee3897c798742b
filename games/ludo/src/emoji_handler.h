#pragma once
// The emoji panel's buttons: EMOJI for the own user on the own table, its answer ignored. The ids
// are the game manager's (the sign-up, JOIN_TABLE and the snapshot set them there).

#include "tolvi/core/single_component.h"

namespace LudoClassic {

class EmojiHandler : public tolvi::core::SingleComponent<EmojiHandler, tolvi::core::InstancePolicy::LastWins> {
 public:
  static EmojiHandler* instance() { return current(); }

  void InsidePopUpEmojiClick(int emojiNo);
};

}  // namespace LudoClassic
