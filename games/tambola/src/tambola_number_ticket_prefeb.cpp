/*
 * Turns a touch on a ticket cell into a call to the game manager, with the number read from the
 * cell's label text and the cell's own image passed along.
 */
#include "tambola_number_ticket_prefeb.h"

#include "tambola_game_manager.h"
#include "tolvi/core/format.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace Tambola {

std::optional<int> NumberTicketPrefeb::number() const {
  tolvi::core::Object* first = object().child(0);
  auto* label = first != nullptr ? first->getComponent<tolvi::ui::Text>() : nullptr;
  if (label == nullptr || label->text().empty()) return std::nullopt;
  return tolvi::core::parseInt(label->text());
}

void NumberTicketPrefeb::onPointerDown(tolvi::ui::PointerEvent&) {
  const auto tapped = number();
  // Tests for presence, not value, so a label of "0" would still be sent.
  if (!tapped) return;
  if (auto* manager = GameManager::instance()) manager->SendNumberTicketData(*tapped, getComponent<tolvi::ui::Image>());
}

}  // namespace Tambola
