/*
 * Deals face-down cards one at a time from the deck point to the seats, round by round, starting
 * after the dealer. The deal routine creates a temporary card per step and starts its tween, then
 * waits a short interval, so several cards can be in flight together. Each landing destroys its
 * temporary card and shows the seat's own placeholder, and the last landing reports completion.
 * KillAnim, run on a table reset and on destroy, ends the deal without that report.
 */
#include "tcp_cards_anim.h"

#include <algorithm>

#include "tcp_audio_manager.h"
#include "tcp_player_info_list.h"
#include "tcp_stack_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/tween/value_tweens.h"
#include "tolvi/ui/image.h"

namespace TeenPatti {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

void TCP_CardsAnim::onStart() { TCP_StackManager::action_OnReset().join(this, [this] { KillAnim(); }); }

void TCP_CardsAnim::onDestroy() {
  TCP_StackManager::action_OnReset().leave(this);
  KillAnim();
}

void TCP_CardsAnim::KillAnim() {
  // Tween completions compare this number with the one their deal started with, so one that still
  // fires after a kill does nothing.
  ++generation_;
  stopAllRoutines();
  for (auto& t : tweens_) t.kill(false);
  tweens_.clear();
  for (auto& card : tempCardList) {
    if (card) core::destroy(card.get());
  }
  tempCardList.clear();
}

void TCP_CardsAnim::DistributeCardsAnim(std::function<void()> OnComplete) {
  for (auto& t : tweens_) t.kill(false);
  tweens_.clear();
  tempCardList.clear();
  dealOrder.clear();
  // On an inactive object no deal starts, OnComplete is not called and dealOrder stays empty.
  if (!object().activeInHierarchy()) return;
  startRoutine(deal(std::move(OnComplete)));
}

core::Routine TCP_CardsAnim::deal(std::function<void()> OnComplete) {
  auto* seats = TCP_PlayerInfoList::instance();
  std::vector<core::Ref<TCP_PlayerProfileData>> list;
  if (seats) {
    for (auto& s : seats->playerProfileDatasForCardDeal) {
      if (s) list.push_back(s);
    }
  }
  // The dealing order follows seatIndex, not the order in which the seats are listed.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    return sortByValue(a->seatIndex, b->seatIndex) < 0;
  });
  const int n = static_cast<int>(list.size());
  if (n == 0 || perPlayerCards <= 0) {
    core::logError("TCP_CardsAnim || no seat to deal to: the deal completes at once");
    if (OnComplete) OnComplete();
    co_return;
  }
  int position = 0;
  for (int i = 0; i < n; ++i) {
    // The loop below advances before it deals, so the dealer gets the last card of each round.
    // With seats 1, 3, 4 and dealer 3, position starts at 1 and the cards go to 4, 1, 3. If no
    // seat matches the dealer, position stays 0.
    if (seats && list[i]->seatIndex == seats->dealerSeatIndex) position = i;
  }
  core::Object* deck = cardDistributionPoint ? cardDistributionPoint.get() : &object();
  const std::uint64_t generation = generation_;
  // The count is shared by the completions because the end of the deal is the last landing, not
  // the last launch: 3 seats with 3 cards each finish at the ninth.
  auto landed = std::make_shared<int>(0);
  const int total = n * perPlayerCards;
  for (int r = 0; r < perPlayerCards; ++r) {
    for (int k = 0; k < n; ++k) {
      position = (position + 1) % n;
      // The list holds refs because a seat can go away during the waits. Its card is still dealt,
      // recorded as -1 and flown in place, so the landing count can reach the total.
      TCP_PlayerProfileData* seat = list[position].get();
      if (auto* audio = TCP_AudioManager::instance()) audio->Sound_OnCardDealing();
      dealOrder.push_back(seat ? seat->seatIndex : -1);
      TCP_CardHolder* target = seat && r < static_cast<int>(seat->dummyAnim_Cards.size()) ? seat->dummyAnim_Cards[r].get() : nullptr;
      core::Object* card = core::Object::create("PlaceHolder", deck);
      auto* image = card->addComponent<tolvi::ui::Image>();
      image->setSprite(FakeCardSprite);
      image->setPreserveAspect(true);
      tempCardList.emplace_back(card);
      const core::Vec3 from = card->transform().position();
      const core::Vec3 to = target ? target->object().transform().position() : from;
      core::Ref<core::Object> cardRef(card);
      core::Ref<TCP_CardHolder> targetRef(target);
      // The completion has to remove its own tween from tweens_, but it is built before the handle
      // exists, so both share this slot, filled by the assignment.
      auto handle = std::make_shared<tween::TweenHandle>();
      *handle = tween::value<float>(0.0f, 1.0f, animSpeed,
                                    [cardRef, from, to](float t) {
                                      if (auto* c = cardRef.get()) {
                                        c->transform().setPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0});
                                      }
                                    },
                                    *this)
                    .setEase(ease_CardDeal)
                    .onComplete([this, handle, cardRef, targetRef, landed, total, generation, OnComplete] {
                      if (generation != generation_) return;
                      std::erase(tweens_, *handle);
                      std::erase_if(tempCardList, [&](const core::Ref<core::Object>& c) { return !c || c.get() == cardRef.get(); });
                      if (auto* c = cardRef.get()) core::destroy(c);
                      if (auto* t = targetRef.get()) {
                        // The placeholder takes over with the same back sprite at the spot where
                        // the temporary card landed, so the change is not noticeable.
                        t->object().setActive(true);
                        t->cardSprite = FakeCardSprite;
                        t->ChangeCardSprite();
                        t->SetImage(true);
                        t->SetShadow(true);
                      }
                      if (++*landed == total) {
                        core::logInfo("CARD DEAL COMEPLTED");
                        tweens_.clear();
                        if (OnComplete) OnComplete();
                      }
                    });
      tweens_.push_back(*handle);
      // The wait is between launches, not landings; KillAnim can end the routine here, leaving the
      // remaining cards undealt.
      co_await core::wait::seconds(intervalBetweenCardDistrubtionAnim);
    }
  }
}

}  // namespace TeenPatti
