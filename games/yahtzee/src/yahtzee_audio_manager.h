#pragma once
// The sound component as the screens use it: the background music, the warning source and the
// effects source's clips. It keeps what plays; the sources and clips are the scene's.

#include <deque>
#include <string>

#include "tolvi/core/single_component.h"

namespace Yahtzee {

class Yahtzee_AudioManager
    : public tolvi::core::SingleComponent<Yahtzee_AudioManager, tolvi::core::InstancePolicy::SetIfEmpty> {
 public:
  static constexpr std::size_t kKeptClips = 64;
  static Yahtzee_AudioManager* instance() { return current(); }

  void Audio_Play(const std::string& clip);
  void PlayMusic(bool on);
  void PlayWarning(bool on);
  bool musicPlaying() const { return music_; }
  bool warningPlaying() const { return warning_; }
  int warningStarts() const { return warningStarts_; }
  // The last clips played on the effects source, oldest first.
  const std::deque<std::string>& played() const { return played_; }

 private:
  bool music_ = false, warning_ = false;
  int warningStarts_ = 0;
  std::deque<std::string> played_;
};

}  // namespace Yahtzee
