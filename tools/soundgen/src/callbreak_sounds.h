#pragma once

#include "sound_set.h"

namespace tolvi::soundgen {

// The Call Break scene's clips, named as its sound manager looks them up: the effects
// CardDealing, HandCollect, UserTurn, ButtonClick, ThrowCard and the music loop backClip.
SoundSet callBreakSounds();

}  // namespace tolvi::soundgen
