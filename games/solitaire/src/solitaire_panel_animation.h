#pragma once
// The popups' content animations (the settings panel and the exit popup): a pop in from nothing
// and a shrink away. A new animation of a content ends the one still running on it, so a panel
// opened again while it shrinks is not hidden by the old shrink's end.

#include <functional>

#include "tolvi/core/object.h"

namespace Solitaire {

// The content snaps to nothing in 0.01 s and grows to full size in 0.1 s.
void popIn(tolvi::core::Object* content);
// The content shrinks to nothing in `seconds`, then `then` runs (also when there is no content).
void shrinkAway(tolvi::core::Object* content, double seconds, std::function<void()> then);
// The content grows to full size in `seconds`, then `then` runs.
void growTo(tolvi::core::Object* content, double seconds, std::function<void()> then);

}  // namespace Solitaire
