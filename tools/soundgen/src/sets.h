#pragma once
// The sound sets the generator writes, each a folder the bundle descriptions take from by name
// ({"art": "<set>"}).

#include <vector>

#include "sound_set.h"

namespace tolvi::soundgen {

std::vector<SoundSet> allSets();

}  // namespace tolvi::soundgen
