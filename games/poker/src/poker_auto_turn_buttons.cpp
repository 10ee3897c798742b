/*
 * Holds the action the local player picked ahead of the turn and turns it into a footer call when
 * the turn starts. SetAutoTurnData decides which buttons can be ticked and records the amount to
 * call, OnSelectAutoTurnButton changes the choice and reports it, and
 * MoveTurnOnBasedAutoTurnSelection uses it up. The choice is kept twice, as autoTurnBtnAction and
 * as the tick flags, so code that changes one has to consider the other. Restore rebuilds both
 * from a snapshot.
 */
#include "poker_auto_turn_buttons.h"

#include "poker_footer_buttons.h"
#include "poker_game_manager.h"
#include "poker_gs.h"
#include "poker_socket_event_manager.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"

namespace Merge_Poker {

namespace core = tolvi::core;

namespace {

// Without a Poker_GS instance the app counts as not minimised, so clearing goes ahead.
bool minimised() {
  const Poker_GS* gs = Poker_GS::instance();
  return gs != nullptr && gs->isMinimize;
}

// "F2" when the plain text has more than one digit after the point.
std::string callAmountText(double amount) {
  // Counts the characters after the point: 2.5 has one and stays "2.5", while 2.125 has three and
  // goes through the two-decimal form.
  const std::string plain = core::formatGeneral(amount);
  const std::size_t dot = plain.find('.');
  if (dot != std::string::npos && plain.size() - dot - 1 > 1) return core::formatFixed(amount, 2);
  return plain;
}

}  // namespace

// The user id comes from the game manager's first seat, which stands for the local player here. At
// most one mark is true, and None leaves all four false, which is how a cleared choice is
// reported.
AutoCheckMarkData Poker_AutoTurnButtons::AutoCheckmarkSendData(AutoTurnBtnAction action) {
  AutoCheckMarkData d;
  if (const Poker_GameManager* gm = Poker_GameManager::instance(); gm != nullptr && !gm->seats.empty()) {
    d.userId = json::Text(gm->seats.front().playerID);
  }
  if (const Poker_GS* gs = Poker_GS::instance()) d.tableId = json::Text(gs->gameinfo.tabelId);
  d.isCheckFoldMark = action == AutoTurnBtnAction::Check_Fold;
  d.isCheckMark = action == AutoTurnBtnAction::Check;
  d.isCallMark = action == AutoTurnBtnAction::Call;
  d.isCheckCallAnyMark = action == AutoTurnBtnAction::Check_CallAny;
  return d;
}

void Poker_AutoTurnButtons::sendChoice() {
  if (send) send(Poker_SocketEventManager::AUTO_CHECKMARK(AutoCheckmarkSendData(autoTurnBtnAction)));
}

void Poker_AutoTurnButtons::OnSelectAutoTurnButton(std::string_view name) {
  AutoTurnBtnAction tapped = AutoTurnBtnAction::None;
  for (std::size_t i = 0; i < autoTurnBtnList.size(); ++i) {
    // The list position plus one is the enum value, because None takes 0: "Check" sits at position
    // 2 and gives 3. Reordering the list or the enum alone would break this and button().
    if (name == autoTurnBtnList[i].name) tapped = static_cast<AutoTurnBtnAction>(i + 1);
  }
  if (tapped == AutoTurnBtnAction::None) {
    core::logWarning("Poker_FooterButtons || OnSelectAutoTurnButton || no automatic action named " + std::string(name.substr(0, 40)));
    return;
  }
  const AutoTurnBtnAction previous = autoTurnBtnAction;
  autoTurnBtnAction = tapped;
  // A second tap on the same button ends with no choice and no ticks; a tap on another button
  // moves the tick.
  if (previous != AutoTurnBtnAction::None && previous == tapped) {
    for (AutoTurnButton& b : autoTurnBtnList) b.tick = false;
    autoTurnBtnAction = AutoTurnBtnAction::None;
  } else {
    if (previous != AutoTurnBtnAction::None) {
      for (AutoTurnButton& b : autoTurnBtnList) b.tick = false;
    }
    button(tapped).tick = true;
    // Freezes the amount on show at the tap. Later AUTO_TURN messages may change shownCallAmount,
    // but the limit the player agreed to stays.
    if (tapped == AutoTurnBtnAction::Call) tickedCallAmount = shownCallAmount;
  }
  // Sent only once the choice has settled, so that an untick goes out as four false marks.
  sendChoice();
  if (playSound) playSound(1);
}

void Poker_AutoTurnButtons::CheckMarkSetFalse() {
  // While minimised both the ticks and the choice stay as they are, for the callers in this class
  // too.
  if (minimised()) return;
  for (AutoTurnButton& b : autoTurnBtnList) b.tick = false;
  autoTurnBtnAction = AutoTurnBtnAction::None;
}

void Poker_AutoTurnButtons::SetAutoTurnData(const AUTO_TURN& message, const std::string& ownStatus,
                                            const std::string& ownChips, float ownChipsAmount, int ownSeat, bool aif,
                                            Poker_FooterButtons& footer) {
  // Both tests compare display texts, so a change in how the seat writes its status or its chips
  // would stop them from matching. The return leaves ticks and choice untouched.
  if (ownStatus == "FOLD" || ownChips == "\u20B9 0") {
    holderShown = false;
    return;
  }
  // Disabling a button also takes its tick away; enabling it leaves the tick as it was.
  auto allow = [](AutoTurnButton& b, bool on) {
    b.interactable = on;
    if (!on) b.tick = false;
  };
  for (const Datum& entry : message.data) {
    // The message carries entries for several seats, and only those with the local server seat
    // number are applied.
    if (entry.seatIndex != ownSeat) continue;
    const PlayButtonActive& can = entry.playButtonActive;
    allow(button(AutoTurnBtnAction::Check_Fold), can.fold || can.check);
    allow(button(AutoTurnBtnAction::Call), can.call && entry.needToCallAmount != 0);
    allow(button(AutoTurnBtnAction::Check), can.check);
    allow(button(AutoTurnBtnAction::Check_CallAny), can.check || can.call);
    if (!(can.check || can.call) && autoTurnBtnAction == AutoTurnBtnAction::Check_CallAny) {
      autoTurnBtnAction = AutoTurnBtnAction::None;
    }
    footer.RaiseOKButton.shown = false;
    footer.RaiseInititalAmount = entry.raiseStartWith;
    // The amount counts only when a call is both allowed and above nothing; otherwise the caption
    // is a bare "Call" and the shown amount is 0.
    const bool amount = entry.needToCallAmount != 0 && can.call;
    callButtonText = amount ? "Call " + callAmountText(entry.needToCallAmount) : "Call";
    shownCallAmount = amount ? entry.needToCallAmount : 0;
    if (ownChipsAmount > 0 && !aif) holderShown = true;
  }
  if (autoTurnBtnAction == AutoTurnBtnAction::None) sendChoice();
}

bool Poker_AutoTurnButtons::MoveTurnOnBasedAutoTurnSelection(const USER_TURN_STARTED& turn, Poker_FooterButtons& footer) {
  const PlayButtonActive& can = turn.playButtonActive;
  bool fired = false;
  switch (autoTurnBtnAction) {
    case AutoTurnBtnAction::Check_Fold:
      // Checking costs nothing, so it is preferred, and folding is the fallback. This choice
      // therefore fires on every turn.
      can.check ? footer.CheckFunction() : footer.FoldFunction();
      fired = true;
      break;
    // The 1e-9 absorbs floating-point rounding: with a tick made at 50, a turn asking 50 fires and
    // one asking 50.01 does not.
    case AutoTurnBtnAction::Call:
      // Only the amount the player saw when ticking (a raise since then asks again).
      if (can.call && turn.needToCallAmount <= tickedCallAmount + 1e-9) {
        callButtonText = "Call";
        footer.CallButton.interactable = false;
        footer.CallFunction();
        fired = true;
      }
      break;
    case AutoTurnBtnAction::Check:
      if (can.check) {
        footer.CheckFunction();
        fired = true;
      }
      break;
    case AutoTurnBtnAction::Check_CallAny:
      if (can.check || can.call) {
        // A check is taken before a call, so chips are spent only when checking is not possible.
        can.check ? footer.CheckFunction() : footer.CallFunction();
        fired = true;
      }
      break;
    case AutoTurnBtnAction::None:
      break;
  }
  // Must follow the switch, which still reads the choice. If nothing fired, the automatic buttons
  // are hidden next and the false result tells the caller that no action was taken.
  CheckMarkSetFalse();
  if (!fired) holderShown = false;
  return fired;
}

// Of the four choices only the ticked call is tied to an amount, so the others survive a raise.
// Nothing is sent from here.
void Poker_AutoTurnButtons::OnRaiseShown() {
  AutoTurnButton& call = button(AutoTurnBtnAction::Call);
  if (!call.tick) return;
  call.tick = false;
  autoTurnBtnAction = AutoTurnBtnAction::None;
}

void Poker_AutoTurnButtons::Restore(const AutoActionData& marks, double needToCallAmount) {
  button(AutoTurnBtnAction::Check_Fold).tick = marks.isCheckFoldMark;
  button(AutoTurnBtnAction::Call).tick = marks.isCallMark;
  button(AutoTurnBtnAction::Check).tick = marks.isCheckMark;
  button(AutoTurnBtnAction::Check_CallAny).tick = marks.isCheckCallAnyMark;
  // If a snapshot carried several marks, the first match in this order would become the choice:
  // call, check, check or fold, then check or call any.
  autoTurnBtnAction = marks.isCallMark        ? AutoTurnBtnAction::Call
                      : marks.isCheckMark     ? AutoTurnBtnAction::Check
                      : marks.isCheckFoldMark ? AutoTurnBtnAction::Check_Fold
                      : marks.isCheckCallAnyMark ? AutoTurnBtnAction::Check_CallAny
                                                 : AutoTurnBtnAction::None;
  // The snapshot's amount to call is the one the tick was made for.
  shownCallAmount = needToCallAmount;
  if (autoTurnBtnAction == AutoTurnBtnAction::Call) tickedCallAmount = needToCallAmount;
}

void Poker_AutoTurnButtons::ResetAllAfterNewGame() {
  // Has no effect while minimised, whereas the holder is hidden in either case.
  CheckMarkSetFalse();
  holderShown = false;
}

}  // namespace Merge_Poker
