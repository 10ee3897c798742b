#pragma once
// A card view of the table: an image showing the card back until a face picture is set, with
// three overlays: the arrow of left-hand seats (0), the highlight (1) and the arrow of right-hand
// seats (2). The arrow marks a player's hidden card once the shown cards are revealed. A card
// view is named after its card key once the key is known.

#include <memory>

#include "tolvi/core/object.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"

namespace Blackjack::CardView {

enum Overlay { LeftArrow = 0, Highlight = 1, RightArrow = 2 };

tolvi::ui::Image* face(tolvi::core::Object* card);
void setOverlay(tolvi::core::Object* card, Overlay overlay, bool shown);
bool overlayShown(tolvi::core::Object* card, Overlay overlay);
// The face picture at once (none: the card keeps no picture).
void setFace(tolvi::core::Object* card, std::shared_ptr<tolvi::ui::Sprite> sprite);
// Turns the card about its vertical axis to 90 degrees in `half` s, sets the face, and on to 360.
void flip(tolvi::core::Object* card, std::shared_ptr<tolvi::ui::Sprite> sprite, double half = 0.2);

}  // namespace Blackjack::CardView
