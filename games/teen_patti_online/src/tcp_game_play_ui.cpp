/*
 * Server text starts the countdown, and the stack manager's reset clears what a round has left on
 * screen. Starting a countdown stores its seconds and text in members, shows the first step at
 * once and hands over to a routine that reads the same members at each step. The countdown and the
 * waiting text share the next-round popup, so a waiting text stops the countdown before it writes
 * there. Referenced components are checked before use, so one that is not assigned is skipped
 * while the rest of the method still runs.
 */
#include "tcp_game_play_ui.h"

#include "tcp_on_player_left.h"
#include "tcp_sit_in_or_out.h"
#include "tcp_stack_manager.h"
#include "tcp_switch_table.h"
#include "tcp_table.h"
#include "tcp_utils.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/text.h"

namespace TeenPatti {

namespace {

// One pass over the text, so inserted digits are not scanned again. There is no escape for the
// sign: with count 5, "$ of $" becomes "5 of 5".
std::string replaceDollar(const std::string& text, int count) {
  std::string out;
  const std::string n = std::to_string(count);
  for (char c : text) {
    if (c == '$') out += n;
    else out += c;
  }
  return out;
}

void setText(const tolvi::core::Ref<tolvi::ui::Text>& text, const std::string& value) {
  if (auto* t = text.get()) t->setText(value);
}

}  // namespace

void TCP_GamePlayUI::onWake() {
  setText(text_VersionNo, versionName);
  ResetFields();
}

// The callback captures this object, so onDestroy must leave the hub under the same key before the
// object is gone.
void TCP_GamePlayUI::onStart() { TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); }); }

void TCP_GamePlayUI::onDestroy() {
  ResetFields();
  TCP_StackManager::action_OnReset().leave(this);
}

// Keeps the hand id and the last shown tempMsg; only the round's own values go. The pot text is
// emptied directly because SetStackAmount(0) would write a formatted amount instead.
void TCP_GamePlayUI::ResetFields() {
  timeCount = 0;
  message.clear();
  SetWinnerText("");
  setText(text_RoundStartTimer, "");
  stackText.clear();
  if (auto* pot = mainPotRef.get()) pot->SetText("");
  stackAmount = 0;
  stopAllRoutines();
  // The stored handle is dropped with the routine, so later calls do not work on the old one.
  nextRoundCorutine = {};
}

void TCP_GamePlayUI::SetStackAmount(double amount) {
  stackAmount = amount;
  stackText = moneyText(amount);
  if (auto* pot = mainPotRef.get()) pot->SetText(stackText);
}

void TCP_GamePlayUI::SetHandId(const std::string& handId) {
  m_HandID = handId;
  setText(text_HandId, handId);
}

void TCP_GamePlayUI::StartRoundTimer(std::string_view text) {
  tolvi::core::logInfo("TCP_GamePlayUI || StartRoundTimer || " + std::string(text));
  // A text that cannot be read leaves a running countdown as it is.
  if (auto timer = TCP_Utils::ConvertStringToModelClass<TimerDetail>(text, "TCP_GamePlayUI || StartRoundTimer")) {
    StartTimerAnimation(*timer);
  }
}

void TCP_GamePlayUI::lockExits() {
  if (auto* sit = TCP_SitInOrOut::instance()) sit->ActiveOrDeSitOutButton(false);
  if (auto* leave = TCP_OnPlayerLeft::instance()) leave->ActiveOrHideExitBTN(false, false);
}

void TCP_GamePlayUI::showCountdown() {
  tempMsg = replaceDollar(message, timeCount);
  setText(text_RoundStartTimer, tempMsg);
  if (auto* popup = nextRoundMessagePopUp.get()) popup->SetPopUpMessage(tempMsg, "StartTimerAnimation");
}

void TCP_GamePlayUI::StartTimerAnimation(const TimerDetail& timer) {
  // Runs before the new values are stored, so the new countdown's values are written last.
  if (timer.isRestart && table) table->ResetAfterWinner();
  timeCount = timer.timer;
  message = timer.message;
  isLockingPeriod = timer.isLockingPeriod;
  if (isLockingPeriod) lockExits();
  // Fills the popup before it fades in. With a timer of 0 this is the only step shown, since
  // countdown() closes the popup before it would show anything.
  showCountdown();
  if (auto* popup = nextRoundMessagePopUp.get()) popup->FadeInAnim();
  // Two routines would both lower timeCount and make the seconds run twice as fast, so the old one
  // ends first.
  stopAllRoutines();
  nextRoundCorutine = startRoutine(countdown());
}

// From timeCount 2: shows 2, waits, shows 1, waits, then finds 0 and fades out, about 2 seconds in
// all. The member is read afresh at each pass.
tolvi::core::Routine TCP_GamePlayUI::countdown() {
  while (true) {
    if (timeCount <= 0) {
      if (auto* popup = nextRoundMessagePopUp.get()) popup->FadeOutAnim();
      co_return;
    }
    if (isLockingPeriod) {
      lockExits();
      isLockingPeriod = false;
    }
    showCountdown();
    co_await tolvi::core::wait::realSeconds(1);
    --timeCount;
  }
}

bool TCP_GamePlayUI::countdownRunning() const { return isRunning(nextRoundCorutine); }

void TCP_GamePlayUI::StopNextRoundTimer() {
  if (auto* popup = nextRoundMessagePopUp.get()) popup->FadeOutAnim();
  stopRoutine(nextRoundCorutine);
}

void TCP_GamePlayUI::SetWaitingForOthers(const std::string& text) {
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return;
  if (auto* sw = TCP_SwitchTable::instance()) sw->SwitchTableInteractableBtn(true);
  if (auto* sit = TCP_SitInOrOut::instance()) sit->InteractableReBuyButton(true);
  // Must come before the fade-in below, because it fades out the same popup.
  StopNextRoundTimer();
  if (auto* popup = nextRoundMessagePopUp.get()) {
    popup->SetPopUpMessage(text, "SetWaitingForOthers");
    popup->FadeInAnim();
  }
  tempMsg = text;
  if (table) table->StopFreeSlotLoaders();
}

std::string TCP_GamePlayUI::GetWinnerRuleText(int index) const {
  // The size is cast so both sides compare as signed. A priority of 0 arrives here as -1 and takes
  // this branch.
  if (index < 0 || index >= static_cast<int>(winnerRule.size())) {
    tolvi::core::logError("TCP_GamePlayUI || no hand-rank name " + std::to_string(index));
    return {};
  }
  return winnerRule[static_cast<std::size_t>(index)];
}

void TCP_GamePlayUI::SetWinnerText(const std::string& text) {
  winnerRuleText = text;
  setText(text_WinnerRuleMSG, text);
}

void TCP_GamePlayUI::OpenErrorPopup(const std::string& text) {
  if (auto* popup = popupAnim_ErrorPanel.get()) {
    popup->SetPopUpMessage(text, "OpenErrorPopup");
    popup->FadeInAnim();
  }
}

void TCP_GamePlayUI::OnClick_ExitErrorPanel() {
  if (auto* popup = popupAnim_ErrorPanel.get()) {
    popup->SetPopUpMessage("", "OnClick_ExitErrorPanel");
    popup->FadeOutAnim();
  }
}

void TCP_GamePlayUI::OnClick_HandRankButton() {
  if (auto* popup = popAnim_CardPair.get()) popup->FadeInAnim();
}

void TCP_GamePlayUI::OnClick_HandRankCloseButton() {
  if (auto* popup = popAnim_CardPair.get()) popup->FadeOutAnim();
}

void TCP_GamePlayUI::OnClick_TableInfoButton() {
  auto* popup = popAnim_TableInfo.get();
  if (!popup) return;
  if (popup->IsPopUpOpen()) popup->FadeOutAnim();
  else popup->FadeInAnim();
}

void TCP_GamePlayUI::TableInfoClose() {
  // The open check lets each round reset call this without fading a popup that is already closed.
  if (auto* popup = popAnim_TableInfo.get(); popup && popup->IsPopUpOpen()) popup->FadeOutAnim();
}

void TCP_GamePlayUI::Animation_Loading(bool value) {
  loadingShown = value;
  if (auto* loader = animation_Loader.get()) loader->setActive(value);
}

void TCP_GamePlayUI::ShowHeaderButtons(bool value) {
  headerShown = value;
  if (auto* header = headerPanelBtnParent.get()) header->setActive(value);
}

void TCP_GamePlayUI::ResetSomePopupOnNewRound() {
  if (table) table->ClearMineTurn();
  if (auto* popup = nextRoundMessagePopUp.get()) popup->FadeOutAnim();
  if (auto* popup = bootCollectionPopUp.get()) popup->FadeOutAnim();
  OnClick_HandRankCloseButton();
  TableInfoClose();
}

// The countdown stops first, so it cannot write to the popup again while the popups close.
void TCP_GamePlayUI::ResetDataOnRound() {
  ResetFields();
  OnClick_ExitErrorPanel();
  ResetSomePopupOnNewRound();
  // Follows the fade-out started just above, so the next-round popup does not linger into the new
  // round.
  if (auto* popup = nextRoundMessagePopUp.get()) popup->HideAtOnce();
}

}  // namespace TeenPatti
