#pragma once
// The drawings of the Tambola pictures: balls, the tumbling centre ball, arrows, ticket cells
// and their marks, board frames and rank medals.

#include "canvas.h"

namespace tolvi::artgen {

// A glossy ball with a white disc for its number.
Canvas tambolaBall(int size, Color colour);
// Frame `frame` of `frames` of a ball turning over: its highlight and stripe go round.
Canvas tumblingBall(int size, int frame, int frames);
// An arrow head pointing right (turn or mirror it in the scene for the other ways).
Canvas chevron(int width, int height, Color colour);
// A ticket cell: a light rounded square; its mark: a translucent dab over it.
Canvas ticketCell(int size);
Canvas cellMark(int size, Color colour);
// A board number's highlight frame.
Canvas boardFrame(int width, int height, Color colour);
// A rank medal.
Canvas medal(int size, Color colour);

}  // namespace tolvi::artgen
