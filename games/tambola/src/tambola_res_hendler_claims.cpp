// The play screen's claim buttons and the answers to claims.
#include "tambola_claim_ticket_details.h"
#include "tambola_custom_events.h"
#include "tambola_game_manager.h"
#include "tambola_res_hendler.h"
#include "tambola_socket_connection.h"
#include "tambola_socket_event_manager.h"
#include "tambola_sound_master.h"
#include "tambola_ticket_details.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/sequence.h"
#include "tolvi/tween/transform_tweens.h"

namespace Tambola {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

namespace {

constexpr const char* kTag = "TambolaResHendler || ";

// `ticketNumber` counts from 1, so with three tickets 1 to 3 give index 0 to 2. Other numbers give
// null, which callers must check.
TicketDetails* ticketOnScreen(std::vector<core::Ref<TicketDetails>>& tickets) {
  auto* gm = GameManager::instance();
  if (gm == nullptr || gm->ticketNumber < 1 || gm->ticketNumber > static_cast<int>(tickets.size())) return nullptr;
  return tickets[static_cast<std::size_t>(gm->ticketNumber - 1)].get();
}

}  // namespace

// The button's object name is the pattern sent to the server, and PatternResponseReceived compares
// the same name with the answer. Renaming a button therefore changes both what is claimed and what
// is matched.
void TambolaResHendler::OnClickClaimTicket(ClaimTicketDetails& button) {
  GameManager* gm = GameManager::instance();
  if (gm == nullptr) return;
  // Remembered before the request goes out, so the answer can find it. A second press before the
  // answer replaces the first.
  gm->patternClickObject = &button.object();
  if (auto* connection = Socket_Connection::instance()) {
    connection->SendDataToSocket(eventName(CustomEvents::PATTERN),
                                 SocketEventManager::PatternRequestData(gm->ticketNumber, button.object().name()));
  }
}

void TambolaResHendler::ResetPatternClaimedImg() {
  // Puts every slot back to unclaimed and pressable; the pattern answer then fills the slots anew
  // from the server's list.
  for (auto& slot : allClaimButtons) {
    if (!slot) continue;
    slot->ShowClaimedMark(false);
    slot->SetPressable(true);
  }
}

void TambolaResHendler::ResetClaimButtons() {
  for (auto& slot : allClaimButtons) {
    if (slot) slot->Clear();
  }
}

void TambolaResHendler::PatternResponseReceived(const std::vector<Pattern>& patterns) {
  ResetPatternClaimedImg();
  // The press is answered now, accepted or not: a later answer is never taken for it.
  ClaimTicketDetails* pressed = nullptr;
  if (auto* gm = GameManager::instance()) {
    if (gm->patternClickObject) pressed = gm->patternClickObject->getComponent<ClaimTicketDetails>();
    gm->patternClickObject.reset();
  }
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    // The first position without a slot ends the whole walk: with five patterns and four buttons,
    // 0 to 3 are filled and 4 is logged. An empty slot in the middle ends it as well.
    if (i >= allClaimButtons.size() || !allClaimButtons[i]) {
      core::logError(std::string(kTag) + "PatternResponseReceived || " + std::to_string(patterns.size()) + " patterns for " +
                     std::to_string(allClaimButtons.size()) + " claim buttons; the rest is skipped");
      return;
    }
    const Pattern& pattern = patterns[i];
    // An empty type never matches, so a button without a name cannot celebrate by accident.
    if (pattern.claimed && pressed != nullptr && !pattern.type.empty() && pressed->object().name() == pattern.type.str()) {
      // Must run before Fill, because the flying copy takes its picture and texts from the pressed
      // button as they are now.
      celebrate(*pressed);
      // Cleared so that a second entry of the same type does not celebrate again.
      pressed = nullptr;
    }
    allClaimButtons[i]->Fill(pattern);
  }
}

// Starts the sound, the banner on the ticket on screen and a copy of the button that flies to the
// players panel. Each part is skipped when its object is missing, and the function returns at once
// while the tweens run on.
void TambolaResHendler::celebrate(ClaimTicketDetails& pressed) {
  const std::string typeText = pressed.type ? pressed.type->text() : pressed.object().name();
  if (auto* sound = SoundMaster::instance()) sound->PlayPattern(pressed.typeName.empty() ? pressed.object().name() : pressed.typeName);

  if (TicketDetails* ticket = ticketOnScreen(allGamePlayTicket)) {
    if (ticket->claimPatternBgOb) ticket->claimPatternBgOb->setActive(true);
    if (ticket->claimPatternText) {
      ticket->claimPatternText->setText(typeText, true);
      // Set back to nothing each time, so a repeated banner grows in again over its one second.
      ticket->claimPatternText->transform().setLocalScale({0, 0, 1});
      tween::scale(ticket->claimPatternText->transform(), 1.0f, 1);
    }
  }
  if (!claimPatternPrefeb) return;
  core::Object* copy = core::instantiate(claimPatternPrefeb, &pressed.object());
  if (copy == nullptr) return;
  if (auto* view = copy->getComponent<ClaimTicketDetails>()) {
    if (view->claimTicketBG && pressed.claimTicketBG) view->claimTicketBG->setSprite(pressed.claimTicketBG->sprite());
    if (view->chips && pressed.chips) view->chips->setText(pressed.chips->text());
    if (view->type) view->type->setText(typeText, true);
    // The copy carries the same component as a real claim button, so it is made unpressable while
    // it flies.
    view->SetPressable(false);
  }
  // Without a players panel the target is the copy's own place, and it shrinks where it stands.
  const core::Vec3 target = userProfileParent ? userProfileParent->transform().position() : copy->transform().position();
  core::Ref<core::Object> held = copy;
  // Takes 1.5 s in all: one second growing to 1.1, then half a second in which the joined scale
  // shrinks the copy to nothing while it moves.
  tween::sequence(*copy)
      .append(tween::scale(copy->transform(), 1.1f, 1))
      .append(tween::move(copy->transform(), target, 0.5))
      .join(tween::scale(copy->transform(), 0.0f, 0.5))
      .onComplete([this, held] {
        if (held) core::destroy(held.get());
        if (TicketDetails* ticket = ticketOnScreen(allGamePlayTicket); ticket != nullptr && ticket->claimPatternBgOb) {
          ticket->claimPatternBgOb->setActive(false);
        }
      });
}

void TambolaResHendler::ClaimCountResponseReceived(const ClaimCountResponseData& data) {
  if (headerAllClaimText) headerAllClaimText->setText("CLAIMS " + std::to_string(data.claim));
  for (std::size_t i = 0; i < data.pattern.size(); ++i) {
    if (i >= allClaimButtons.size() || !allClaimButtons[i]) {
      core::logError(std::string(kTag) + "ClaimCountResponseReceived || more patterns than claim buttons; the rest is skipped");
      return;
    }
    ClaimTicketDetails& slot = *allClaimButtons[i];
    const ClaimCountResponsePattern& pattern = data.pattern[i];
    slot.typeName = pattern.type.str();
    // This name is what a later press sends as its claim. An empty type keeps the old name, though
    // the label is still emptied.
    if (!slot.typeName.empty()) slot.object().setName(slot.typeName);
    if (slot.type) slot.type->setText(slot.typeName, true);
    if (slot.countText) slot.countText->setText(std::to_string(pattern.count));
    // The mark follows the count: 0 shows it, 2 hides it.
    slot.ShowClaimedMark(pattern.count == 0);
  }
}

void TambolaResHendler::ErrorPopUpReceived(const ErrorTicketResponseData& data) {
  GameManager* gm = GameManager::instance();
  if (gm != nullptr) gm->patternClickObject.reset();
  for (const InvalidTicket& entry : data.invalidTicket) {
    // The range is tested before the cast, since a position of 0 or less would turn into a huge
    // index. With three tickets, 0 and 4 are logged and 3 reaches index 2.
    if (entry.ticketNo < 1 || entry.ticketNo > static_cast<int>(allGamePlayTicket.size()) ||
        !allGamePlayTicket[static_cast<std::size_t>(entry.ticketNo - 1)]) {
      core::logError(std::string(kTag) + "ErrorPopUpReceived || no ticket at position " + std::to_string(entry.ticketNo) +
                     "; the entry is skipped");
      // Unlike the pattern lists, one bad entry does not end the walk; the entries after it are
      // still shown.
      continue;
    }
    allGamePlayTicket[static_cast<std::size_t>(entry.ticketNo - 1)]->ShowInvalid(entry.message.str());
  }
  // Runs even when the list is empty or all its entries were skipped.
  if (gm != nullptr) gm->PatternAnimation(false);
}

}  // namespace Tambola
