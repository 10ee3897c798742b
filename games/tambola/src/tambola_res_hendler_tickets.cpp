// The play screen's tickets, pager and board.
#include <algorithm>

#include "tambola_game_manager.h"
#include "tambola_pop_up_hendler.h"
#include "tambola_res_hendler.h"
#include "tambola_ticket_details.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/tweens.h"

namespace Tambola {

namespace core = tolvi::core;
namespace tween = tolvi::tween;
namespace ui = tolvi::ui;

namespace {

constexpr const char* kTag = "TambolaResHendler || ";
constexpr float kPulseTo = 0.8f;
constexpr double kPulse = 0.5;
constexpr double kBoardSlide = 1;

void shown(const core::Ref<core::Object>& object, bool on) {
  if (object) object->setActive(on);
}

// The frame of a board number, or null (logged) for a number the board does not have.
core::Object* frameOf(std::vector<core::Ref<core::Object>>& frames, int number, const char* where) {
  // Board numbers count from 1 and frames from 0, so number 90 uses index 89. The range is checked
  // before the cast to an unsigned index, where 0 - 1 would become a huge value.
  if (number < 1 || number > static_cast<int>(frames.size()) || !frames[static_cast<std::size_t>(number - 1)]) {
    core::logError(std::string(kTag) + where + " || the board has no number " + std::to_string(number));
    return nullptr;
  }
  return frames[static_cast<std::size_t>(number - 1)].get();
}

}  // namespace

// Fills the screen for a table but clears nothing first. Tickets are appended by
// SetGamePlayTickets, so DestroyAllTickets has to come before this when an earlier table's tickets
// are still listed.
void TambolaResHendler::SetNewTable(const SelectTableResponseData& data) {
  if (auto* gm = GameManager::instance(); gm != nullptr && gm->tableID) gm->tableID->setText(data.tableId.str(), true);
  SetHeader(data.claims, data.totalTickets);
  SetAllDigits();
  SetGamePlayTickets(data.ticket);
  PatternResponseReceived(data.winningPatterns);
}

void TambolaResHendler::SetHeader(int claims, int totalTickets) {
  if (headerAllClaimText) headerAllClaimText->setText("CLAIMS " + std::to_string(claims));
  if (headerAllTicketText) headerAllTicketText->setText("TICKETS " + std::to_string(totalTickets));
}

// Starts the pager on the first ticket. The left arrow leads to later tickets and the right one
// back, so only the left can be shown here, and only with two or more tickets.
void TambolaResHendler::SetGamePlayTickets(const std::vector<Ticket>& tickets) {
  if (auto* gm = GameManager::instance()) gm->StartArrowBounce();
  shown(ticketLeftArrow, tickets.size() > 1);
  shown(ticketRightArrow, false);
  if (!ticketPrefeb || !ticketGenParent) {
    core::logError(std::string(kTag) + "SetGamePlayTickets || the scene has no ticket template");
    return;
  }
  for (const Ticket& ticket : tickets) {
    core::Object* made = core::instantiate(ticketPrefeb, ticketGenParent.get());
    auto* details = made != nullptr ? made->getComponent<TicketDetails>() : nullptr;
    if (details == nullptr) return;
    // The list's size is read before the new ticket joins it, which gives the first ticket x = 0,
    // the second one page width, the third two. Adding to the list earlier would shift each by a
    // page.
    ui::rectOf(made)->setAnchoredPosition({static_cast<float>(allGamePlayTicket.size()) * ticketPageWidth, 0});
    allGamePlayTicket.emplace_back(details);
    if (details->ticketNumberText) details->ticketNumberText->setText("TICKET " + std::to_string(ticket.ticketNo));
    // Stops at the shorter of the ticket's rows and the template's, so a ticket with missing or
    // extra rows stays in range.
    for (int row = 0; row < TicketDetails::kRows && row < static_cast<int>(ticket.ticket.size()); ++row) {
      details->SetRow(row, ticket.ticket[static_cast<std::size_t>(row)], ticket.ticketNo);
    }
  }
  ui::RectTransform* content = ui::rectOf(ticketGenParent.get());
  // One page width per ticket, so 3 tickets make the content 3 pages wide. With none it keeps the
  // width of one page instead of shrinking to nothing.
  content->setSizeWithCurrentAnchors(ui::Axis::Horizontal,
                                     std::max(1.0f, static_cast<float>(allGamePlayTicket.size())) * ticketPageWidth);
  if (ticketScrollSnap) {
    // Brings back a pager that HideTicketPager has switched off.
    ticketScrollSnap->object().setActive(true);
    ticketScrollSnap->setPage(0);
  }
}

// Pairs tickets by position, not by ticket number, so the list must be in the order given to
// SetGamePlayTickets, which has to run first. The first position without a ticket ends the work.
void TambolaResHendler::SelectedTicketsNumber(const std::vector<Ticket>& tickets) {
  for (std::size_t i = 0; i < tickets.size(); ++i) {
    if (i >= allGamePlayTicket.size() || !allGamePlayTicket[i]) {
      core::logError(std::string(kTag) + "SelectedTicketsNumber || no ticket at position " + std::to_string(i + 1));
      return;
    }
    for (int number : tickets[i].selectNumbers) allGamePlayTicket[i]->MarkNumber(number);
  }
}

void TambolaResHendler::SetAllDigits() {
  for (std::size_t i = 0; i < allDigitText.size(); ++i) {
    if (allDigitText[i]) allDigitText[i]->setText(std::to_string(i + 1));
  }
}

void TambolaResHendler::SetDigitsOnBoard(int number) {
  if (core::Object* frame = frameOf(allSelectedFrame, number, "SetDigitsOnBoard")) frame->setActive(true);
}

// Stops the former pulse and restores the scale first, so a new pulse starts from full size and
// not from wherever the old one was. A count of zero or less therefore just ends the pulse.
void TambolaResHendler::SetDigitHighLight(int number, int times) {
  core::Object* frame = frameOf(allSelectedFrame, number, "SetDigitHighLight");
  if (frame == nullptr) return;
  tween::killTarget(*frame);
  frame->transform().setLocalScale({1, 1, 1});
  if (times <= 0) return;
  core::Ref<core::Object> held = frame;
  // Each loop shrinks from 1 to 0.8 in half a second and the next restarts at 1. The last loop
  // ends at 0.8, so the frame is set back to full size on completion.
  tween::scale(frame->transform(), kPulseTo, kPulse).setLoops(times, tween::LoopType::Restart).onComplete([held] {
    if (held) held->transform().setLocalScale({1, 1, 1});
  });
}

void TambolaResHendler::ResetAllDigitSelectedFrame() {
  // Goes only as far as both lists reach, so lists of unequal length are not read past their end.
  const std::size_t count = std::min(allDigitText.size(), allSelectedFrame.size());
  for (std::size_t i = 0; i < count; ++i) {
    core::Object* frame = allSelectedFrame[i].get();
    if (frame == nullptr) continue;
    tween::killTarget(*frame);
    frame->transform().setLocalScale({1, 1, 1});
    frame->setActive(false);
  }
}

// Lights the frames without a pulse. A repeated number changes nothing more, and one the board
// lacks is logged while the rest still go through.
void TambolaResHendler::SetAllRejoinDigits(const std::vector<int>& numbers) {
  for (int number : numbers) {
    if (core::Object* frame = frameOf(allSelectedFrame, number, "SetAllRejoinDigits")) frame->setActive(true);
  }
}

int TambolaResHendler::selectedPage() const { return ticketScrollSnap ? ticketScrollSnap->page() : 0; }

// Pages count from 0. Of 3 tickets, page 0 shows only the left arrow, page 1 both, and page 2 only
// the right.
void TambolaResHendler::showArrows(int page, int count) {
  shown(ticketLeftArrow, page + 1 < count);
  shown(ticketRightArrow, page > 0);
}

// The manager's ticketNumber counts from 1 and is changed through the reference n. LEFT moves to
// the next ticket and RIGHT to the one before.
void TambolaResHendler::TicketLeftRightArrow(const std::string& name) {
  GameManager* gm = GameManager::instance();
  if (gm == nullptr) return;
  int& n = gm->ticketNumber;
  const int count = static_cast<int>(allGamePlayTicket.size());
  if (name == "LEFT") {
    // The arrows are chosen from the number before it moves. With 3 tickets, LEFT on ticket 2
    // finds 2 + 1 == 3, so it hides the left arrow as ticket 3 comes up.
    if (n + 1 == count) {
      shown(ticketLeftArrow, false);
      shown(ticketRightArrow, true);
    } else {
      shown(ticketLeftArrow, true);
      shown(ticketRightArrow, true);
    }
    if (n + 1 <= count) {
      ++n;
      if (ticketScrollSnap) ticketScrollSnap->nextPage();
    }
  } else if (name == "RIGHT") {
    // Going back from ticket 2 lands on the first one, where there is nothing earlier, so the
    // right arrow goes.
    if (n == 2) {
      shown(ticketLeftArrow, true);
      shown(ticketRightArrow, false);
    } else if (n >= 3) {
      shown(ticketLeftArrow, true);
      shown(ticketRightArrow, true);
    }
    if (n >= 2) {
      --n;
      if (ticketScrollSnap) ticketScrollSnap->previousPage();
    }
  }
  gm->PatternAnimation(false);
}

// TicketLeftRightArrow changes the number before it moves the pager, so a page it asked for
// already matches and is ignored here. Other page changes bring the number and arrows up to date.
void TambolaResHendler::OnPageChanged(int page) {
  GameManager* gm = GameManager::instance();
  if (gm == nullptr || page + 1 == gm->ticketNumber) return;
  gm->ticketNumber = page + 1;
  showArrows(page, static_cast<int>(allGamePlayTicket.size()));
  gm->PatternAnimation(false);
}

// The flag turns only when the board's slide completes, so a press during a slide aims for the
// same end again.
void TambolaResHendler::OnClickDigitArrow() {
  if (auto* popups = PopUpHendler::instance()) popups->SettingPanelClose();
  slideBoard(!isAllDigitPanelMove);
}

void TambolaResHendler::slideBoard(bool show) {
  for (auto& move : boardMoves_) move.kill();
  boardMoves_.clear();
  // The room is the centre panel's width less the canvas width. A panel of 1440 on a canvas of
  // 1920, for instance, gives -480, a move to the left. It is 0 if either is not set.
  const float room = gamePlayCenterPanel && gamePlayCanvas ? gamePlayCenterPanel->size().x - gamePlayCanvas->size().x : 0;
  const float x = show ? room : 0;
  core::Ref<core::Object> arrow = allDigitArrow;
  const float angle = show ? 180.0f : 0.0f;
  if (gamePlayCenterPanel) {
    // The arrow turns from the start of this slide, so the two run side by side for the same
    // second.
    boardMoves_.push_back(ui::tweenAnchoredX(*gamePlayCenterPanel, x, kBoardSlide).onStart([arrow, angle] {
      if (arrow) tween::localRotate(arrow->transform(), {0, 0, angle}, kBoardSlide);
    }));
  }
  if (userProfilePanel) boardMoves_.push_back(ui::tweenAnchoredX(*userProfilePanel, x, kBoardSlide));
  if (allDigitPanel) {
    boardMoves_.push_back(ui::tweenAnchoredX(*allDigitPanel, show ? kBoardShownX : kBoardHiddenX, kBoardSlide).onComplete([this, show] {
      isAllDigitPanelMove = show;
    }));
  }
}

void TambolaResHendler::HideTicketPager() {
  if (ticketScrollSnap) ticketScrollSnap->object().setActive(false);
}

// The list must be emptied along with the objects, because SetGamePlayTickets places new tickets
// and sizes the content by its length.
void TambolaResHendler::DestroyAllTickets() {
  for (auto& ticket : allGamePlayTicket) {
    if (ticket) core::destroyImmediate(&ticket->object());
  }
  allGamePlayTicket.clear();
  if (auto* gm = GameManager::instance()) gm->ClearPendingNumbers();
}

}  // namespace Tambola
