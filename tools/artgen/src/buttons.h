#pragma once
// Buttons: glossy nine-slice bars, round icon buttons, square bid buttons and the on/off switch.
// Labels are not drawn in: the scenes write them as text over the button.

#include "panels.h"

namespace tolvi::artgen {

Picture button(int width, int height, Color base);
Canvas roundButton(int diameter, Color base, Color edge);
Picture squareButton(int size, Color base, Color edge);
Canvas toggleSwitch(bool on);

}  // namespace tolvi::artgen
