/*
 * Keeps the picker's check marks in step with the chosen number, then hands that number and the
 * user id to the request builder and sends the result over the connection.
 */
#include "solitaire_theme_selection.h"

#include "solitaire_socket_connection.h"
#include "solitaire_socket_event_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"

namespace Solitaire {

void ThemeSelection::hideMarks() {
  for (auto& mark : rightImageList) {
    if (mark) mark->setActive(false);
  }
}

void ThemeSelection::ClickOnThemeButtonIntoPopUp(int number) {
  // Checked before the old mark is cleared, so a bad number leaves the previous choice standing.
  if (number < 1 || number > static_cast<int>(rightImageList.size())) {
    tolvi::core::logError("ThemeSelection || ClickOnThemeButtonIntoPopUp || no check mark for theme " +
                          std::to_string(number));
    return;
  }
  hideMarks();
  themeNo = number;
  // Theme 1 uses index 0; an empty reference still counts as a choice.
  if (auto& mark = rightImageList[static_cast<std::size_t>(number - 1)]) mark->setActive(true);
}

void ThemeSelection::ThemeUseButtonClick() {
  auto* requests = SolitaireSocketEventManager::Instance();
  auto* connection = SolitaireSocketConnection::instance();
  // Without both singletons nothing is sent, yet the panel still closes.
  if (requests != nullptr && connection != nullptr) {
    connection->DataSentToSocket(requests->ThemeRequestSend(userId, themeNo), "THEME");
  }
  object().setActive(false);
  hideMarks();
}

void ThemeSelection::CloseThemeButtonClick() { object().setActive(false); }

}  // namespace Solitaire
