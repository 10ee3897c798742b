#pragma once
// Canvases: the roots of drawing and touch.
//
// Rules:
// - Draw order: canvases by sort order, then tree order; inside a canvas, tree order (a later
//   sibling draws on top). A root canvas (no enabled canvas above it) always sorts by its own
//   order; a nested canvas only with `overrideSorting`, otherwise it draws inside its parent's
//   order at its place in the tree. Effect renderers outside any canvas sort the same way by their
//   own sorting order.
// - A disabled canvas component hides everything it holds and takes no touches.
// - A graphic is hit only when its nearest canvas carries an enabled `TouchReceiver`; a canvas
//   without one is not hit (touches pass to whatever lies below). Receivers are added and removed
//   at run time like any component.
// - A screen-space root canvas covers the screen: its rect is screen / scale factor, its
//   transform puts its centre at the screen centre scaled by the factor, so world positions of
//   its content are screen pixels. A world canvas is placed by its transform and seen through
//   the main camera.

#include "tolvi/ui/geometry.h"
#include "tolvi/ui/registry.h"
#include "tolvi/ui/ui_component.h"

namespace tolvi::ui {

enum class RenderMode { ScreenSpace, World };

class Canvas : public UiComponent, public Registered<Canvas> {
 public:
  std::string typeName() const override { return "Canvas"; }

  bool overrideSorting() const { return overrideSorting_; }
  void setOverrideSorting(bool on) {
    overrideSorting_ = on;
    shapeChanged();
  }
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) {
    sortingOrder_ = order;
    shapeChanged();
  }
  RenderMode renderMode() const { return mode_; }
  void setRenderMode(RenderMode mode) {
    mode_ = mode;
    shapeChanged();
  }

  // The nearest enabled canvas above this one, if any.
  Canvas* parentCanvas() const;
  Canvas* rootCanvas() const;
  bool isRootCanvas() const { return parentCanvas() == nullptr; }
  // The canvas whose order this one draws in (itself when root or overriding).
  const Canvas* sortingCanvas() const;
  int effectiveSortingOrder() const { return sortingCanvas()->sortingOrder_; }
  // The scale of a root canvas (its scaler's factor, 1 without one).
  float scaleFactor() const;
  bool receivesTouches() const;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  bool overrideSorting_ = false;
  int sortingOrder_ = 0;
  RenderMode mode_ = RenderMode::ScreenSpace;
};

// Marks its canvas as touchable.
class TouchReceiver : public UiComponent {
 public:
  std::string typeName() const override { return "TouchReceiver"; }
};

// Scales a root canvas to the screen.
//   ScaleWithScreenSize: factor = 2^lerp(log2(screenW/refW), log2(screenH/refH), match),
//   computed in 32-bit floats as the games compute their match values.
//   ConstantPixelSize: the set factor.
class CanvasScaler : public UiComponent {
 public:
  enum class Mode { ConstantPixelSize, ScaleWithScreenSize };
  std::string typeName() const override { return "CanvasScaler"; }

  Mode mode() const { return mode_; }
  void setMode(Mode m) { mode_ = m; }
  Vec2 referenceResolution() const { return reference_; }
  void setReferenceResolution(Vec2 r) { reference_ = r; }
  float matchWidthOrHeight() const { return match_; }
  void setMatchWidthOrHeight(float m) { match_ = m; }
  void setConstantScaleFactor(float f) { constant_ = f; }
  float scaleFactor() const;
  static float computeScale(Vec2 screen, Vec2 reference, float match);

 private:
  Mode mode_ = Mode::ScaleWithScreenSize;
  Vec2 reference_{1920, 1080};
  float match_ = 0;
  float constant_ = 1;
};

}  // namespace tolvi::ui
