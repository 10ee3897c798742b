#pragma once
// The settings toggles for music, sound and vibration: each keeps "On" or "Off" under its key in
// the shared preference store and switches its icons and its source. Only the exact text "On" is
// on; a missing key is stored "On" when the toggle starts, with the icons left as the scene shows
// them. The sound toggle never touches the turn-ticking source.

#include <string>

#include "tolvi/audio/source.h"
#include "tolvi/core/component.h"

namespace LudoClassic {

class OnAndOffToggle : public tolvi::core::Component {
 public:
  tolvi::core::Object* onImage = nullptr;
  tolvi::core::Object* offImage = nullptr;

 protected:
  OnAndOffToggle(std::string key, std::string name) : key_(std::move(key)), name_(std::move(name)) {}
  void onStart() override;
  // The on icon pressed (switch off) or the off icon pressed (switch on).
  void press(bool on, const std::string& logLine);
  // Plays or stops the toggle's source; none by default.
  virtual void apply(bool on) { (void)on; }

 private:
  void icons(bool on);
  std::string key_;
  std::string name_;
};

class MusicOnAndOff : public OnAndOffToggle {
 public:
  MusicOnAndOff() : OnAndOffToggle("isMusic", "MusicOnAndOff") {}
  void MusicOnBtn() { press(false, "MusicOnAndOff || MusicOnBtn || isMusic Off"); }
  void MusicOffBtn() { press(true, "MusicOnAndOff || MusicOffBtn || isMusic On"); }

 protected:
  void apply(bool on) override;
};

class SoundOnAndOff : public OnAndOffToggle {
 public:
  SoundOnAndOff() : OnAndOffToggle("isSound", "SoundOnAndOff") {}
  void SoundOnBtn() { press(false, "Sound Off"); }
  void SoundOffBtn() { press(true, "Sound on"); }

 protected:
  void apply(bool on) override;
};

class VibrateOnAndOff : public OnAndOffToggle {
 public:
  VibrateOnAndOff() : OnAndOffToggle("isVibrate", "VibrateOnAndOff") {}
  void VibrateOnBtn() { press(false, {}); }
  void VibrateOffBtn() { press(true, {}); }
};

}  // namespace LudoClassic
