#pragma once
// The sound sets the generator writes, each a folder the bundle descriptions take from by name
// ({"art": "<set>"}).

#include <vector>

#include "sound_set.h"

namespace tolvi::soundgen {

// Every registered set, ordered by name.
std::vector<SoundSet> allSets();

// A set registers itself in its own file, so a new game's sounds edit no shared list:
//   const SetRegistration kRegistration{callBreakSounds};
struct SetRegistration {
  explicit SetRegistration(SoundSet (*make)());
};

}  // namespace tolvi::soundgen
