#pragma once
// Flat one-colour icons, drawn on a square of the given size; the scenes put them on buttons.

#include "canvas.h"
#include "text.h"

namespace tolvi::artgen {

enum class Icon {
  Menu, Back, Close, Sound, SoundOff, Music, MusicOff, Vibrate, Info, Help, Exit, ScoreBoard, Settings, Check, Wifi,
  NoWifi,
};

Canvas icon(Fonts& fonts, Icon which, int size, Color colour);

// The network indicator: four rising bars, the first `lit` of them in `colour`; `crossed` draws
// a red stroke over them for "no network".
Canvas signalBars(int lit, Color colour, bool crossed = false);

// A spinner: a ring of dots fading round, for loaders.
Canvas spinner(int size, Color colour);

// A crown, for winners.
Canvas crown(int width, int height);

}  // namespace tolvi::artgen
