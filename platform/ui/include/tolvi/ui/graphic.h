#pragma once
// Graphics: the drawables of a canvas (images, texts). Each has a colour (alpha above 1 is kept
// and clamped when drawn), a touch-target flag and an optional material. Selectables add a tint
// of their own that multiplies into the drawn colour without changing `color()`.

#include <memory>

#include "tolvi/ui/drawable.h"
#include "tolvi/ui/material.h"
#include "tolvi/ui/rect_transform.h"

namespace tolvi::ui {

class Graphic : public Drawable {
 public:
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void setAlpha(float a) { color_.a = a; }
  bool touchTarget() const { return touchTarget_; }
  void setTouchTarget(bool on) {
    touchTarget_ = on;
    shapeChanged();
  }
  const std::shared_ptr<Material>& material() const { return material_; }
  void setMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }
  Color tint() const { return tint_; }
  void setTint(Color c) { tint_ = c; }

  RectTransform* rectTransform() const;
  // The size layouts ask for when they control this graphic's size.
  virtual Vec2 preferredSize() const { return {0, 0}; }
  // Hit test in local space (the rect by default).
  virtual bool hitLocal(Vec2 local) const;

 protected:
  Color drawColor() const { return color_ * tint_ * (material_ ? material_->color : Color::white()); }

 private:
  Color color_ = Color::white();
  Color tint_ = Color::white();
  bool touchTarget_ = true;
  std::shared_ptr<Material> material_;
  mutable core::Ref<RectTransform> rt_;
};

}  // namespace tolvi::ui
