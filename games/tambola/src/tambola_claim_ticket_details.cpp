/*
 * Writes a pattern into a claim button and wipes it for a new table. Parts that are not set are
 * skipped, so display copies without a button work too.
 */
#include "tambola_claim_ticket_details.h"

#include "tambola_prize_text.h"

namespace Tambola {

void ClaimTicketDetails::Fill(const Pattern& pattern) {
  typeName = pattern.type.str();
  // An empty type leaves the object's earlier name in place, as does Clear.
  if (!typeName.empty()) object().setName(typeName);
  if (type) type->setText(typeName, true);
  if (chips) chips->setText(prizeText(pattern.price));
  if (countText) countText->setText(std::to_string(pattern.count));
  // An unclaimed pattern does not lift an earlier claim; only Clear does.
  if (pattern.claimed) {
    isClaimed = true;
    ShowClaimedMark(true);
    SetPressable(false);
  }
}

void ClaimTicketDetails::Clear() {
  typeName.clear();
  if (type) type->setText("");
  if (chips) chips->setText("");
  if (countText) countText->setText("");
  isClaimed = false;
  ShowClaimedMark(false);
  SetPressable(true);
}

void ClaimTicketDetails::ShowClaimedMark(bool shown) {
  if (claimedBG) claimedBG->setActive(shown);
}

void ClaimTicketDetails::SetPressable(bool pressable) {
  if (button) button->setInteractable(pressable);
}

bool ClaimTicketDetails::pressable() const { return button && button->interactable(); }

}  // namespace Tambola
