#pragma once
// Anything that draws: graphics of a canvas and the effect renderers. Inside a canvas a drawable
// draws in tree order with its canvas; outside every canvas it draws in world space through the
// main camera, sorted by its own sorting order (see canvas.h for the draw order).

#include "tolvi/ui/draw_list.h"
#include "tolvi/ui/registry.h"
#include "tolvi/ui/ui_component.h"

namespace tolvi::ui {

class Drawable : public UiComponent {
 public:
  virtual void draw(DrawContext& context) const = 0;
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) {
    sortingOrder_ = order;
    shapeChanged();
  }

 private:
  int sortingOrder_ = 0;
};

// Effects advanced once a frame in the late phase, in creation order within their group, while
// active and enabled: group 0 first (animators: they move things), then group 1 (particles,
// trails, scroll movement), then layout.
class LateUpdatable : public Registered<LateUpdatable> {
 public:
  virtual ~LateUpdatable() = default;
  virtual void lateUpdate(double deltaGame, double deltaReal) = 0;
  virtual core::Component& asComponent() = 0;
  virtual int lateGroup() const { return 1; }
};

}  // namespace tolvi::ui
