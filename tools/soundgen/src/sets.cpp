#include "sets.h"

#include "callbreak_sounds.h"

namespace tolvi::soundgen {

std::vector<SoundSet> allSets() { return {callBreakSounds()}; }

}  // namespace tolvi::soundgen
