#pragma once
// Canvas groups: alpha, interactable and touch blocking for a whole subtree.
//
// Rules: the alpha of every group above multiplies into a graphic's drawn alpha; any group above
// with `interactable` off makes the selectables below non-interactable; any group above with
// `blocksTouches` off makes the graphics below transparent to touches (they are skipped, what is
// under them is hit). A group with `ignoreParentGroups` starts the chain anew. A group on an
// inactive or disabled component counts for nothing.

#include "tolvi/ui/ui_component.h"

namespace tolvi::ui {

class CanvasGroup : public UiComponent {
 public:
  std::string typeName() const override { return "CanvasGroup"; }

  float alpha() const { return alpha_; }
  void setAlpha(float a) {
    alpha_ = a;
    groupsChanged();
  }
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) {
    interactable_ = on;
    groupsChanged();
  }
  bool blocksTouches() const { return blocks_; }
  void setBlocksTouches(bool on) {
    blocks_ = on;
    groupsChanged();
  }
  bool ignoreParentGroups() const { return ignoreParent_; }
  void setIgnoreParentGroups(bool on) {
    ignoreParent_ = on;
    groupsChanged();
  }

  // Effective values for an object, walking the groups above it (itself included).
  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;
  };
  static Effect effectOn(const core::Object& object);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocks_ = true;
  bool ignoreParent_ = false;
};

}  // namespace tolvi::ui
