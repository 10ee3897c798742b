#pragma once
// The orthographic camera world renderers and world canvases are seen through.
//
// The camera looks along +z from its position (a camera at z = -10 sees the z = 0 plane);
// `orthographicSize` is half the screen height in world units, so one world unit is
// screenHeight / (2 * size) pixels. Its z rotation turns the view (shakes). A screen point
// converts to the world at a distance in front of the camera (world z = camera z + distance); in
// an orthographic view the distance does not change x and y.
// The main camera is the first active, enabled camera tagged "MainCamera", else the first one.

#include "tolvi/ui/geometry.h"
#include "tolvi/ui/registry.h"
#include "tolvi/ui/ui_component.h"

namespace tolvi::ui {

class Camera : public UiComponent, public Registered<Camera> {
 public:
  std::string typeName() const override { return "Camera"; }
  float orthographicSize() const { return size_; }
  void setOrthographicSize(float s) { size_ = s > 0 ? s : size_; }
  Color backgroundColor() const { return background_; }
  void setBackgroundColor(Color c) { background_ = c; }

  Vec2 worldToScreen(Vec3 world) const;
  Vec3 screenToWorld(Vec2 screen, float distance = 0) const;
  // World corners of the visible area: lower-left, upper-left, upper-right, lower-right.
  void worldCorners(Vec3 out[4]) const;
  float pixelsPerUnit() const;
  // Screen placement of world space.
  Affine worldToScreenMatrix() const;

  static Camera* main();

 private:
  float size_ = 5;
  Color background_ = Color::black();
};

}  // namespace tolvi::ui
