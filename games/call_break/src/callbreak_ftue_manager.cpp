/*
 * Plays the scripted tutorial: welcome popups, a dealt hand, the bids, one thrown card, three
 * answering throws, the trick's collection and a closing popup, then the start of the real
 * connection. Each step starts the next through a named delayed call, a tween completion, a
 * routine or a task. `FTUERunning` gates them, so clearing it stops the chain wherever it stands.
 * `currentPopupNo` tells the shared typing code which step follows a finished text.
 * `ResetAllFTUES` can end the chain early and leads to `FinishTutorial`, which clears the table.
 */
#include "callbreak_ftue_manager.h"

#include <exception>
#include <stdexcept>

#include "callbreak_all_popup_handler.h"
#include "callbreak_assets_references.h"
#include "callbreak_card_code.h"
#include "callbreak_card_deal.h"
#include "callbreak_ftue_card.h"
#include "callbreak_game_config.h"
#include "callbreak_hand_layout.h"
#include "callbreak_request_sender.h"
#include "callbreak_show.h"
#include "callbreak_table_sounds.h"
#include "callbreak_ui_manager.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/core/random.h"
#include "tolvi/core/text_format.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/tweens.h"

namespace MarloGamesCallBreak {

namespace core = tolvi::core;
namespace tween = tolvi::tween;
namespace ui = tolvi::ui;
namespace {

// Durations are in seconds, except the two whose names end in `Ms`, which go to `core::delay` as
// milliseconds. Turns are in degrees.
constexpr double kSkipGrow = 0.5;
constexpr double kStep1Move = 0.8;
constexpr double kStep1Close = 0.5;
constexpr float kStep1Away = -2000;
constexpr double kPopupHold = 3;
constexpr double kPopupGap = 1;
constexpr double kFirstTick = 0.08;
constexpr double kPanelGrow = 0.2;
constexpr double kDealStartWait = 1;
constexpr double kDealStepWait = 0.1;
constexpr double kCardFlight = 2;
constexpr float kFlightAmplitude = 1;
constexpr float kFlightPeriod = 1.3f;
constexpr double kBidPanelSeconds = 0.5;
constexpr double kBidsStartWait = 0.6;
constexpr double kBadgeGrow = 0.1;
constexpr double kBidGap = 0.8;
constexpr double kAfterBids = 2;
constexpr int kLowestOtherBid = 2;
constexpr int kHighestOtherBid = 10;
constexpr double kBadgeShrink = 0.5;
// The drawing orders work as a set: the hand (11) lies above the winning card (3), which lies
// above the freshly thrown card (2) and the gathered ones (1).
constexpr int kHandOrder = 11;
constexpr int kThrownOrder = 2;
constexpr float kThrownTurn = -90;
constexpr double kThrownTurnSeconds = 0.4;
constexpr double kToPlace = 0.2;
constexpr double kNextThrow = 1;
constexpr float kOriginShiftX = 100;
constexpr double kOtherTurnSeconds = 0.3;
constexpr int kWonOrder = 3;
constexpr int kCollectedOrder = 1;
constexpr double kPunchSeconds = 0.2;
constexpr double kPunchWaitMs = 400;
constexpr double kGatherSeconds = 0.2;
constexpr double kGatherWaitMs = 100;
constexpr double kToPanelSeconds = 0.32;
constexpr double kWinMove = 0.8;
constexpr float kWinAway = 1500;
constexpr double kSkipShrink = 1;
constexpr double kPanelShrink = 0.01;
constexpr const char* kTyping = "TextAnimetion";

// The other places' cards: picture, start and end turn (degrees), and the step that follows.
struct OtherThrow {
  const char* code;
  float startTurn;
  float endTurn;
};
// The index is the place at the table. Row 0 only keeps the numbering aligned, since the player's
// own card is thrown by `ThrowFTUECard`.
constexpr OtherThrow kOtherThrows[4] = {{"", 0, 0}, {"H-13", -30, 90}, {"C-13", -90, 0}, {"S-13", -60, -90}};

CallBreak_UIManager& table() {
  CallBreak_UIManager* t = CallBreak_UIManager::Inst();
  if (t == nullptr) throw std::runtime_error("the scene has no table controller");
  return *t;
}

// Checks the trick container as well as the dealer, so callers can dereference
// `discardedCardContainer` without a test of their own.
CallBreak_CardDeal& dealer() {
  CallBreak_CardDeal* d = CallBreak_CardDeal::Inst();
  if (d == nullptr || !d->discardedCardContainer) throw std::runtime_error("the scene has no trick container");
  return *d;
}

template <class T>
T& require(const core::Ref<T>& ref, const char* what) {
  // Turns an unset scene reference into an exception that names the element, instead of a null
  // dereference later in the step.
  T* element = ref.get();
  if (element == nullptr) throw std::runtime_error(std::string("the scene has no ") + what);
  return *element;
}

ui::RectTransform& trickPlace(int index) {
  const auto& places = table().DiscardPositions;
  // The signed index is compared with the size before any cast, so a negative one is turned away
  // rather than wrapping to a huge position.
  if (index < 0 || index >= static_cast<int>(places.size()) || !places[static_cast<std::size_t>(index)]) {
    throw std::runtime_error("the scene has no trick place " + std::to_string(index));
  }
  return *places[static_cast<std::size_t>(index)];
}

ui::RectTransform& throwOrigin(int place) {
  CallBreak_UIManager& t = table();
  // The array holds pointers to the references, indexed by place. Entry 0 is null, so the range
  // test below must come before the dereference.
  const core::Ref<ui::RectTransform>* origins[4] = {nullptr, &t.P2DisGenPos, &t.P3DisGenPos, &t.P4DisGenPos};
  if (place < 1 || place > 3 || !*origins[place]) throw std::runtime_error("the scene has no throw origin " + std::to_string(place));
  return **origins[place];
}

void setRowLayout(core::Object& row, bool on) {
  if (auto* layout = row.getComponent<CallBreak_HandLayout>()) layout->setEnabled(on);
}

// Every tween of the subtree's objects and components.
void killTweensBelow(core::Object* object) {
  // Null is accepted because the card lists may hold references to cards that are already
  // destroyed.
  if (object == nullptr) return;
  tween::killTarget(*object);
  for (const auto& component : object->components()) tween::killTarget(*component);
  for (core::Object* child : object->children()) killTweensBelow(child);
}

}  // namespace

// Makes the steps callable by name. The strings must match those given to `callLater`,
// `callRepeating` and `cancel` exactly, as the compiler cannot check them.
void CallBreak_FTUEManager::onWake() {
  Step("CloseStep1", &CallBreak_FTUEManager::CloseStep1);
  Step("OpenStep2", &CallBreak_FTUEManager::OpenStep2);
  Step("CloseStep2", &CallBreak_FTUEManager::CloseStep2);
  Step("OpenStartCardDealPopup", &CallBreak_FTUEManager::OpenStartCardDealPopup);
  Step("StartCardDealAnim", &CallBreak_FTUEManager::StartCardDealAnim);
  Step("SelectBidAnim", &CallBreak_FTUEManager::SelectBidAnim);
  Step("PLayer2ThrowCard", &CallBreak_FTUEManager::PLayer2ThrowCard);
  Step("PLayer3ThrowCard", &CallBreak_FTUEManager::PLayer3ThrowCard);
  Step("PLayer4ThrowCard", &CallBreak_FTUEManager::PLayer4ThrowCard);
  Step("CollectHandCards", &CallBreak_FTUEManager::CollectHandCards);
  Step("CloseWinHandPopup", &CallBreak_FTUEManager::CloseWinHandPopup);
  Step(kTyping, &CallBreak_FTUEManager::TextAnimetion);
}

void CallBreak_FTUEManager::Step(const char* name, void (CallBreak_FTUEManager::*step)()) {
  registerOperation(name, [this, step] { (this->*step)(); });
}

// Wraps a tween completion so that it runs only while this component exists and the tutorial is
// still running. A popup tween that completes after `ResetAllFTUES` has cleared the flag then
// starts nothing.
std::function<void()> CallBreak_FTUEManager::Guarded(std::function<void()> then) {
  return [ref = core::Ref<CallBreak_FTUEManager>(this), then = std::move(then)] {
    if (CallBreak_FTUEManager* self = ref.get(); self != nullptr && self->FTUERunning) then();
  };
}

// The entry test of the steps: false once the tutorial has ended, otherwise it logs the step's
// name. Callers must return at once on false.
bool CallBreak_FTUEManager::Proceed(const char* step) const {
  if (!FTUERunning) return false;
  core::logInfo(std::string("CallBreak_FTUEManager || ") + step);
  return true;
}

// ---- start and welcome ----

void CallBreak_FTUEManager::StartFUTE() {
  // `started_` is not cleared again in these methods, so a second call only logs a warning.
  // `FTUERunning` must already be true when this is called, since the method does not set it.
  if (started_) {
    core::logWarning("CallBreak_FTUEManager || StartFUTE || the tutorial has run already in this scene");
    return;
  }
  if (!Proceed("StartFUTE")) return;
  // Set before the scene is touched, so a start that fails halfway is logged and not repeated.
  started_ = true;
  try {
    require(table().headerMainParent, "table header").setActive(false);
    require(FTUEStepHolder, "tutorial step holder").setEnabled(true);
    ui::Button& skip = require(skipAllBtn, "skip button");
    skip.object().setActive(true);
    tween::scale(skip.transform(), 1.0f, kSkipGrow);
    OpenStep1();
  } catch (const std::exception& e) {
    core::logError(std::string("CallBreak_FTUEManager || StartFUTE || ") + e.what());
  }
}

void CallBreak_FTUEManager::OpenStep1() {
  if (!Proceed("OpenStep1")) return;
  core::Object& popup = require(step1, "step 1 popup");
  popup.setActive(true);
  // The three-second hold counts from the end of the slide, not from its start, so the popup rests
  // for the full time.
  tween::localMoveX(popup.transform(), 0, kStep1Move).setEase(tween::Ease::OutBounce).onComplete(Guarded([this] { callLater("CloseStep1", kPopupHold); }));
}

void CallBreak_FTUEManager::CloseStep1() {
  if (!Proceed("CloseStep1")) return;
  core::Object& popup = require(step1, "step 1 popup");
  tween::localMoveX(popup.transform(), kStep1Away, kStep1Close).setEase(tween::Ease::InBounce).onComplete(Guarded([this] {
    if (step1) step1->setActive(false);
    callLater("OpenStep2", kPopupGap);
  }));
}

void CallBreak_FTUEManager::OpenStep2() {
  if (!Proceed("OpenStep2")) return;
  // The typed popups are counted: this one takes the number from 0 to 1 and the deal popup takes
  // it to 2. `PopupTyped` relies on these numbers, so a typed popup added before them shifts the
  // cases.
  currentPopupNo += 1;
  WritePopUpAnimation(&require(step2, "step 2 popup"));
}

void CallBreak_FTUEManager::CloseStep2() {
  if (!Proceed("CloseStep2")) return;
  core::Object& popup = require(step2, "step 2 popup");
  // Closing takes half the opening time. The popup is switched off only when it has shrunk, and
  // the next one is scheduled from there.
  tween::scale(popup.transform(), 0.0f, popupShowSpeed / 2).setEase(tween::Ease::InBounce).onComplete(Guarded([this] {
    if (step2) step2->setActive(false);
    callLater("OpenStartCardDealPopup", kPopupGap);
  }));
}

void CallBreak_FTUEManager::OpenStartCardDealPopup() {
  if (!Proceed("OpenStartCardDealPopup")) return;
  currentPopupNo += 1;
  WritePopUpAnimation(&require(StartCardDealPopup, "deal popup"));
}

// ---- typing ----

void CallBreak_FTUEManager::WritePopUpAnimation(core::Object* popup) {
  if (popup == nullptr) return;
  popup->setActive(true);
  textContainerText = popup->getComponentInChildren<ui::Text>(true);
  // The popup's own text is the script: it is remembered in `textValue` and emptied before the
  // popup grows, so the full text does not flash up before the typing.
  textValue = textContainerText ? textContainerText->text() : std::string();
  if (textContainerText) textContainerText->setText("");
  // Typing starts when the popup has fully grown: the first tick comes after 0.08 s, the next ones
  // every `textWriteAnimationSpeed`.
  tween::scale(popup->transform(), 1.0f, popupShowSpeed).setEase(tween::Ease::OutBounce).onComplete(Guarded([this] { callRepeating(kTyping, kFirstTick, textWriteAnimationSpeed); }));
}

std::string CallBreak_FTUEManager::ShownTypedText(const std::string& typed, const std::string& colorString) {
  // Until the whole coloured text has been typed the plain prefix is shown, so no half-written
  // colour tag reaches the screen.
  if (colorString.empty() || typed.find(colorString) == std::string::npos) return typed;
  const std::vector<std::string> parts = core::splitAtBlanks(typed);
  // A part that does not exist reads as empty, so a text with few blanks does not index past the
  // vector.
  auto part = [&](std::size_t i) { return i < parts.size() ? parts[i] : std::string(); };
  return part(0) + "<color=#00e390>" + colorString + "</color>" + part(1);
}

void CallBreak_FTUEManager::TextAnimetion() {
  if (!FTUERunning) return;
  // Raised before the prefix is taken: for a text of length 5 the fifth tick shows everything and
  // ends the typing. An empty text ends on the first tick, because 1 is not below 0.
  charIndex += 1;
  const std::string typed(core::utf16Prefix(textValue, static_cast<std::size_t>(charIndex)));
  if (textContainerText) textContainerText->setText(ShownTypedText(typed, colorString));
  if (static_cast<std::size_t>(charIndex) < core::utf16Length(textValue)) return;
  cancel(kTyping);
  // Must return to 0 before the next popup is typed, or that text would start in the middle.
  charIndex = 0;
  PopupTyped();
}

void CallBreak_FTUEManager::PopupTyped() {
  if (!Proceed("PopupTyped")) return;
  // Picks the step after a typed text: 1 is the step 2 popup, 2 the deal popup and 3 the throw
  // popup. Numbers 4 and 5 belong to popups that are not typed, so they need no case.
  switch (currentPopupNo) {
    case 1:
      callLater("CloseStep2", kPopupHold);
      break;
    case 2:
      for (const auto& panel : FTUEplayerList) {
        if (panel) tween::scale(panel->transform(), 1.0f, kPanelGrow);
      }
      callLater("StartCardDealAnim", kPopupHold);
      break;
    case 3:
      GenerateAnimForThrowCard();
      break;
    default:
      break;
  }
}

// ---- the deal ----

void CallBreak_FTUEManager::StartCardDealAnim() {
  if (!Proceed("StartCardDealAnim")) return;
  cancel("StartCardDealAnim");
  core::Object& popup = require(StartCardDealPopup, "deal popup");
  tween::scale(popup.transform(), 0.0f, popupShowSpeed / 2).setEase(tween::Ease::InBounce);
  startRoutine(DealCards());
}

// Looks up every required element before the first wait, so an incomplete scene fails before the
// table is changed. Then it empties the hand row, creates the cards hidden, and sends them to
// their slots one after another.
core::Routine CallBreak_FTUEManager::DealCards() {
  CallBreak_UIManager& t = table();
  core::Object& row = require(t.MyCardsParent, "hand row").object();
  core::Object& from = require(t.CardGeneratePoint, "deal origin").object();
  core::Object& slots = require(t.FaekCardHolder, "hand slots").object();
  if (!t.ftueCardPrefab) throw std::runtime_error("the scene has no tutorial card template");
  if (ftueCardSpriteList.size() < kHandCards) throw std::runtime_error("the tutorial hand has fewer than 13 pictures");
  ui::Button& skip = require(skipAllBtn, "skip button");

  if (auto* backdrop = require(FTUEStepHolder, "tutorial step holder").getComponent<ui::Image>()) backdrop->setEnabled(false);
  // The skip button stays off during the deal; the last card's landing switches it on again.
  skip.setInteractable(false);
  co_await core::wait::seconds(kDealStartWait);

  // The layout is off while the tweens place the cards, so the two do not compete for the
  // positions. It comes back with the last landing.
  setRowLayout(row, false);
  while (row.childCount() > 0) core::destroyImmediate(row.child(0));
  co_await core::wait::seconds(kDealStepWait);

  for (int i = 0; i < kHandCards; ++i) {
    core::Object* card = core::instantiate(t.ftueCardPrefab, &from);
    setWidthScale(card, 1);
    card->setParent(&row, true);
    card->setActive(false);
    const auto& face = ftueCardSpriteList[static_cast<std::size_t>(i)];
    if (auto* image = card->getComponent<ui::Image>()) image->setSprite(face);
    // The picture's name becomes the card's name. `GenerateAnimForThrowCard` and `CollectTrick`
    // find the card to throw by it, so the pictures must keep the expected names.
    card->setName(face ? face->name() : std::string());
    ftueCardList.emplace_back(card);
  }
  co_await core::wait::seconds(kDealStepWait);

  const std::vector<core::Object*> cards = row.children();
  for (std::size_t i = 0; i < cards.size(); ++i) {
    core::Object* card = cards[i];
    card->setActive(true);
    core::Object* slot = slots.child(static_cast<int>(i));
    // A card without a matching slot flies to (0, 0) of the row.
    const ui::Vec2 to = slot != nullptr ? slot->transform().localPosition().xy() : ui::Vec2{};
    auto flight = ui::tweenAnchoredPosition(*ui::rectOf(card), to, kCardFlight)
                      .setSnapping()
                      .setEase(tween::Ease::OutElastic, kFlightAmplitude, kFlightPeriod);
    // Only the last card carries the completion, since it starts last and all flights take the
    // same time.
    if (i + 1 == cards.size()) {
      flight.onComplete(Guarded([this, rowRef = core::Ref<core::Object>(&row)] {
        if (!Proceed("LastCardDealt")) return;
        if (rowRef) setRowLayout(*rowRef, true);
        if (skipAllBtn) skipAllBtn->setInteractable(true);
      }));
    }
    PlayTableSound("CardDealing");
    co_await core::wait::seconds(kDealStepWait);
  }
  // With 13 cards 0.1 s apart the last flight starts at about 1.2 s and lands at 3.2 s. This call
  // fires at about 1.3 + 3 = 4.3 s, when the hand lies still and its layout is on again.
  callLater("SelectBidAnim", kPopupHold);
}

// ---- the bids ----

void CallBreak_FTUEManager::SelectBidAnim() {
  if (!Proceed("SelectBidAnim")) return;
  ui::Canvas& popup = require(ftueBidPopup, "tutorial bid popup");
  popup.object().setActive(true);
  popup.setEnabled(true);
  core::Object* panel = popup.object().child(0);
  if (panel == nullptr) throw std::runtime_error("the tutorial bid popup has no panel");
  // The hint appears only after the bid panel has grown. The panel is the popup's first child, so
  // the order of the children in the scene matters.
  tween::scale(panel->transform(), 1.0f, kBidPanelSeconds).onComplete(Guarded([this] {
    if (!bidHintStep) return;
    bidHintStep->setActive(true);
    tween::scale(bidHintStep->transform(), 1.0f, popupShowSpeed).setEase(tween::Ease::OutBounce);
  }));
}

void CallBreak_FTUEManager::SelectBidValue(int value) {
  // The panel stays on screen while it shrinks, so a second press can still arrive; the flag makes
  // the first bid the one that counts.
  if (bidTaken_ || !Proceed("SelectBidValue")) return;
  bidTaken_ = true;
  ui::Canvas& popup = require(ftueBidPopup, "tutorial bid popup");
  if (bidHintStep) tween::scale(bidHintStep->transform(), 0.0f, kBidPanelSeconds);
  core::Object* panel = popup.object().child(0);
  if (panel == nullptr) throw std::runtime_error("the tutorial bid popup has no panel");
  tween::scale(panel->transform(), 0.0f, kBidPanelSeconds).onComplete(Guarded([this, value] {
    // The canvas is switched off only after the shrink, and the bids start from here so that they
    // do not appear behind the panel.
    if (ftueBidPopup) {
      ftueBidPopup->setEnabled(false);
      ftueBidPopup->object().setActive(false);
    }
    startRoutine(ShowBids(value));
  }));
}

core::Routine CallBreak_FTUEManager::ShowBids(int value) {
  // Kept for `CollectTrick`, which later shows it as the target in the player's "1/bid" text.
  selectedBid = value;
  co_await core::wait::seconds(kBidsStartWait);
  for (std::size_t i = 0; i < FTUEplayerList.size(); ++i) {
    CallBreak_Users* panel = FTUEplayerList[i].get();
    if (panel == nullptr) continue;
    // Panel 0 is the player and shows the chosen bid; a value of zero or less falls back to a
    // random bid like the others get. The chosen bid 4 shows as "0/4" below.
    const int bid = i == 0 && value > 0 ? value : core::Random::shared().intRange(kLowestOtherBid, kHighestOtherBid + 1);
    panel->ShowBidBadge(bid);
    if (core::Object* badge = panel->BidBG.get()) popIn(*badge, kBadgeGrow);
    panel->MyBidSelected = true;
    panel->MyBidValue = bid;
    if (panel->BidAndHandValue) panel->BidAndHandValue->setText("0/" + std::to_string(bid));
    if (auto* popups = CallBreak_AllPopupHandler::Instance()) popups->CloseCenterMsgToast();
    co_await core::wait::seconds(kBidGap);
  }
  // With four panels the throw popup opens 0.6 + 4 × 0.8 + 2 = 5.8 s after this routine starts. An
  // empty panel entry is skipped without its pause.
  co_await core::wait::seconds(kAfterBids);
  OpenThrowCardPopup();
}

// ---- the throw ----

void CallBreak_FTUEManager::OpenThrowCardPopup() {
  if (!Proceed("OpenThrowCardPopup")) return;
  for (const auto& panel : FTUEplayerList) {
    if (panel && panel->BidBG) tween::scale(panel->BidBG->transform(), 0.0f, kBadgeShrink);
  }
  // Must be set before the typing starts, because `TextAnimetion` reads it on each tick. The
  // number 3 sends the finished text to `GenerateAnimForThrowCard`.
  colorString = kColorString;
  currentPopupNo = 3;
  WritePopUpAnimation(&require(throwCardPopup, "throw popup"));
}

// Greys every dealt card except the one to throw and gives only that one the drag component, so
// the player has a single possible move.
void CallBreak_FTUEManager::GenerateAnimForThrowCard() {
  if (!Proceed("GenerateAnimForThrowCard")) return;
  const core::Color greyed = table().DisableCardColor;
  core::Object* toThrow = nullptr;
  for (const auto& ref : ftueCardList) {
    core::Object* card = ref.get();
    if (card == nullptr) continue;
    if (card->name() == kThrowCard) {
      toThrow = card;
    } else if (auto* image = card->getComponent<ui::Image>()) {
      image->setColor(greyed);
    }
  }
  // Without this card the tutorial could not go on, as its throw is what starts the other places'
  // throws.
  if (toThrow == nullptr) throw std::runtime_error(std::string("no dealt card ") + kThrowCard);
  // The callback is stored on the card, so it holds a weak reference to the tutorial instead of a
  // bare pointer.
  toThrow->addComponent<CallBreak_FTUECard>()->onThrow = [ref = core::Ref<CallBreak_FTUEManager>(this)](core::Object* card) {
    if (auto* tutorial = ref.get()) tutorial->ThrowFTUECard(card);
  };
  // Hand and highlight are made as children of the card. `CallBreak_FTUEHandAnimation` depends on
  // that, since it takes its parent as the card to point at.
  if (handForCardThrow) SetCardOrder(core::instantiate(handForCardThrow, toThrow), kHandOrder);
  if (ftueHighLightCard) core::instantiate(ftueHighLightCard, toThrow);
}

void CallBreak_FTUEManager::ThrowFTUECard(core::Object* card) {
  if (card == nullptr || !Proceed("ThrowFTUECard")) return;
  CallBreak_CardDeal& d = dealer();
  ui::RectTransform& place = trickPlace(0);
  // The hand and highlight were added as children; the first two children are hidden so that they
  // do not fly along with the card.
  for (int i = 0; i < 2; ++i) {
    if (core::Object* child = card->child(i)) child->setActive(false);
  }
  if (d.PlayingUIBackground) card->setParent(&d.PlayingUIBackground->object(), true);
  SetCardOrder(card, kThrownOrder);
  // The hand animation ends its loop when the card's parent bears the name in its `kThrownParent`,
  // so the container's name matters here.
  card->setParent(&d.discardedCardContainer->object(), true);
  card->transform().setLocalEulerAngles({0, 0, kThrownTurn});
  tween::localRotate(card->transform(), {0, 0, 0}, kThrownTurnSeconds);
  ui::tweenSizeDelta(*ui::rectOf(card), place.sizeDelta(), kToPlace);
  // From now on the card belongs to the trick as well as to `ftueCardList`; `CollectTrick` and the
  // final clearing read this list.
  tempDisCardedCardsList.emplace_back(card);
  // The move ends after 0.2 s while the turn still runs until 0.4 s. The next throw comes 1 s
  // after the landing, so both are over by then.
  tween::localMove(card->transform(), place.transform().localPosition(), kToPlace).onComplete(Guarded([this] {
    if (!Proceed("OwnCardLanded")) return;
    if (throwCardPopup) tween::scale(throwCardPopup->transform(), 0.0f, popupShowSpeed / 2).setEase(tween::Ease::InBounce);
    callLater("PLayer2ThrowCard", kNextThrow);
  }));
}

void CallBreak_FTUEManager::PLayer2ThrowCard() {
  if (Proceed("PLayer2ThrowCard")) OtherPlaceThrow(1, "PLayer3ThrowCard");
}
void CallBreak_FTUEManager::PLayer3ThrowCard() {
  if (Proceed("PLayer3ThrowCard")) OtherPlaceThrow(2, "PLayer4ThrowCard");
}
void CallBreak_FTUEManager::PLayer4ThrowCard() {
  if (Proceed("PLayer4ThrowCard")) OtherPlaceThrow(3, "CollectHandCards");
}

// Throws the fixed card of place 1 to 3 and schedules the step named by `next`. Place 1, for
// example, shows "H-13", turns from -30 to 90 degrees in 0.3 s, lands after 0.2 s, and a second
// later `PLayer3ThrowCard` follows.
void CallBreak_FTUEManager::OtherPlaceThrow(int place, const char* next) {
  CallBreak_CardDeal& d = dealer();
  if (!d.CardPREFAB) throw std::runtime_error("the scene has no trick card template");
  const OtherThrow& shown = kOtherThrows[place];
  ui::RectTransform& to = trickPlace(place);
  core::Vec3 start = throwOrigin(place).transform().localPosition();
  start.x += kOriginShiftX;

  core::Object* card = core::instantiate(d.CardPREFAB, &d.discardedCardContainer->object());
  SetCardOrder(card, CurrentCardOrder());
  if (auto* image = card->getComponent<ui::Image>()) {
    // Without the asset component the card keeps the picture of its template and the tutorial goes
    // on.
    if (auto* assets = CallBreak_AssetsReferences::Inst()) image->setSprite(assets->CardSprite(shown.code));
  }
  card->transform().setLocalPosition(start);
  card->transform().setLocalEulerAngles({0, 0, shown.startTurn});
  tween::localRotate(card->transform(), {0, 0, shown.endTurn}, kOtherTurnSeconds);
  ui::rectOf(card)->setSizeDelta(to.sizeDelta());
  tempDisCardedCardsList.emplace_back(card);
  // The lambda keeps only the pointer `next`, which requires a text that outlives the flight; the
  // three callers pass string literals.
  tween::localMove(card->transform(), to.transform().localPosition(), kToPlace).onComplete(Guarded([this, next] { callLater(next, kNextThrow); }));
}

// ---- the trick ----

void CallBreak_FTUEManager::CollectHandCards() {
  if (!Proceed("CollectHandCards")) return;
  // The collection is a task, not a routine, so its handle is kept separately for `ResetAllFTUES`
  // to drop.
  collecting_ = engine().spawn(CollectTrick(), this);
}

// Punches the player's card, gathers the other cards under it and flies the bundle to the player's
// panel. The tutorial may end during a delay, so the flag and the card are tested again after each
// one.
core::Task CallBreak_FTUEManager::CollectTrick() {
  core::Ref<core::Object> won;
  for (const auto& card : tempDisCardedCardsList) {
    if (card && card->name() == kThrowCard) won = card;
  }
  // The player's card always wins this scripted trick; if it is not in the list the task logs an
  // error and the tutorial goes no further.
  if (!won) {
    core::logError(std::string("CallBreak_FTUEManager || CollectHandCards || the trick holds no ") + kThrowCard);
    co_return;
  }
  SetCardOrder(won.get(), kWonOrder);
  tween::punchScale(won->transform(), {0.8f, 0.3f, 0}, kPunchSeconds, 0, 1).setEase(tween::Ease::InBounce);
  co_await core::delay(kPunchWaitMs);
  if (!FTUERunning || !won) co_return;

  PlayTableSound("HandCollect");
  for (const auto& ref : tempDisCardedCardsList) {
    core::Object* card = ref.get();
    if (card == won.get()) continue;
    if (card == nullptr) {
      core::logError("CallBreak_FTUEManager || CollectHandCards || a card of the trick is gone");
      // A missing card ends only the gathering; the cards collected so far still fly to the panel.
      break;
    }
    SetCardOrder(card, kCollectedOrder);
    tween::localMove(card->transform(), won->transform().position(), kGatherSeconds);
    // As children of the winning card the others follow it to the panel without tweens of their
    // own for that flight.
    card->setParent(won.get(), true);
  }
  // The wait is 100 ms while the gathering takes 200 ms, so the flight to the panel begins with
  // the cards still closing in.
  co_await core::delay(kGatherWaitMs);
  if (!FTUERunning || !won) co_return;

  CallBreak_Users* player = FTUEplayerList.empty() ? nullptr : FTUEplayerList.front().get();
  if (player == nullptr) {
    core::logError("CallBreak_FTUEManager || CollectHandCards || the tutorial table has no player panel");
    co_return;
  }
  tween::localMove(won->transform(), player->transform().localPosition(), kToPanelSeconds).onComplete(Guarded([this, won] {
    if (!Proceed("TrickCollected")) return;
    // Calling `front()` relies on the empty-list test made before the tween was started. A chosen
    // bid of 4 now reads "1/4".
    if (CallBreak_Users* own = FTUEplayerList.front().get(); own != nullptr && own->BidAndHandValue) {
      own->BidAndHandValue->setText("1/" + std::to_string(selectedBid));
    }
    if (profileHighLight) profileHighLight->setActive(true);
    tempDisCardedCardsList.clear();
    // The gathered cards are children of this one, so it is the only card destroyed here. The list
    // is cleared first, so no later step meets the old references.
    if (won) core::destroy(won.get());
    OpenWinHandPopup();
  }));
}

// ---- the result and the closing popup ----

void CallBreak_FTUEManager::OpenWinHandPopup() {
  if (!Proceed("OpenWinHandPopup")) return;
  if (auto* backdrop = require(FTUEStepHolder, "tutorial step holder").getComponent<ui::Image>()) backdrop->setEnabled(true);
  currentPopupNo = 4;
  core::Object& popup = require(winHandPopup, "result popup");
  popup.setActive(true);
  setScaled(&popup, true);
  // The popup slides to y 0, rests for 3 s and is then sent to y 1500 by `CloseWinHandPopup`.
  tween::localMoveY(popup.transform(), 0, kWinMove).setEase(tween::Ease::OutBounce).onComplete(Guarded([this] { callLater("CloseWinHandPopup", kPopupHold); }));
}

void CallBreak_FTUEManager::CloseWinHandPopup() {
  if (!Proceed("CloseWinHandPopup")) return;
  core::Object& popup = require(winHandPopup, "result popup");
  tween::localMoveY(popup.transform(), kWinAway, kWinMove).setEase(tween::Ease::OutBounce).onComplete(Guarded([this] { OpenLetsPlayPopup(); }));
}

// No timer closes this popup: it stays until `CloseLetsPlayPopup` is called or the tutorial is
// reset.
void CallBreak_FTUEManager::OpenLetsPlayPopup() {
  if (!Proceed("OpenLetsPlayPopup")) return;
  currentPopupNo = 5;
  if (skipAllBtn) tween::scale(skipAllBtn->transform(), 0.0f, kSkipShrink);
  core::Object& popup = require(letsPlayPopup, "closing popup");
  popup.setActive(true);
  tween::scale(popup.transform(), 1.0f, popupShowSpeed).setEase(tween::Ease::OutBounce);
}

void CallBreak_FTUEManager::CloseLetsPlayPopup() {
  if (!Proceed("CloseLetsPlayPopup")) return;
  core::Object& popup = require(letsPlayPopup, "closing popup");
  tween::scale(popup.transform(), 0.0f, popupShowSpeed / 2).setEase(tween::Ease::InBounce).onComplete(Guarded([this] { ResetAllFTUES(); }));
}

// ---- the end ----

void CallBreak_FTUEManager::ResetAllFTUES() {
  // Both the closing popup and an early end lead here; the flag lets only the first call through,
  // so the table is cleared and the connection started once.
  if (!FTUERunning) {
    core::logInfo("CallBreak_FTUEManager || ResetAllFTUES || the tutorial has ended already");
    return;
  }
  core::logInfo("CallBreak_FTUEManager || ResetAllFTUES");
  // Cleared before anything is cancelled, so a step or guarded completion that still runs during
  // the teardown does nothing.
  FTUERunning = false;
  cancelAll();
  stopAllRoutines();
  collecting_ = {};
  // Must come before the shrink below, because it kills the tweens on the step holder and would
  // take that one with them.
  KillTutorialTweens();
  ui::Canvas* holder = FTUEStepHolder.get();
  if (holder == nullptr) {
    FinishTutorial();
    return;
  }
  // The completion checks only that the component exists. `Guarded` would drop it, as
  // `FTUERunning` is already false, and `FinishTutorial` would not run.
  tween::scale(holder->transform(), 0.0f, popupShowSpeed / 4).setEase(tween::Ease::InBounce).onComplete(
      [ref = core::Ref<CallBreak_FTUEManager>(this)] {
        if (CallBreak_FTUEManager* self = ref.get()) self->FinishTutorial();
      });
}

// Panels and cards are walked separately because they need not lie below the step holder. The
// thrown card is in both card lists and is simply visited twice.
void CallBreak_FTUEManager::KillTutorialTweens() {
  if (FTUEStepHolder) killTweensBelow(&FTUEStepHolder->object());
  for (const auto& panel : FTUEplayerList) {
    if (panel) killTweensBelow(&panel->object());
  }
  for (const auto& card : ftueCardList) killTweensBelow(card.get());
  for (const auto& card : tempDisCardedCardsList) killTweensBelow(card.get());
}

// Puts the table back for the real game. Most scene elements are tested and skipped when absent
// instead of going through `require`, since an exception here would keep the connection from
// starting.
void CallBreak_FTUEManager::FinishTutorial() {
  core::logInfo("CallBreak_FTUEManager || FinishTutorial");
  if (FTUEStepHolder) FTUEStepHolder->setEnabled(false);
  if (skipAllBtn) {
    killTweensBelow(&skipAllBtn->object());  // a press during the holder's shrink
    skipAllBtn->object().setActive(false);
  }
  CallBreak_UIManager* t = CallBreak_UIManager::Inst();
  if (core::Object* row = t != nullptr && t->MyCardsParent ? &t->MyCardsParent->object() : nullptr) {
    // Destroying immediately lowers the child count, which is what ends this loop. The tweens go
    // first, so none is left pointing at a destroyed card.
    while (row->childCount() > 0) {
      core::Object* card = row->child(0);
      killTweensBelow(card);
      core::destroyImmediate(card);
    }
  }
  ftueCardList.clear();
  for (const auto& panel : FTUEplayerList) {
    if (!panel) continue;
    tween::scale(panel->transform(), 0.0f, kPanelShrink);
    panel->HideBidBadge();
    if (panel->BidAndHandValue) panel->BidAndHandValue->setText("0/0");
  }
  // Thrown cards have left the hand row, so the loop above does not reach them. After a completed
  // collection this list is already empty.
  for (const auto& card : tempDisCardedCardsList) {
    if (card) core::destroyImmediate(card.get());
  }
  tempDisCardedCardsList.clear();
  if (t != nullptr && t->headerMainParent) t->headerMainParent->setActive(true);
  if (profileHighLight) profileHighLight->setActive(false);
  // The flag is set before the connection starts, so whatever reads it from then on sees a
  // finished tutorial.
  if (auto* config = CallBreak_GameConfig::Inst()) config->isFTUEFinished = true;
  // Last on purpose: by now the tutorial's cards are gone and the header is back, so the server's
  // first messages meet a cleared table.
  if (!requests().StartConnection()) core::logError("CallBreak_FTUEManager || the scene has no connection to start");
}

}  // namespace MarloGamesCallBreak
