#pragma once
// Masks: clip the drawing and the touches of everything below to this object's rect (its screen
// bounding box). Nested masks intersect. The mask's own graphic draws unless `showGraphic` is off.

#include "tolvi/ui/ui_component.h"

namespace tolvi::ui {

class Mask : public UiComponent {
 public:
  std::string typeName() const override { return "Mask"; }
  bool showGraphic() const { return show_; }
  void setShowGraphic(bool on) {
    show_ = on;
    shapeChanged();
  }

 private:
  bool show_ = true;
};

}  // namespace tolvi::ui
