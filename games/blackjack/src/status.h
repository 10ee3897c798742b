#pragma once
// The three settings of the table in the shared preference store: the ints "SOUND", "MUSIC" and
// "VIBRATION". A setting reads on when its stored int is 1 or when no int is stored (a value of
// another type left by another game reads as none); any other int reads off. Writes store 1 or 0.

#include <string_view>

namespace Blackjack {

class Status {
 public:
  static constexpr std::string_view kSound = "SOUND";
  static constexpr std::string_view kMusic = "MUSIC";
  static constexpr std::string_view kVibration = "VIBRATION";

  static bool isSound() { return read(kSound); }
  static void setSound(bool on) { write(kSound, on); }
  static bool isMusic() { return read(kMusic); }
  static void setMusic(bool on) { write(kMusic, on); }
  static bool isVibration() { return read(kVibration); }
  static void setVibration(bool on) { write(kVibration, on); }

  static bool read(std::string_view key);
  static void write(std::string_view key, bool on);
};

}  // namespace Blackjack
