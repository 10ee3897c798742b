#pragma once
// The tutorial's pointing hand: a white glove pointing up, its fingertip at the top centre.

#include "canvas.h"

namespace tolvi::artgen {

Canvas pointingHand(int width, int height);

}  // namespace tolvi::artgen
