/*
 * Moves the versus screen's lines, backgrounds and player panels in to meet, and sends them out
 * again when the game resets. Open shows the canvas and starts the slides; when the first line has
 * arrived, its completion handler brings up the middle of the picture. Each slide starts from
 * wherever its rectangle currently is, so the reset's outward slides prepare the next run. The
 * slides, shrinks and punch are kept in tweens_, which both SetAnimation and ResetGame kill and
 * empty before starting new ones.
 */
#include "swapfire_spalsh_screen.h"

#include "swapfire_game_config.h"
#include "swapfire_game_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/tween/value_tweens.h"
#include "tolvi/ui/rect_transform.h"

namespace Swapfire {

namespace core = tolvi::core;
namespace tween = tolvi::tween;
namespace ui = tolvi::ui;

namespace {

void setShown(const core::Ref<core::Object>& o, bool shown) {
  if (o) o->setActive(shown);
}

// An anchored move of a rectangle (y up from its anchor).
tween::Tween moveTo(const core::Ref<core::Object>& o, ui::Vec2 to, double seconds) {
  // Without an object or a rectangle the result is an empty tween; the callers store it and set
  // completion handlers on it without a check.
  ui::RectTransform* r = o ? ui::rectOf(o.get()) : nullptr;
  if (r == nullptr) return {};
  const ui::Vec2 from = r->anchoredPosition();
  // One factor t from 0 to 1 drives both axes, so the path is a straight line: from (-650, 1200)
  // to (0, 0), t = 0.5 gives (-325, 600).
  return tween::value<float>(0.0f, 1.0f, seconds, [r, from, to](float t) {
    r->setAnchoredPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
  });
}

}  // namespace

void Swapfire_SpalshScreen::onEnable() { Swapfire_GameManager::ResetAllGameAction.join(this, [this] { ResetGame(); }); }
void Swapfire_SpalshScreen::onDisable() { Swapfire_GameManager::ResetAllGameAction.leave(this); }

void Swapfire_SpalshScreen::Open() {
  setShown(myCanvas, true);
  SetAnimation();
}

void Swapfire_SpalshScreen::SetPlayerDeatails(const std::vector<PlayerDetails>& playerData) {
  for (const PlayerDetails& p : playerData) {
    // The own entry is found by user id, not by list order, and only its seat index goes to
    // TakeSeat. Every other entry fills the opponent's panel, so with several the last one stays.
    if (p.userId == Swapfire_GameConfig::selfData.userId) {
      if (selfPlayer) selfPlayer->SetPlayerDetails(p.name.str(), p.pp.str());
      Swapfire_GameConfig::TakeSeat(p.si, "Swapfire_SpalshScreen || SetPlayerDeatails");
    } else if (opponentPlayer) {
      opponentPlayer->SetPlayerDetails(p.name.str(), p.pp.str());
    }
  }
}

void Swapfire_SpalshScreen::SetAnimation() {
  // The reset's 0.8 s slides move these same six rectangles outwards; left running, they would
  // pull against the 0.4 s slides inwards.
  for (auto& t : tweens_) t.kill();
  tweens_.clear();
  auto first = moveTo(firstLine, {0, 0}, 0.4);
  first.onComplete([this] {
    // The handler's own tweens go into tweens_ too, so that a reset during the 0.1 s shrink or the
    // 0.4 s punch can stop them.
    if (firstLine) tweens_.push_back(tween::scale(firstLine->transform(), 0.0f, 0.1));
    setShown(mainLine, true);
    setShown(vsImage, true);
    if (vsImage) tweens_.push_back(tween::punchScale(vsImage->transform(), {4, 4, 4}, 0.4, 10, 1));
    setShown(particalObject, true);
  });
  tweens_.push_back(first);
  auto second = moveTo(secondLine, {0, 0}, 0.4);
  second.onComplete([this] {
    if (secondLine) tweens_.push_back(tween::scale(secondLine->transform(), 0.0f, 0.1));
  });
  tweens_.push_back(second);
  tweens_.push_back(moveTo(firstBg, {0, 57}, 0.4));
  tweens_.push_back(moveTo(secondBg, {0, -106}, 0.4));
  tweens_.push_back(moveTo(selfPlayerRect, {-300, 360}, 0.4));
  tweens_.push_back(moveTo(oppnentPlayerRect, {300, -260}, 0.4));
}

void Swapfire_SpalshScreen::ClosedSplash() {
  setShown(myCanvas, false);
  // Order 5 is the counterpart of the 0 that the winner screen sets on its main canvas.
  if (mainCanvas) mainCanvas->setSortingOrder(5);
}

void Swapfire_SpalshScreen::ResetGame() {
  core::logInfo("Swapfire_SpalshScreen || resetGame || Start");
  for (auto& t : tweens_) t.kill();
  tweens_.clear();
  if (selfPlayer) selfPlayer->SetPlayerDetails("", "");
  if (opponentPlayer) opponentPlayer->SetPlayerDetails("", "");
  setShown(myCanvas, false);
  setShown(mainLine, false);
  setShown(vsImage, false);
  setShown(particalObject, false);
  // SetAnimation ends by shrinking both lines to scale 0; without this they would slide in
  // invisibly the next time.
  for (const auto* line : {&firstLine, &secondLine}) {
    if (*line) (*line)->transform().setLocalScale({1, 1, 1});
  }
  tweens_.push_back(moveTo(firstLine, {-650, 1200}, 0.8));
  tweens_.push_back(moveTo(secondLine, {650, -1200}, 0.8));
  tweens_.push_back(moveTo(firstBg, {-656, 1326}, 0.8));
  tweens_.push_back(moveTo(secondBg, {632, -1300}, 0.8));
  tweens_.push_back(moveTo(selfPlayerRect, {-915, 1635}, 0.8));
  tweens_.push_back(moveTo(oppnentPlayerRect, {915, -1535}, 0.8));
  core::logInfo("Swapfire_SpalshScreen || resetGame || End");
}

}  // namespace Swapfire
