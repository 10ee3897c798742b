/*
 * Plays a scripted hand by feeding stored sample records to GameMaster, paced by three routines
 * that hand over at the player's taps. FTU deals, explains and unlocks Hit; HitPressed starts
 * SecondRoundFTU, which unlocks Stand; StandPressed starts Winning, which shows the result. The
 * steps share standResponse, whose seatIndex is rewritten for the last two stands, and typing_,
 * the handle of the latest prompt. SkipBtn stops the routines and gives the table back its normal
 * buttons and seats.
 */
#include "ftu_manager.h"

#include "game_master.h"
#include "player_detail.h"
#include "socket_connection.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/value_tweens.h"
#include "tolvi/ui/widgets.h"
#include "ui_master.h"

namespace Blackjack {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

namespace {

// Positions in UIMaster's allFeaturesBtns, used by SetButtonInteractable.
constexpr int kStand = 0;
constexpr int kHit = 1;

void setShown(const core::Ref<core::Object>& object, bool shown) {
  if (object) object->setActive(shown);
}

UIMaster* ui() { return UIMaster::instance(); }
GameMaster* table() { return GameMaster::instance(); }

}  // namespace

bool FTUManager::running() const {
  return isRunning(ftuRoutine) || isRunning(secondRoundRoutine) || isRunning(winningRoutine);
}

void FTUManager::ShowSeatViews(bool all) {
  auto* t = table();
  if (t == nullptr) return;
  for (std::size_t i = 0; i < t->allPlayerDetails.size(); ++i) {
    const auto& seat = t->allPlayerDetails[i];
    // With `all` false the first two seats stay visible and the others are hidden, which leaves
    // the player and the opponent.
    if (seat) setShown(seat->playerDetailParent, all || i < 2);
  }
}

void FTUManager::StartFTU() {
  ftuRoutine = startRoutine(FTU());
  ShowSeatViews(false);
  if (auto* t = table()) {
    for (int seat = 0; seat < 2; ++seat) {
      if (PlayerDetail* view = t->SeatView(seat); view != nullptr && view->profilePic) {
        view->profilePic->setSprite(defaultProfileSprite);
      }
    }
  }
}

void FTUManager::SetButtonInteractable(int index, bool interactable) {
  auto* u = ui();
  if (u == nullptr || index >= static_cast<int>(u->allFeaturesBtns.size()) || !u->allFeaturesBtns[index]) return;
  if (auto* button = u->allFeaturesBtns[index]->getComponent<tolvi::ui::Button>()) button->setInteractable(interactable);
}

void FTUManager::TypePrompt(const std::string& text, std::function<void()> done) {
  setShown(popupSuggestion, true);
  characters = 0;
  if (suggestionFTUText) suggestionFTUText->setText("");
  // The previous prompt's count is stopped first; otherwise two counts would write to the same
  // label in turn.
  typing_.kill();
  core::Ref<tolvi::ui::Text> label = suggestionFTUText;
  // Counts linearly from 0 to the text's length and shows that many leading bytes. For the 60
  // characters of kBustText over 2 s, about 30 are visible after one second. Cutting by bytes
  // works because the prompts are plain ASCII.
  auto typed = tween::value<int>(0, static_cast<int>(text.size()), kTypingSeconds,
                                 [this, label, text](int n) {
                                   characters = n;
                                   if (label) label->setText(text.substr(0, static_cast<std::size_t>(std::max(n, 0))));
                                 },
                                 this)
                   .setEase(tween::Ease::Linear);
  if (done) typed.onComplete(std::move(done));
  typing_ = typed;
}

void FTUManager::WriteSuggestion(const std::string& text) { TypePrompt(text, {}); }

core::Routine FTUManager::FTU() {
  setShown(popupSuggestion, false);
  setShown(skipBtn, true);
  if (auto* u = ui()) u->OnePanelOn(GameScreens::FTU);
  if (auto* t = table()) t->StartCardSpawn(cardDistributeData.data);
  co_await core::wait::seconds(3);
  WriteSuggestion(kAceText);
  // Longer than kTypingSeconds, so the ace text is fully typed and stays readable before the next
  // prompt replaces it.
  co_await core::wait::seconds(4);
  WriteSuggestion(kBustText);
  co_await core::wait::seconds(3);
  setShown(popupSuggestion, false);
  if (auto* u = ui()) u->GlobalTimerReverse(8);
  // Matches the 8 given to the timer above, so the script goes on when the countdown is due to
  // end.
  co_await core::wait::seconds(8);
  if (auto* u = ui()) u->OnePanelOn(GameScreens::FTU);
  // The record is read only now, so a card that CardChosen stored during the waits is the one
  // revealed.
  if (auto* t = table()) t->ShowOneCard(showCardResponse.data);
  co_await core::wait::seconds(2);
  if (auto* u = ui()) {
    setShown(u->pointTableObj, false);
    // Both buttons are locked before the row is switched on. Hit is unlocked by the prompt's
    // completion callback, so it can't be pressed while its explanation is still being typed.
    SetButtonInteractable(kStand, false);
    SetButtonInteractable(kHit, false);
    u->ActionBtnInforamation();
    u->FeatureBtnActive(true);
  }
  co_await core::wait::seconds(2);
  if (auto* u = ui()) u->ActionBtnInforamation();
  co_await core::wait::seconds(1);
  TypePrompt(kHitText, [this] { SetButtonInteractable(kHit, true); });
}

void FTUManager::CardChosen(const std::string& cardName) {
  // A reference, so the choice is written into the sample answer that FTU later passes to
  // ShowOneCard.
  auto& shown = showCardResponse.data.playerResData;
  if (!shown.empty()) {
    shown[0].card = cardName;
  } else {
    core::logError("FTUManager || the sample show-card answer has no entries");
  }
  if (auto* u = ui()) {
    u->OnePanelFalse(GameScreens::CardSelection);
    u->OnePanelOn(GameScreens::FTU);
  }
  // The length stands in for the rank: "S-7" has three characters and gives 2, while "S-12" has
  // four and gives 10.
  cardSelectionData.selctedcardSum = cardName.size() == 3 ? 2 : 10;
  if (auto* t = table()) t->SetCardSelectionData(cardSelectionData);
}

void FTUManager::HitPressed() {
  if (auto* t = table()) {
    t->HitDataSet(playerActionData);
    t->TurnAction(playerActionData);
  }
  setShown(popupSuggestion, false);
  if (auto* u = ui()) u->FeatureBtnActive(false);
  secondRoundRoutine = startRoutine(SecondRoundFTU());
}

core::Routine FTUManager::SecondRoundFTU() {
  co_await core::wait::seconds(1);
  // Uses the seatIndex standResponse holds at this point; StandPressed and Winning set their own
  // before sending the same record.
  if (auto* t = table()) t->TurnAction(standResponse);
  co_await core::wait::seconds(1);
  if (auto* t = table()) t->DisablePlayerStatus();
  co_await core::wait::seconds(1);
  SetButtonInteractable(kStand, false);
  SetButtonInteractable(kHit, false);
  if (auto* u = ui()) {
    setShown(u->pointTableObj, false);
    u->FeatureBtnActive(true);
  }
  TypePrompt(kStandText, [this] {
    SetButtonInteractable(kStand, true);
    SetButtonInteractable(kHit, false);
  });
}

void FTUManager::StandPressed() {
  standResponse.seatIndex = 0;
  if (auto* t = table()) t->TurnAction(standResponse);
  winningRoutine = startRoutine(Winning());
  if (auto* u = ui()) u->FeatureBtnActive(false);
}

core::Routine FTUManager::Winning() {
  co_await core::wait::seconds(1);
  standResponse.seatIndex = 1;
  if (auto* t = table()) t->TurnAction(standResponse);
  setShown(popupSuggestion, false);
  co_await core::wait::seconds(1);
  if (auto* t = table()) {
    // Badges are cleared before the winner's is set. In the other order the winner badge would be
    // hidden again, since DisablePlayerStatus keeps only bust, watching and leave badges.
    t->DisablePlayerStatus();
    t->ShowPlayerStatus(0, PlayerStatus::WINNER);
    if (PlayerDetail* opponent = t->SeatView(1)) {
      // The lost badge is set by hand because ShowPlayerStatus has no branch for it and would hide
      // the badge instead.
      if (opponent->playerStatus) {
        opponent->playerStatus->object().setActive(true);
        if (auto* u = ui()) opponent->playerStatus->setSprite(u->lostStatusSprite);
      }
      const auto& dealt = cardDistributeData.data.CardData;
      // Entry 1 of the sample deal belongs to the opponent; a shorter list leaves the cards and
      // total as they are.
      if (dealt.size() > 1) {
        t->AssignCardSprite(opponent->playerCards, dealt[1].cardkey);
        t->SetCardSum(1, dealt[1].sumOfCard);
      }
    }
  }
  if (skipBtn) {
    if (auto* label = skipBtn->getComponentInChildren<tolvi::ui::Text>(true)) label->setText("PLAY");
  }
}

void FTUManager::SkipBtn() {
  SocketConnection::isFTUShowed = false;
  setShown(popupSuggestion, false);
  setShown(skipBtn, false);
  if (auto* u = ui()) u->OnePanelFalse(GameScreens::FTU);
  // The routines stop before the buttons are unlocked, as a later step of theirs would lock them
  // again.
  stopRoutine(ftuRoutine);
  stopRoutine(secondRoundRoutine);
  stopRoutine(winningRoutine);
  SetButtonInteractable(kStand, true);
  SetButtonInteractable(kHit, true);
  if (auto* u = ui()) {
    u->LoadingPanelOn(true);
    u->AllBtnActive(true);
  }
  ShowSeatViews(true);
}

}  // namespace Blackjack
