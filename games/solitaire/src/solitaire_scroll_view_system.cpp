/*
 * Each press of one button moves a page index forward and draws that page. The press that reaches
 * page 4 also sets closes_, so the one after it hides the object, and the next enable starts over.
 */
#include "solitaire_scroll_view_system.h"

#include "tolvi/core/object.h"
#include "tolvi/ui/text.h"

namespace Solitaire {

void SolitaireScrollViewSystem::onEnable() {
  index = 0;
  closes_ = false;
  if (rightBtnLabel != nullptr) rightBtnLabel->setText("Next");
  showPage();
}

void SolitaireScrollViewSystem::showPage() {
  if (showSprite && index >= 0 && index < static_cast<int>(howToPlaySprite.size())) {
    showSprite(howToPlayImg, howToPlaySprite[static_cast<std::size_t>(index)]);
  }
}

void SolitaireScrollViewSystem::RightButton() {
  if (closes_) {
    // The close action is attached once for this showing and goes with it.
    closes_ = false;
    object().setActive(false);
    return;
  }
  // From 3 the press goes to 4 and on into the check below, so "Close" appears together with the
  // last page.
  if (index <= 3) {
    ++index;
    showPage();
  }
  if (index == 4) {
    if (rightBtnLabel != nullptr) rightBtnLabel->setText("Close");
    closes_ = true;
  }
}

}  // namespace Solitaire
