/*
 * Keeps a card's face, name and highlight state, writing each state to its field first and then to
 * the scene object if there is one. `ShowFace` has to come before `CanHighlightCard`, which
 * matches on the name stored there.
 */
#include "card.h"

#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/image.h"

namespace TeenPatti {

void Card::ShowFace(std::shared_ptr<tolvi::ui::Sprite> face, const std::string& name) {
  cardName = name;
  if (auto* image = m_MainCard.get()) {
    image->setSprite(std::move(face));
    image->object().setName(name);
  }
}

void Card::SetShown(bool on) {
  shown = on;
  object().setActive(on);
}

// An empty list counts as no match and dims the card.
void Card::CanHighlightCard(const std::vector<std::string>& highLightPlayerCard) {
  for (const std::string& text : highLightPlayerCard) {
    tolvi::core::logInfo("Name => " + cardName + " Cards => " + text.substr(0, 40));
    if (text == cardName) {
      setHighlight(true);
      setDim(false);
      return;
    }
  }
  RemoveHighLight();
}

void Card::RemoveHighLight() {
  setHighlight(false);
  setDim(true);
  scale = kDimmedScale;
  // The scale is set outright, not multiplied, so repeated calls leave the parent at 0.90535.
  if (auto* parent = object().parent()) parent->transform().setLocalScale({kDimmedScale, kDimmedScale, 1});
}

void Card::setHighlight(bool on) {
  highlightOn = on;
  if (auto* o = highlightCard.get()) o->setActive(on);
}

void Card::setDim(bool on) {
  dimOn = on;
  if (auto* o = m_DeHighLightCard.get()) o->setActive(on);
}

}  // namespace TeenPatti
