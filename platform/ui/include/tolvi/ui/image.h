#pragma once
// Images: a sprite (or plain colour without one) drawn into the rect.
//
// Fill: `Filled` draws a part of the sprite: Horizontal (origin 0 left, 1 right), Vertical
// (origin 0 bottom, 1 top) or Radial360 (origin 0 bottom, 1 right, 2 top, 3 left; clockwise or
// not as seen on screen), `fillAmount` clamped to 0..1. `Sliced` keeps the sprite's border
// unscaled (border pixels * 100 / pixelsPerUnit). `preserveAspect` fits the sprite into the rect
// around the pivot.

#include <memory>

#include "tolvi/ui/graphic.h"
#include "tolvi/ui/sprite.h"

namespace tolvi::ui {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  std::string typeName() const override { return "Image"; }

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<Sprite> s);
  // Drawn instead of the sprite while set (sprite-swap looks of selectables).
  void setOverrideSprite(std::shared_ptr<Sprite> s) { override_ = std::move(s); }
  const std::shared_ptr<Sprite>& activeSprite() const { return override_ ? override_ : sprite_; }

  Type type() const { return type_; }
  void setType(Type t) { type_ = t; }
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod m) { fillMethod_ = m; }
  int fillOrigin() const { return fillOrigin_; }
  void setFillOrigin(int o) { fillOrigin_ = o; }
  bool fillClockwise() const { return clockwise_; }
  void setFillClockwise(bool c) { clockwise_ = c; }
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float a) { fillAmount_ = core::clamp01(a); }
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool on) { preserveAspect_ = on; }
  // Sets the rect's size to the sprite's pixel size.
  void setNativeSize();

  Vec2 preferredSize() const override;
  void draw(DrawContext& context) const override;

 private:
  void drawSliced(DrawContext& ctx, const Rect& r, Color c) const;
  void drawFilled(DrawContext& ctx, const Rect& r, Color c) const;
  Rect drawRect() const;

  std::shared_ptr<Sprite> sprite_;
  std::shared_ptr<Sprite> override_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  bool clockwise_ = true;
  float fillAmount_ = 1;
  bool preserveAspect_ = false;
};

}  // namespace tolvi::ui
