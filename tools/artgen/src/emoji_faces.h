#pragma once
// Emoji faces for the table games' emoji animations: one face in a few frames, bobbing and
// pulsing so the frames read as a short loop.

#include "canvas.h"

namespace tolvi::artgen {

enum class Face { Smile, Laugh, Wow, Sad, Angry, Love };

// Frame `frame` of `frames` of the face, on a transparent square of `size`.
Canvas emojiFrame(Face face, int frame, int frames, int size);

}  // namespace tolvi::artgen
