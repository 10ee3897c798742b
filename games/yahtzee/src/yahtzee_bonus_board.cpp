/*
 * Turns each arriving score sheet into a count of the upper total and, at 63, into the bonus
 * effects. Both sheet entry points parse the total and, unless that side's bonus is already
 * marked, hand the kept total and the new one to a shared count routine, then keep the new one in
 * Yahtzee_Serialize_Data as the next starting point. A bonus is marked in two places: in the
 * shared data for a rejoin sheet, and in this component when a count has run through its
 * celebration wait. Either mark stops further counts for that side.
 */
#include "yahtzee_bonus_board.h"

#include <charconv>

#include "yahtzee_audio_manager.h"
#include "yahtzee_score_sheet.h"
#include "yahtzee_serialize_data.h"
#include "yahtzee_socket_event_manager.h"
#include "yahtzee_view_ops.h"
#include "tolvi/core/log.h"
#include "tolvi/core/routine.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/tween/value_tweens.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/tweens.h"

namespace Yahtzee {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
using namespace view;

namespace {

// With no socket manager the match counts as not rejoined.
bool rejoined() {
  auto* b = Yahtzee_Socket_EventManager::instance();
  return b != nullptr && b->Rejoined;
}

// The whole text must be digits with an optional minus: "63" passes, while "63 " and an empty text
// fail. `out` may already hold the leading number of a refused text, so it is valid only when the
// result is true.
bool upperTotal(const Score& score, int& out, const char* side) {
  const std::string t = score.upperSectionTotal.str();
  const char* end = t.data() + t.size();
  auto [at, error] = std::from_chars(t.data(), end, out);
  if (t.empty() || error != std::errc() || at != end) {
    core::logError(std::string("Yahtzee_Bonus_Board || ") + side + " || upperSectionTotal \"" + t +
                   "\" is not a whole number: the sheet's update stops here");
    return false;
  }
  return true;
}

// Scales the object to `to`, then back to 1, then calls `done`. If the object is null, or goes
// before the second half, `done` does not run.
void pulse(core::Object* o, float to, double up, double down, std::function<void()> done = {}) {
  if (o == nullptr) return;
  scaleOver(o, to, up, [held = core::Ref<core::Object>(o), down, done = std::move(done)] {
    if (held) scaleOver(held.get(), 1, down, done);
  });
}

core::Object* badgeOf(core::Object* check) { return check != nullptr && check->childCount() > 0 ? check->child(0) : nullptr; }

}  // namespace

void Yahtzee_Bonus_Board::SelfBonus(const Score& score) {
  int u = 0;
  if (!upperTotal(score, u, "CHECK_SCORE")) return;
  auto* d = Yahtzee_Serialize_Data::instance();
  if (d == nullptr) return;
  // The shared mark has to be set before the test below, which then skips the count for this
  // sheet.
  if (u > 62 && rejoined()) {
    d->isSelfbonusachieved = true;
    scaleNow(BonusCheck[0], 1);
    scaleNow(badgeOf(BonusCheck[0]), 0);
  }
  if (!isBonus_Acheived && !d->isSelfbonusachieved) {
    core::logInfo("Self Bonus Achieved condition executed ==>");
    Bonusscore(d->Self_bonusScore, u, 0);
  }
  // Replaced only after the count has taken the old total by value: sheets of 20 and then 35 count
  // from 20 to 35, and the next count starts at 35.
  d->Self_bonusScore = u;
}

void Yahtzee_Bonus_Board::Opponent_Score_Initialize(const OpponentScore& score) {
  auto* d = Yahtzee_Serialize_Data::instance();
  int u = 0;
  const bool readable = upperTotal(score, u, "OPPONENT_SCORE");
  if (readable && d != nullptr && rejoined() && u > 62) {
    d->isOpponentbonusachieved = true;
    scaleNow(BonusCheck[1], 1);
    scaleNow(badgeOf(BonusCheck[1]), 0);
  }
  const auto texts = Yahtzee_Score_Sheet::rowTexts(score);
  for (std::size_t i = 0; i < texts.size() && i < OpponentScoreTxt.size(); ++i) {
    ui::Text* t = OpponentScoreTxt[i];
    if (t == nullptr) continue;
    setText(t, texts[i]);
    // A row still without a score keeps its present image.
    if (!texts[i].empty() && t->object().parent() != nullptr) {
      if (auto* image = t->object().parent()->getComponent<ui::Image>()) image->setSprite(Locked_Sprite);
    }
  }
  core::logInfo("Opponent Catogery Store initialized");
  // The rows above are filled even when the total can't be read; only the count needs the number
  // and the shared data.
  if (!readable || d == nullptr) return;
  if (!isOpponentBonus_Acheived && !d->isOpponentbonusachieved) {
    core::logInfo("Opponent Bonus Acheved condition executed ==>");
    Bonusscore(d->Opponent_bonusScore, u, 1);
  }
  d->Opponent_bonusScore = u;
}

void Yahtzee_Bonus_Board::Bonusscore(int points, int bonuspoints, std::size_t index) {
  // A newer sheet's count takes over the same text and ring; the older one, if still in its flips
  // or its wait, would celebrate a second time.
  stopRoutine(count_[index]);
  // The values go in as parameters because a coroutine copies those into its frame; captures would
  // be gone with the temporary lambda once this statement ends.
  count_[index] = startRoutine([](Yahtzee_Bonus_Board* self, int points, int bonuspoints, std::size_t index) -> core::Routine {
    core::logInfo("Bonus points == > " + std::to_string(points));
    // Capped at 63: from 58 to a total of 70 the loop shows 58 to 63, six values in about 0.3 s,
    // and the ring ends at 63 / 63 = 1. The old total is shown again as the first value, and a
    // start above the cap skips the loop.
    const int target = std::min(bonuspoints, kBonusAt);
    for (int v = std::max(points, 0); v <= target; ++v) {
      co_await core::wait::realSeconds(kStep);
      setText(self->Bonus_Score[index], std::to_string(v));
      if (self->Bonus_fill_Circle[index] != nullptr) {
        self->Bonus_fill_Circle[index]->setFillAmount(static_cast<float>(v) / kBonusAt);
      }
    }
    // Tested after the loop, so the number and ring are still brought up to date during a rejoin
    // and only the celebration is left out.
    if (rejoined()) co_return;
    core::logInfo("Rejoin ==> False");
    if (target < kBonusAt) co_return;
    if (index == 0 ? self->isBonus_Acheived : self->isOpponentBonus_Acheived) co_return;
    core::logInfo("63 Score Done ==> ");
    setText(self->Bonus_Score[index], "63");
    if (ui::Image* ring = self->Bonus_fill_Circle[index]) {
      core::Ref<ui::Image> held(ring);
      auto flip = [held](float vertical) {
        if (held) held->object().transform().setLocalScale({1, vertical, 1});
      };
      auto fill = [held](float from, float to) {
        if (!held) return;
        tolvi::tween::value<float>(from, to, 0.35, [held](float f) {
          if (held) held->setFillAmount(f);
        });
      };
      // Three turns of 0.35 s each: the ring empties mirrored, fills upright, then empties
      // mirrored again. Each wait equals the length of its fill, so one fill is due to end as the
      // next begins. The ring is left mirrored and empty until ResetForNewMatch restores its
      // scale.
      flip(-1);
      fill(1, 0);
      co_await core::wait::seconds(0.35);
      flip(1);
      fill(0, 1);
      co_await core::wait::seconds(0.35);
      flip(-1);
      fill(1, 0);
      co_await core::wait::seconds(0.35);
    }
    // The side's mark is set only after this wait, so a count stopped any earlier leaves the bonus
    // open for the count that replaces it.
    co_await core::wait::realSeconds(1.5);
    if (index == 1) {
      self->isOpponentBonus_Acheived = true;
      setActive(self->Bonus_Particle[1], true);
      pulse(self->BonusCheck[1], 1.7f, 0.1, 0.1);
    } else {
      core::logInfo("<b> <color> Bonus Acheived </color></b>");
      self->isBonus_Acheived = true;
      self->Bonus_Anim();
    }
  }(this, points, bonuspoints, index));
}

void Yahtzee_Bonus_Board::Bonus_Anim() {
  core::logInfo("Bonus Animation Started..");
  setActive(Bonus_Particle[0], true);
  Bonus_Panel();
  core::Object* badge = badgeOf(BonusCheck[0]);
  // The steps are chained through callbacks: the tick pulses, the badge grows, then the words
  // shake while the badge rises and finally shrinks away. The watch guards `this` and the Ref
  // guards the badge, as either may go between steps. A tick without a child ends after its pulse.
  pulse(BonusCheck[0], 1.7f, 0.1, 0.1, [this, watch = watch(), badge = core::Ref<core::Object>(badge)] {
    if (!watch.alive() || !badge) return;
    scaleOver(badge.get(), 1, 0.05, [this, watch, badge] {
      if (!watch.alive() || !badge) return;
      if (Bonus_Txt != nullptr) tolvi::tween::shakePosition(Bonus_Txt->transform(), 1, 1, {.vibrato = 10, .randomness = 90});
      if (auto* r = ui::rectOf(badge.get())) {
        ui::tweenAnchoredY(*r, 220, 1.5).onComplete([badge] {
          if (badge) scaleOver(badge.get(), 0, 0.05);
        });
      }
    });
  });
}

// Runs alongside the tick's chain in Bonus_Anim and shows the words and particles for 2 s of real
// time.
void Yahtzee_Bonus_Board::Bonus_Panel() {
  startRoutine([](Yahtzee_Bonus_Board* self) -> core::Routine {
    core::logInfo("Bonus Acheived Animation Started ==> ");
    if (auto* a = Yahtzee_AudioManager::instance()) a->Audio_Play("BonusSound");
    setActive(self->BonusParticle, true);
    ++self->celebrations;
    if (self->Bonus_Txt != nullptr) {
      scaleOver(self->Bonus_Txt, 1, 0.1);
      if (auto* image = self->Bonus_Txt->getComponent<ui::Image>()) image->setAlpha(1);
      tolvi::tween::shakePosition(self->Bonus_Txt->transform(), 2, 3, {.vibrato = 15, .randomness = 90});
    }
    co_await core::wait::realSeconds(2);
    scaleOver(self->Bonus_Txt, 0, 0.1);
    setActive(self->BonusParticle, false);
  }(this));
}

void Yahtzee_Bonus_Board::ResetForNewMatch() {
  for (std::size_t i = 0; i < 2; ++i) {
    // Stopped before the texts and rings are cleared; a count still running would write its next
    // value over the zeros.
    stopRoutine(count_[i]);
    setText(Bonus_Score[i], "0");
    if (Bonus_fill_Circle[i] != nullptr) {
      Bonus_fill_Circle[i]->setFillAmount(0);
      Bonus_fill_Circle[i]->object().transform().setLocalScale({1, 1, 1});
    }
    scaleNow(BonusCheck[i], 0);
    scaleNow(BonusCircle[i], 1);
    setActive(Bonus_Particle[i], false);
  }
  for (auto* t : OpponentScoreTxt) {
    setText(t, "");
    if (t != nullptr && t->object().parent() != nullptr) {
      if (auto* image = t->object().parent()->getComponent<ui::Image>()) image->setSprite(UnSelected_Sprite);
    }
  }
  isBonus_Acheived = isOpponentBonus_Acheived = false;
}

}  // namespace Yahtzee
