/*
 * Shows the community cards in their slots: spreads the row, turns cards face up and marks those
 * of the best or winning hand. The small setters at the end record each slot's angles and marks,
 * and the flips start from the recorded angles. Marking compares card names with `backName`, so
 * faces have to be set first. A best-hand hint waits in a routine that a newer hint, a hide or the
 * round reset cancels.
 */
#include "tcp_comm_card_anim.h"

#include <algorithm>

#include "tcp_cards_dealing.h"
#include "tcp_game_play_ui.h"
#include "tcp_hand_strength_meter.h"
#include "tcp_player_action_msg.h"
#include "tcp_player_info_list.h"
#include "tcp_stack_manager.h"
#include "tcp_utils.h"
#include "tcp_winner_info_model.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/tween/value_tweens.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/layout.h"

namespace TeenPatti {

namespace core = tolvi::core;

namespace {
constexpr const char* kPrefix = "TCP_Comm_CardAnim || ";

void turnY(const core::Ref<tolvi::ui::Image>& image, float angle) {
  if (auto* i = image.get()) i->object().transform().setLocalEulerAngles({0, angle, 0});
}
void show(const core::Ref<core::Object>& o, bool on) {
  if (auto* obj = o.get()) obj->setActive(on);
}
bool contains(const std::vector<std::string>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}
}  // namespace

void TCP_Comm_CardAnim::onStart() {
  TCP_StackManager::action_OnReset().leave(this);
  TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); });
}

void TCP_Comm_CardAnim::onDestroy() {
  InitStaticVars();
  TCP_StackManager::action_OnReset().leave(this);
}

// `Reveal` and `SetCommunityCardWithOutAnimation` use a card's index as its slot index, so a
// longer list must be cut before it gets there. Five cards become the first three.
std::vector<std::string> TCP_Comm_CardAnim::capped(const std::vector<std::string>& cards, const char* what) {
  if (cards.size() <= 3) return cards;
  core::logError(std::string(kPrefix) + std::to_string(cards.size()) + " " + what + " for three slots: the rest ignored");
  return {cards.begin(), cards.begin() + 3};
}

// Only zero hides. A positive number shows the first slots and leaves the others alone, so 1 after
// 3 still shows three; to show fewer, pass 0 first. A negative number does nothing.
void TCP_Comm_CardAnim::ShowCommunityCard(int communityCardNeedsToBeOpen) {
  if (communityCardNeedsToBeOpen == 0) {
    for (CardHolder& slot : mCardHolderList) setShown(slot, false);
  }
  if (communityCardNeedsToBeOpen > static_cast<int>(mCardHolderList.size())) {
    core::logError(std::string(kPrefix) + std::to_string(communityCardNeedsToBeOpen) + " slots asked for three");
  }
  for (int i = 0; i < communityCardNeedsToBeOpen && i < static_cast<int>(mCardHolderList.size()); ++i) setShown(mCardHolderList[i], true);
}

void TCP_Comm_CardAnim::ShowBackImageCommunityCardWithAnimation() {
  spread_.kill(false);
  setSpacing(space);
  // Starts from `space`, which follows the tween, so a spread that was cut short goes on from
  // where it stopped. Once fully open, a repeat has no distance to cover.
  spread_ = tolvi::tween::value<float>(space, communityCardGridSpace, kSpreadSeconds, [this](float v) {
    space = v;
    setSpacing(v);
  }, *this).onComplete([this] { spread_.kill(false); });
}

void TCP_Comm_CardAnim::CommunityCardGridSpace() { setSpacing(communityCardGridSpace); }

void TCP_Comm_CardAnim::ResetCommunityCardBackImagePos() {
  // Killed first, or a running spread would write its own value over the collapsed one.
  spread_.kill(false);
  // Each hand's spread starts from the collapsed row again.
  space = kCollapsed;
  setSpacing(kCollapsed);
}

void TCP_Comm_CardAnim::SetCommunityCard(std::string_view communityCardJSON) {
  auto record = TCP_Utils::ConvertStringToModelClass<TCP_OneCards>(communityCardJSON, "TCP_Comm_CardAnim || COMMUNITY_CARD");
  if (!record) return;
  if (auto* stack = TCP_StackManager::instance()) stack->ActiveSeeButton(false);
  oneCardResponse = *record;
  if (auto* seats = TCP_PlayerInfoList::instance()) {
    for (auto& ref : seats->playerProfileDatas) {
      TCP_PlayerProfileData* seat = ref.get();
      if (!seat || !seat->GetPlayerActiveStatus()) continue;
      seat->isBlind = false;
      if (auto* msg = seat->playerActionPerformMSG.get()) msg->ShowPlayerActionOnMSG(Enum_ActionText::PLAYERSTATUS, "Seen");
    }
  }
  // A record without cards still marks the active seats as seen, but starts no reveal and leaves a
  // running one alone.
  if (record->cards.empty()) return;
  stopRoutine(reveal_);
  if (object().activeInHierarchy()) reveal_ = startRoutine(Reveal(capped(record->cards, "community cards")));
}

// A flip is two quarter turns: the front goes to 90 degrees, edge-on, then the back comes from 90
// to 0. Each takes `mTime`, and the next card starts after half of that. With `mTime` at 0.4, the
// third card starts at about 0.4 s and lies open at about 1.2 s.
core::Routine TCP_Comm_CardAnim::Reveal(std::vector<std::string> cards) {
  setSpacing(communityCardGridSpace);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    CardHolder& slot = mCardHolderList[i];
    setShadow(slot, false);
    setShown(slot, true);
    // After a reset the back stands edge-on, so the new face can be set here without being seen
    // before the turn.
    showFace(slot, cards[i]);
    slot.flip.kill(false);
    const float time = mTime;
    slot.flip = tolvi::tween::value<float>(slot.frontAngle, 90.0f, time, [this, &slot](float a) { setFront(slot, a); }, *this)
                    .onComplete([this, &slot, time] {
                      slot.flip = tolvi::tween::value<float>(slot.backAngle, 0.0f, time, [this, &slot](float a) { setBack(slot, a); }, *this)
                                      .onComplete([this, &slot] { setShadow(slot, true); });
                    });
    co_await core::wait::seconds(mTime / 2);
  }
}

void TCP_Comm_CardAnim::SetCommunityCardWithOutAnimation(const std::vector<std::string>& communityCards) {
  CommunityCardGridSpace();
  const std::vector<std::string> cards = capped(communityCards, "community cards");
  for (std::size_t i = 0; i < cards.size(); ++i) {
    CardHolder& slot = mCardHolderList[i];
    // A flip still running would go on writing angles over the final ones set here, back at 0 and
    // front at 90, which is also where `Reveal` ends.
    slot.flip.kill(false);
    setBack(slot, 0);
    setShown(slot, true);
    showFace(slot, cards[i]);
    setFront(slot, 90);
  }
}

// Clears the old hint at once, before the new text has waited or been parsed, so an outdated best
// hand is not shown meanwhile. Stopping the earlier routine leaves only the newest text to mark
// cards.
void TCP_Comm_CardAnim::highlightCommunityAndPlayerBestHandCards(std::string_view bestHandDataFromServer) {
  StopBestHandCoroutine();
  auto* seats = TCP_PlayerInfoList::instance();
  if (TCP_PlayerProfileData* own = seats ? seats->own() : nullptr) {
    own->HideBestHandCardOfPlayer();
    own->HandRankPriorityMsg("");
  }
  clearMarks();
  if (object().activeInHierarchy()) bestHand_ = startRoutine(BestHand(std::string(bestHandDataFromServer)));
}

// Owns its text, as the caller's view may be gone after the wait.
core::Routine TCP_Comm_CardAnim::BestHand(std::string text) {
  co_await core::wait::realSeconds(kBestHandWait);
  auto best = TCP_Utils::ConvertStringToModelClass<TCP_BestHand>(text, "TCP_Comm_CardAnim || BEST_HAND");
  if (!best) co_return;
  const std::vector<std::string> community = capped(best->communityCard, "best community cards");
  if (!community.empty()) {
    // Dims the whole row, then lifts the matches: with A, B and C on the board and B in the best
    // hand, A and C stay dim while B is highlighted and scaled. An empty list leaves the row
    // unmarked.
    for (CardHolder& slot : mCardHolderList) setMarks(slot, false, true, 1);
    for (const std::string& name : community) {
      for (CardHolder& slot : mCardHolderList) {
        if (slot.backName == name) setMarks(slot, true, false, scaleUpCommunityCard);
      }
    }
  }
  markOwnHand(best->playerCard, best->priority, best->type);
  if (auto* meter = TCP_HandStrengthMeter::instance()) meter->TurnOnMeterLight(best->handStrength, true);
}

void TCP_Comm_CardAnim::StopBestHandCoroutine() { stopRoutine(bestHand_); }

void TCP_Comm_CardAnim::markOwnHand(const std::vector<std::string>& playerCard, int priority, const std::string& type) {
  auto* seats = TCP_PlayerInfoList::instance();
  TCP_PlayerProfileData* own = seats ? seats->own() : nullptr;
  if (!own) return;
  own->highlightPlayerBestHandCards(playerCard);
  own->HandRankPriorityMsg(TCP_WinnerInfo_Model::HandName(priority, type));
}

void TCP_Comm_CardAnim::ShowHighLightCommunityCardsOnReconnection(const WinningCombination& bestHandData) {
  if (!bestHandData.highLightCommunityCard.empty()) {
    for (CardHolder& slot : mCardHolderList) setMarks(slot, slot.highlightOn, true, slot.scale);
    for (CardHolder& slot : mCardHolderList) {
      if (contains(bestHandData.highLightCommunityCard, slot.backName)) setMarks(slot, true, false, scaleUpCommunityCard);
    }
  }
  markOwnHand(bestHandData.highLightPlayerCard, bestHandData.priority, bestHandData.type);
}

void TCP_Comm_CardAnim::ShowWinnerCommunityCards(const std::vector<std::string>& winnerCommunityCards) {
  core::logInfo(std::string(kPrefix) + " DEHIGHLIGHT " + std::to_string(winnerCommunityCards.size()));
  if (winnerCommunityCards.empty()) return;
  for (CardHolder& slot : mCardHolderList) setMarks(slot, false, true, 1);
  for (const std::string& name : winnerCommunityCards) {
    for (CardHolder& slot : mCardHolderList) {
      if (slot.backName == name) {
        setMarks(slot, true, false, scaleUpCommunityCard);
        // One name marks at most one slot here, while `BestHand` marks each slot of that name.
        break;
      }
    }
  }
}

void TCP_Comm_CardAnim::ResetDataAfterSideShowAccepted() {
  core::logInfo(std::string(kPrefix) + "Disable All Community");
  clearMarks();
}

void TCP_Comm_CardAnim::HideBestHandCardOfPlayerAndCommunityCards() {
  // A hint still waiting would otherwise mark the cards again after they are cleared.
  StopBestHandCoroutine();
  auto* seats = TCP_PlayerInfoList::instance();
  if (TCP_PlayerProfileData* own = seats ? seats->own() : nullptr) {
    own->HideBestHandCardOfPlayer();
    own->HandRankPriorityMsg("");
  }
  if (auto* hud = TCP_GamePlayUI::instance()) hud->ResetWinnerRule();
  clearMarks();
}

void TCP_Comm_CardAnim::ResetDataOnRound() {
  stopAllRoutines();
  InitStaticVars();
  ResetCommunityCardBackImagePos();
  std::shared_ptr<tolvi::ui::Sprite> back;
  if (auto* cards = TCP_CardsDealing::instance()) back = cards->sprite_cardBack;
  for (CardHolder& slot : mCardHolderList) {
    slot.flip.kill(false);
    slot.frontOn = true;
    if (auto* f = slot.mFront.get()) f->object().setActive(true);
    setShadow(slot, true);
    // The card-back picture replaces last hand's face, and the names are emptied so that old cards
    // no longer match in the marking methods.
    if (auto* b = slot.mBack.get()) {
      b->setSprite(back);
      b->object().setName("");
    }
    slot.backName.clear();
    setMarks(slot, false, false, 1);
    setShown(slot, false);
  }
}

// Face down means front at 0 and back at 90; `Reveal` starts its tweens from these recorded
// angles.
void TCP_Comm_CardAnim::InitStaticVars() {
  for (CardHolder& slot : mCardHolderList) {
    setBack(slot, 90);
    setFront(slot, 0);
  }
}

void TCP_Comm_CardAnim::setSpacing(float value) {
  spacing = value;
  if (auto* grid = gridLayout_CommunityCard.get()) grid->spacing.x = value;
}

void TCP_Comm_CardAnim::setShown(CardHolder& slot, bool on) {
  slot.shown = on;
  show(slot.card, on);
}

void TCP_Comm_CardAnim::setFront(CardHolder& slot, float angle) {
  slot.frontAngle = angle;
  turnY(slot.mFront, angle);
}

void TCP_Comm_CardAnim::setBack(CardHolder& slot, float angle) {
  slot.backAngle = angle;
  turnY(slot.mBack, angle);
}

void TCP_Comm_CardAnim::setShadow(CardHolder& slot, bool on) {
  slot.shadowOn = on;
  if (auto* s = slot.mBackShadow.get()) s->object().setActive(on);
}

// Marks are shown and hidden by a scale of 1 or 0, not by switching objects on and off. The values
// are stored even when the slot has no objects bound.
void TCP_Comm_CardAnim::setMarks(CardHolder& slot, bool highlight, bool dim, float scale) {
  slot.highlightOn = highlight;
  slot.dimOn = dim;
  slot.scale = scale;
  if (auto* o = slot.highlightListCommunityCards.get()) o->transform().setLocalScale(highlight ? core::Vec3{1, 1, 1} : core::Vec3{0, 0, 0});
  if (auto* o = slot.deHighlightListCommunityCards.get()) o->transform().setLocalScale(dim ? core::Vec3{1, 1, 1} : core::Vec3{0, 0, 0});
  if (auto* c = slot.card.get()) c->transform().setLocalScale({scale, scale, 1});
}

// The name is kept even if no picture is found, so an unknown card can still be marked. Unlike
// `TCP_CardsDealing::face`, this logs nothing.
void TCP_Comm_CardAnim::showFace(CardHolder& slot, const std::string& name) {
  slot.backName = name;
  auto* cards = TCP_CardsDealing::instance();
  if (auto* b = slot.mBack.get()) {
    b->setSprite(cards ? cards->FindSingleCard(name) : nullptr);
    b->object().setName(name);
  }
}

void TCP_Comm_CardAnim::clearMarks() {
  for (CardHolder& slot : mCardHolderList) setMarks(slot, false, false, 1);
}

}  // namespace TeenPatti
