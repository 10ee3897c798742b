#pragma once
// Player pictures and what surrounds them on a seat: the generic avatar, the empty seat, frames,
// the turn-timer ring and its travelling dot, the dark overlay and the highlight glow.

#include "canvas.h"

namespace tolvi::artgen {

Canvas avatar(int size, Color background);
Canvas emptyAvatar(int size);
Canvas frameRing(int size, Color colour, float thickness);
// A full ring for a radially filled timer image; the engine shows the part still to run.
Canvas timerRing(int size, Color colour);
Canvas glowDot(int size, Color colour);
Canvas darkDisc(int size, std::uint8_t alpha);
Canvas glowRing(int size, Color colour);

}  // namespace tolvi::artgen
