/*
 * Writes the turn text, then chains the popup's grow and shrink tweens, hiding the panel between
 * them.
 */
#include "chess_turn_panel.h"

#include "tolvi/tween/transform_tweens.h"

namespace Quick_Classic {

namespace tween = tolvi::tween;

void TurnPanel::TurnPanelAnimation(const std::string& teamColor) {
  if (turnText) turnText->setText(teamColor == "WHITE" ? "Your turn" : "Opponent's turn");
  if (!turnPopUp) return;
  // The callback runs half a second later, when the panel or popup may be gone, so it captures
  // refs and tests each before use.
  tolvi::core::Ref<TurnPanel> self(this);
  tolvi::core::Ref<tolvi::core::Object> popup = turnPopUp;
  tween::scale(popup->transform(), tolvi::core::Vec3{1, 1, 0}, 0.5).onComplete([self, popup] {
    if (popup) tween::scale(popup->transform(), 0.0f, 0.6);
    if (self) self->Show(false);
  });
}

}  // namespace Quick_Classic
