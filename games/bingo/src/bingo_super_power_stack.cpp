/*
 * Runs the footer's fill bar and the icons of the powers a player holds. An answer sets
 * `barTarget_`; one with a grant also queues a power name, and when the bar has run to full each
 * queued name becomes an icon through `SuperPower`. A rejoin makes its icons directly, and both
 * ways share `makeIcon`, which fills `superPowerCloneList`. Entries of that list can turn null
 * when their object is destroyed elsewhere, so methods drop those before they rely on positions or
 * dereference. After the stack changes, `GlowImage` and `layoutStack` bring the glow and the
 * positions up to date.
 */
#include "bingo_super_power_stack.h"

#include <algorithm>
#include <cmath>

#include "bingo_all_super_power_click.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/ease.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/widgets.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/tweens.h"

namespace Bingo {

namespace core = tolvi::core;
namespace tween = tolvi::tween;
namespace ui = tolvi::ui;

namespace {
// The one key under which the glow is registered, repeated and cancelled.
constexpr const char* kGlowName = "BtnGlowAnim";

// A percentage as a fill; values past the bar's ends (a server's 250 or -5) stop at them.
float fraction(float percent) { return std::isfinite(percent) ? std::clamp(percent / 100.0f, 0.0f, 1.0f) : 0.0f; }
}  // namespace

SuperPowerStack::SuperPowerStack() { registerOperation(kGlowName, [this] { BtnGlowAnim(); }); }

SuperPowerStack::Power SuperPowerStack::powerNamed(std::string_view name) {
  if (name == "FreeDaub") return Power::FreeDaub;
  if (name == "DoubleScore") return Power::DoubleScore;
  if (name == "ExtraTime") return Power::ExtraTime;
  if (name == "GoldenBall") return Power::GoldenBall;
  return Power::None;
}

std::shared_ptr<ui::Sprite> SuperPowerStack::SuperPowerSpriteChange(std::string_view typeOfPower) const {
  switch (powerNamed(typeOfPower)) {
    case Power::FreeDaub: return freeDaub;
    case Power::DoubleScore: return doubleScore;
    case Power::ExtraTime: return extraTimer;
    case Power::GoldenBall: return goldenBall;
    case Power::None: break;
  }
  return nullptr;
}

// Compares pointers, not contents. Null is refused first, because a sprite field that is not set
// is null as well and would otherwise match.
SuperPowerStack::Power SuperPowerStack::powerOf(const ui::Sprite* picture) const {
  if (picture == nullptr) return Power::None;
  if (picture == freeDaub.get()) return Power::FreeDaub;
  if (picture == doubleScore.get()) return Power::DoubleScore;
  if (picture == extraTimer.get()) return Power::ExtraTime;
  if (picture == goldenBall.get()) return Power::GoldenBall;
  return Power::None;
}

// While a grant runs only the target changes, so 40 makes the later tween back end at 0.4.
// Otherwise the running tween is killed first, or it would go on writing over the new fill.
void SuperPowerStack::SetBar(float percent) {
  barTarget_ = fraction(percent);
  if (granting_) return;  // the grant's tween back ends on it
  bar_.kill();
  if (footerFillBar) footerFillBar->setFillAmount(barTarget_);
}

void SuperPowerStack::FooterFillImageAnim(float fillAmount, bool isSuperPower, const std::string& typeOfSuperPower) {
  if (!footerFillBar) return;
  barTarget_ = fraction(fillAmount);
  if (isSuperPower) {
    // During a running grant the name just waits here; the completion callback takes the whole
    // queue.
    pendingGrants_.push_back(typeOfSuperPower);
    if (!granting_) startGrant();
    return;
  }
  // A grant under way is never cut short: its tween back goes to the latest amount.
  if (granting_) return;
  bar_.kill();
  bar_ = ui::tweenFill(*footerFillBar, barTarget_, kBarTo);
}

// The tween to full alone (a 0.5-s tween to the amount beside it would fight it on one fill); as
// it ends the bar drops to 0, the powers are granted and the bar tweens back to its amount.
void SuperPowerStack::startGrant() {
  // Holds off other bar changes until the callback. Two grants at 60 and 80 during one run give
  // one fill to 1, a drop to 0, two icons and a tween back to 0.8.
  granting_ = true;
  bar_.kill();
  core::Ref<ui::Image> fill = footerFillBar;
  bar_ = ui::tweenFill(*footerFillBar, 1, kBarFull).onComplete([this, fill] {
    granting_ = false;
    if (!fill) return;
    fill->setFillAmount(0);
    // The names move to a local list so that the loop does not depend on the member; the clear is
    // needed because a moved-from vector has no guaranteed content.
    const std::vector<std::string> grants = std::move(pendingGrants_);
    pendingGrants_.clear();
    for (const std::string& type : grants) SuperPower(type);
    bar_ = ui::tweenFill(*fill, barTarget_, kBarBack);
  });
}

void SuperPowerStack::FillBarFullText(bool isFillBarFull) {
  if (fullText) fullText->setActive(isFillBarFull);
}

// Gives null without a prefab or parent, at the icon limit, or when the prefab makes nothing. The
// icon enters the list at once, so one still in flight counts towards the limit and can be used
// up. The object's name and the log lines are cut to 40 characters, while the icon gets the full
// name.
AllSuperPowerClick* SuperPowerStack::makeIcon(core::Object* parent, const std::string& name) {
  if (!superPowerPrefab || parent == nullptr) return nullptr;
  if (superPowerCloneList.size() >= kMostIcons) {
    core::logWarning("SuperPowerStack || no icon past " + std::to_string(kMostIcons) + " is made: " + name.substr(0, 40));
    return nullptr;
  }
  AllSuperPowerClick* icon = superPowerPrefab(parent);
  if (icon == nullptr) return nullptr;
  icon->object().setName(name.substr(0, 40));
  superPowerCloneList.emplace_back(icon);
  auto picture = SuperPowerSpriteChange(name);
  if (!picture) core::logWarning("SuperPowerStack || a power without a picture: " + name.substr(0, 40));
  icon->SuperPowerData(picture, name);
  return icon;
}

// Without a spawn point the icon starts under the stack itself.
AllSuperPowerClick* SuperPowerStack::SuperPower(const std::string& typeOfPower) {
  AllSuperPowerClick* icon = makeIcon(powerIconEmptyObj ? powerIconEmptyObj.get() : noPowerShowBtn.get(), typeOfPower);
  if (icon == nullptr) return nullptr;
  // The callbacks run later, when the icon or the stack may be gone, so they hold references they
  // can test instead of raw pointers.
  core::Ref<AllSuperPowerClick> held = icon;
  core::Ref<core::Object> stack = noPowerShowBtn;
  icon->transform().setLocalScale({0, 0, 1});
  tween::scale(icon->transform(), 1.0f, kIconGrow).onStart([this, held, stack] {
    if (!held || !stack) return;
    tween::move(held->transform(), stack->transform().position(), kIconGrow).setEase(tween::Ease::InExpo).onComplete([this, held, stack] {
      if (!held || !stack) return;
      held->object().setParent(stack.get(), true);
      tween::scale(held->transform(), 1.0f, kIconSettle);
      GlowImage();
      layoutStack();
    });
  });
  return icon;
}

void SuperPowerStack::RejoinSuperPowerGenerate(const std::vector<Text>& powerNameList) {
  if (powerNameList.size() > kMostIcons) {
    core::logWarning("SuperPowerStack || a snapshot lists " + std::to_string(powerNameList.size()) + " powers; " +
                     std::to_string(kMostIcons) + " are shown");
  }
  for (const Text& name : powerNameList) {
    AllSuperPowerClick* icon = makeIcon(noPowerShowBtn.get(), name.str());
    // Icons made so far stay, and the glow and layout below still run for them.
    if (icon == nullptr) break;
    icon->transform().setLocalScale({0, 0, 1});
    tween::scale(icon->transform(), 1.0f, kRejoinGrow);
  }
  GlowImage();
  layoutStack();
}

// Dead entries go first so that the positions have no gaps. A flying icon keeps its slot: with the
// second of three in flight, the third sits at -20 and -10 stays free.
void SuperPowerStack::layoutStack() {
  std::erase_if(superPowerCloneList, [](const core::Ref<AllSuperPowerClick>& icon) { return !icon; });
  for (std::size_t k = 0; k < superPowerCloneList.size(); ++k) {
    AllSuperPowerClick* icon = superPowerCloneList[k].get();
    if (icon->object().parent() != noPowerShowBtn.get()) continue;  // still flying in
    if (auto* rect = ui::rectOf(&icon->object())) rect->setAnchoredPosition({0, -kIconStep * static_cast<float>(k)});
  }
}

void SuperPowerStack::DestroySuperPower(std::string_view powerName) {
  std::erase_if(superPowerCloneList, [](const core::Ref<AllSuperPowerClick>& icon) { return !icon; });
  // Searched from the back, since the newest icon is last.
  auto newest = std::find_if(superPowerCloneList.rbegin(), superPowerCloneList.rend(),
                             [&](const core::Ref<AllSuperPowerClick>& icon) { return icon->superPowerName == powerName; });
  if (newest == superPowerCloneList.rend()) {
    core::logWarning("SuperPowerStack || no icon of the used power to remove: " + std::string(powerName.substr(0, 40)));
  } else {
    // Taken before the erase, which makes `newest` invalid.
    core::Object* object = &(*newest)->object();
    // A reverse iterator's `base()` points one element further on, so it is stepped once first:
    // for the last icon, `base()` alone would be the list's end.
    superPowerCloneList.erase(std::next(newest).base());
    tween::killTarget(object);
    core::destroyImmediate(object);
  }
  GlowImage();
  layoutStack();
}

// Cancelling first keeps a single repeating call and starts the 1.5 s wait afresh.
void SuperPowerStack::GlowImage() {
  CancelGlowImage();
  if (superPowerCloneList.empty()) return;
  callRepeating(kGlowName, kGlowFirst, kGlowEvery);
}

void SuperPowerStack::CancelGlowImage() { cancel(kGlowName); }

void SuperPowerStack::BtnGlowAnim() {
  if (!superPowerGlowImage) return;
  // A pulse takes 1.2 + 1.1 = 2.3 s but a new one comes every 2 s, so the last 0.3 s of shrinking
  // is cut off here; otherwise two tweens would scale one object.
  glowUp_.kill();
  glowDown_.kill();
  core::Ref<core::Object> glow = superPowerGlowImage;
  glowUp_ = tween::scale(glow->transform(), core::Vec3{1.1f, 1.1f, 0}, kGlowUp).onComplete([this, glow] {
    if (glow) glowDown_ = tween::scale(glow->transform(), core::Vec3{0.2f, 0.2f, 0}, kGlowDown);
  });
}

void SuperPowerStack::DisableNewestIcon() {
  CancelGlowImage();
  // Makes sure `back()` is a live icon.
  std::erase_if(superPowerCloneList, [](const core::Ref<AllSuperPowerClick>& icon) { return !icon; });
  if (superPowerCloneList.empty()) return;
  if (auto* button = superPowerCloneList.back()->object().getComponent<ui::Button>()) button->setInteractable(false);
}

// Tweens are killed before the fill is set to 0, so none writes over it. `granting_` must be
// cleared by hand, because only the completion callback does so otherwise, and a flag left on
// would block later bar changes.
void SuperPowerStack::ResetPowers() {
  bar_.kill();
  granting_ = false;
  pendingGrants_.clear();
  glowUp_.kill();
  glowDown_.kill();
  CancelGlowImage();
  barTarget_ = 0;
  if (footerFillBar) footerFillBar->setFillAmount(0);
  FillBarFullText(false);
  for (auto& icon : superPowerCloneList) {
    if (!icon) continue;
    tween::killTarget(&icon->object());
    core::destroyImmediate(&icon->object());
  }
  superPowerCloneList.clear();
  // Also removes children of the spawn point that are not in the list.
  if (powerIconEmptyObj) {
    for (core::Object* child : powerIconEmptyObj->children()) {
      tween::killTarget(child);
      core::destroyImmediate(child);
    }
  }
}

}  // namespace Bingo
