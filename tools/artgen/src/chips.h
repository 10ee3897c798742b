#pragma once
// Casino chips and coins. Values are not printed on chips: the games write amounts as text.

#include "canvas.h"
#include "text.h"

namespace tolvi::artgen {

Canvas chip(int size, Color base);
Canvas coin(Fonts& fonts, int size);  // a gold coin with the rupee sign

}  // namespace tolvi::artgen
