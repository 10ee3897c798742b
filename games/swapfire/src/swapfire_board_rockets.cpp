// The play booster's rockets: five at once, each through its fixed waypoint to its target piece,
// then the group hidden and every rocket back at rest.

#include <cmath>
#include <string>

#include "swapfire_board.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/rect_transform.h"

namespace Swapfire {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
namespace tween = tolvi::tween;

namespace {

struct RestPose {
  ui::Vec2 position;
  float rotation;
};
// The rockets' places in the group when they are not flying (the picture points up).
constexpr RestPose kRestPoses[Swapfire_Board::kRockets] = {
    {{0, 39}, 0}, {{-61, 32}, 45}, {{51, 35}, -49}, {{-26, -2}, 11}, {{28, -4}, 9}};

constexpr double kRadiansToDegrees = 180.0 / 3.14159265358979323846;

std::string positionText(const CellPosition& p) {
  std::string text;
  for (int v : p) text += (text.empty() ? "" : ", ") + std::to_string(v);
  return "[" + text + "]";
}

}  // namespace

void Swapfire_Board::BoosterAnimationHandle(const std::vector<CellPosition>& targets) {
  core::Object* group = rocketBoosterAnimationObject.get();
  if (group == nullptr) return;
  // An activation that overtakes a flight starts every rocket afresh.
  for (auto& handle : rocketRoutines_) stopRoutine(handle);
  ResetRocketPosition();
  rocketsFlying_ = 0;
  group->setActive(true);
  if (targets.size() != static_cast<std::size_t>(kRockets)) {
    core::logError("Swapfire_GameManager || BoosterAnimationHandle || " + std::to_string(targets.size()) +
                   " targets for five rockets; a rocket without one stays at rest, targets past the fifth are not flown to");
  }
  std::vector<core::Ref<ui::RectTransform>> aims(kRockets);
  for (int n = 0; n < kRockets && static_cast<std::size_t>(n) < targets.size(); ++n) {
    const CellPosition& p = targets[static_cast<std::size_t>(n)];
    Swapfire_BoxManager* cell = p.size() == 2 ? CellAt(p[0], p[1]) : nullptr;
    Swapfire_PieceDataHolder* piece = cell != nullptr ? cell->GetMyPiece() : nullptr;
    // A cell whose piece was just cleared (its refill still to come) is aimed at itself.
    ui::RectTransform* rect = piece != nullptr ? piece->mydata.myRect.get()
                              : cell != nullptr ? cell->boardBoxData.myRect.get()
                                                : nullptr;
    if (rect == nullptr || n >= static_cast<int>(rocket.size()) || !rocket[static_cast<std::size_t>(n)]) {
      core::logError("Swapfire_GameManager || BoosterAnimationHandle || rocket " + std::to_string(n) + "'s target " +
                     positionText(p) + " is not a cell of the board; the rocket stays at rest");
      continue;
    }
    aims[static_cast<std::size_t>(n)] = rect;
    ++rocketsFlying_;
  }
  if (rocketsFlying_ == 0) {
    EndRockets();
    return;
  }
  for (int n = 0; n < kRockets; ++n) {
    if (aims[static_cast<std::size_t>(n)]) rocketRoutines_[static_cast<std::size_t>(n)] = startRoutine(Animation(n, aims[static_cast<std::size_t>(n)]));
  }
}

core::Routine Swapfire_Board::Animation(int no, core::Ref<ui::RectTransform> target) {
  auto& route = waypoints[static_cast<std::size_t>(no)];
  // The route keeps its fixed waypoint; the last activation's target goes.
  if (route.size() >= 2) route.erase(route.begin() + 1, route.end());
  route.push_back(target);
  core::logInfo("position list count " + std::to_string(route.size()));
  for (std::size_t i = 0; i < route.size(); ++i) {
    ui::RectTransform* r = rocket[static_cast<std::size_t>(no)].get();
    ui::RectTransform* w = route[i].get();
    if (r != nullptr && w != nullptr) {
      const core::Vec3 from = r->transform().position();
      const core::Vec3 to = w->transform().position();
      const double angle = std::atan2(to.y - from.y, to.x - from.x) * kRadiansToDegrees - 90.0;
      r->transform().setLocalEulerAngles({0, 0, static_cast<float>(angle)});
      tween::move(r->transform(), to, kRocketLeg);
    }
    co_await core::wait::seconds(kRocketLeg);
  }
  core::logInfo("No " + std::to_string(no));
  // The last rocket to land ends the flight (rocket 4 when all five fly: the legs are equal).
  if (--rocketsFlying_ == 0) {
    core::logInfo("enter No " + std::to_string(no));
    EndRockets();
  }
}

void Swapfire_Board::EndRockets() {
  rocketsFlying_ = 0;
  if (auto* group = rocketBoosterAnimationObject.get()) group->setActive(false);
  ResetRocketPosition();
}

void Swapfire_Board::ResetRocketPosition() {
  for (std::size_t n = 0; n < rocket.size() && n < static_cast<std::size_t>(kRockets); ++n) {
    ui::RectTransform* r = rocket[n].get();
    if (r == nullptr) continue;
    tween::killTarget(r->transform());
    r->setAnchoredPosition(kRestPoses[n].position);
    r->transform().setLocalEulerAngles({0, 0, kRestPoses[n].rotation});
  }
}

}  // namespace Swapfire
