/*
 * Runs the money throws as chains of callbacks: a count on a label, a chip flown by a tween, then
 * a count on the label it reaches, with the caller's completion last. `ChipsPrefabs` holds the
 * chips in flight and `tweens_` their tweens. `KillAnim` raises `generation_`, and a throw's
 * callback that finds an older number than its own start stops there without calling the
 * completion.
 */
#include "tcp_chip_throw_anim.h"

#include <memory>

#include "tcp_bet_chips_prefab_info.h"
#include "tcp_game_play_ui.h"
#include "tcp_generic_strings.h"
#include "tcp_stack_manager.h"
#include "tcp_utils.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/tween/value_tweens.h"

namespace TeenPatti {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

namespace {

// If the seat goes away during the short wait, the throw ends with no chip and no completion. If
// only its last-bet label is missing, the chip is still thrown, but from where it was created.
core::Routine throwRoutine(TCP_ChipThrow_Anim* self, core::Ref<TCP_PlayerProfileData> seat, double bet, double pot,
                           double total, double playerTotal, std::function<void(core::Object*)> afterCount) {
  if (auto* s = seat.get()) {
    if (auto* chips = s->playerChipsRef.get()) chips->UpdateUIText(s->playerChips, playerTotal);
  }
  co_await core::wait::seconds(0.1);
  auto* s = seat.get();
  if (!s) co_return;
  auto* lastBet = s->lastBetAmountRef.get();
  if (!lastBet) {
    afterCount(nullptr);
    co_return;
  }
  lastBet->UpdateUIText(s->playerLastBetAmount, bet, [afterCount, ref = core::Ref<core::Object>(&lastBet->object())] {
    afterCount(ref.get());
  });
  (void)self;
  (void)pot;
  (void)total;
}

// The pot's value as the HUD holds it (the label's grouped text does not read back as a number).
double potValue() {
  auto* hud = TCP_GamePlayUI::instance();
  return hud ? hud->stackAmount : 0;
}

}  // namespace

void TCP_ChipThrow_Anim::onStart() { TCP_StackManager::action_OnReset().join(this, [this] { KillAnim(); }); }

void TCP_ChipThrow_Anim::onDestroy() {
  TCP_StackManager::action_OnReset().leave(this);
  KillAnim();
}

core::Object* TCP_ChipThrow_Anim::chipAt(core::Object* from, const std::string& text) {
  core::Object* parent = chipLayer ? chipLayer.get() : &object();
  core::Object* chip = makeChip ? makeChip(parent) : core::Object::create("Chip", parent);
  if (auto* info = chip->getComponent<TCP_Bet_Chips_PrefabInfo>()) info->SetAmount(text);
  if (from) chip->transform().setPosition(from->transform().position());
  ChipsPrefabs.emplace_back(chip);
  return chip;
}

// Also removes references whose object is already gone, so `chipsInFlight` does not keep counting
// them.
void TCP_ChipThrow_Anim::dropChip(core::Object* chip) {
  std::erase_if(ChipsPrefabs, [chip](const core::Ref<core::Object>& c) { return !c || c.get() == chip; });
  if (chip) core::destroy(chip);
}

// Both ends are read once, so a target that moves later is not followed; without a target the chip
// stays in place for the full time and then lands. From x 100 to 300, t = 0.25 gives 150.
void TCP_ChipThrow_Anim::fly(core::Object* chip, core::Object* to, double seconds, std::function<void()> landed) {
  const core::Vec3 start = chip->transform().position();
  const core::Vec3 end = to ? to->transform().position() : start;
  // The completion must erase its own handle from `tweens_`, but that handle exists only once the
  // tween is built. The shared slot is filled by the assignment below and read when the flight
  // ends.
  auto handle = std::make_shared<tween::TweenHandle>();
  core::Ref<core::Object> ref(chip);
  *handle = tween::value<float>(0.0f, 1.0f, seconds,
                                [ref, start, end](float t) {
                                  if (auto* c = ref.get()) {
                                    c->transform().setPosition({start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t, 0});
                                  }
                                },
                                *this)
                .onComplete([this, handle, ref, landed = std::move(landed)] {
                  std::erase(tweens_, *handle);
                  // Dropped before `landed` runs, so the callback no longer finds this chip among
                  // those in flight.
                  dropChip(ref.get());
                  if (landed) landed();
                });
  tweens_.push_back(*handle);
}

void TCP_ChipThrow_Anim::ThrowChips(TCP_PlayerProfileData& seat, double betAmount, double potAmount,
                                    double totalMainPotAmount, double playerTotalAmount, std::function<void()> OnComplete) {
  // The number this throw belongs to. The label counts run on other components, which `KillAnim`
  // does not stop, so the callbacks compare it before going on.
  const std::uint64_t generation = generation_;
  auto afterCount = [this, generation, betAmount, potAmount, totalMainPotAmount, OnComplete](core::Object* from) {
    if (generation != generation_) return;
    // Cuts the money sign's length off the front, which relies on `moneyText` putting the sign
    // first; a win's chip keeps the full text.
    core::Object* chip = chipAt(from, moneyText(betAmount).substr(TCP_GenericStrings::InOrUsMoneySign.size()));
    fly(chip, PotAmountUI.get(), AnimDuration, [this, generation, potAmount, totalMainPotAmount, OnComplete] {
      if (generation != generation_) return;
      auto done = [this, generation, totalMainPotAmount, OnComplete] {
        if (generation != generation_) return;
        if (auto* hud = TCP_GamePlayUI::instance()) hud->SetStackAmount(totalMainPotAmount);
        if (OnComplete) OnComplete();
      };
      if (auto* pot = potAmountRef.get()) pot->UpdateUIText(potAmount, totalMainPotAmount, done);
      else done();
    });
  };
  if (!object().activeInHierarchy()) return;
  startRoutine(throwRoutine(this, core::Ref<TCP_PlayerProfileData>(&seat), betAmount, potAmount, totalMainPotAmount,
                            playerTotalAmount, afterCount));
}

void TCP_ChipThrow_Anim::PlayWinChipsAnim(TCP_PlayerProfileData& seat, double WinAmount, double playerRemainingAmount,
                                          double PotAmount, std::function<void()> OnComplete) {
  core::logInfo("TCP_ChipThrow_Anim || win amount " + amountText(WinAmount));
  auto* pot = potAmountRef.get();
  // Without a pot label nothing is thrown and `OnComplete` does not run.
  if (!pot) {
    core::logError("TARGET IS NULL");
    return;
  }
  core::Object* chip = chipAt(&pot->object(), moneyText(WinAmount));
  const std::uint64_t generation = generation_;
  // The pot's count and the chip's flight run side by side; only the flight leads to `OnComplete`.
  pot->UpdateUIText(potValue(), PotAmount, [this, generation, PotAmount] {
    if (generation != generation_) return;
    if (auto* hud = TCP_GamePlayUI::instance()) hud->SetStackAmount(PotAmount);
  });
  core::Ref<TCP_PlayerProfileData> ref(&seat);
  core::Object* target = seat.playerChipsRef ? &seat.playerChipsRef->object() : &seat.object();
  fly(chip, target, winChipsAnimSpeed, [this, generation, ref, playerRemainingAmount, OnComplete] {
    if (generation != generation_) return;
    auto* s = ref.get();
    if (!s) return;
    if (auto* chips = s->playerChipsRef.get()) chips->UpdateUIText(s->playerChips, playerRemainingAmount, OnComplete);
    else if (OnComplete) OnComplete();
  });
}

void TCP_ChipThrow_Anim::UpdateSidePotUI(double from, double to, TCP_UpdateUI_Text* label, std::function<void()> OnComplete) {
  if (label) label->UpdateUIText(from, to, std::move(OnComplete));
  else if (OnComplete) OnComplete();
}

void TCP_ChipThrow_Anim::KillAnim() {
  // Raised first, so a callback set off by the stops below already finds itself out of date.
  ++generation_;
  stopAllRoutines();
  for (auto& t : tweens_) t.kill(false);
  tweens_.clear();
  for (auto& chip : ChipsPrefabs) {
    if (chip) core::destroy(chip.get());
  }
  ChipsPrefabs.clear();
}

}  // namespace TeenPatti
