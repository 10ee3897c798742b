#pragma once
// The sound switches in the shared preference store: integers, on when the stored value is 1 (an
// absent key reads 1), written as 1 or 0.

#include <string_view>

namespace Tambola {

class Status {
 public:
  static constexpr std::string_view kMusic = "MUSIC";
  static constexpr std::string_view kSound = "SOUND";
  static constexpr std::string_view kEffectSound = "EFFECTSOUND";
  static constexpr std::string_view kDisable = "DISABLE";
  static constexpr std::string_view kVibration = "VIBRATION";

  static bool isMusic() { return read(kMusic); }
  static void setMusic(bool on) { write(kMusic, on); }
  static bool isSound() { return read(kSound); }
  static void setSound(bool on) { write(kSound, on); }
  static bool isEffectSound() { return read(kEffectSound); }
  static void setEffectSound(bool on) { write(kEffectSound, on); }
  static bool isDisableSound() { return read(kDisable); }
  static void setDisableSound(bool on) { write(kDisable, on); }
  static bool isVibration() { return read(kVibration); }
  static void setVibration(bool on) { write(kVibration, on); }

  static bool read(std::string_view key);
  static void write(std::string_view key, bool on);
};

}  // namespace Tambola
