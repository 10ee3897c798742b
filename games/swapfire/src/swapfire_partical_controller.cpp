/*
 * Tints the particle layers of an effect with one piece colour. The three colour setters differ in
 * the table that turns the index into a colour, and the arrow one also asks pieceColour for its
 * arrow variant.
 */
#include "swapfire_partical_controller.h"

#include "swapfire_effect_colours.h"

namespace Swapfire {

void Swapfire_ParticalController::paint(std::optional<int> colourIndex, bool arrow) {
  // Leaving before the assignment keeps colour in step with what the layers show.
  if (!colourIndex) return;
  colour = colourIndex;
  for (auto& layer : layers) {
    if (auto* l = layer.get()) l->main.startColor = pieceColour(*colourIndex, arrow);
  }
}

void Swapfire_ParticalController::SetTexture(int index) { paint(burstColourIndex(index), false); }
void Swapfire_ParticalController::SetRocketColor(int index) { paint(rocketColourIndex(index), false); }
void Swapfire_ParticalController::SetArrowRocketColor(int index) { paint(arrowRocketColourIndex(index), true); }

void Swapfire_ParticalController::SetPicture(const std::shared_ptr<tolvi::ui::Sprite>& sprite) {
  if (auto* p = picture.get()) p->setSprite(sprite);
}

}  // namespace Swapfire
