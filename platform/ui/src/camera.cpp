/*
 * Converts between world units and screen pixels, and picks the camera to use. The scale comes
 * from size_, which is half the visible height, so both directions share pixelsPerUnit and the
 * same screen centre. Without a UI system the screen counts as 1920 by 1080.
 */
#include "tolvi/ui/camera.h"

#include "tolvi/core/engine.h"
#include "tolvi/ui/ui_system.h"

namespace tolvi::ui {
namespace {
Vec2 screenSize() {
  UiSystem* ui = UiSystem::currentOrNull();
  return ui != nullptr ? ui->screen().size() : Vec2{1920, 1080};
}
}  // namespace

// On a screen 1080 high with size_ 5, one unit is 1080 / 10 = 108 pixels. size_ must not be zero.
float Camera::pixelsPerUnit() const { return screenSize().y / (2 * size_); }

Affine Camera::worldToScreenMatrix() const {
  // screen = centre + ppu * R^-1 (world - position)
  const core::Transform& t = transform();
  float ppu = pixelsPerUnit();
  Vec2 s = screenSize();
  Affine view = Affine::trs({}, t.rotation().inverse(), {ppu, ppu, ppu});
  Affine shift = Affine::trs(-t.position(), {}, {1, 1, 1});
  Affine centre = Affine::trs({s.x / 2, s.y / 2, 0}, {}, {1, 1, 1});
  return centre * view * shift;
}

Vec2 Camera::worldToScreen(Vec3 world) const { return worldToScreenMatrix().apply(world).xy(); }

Vec3 Camera::screenToWorld(Vec2 screen, float distance) const {
  const core::Transform& t = transform();
  float ppu = pixelsPerUnit();
  Vec2 s = screenSize();
  Vec3 local{(screen.x - s.x / 2) / ppu, (screen.y - s.y / 2) / ppu, 0};
  Vec3 world = t.rotation().rotate(local) + t.position();
  // The depth the rotation gave is replaced: distance counts along world z from the camera.
  world.z = t.position().z + distance;
  return world;
}

void Camera::worldCorners(Vec3 out[4]) const {
  Vec2 s = screenSize();
  out[0] = screenToWorld({0, 0});
  out[1] = screenToWorld({0, s.y});
  out[2] = screenToWorld({s.x, s.y});
  out[3] = screenToWorld({s.x, 0});
}

Camera* Camera::main() {
  core::Engine* engine = core::Engine::currentOrNull();
  if (engine == nullptr) return nullptr;
  Camera* first = nullptr;
  for (Camera* c : all()) {
    // A tagged camera wins at once; first is the fallback.
    if (!c->isActiveAndEnabled() || &c->engine() != engine) continue;
    if (c->object().compareTag("MainCamera")) return c;
    if (first == nullptr) first = c;
  }
  return first;
}

}  // namespace tolvi::ui
