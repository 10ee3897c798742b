#pragma once
// The table's static events: the table flow fires them and the emoji, picture, sound and
// vibration services listen while they are enabled. Firing one that nobody listens to does
// nothing.

#include <string>

#include "tolvi/core/hub.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/image.h"

namespace Blackjack {

// The effect clips, by their index.
enum class SoundEffects { Deal = 0, Hit = 1, Click = 2, Chips = 3, ClockTick = 4, YourTurn = 5, Win = 6 };
inline constexpr int kSoundEffectCount = 7;
inline constexpr const char* kSoundEffectNames[kSoundEffectCount] = {"Deal",      "Hit",      "Click", "Chips",
                                                                     "ClockTick", "YourTurn", "Win"};

struct GameEvents {
  // (seat index, emoji number)
  static inline tolvi::core::Hub<int, int> EmojiEvent;
  // (image, picture URL, seat index)
  static inline tolvi::core::Hub<tolvi::core::Ref<tolvi::ui::Image>, const std::string&, int> DownloadImage;
  static inline tolvi::core::Hub<SoundEffects> PlaySoundEvent;
  // (emoji number)
  static inline tolvi::core::Hub<int> EmojiPlaySoundEvent;
  static inline tolvi::core::Hub<> PlayVibrationEvent;
};

}  // namespace Blackjack
