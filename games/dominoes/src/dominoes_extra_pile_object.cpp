#include "dominoes_extra_pile_object.h"

#include "dominoes_boneyard_system.h"
#include "dominoes_events.h"
#include "dominoes_socket_connection.h"
#include "dominoes_socket_event_manger.h"

namespace Dominoes {

void DominoesExtraPileObject::onWake() {
  if (!boneyardButton) boneyardButton = getComponent<tolvi::ui::Button>();
  if (boneyardButton) boneyardButton->onClick().addListener([this] { BoneyardButtonClicked(); });
}

void DominoesExtraPileObject::BoneyardButtonClicked() {
  // One click, one request: the buttons come back only when the boneyard opens clickable again.
  if (boneyardSystem != nullptr) boneyardSystem->SetAllExtraPileButtom(false);
  auto* requests = DominoesSocketEventManger::instance();
  auto* connection = DominoesSocketConnection::instance();
  if (requests != nullptr && connection != nullptr) {
    connection->SendEventData(requests->USER_PICK_PILE(pileIndex), DominoesEvents::USER_PICK_PILE);
  }
}

}  // namespace Dominoes
