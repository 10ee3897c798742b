/*
 * Fits the boundary objects to the camera's view once, at start; the sides and bottom lie 2 units
 * outside it, the two temporary ones on its edges.
 */
#include "slicewave_colider_pos.h"

#include "tolvi/core/log.h"
#include "tolvi/ui/camera.h"
#include "tolvi/ui/ui_system.h"

namespace Slicewave {

void ColiderPos::onStart() {
  tolvi::ui::Camera* camera = tolvi::ui::Camera::main();
  if (camera == nullptr) {
    tolvi::core::logWarning("ColiderPos || no main camera: the boundaries stay where they are");
    return;
  }
  tolvi::ui::UiSystem* ui = tolvi::ui::UiSystem::currentOrNull();
  const tolvi::core::Vec2 screen = ui != nullptr ? ui->screen().size() : tolvi::core::Vec2{1920, 1080};
  // Negating this corner for the opposite edges relies on a view centred on the origin: (9, 5)
  // gives -11, 11 and -7, then -5 and 5.
  const tolvi::core::Vec3 corner = camera->screenToWorld(screen);
  auto place = [](tolvi::core::Object* o, float x, float y) {
    if (o != nullptr) o->transform().setPosition({x, y, 0});
  };
  place(leftCol, -2 - corner.x, 0);
  place(rightCol, corner.x + 2, 0);
  place(downCol, 0, -2 - corner.y);
  place(tempCol, 0, -corner.y);
  place(tempUpCol, 0, corner.y);
}

}  // namespace Slicewave
