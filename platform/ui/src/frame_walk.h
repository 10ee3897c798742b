#pragma once
// The frame's structure: every drawable in final draw order with its screen placement, group
// alpha, clip and touch verdict. Built by one walk over the active tree (ui_system.h).

#include <vector>

#include "tolvi/ui/geometry.h"

namespace tolvi::core {
class Engine;
class Object;
}  // namespace tolvi::core

namespace tolvi::ui {

class Camera;
class Drawable;
class Graphic;
class RectTransform;

struct WalkItem {
  core::Object* object = nullptr;
  const Drawable* drawable = nullptr;
  const Graphic* graphic = nullptr;
  Affine toScreen;
  float alpha = 1;
  int clip = -1;
  bool touchable = false;
  bool visible = true;
  int sortingOrder = 0;
};

struct FrameWalk {
  std::vector<WalkItem> items;
  std::vector<Rect> clips;

  void build(core::Engine& engine, const Camera* camera);
  // Is `p` inside the clip chain of an item?
  bool insideClip(const WalkItem& item, Vec2 p) const {
    return item.clip < 0 || clips[static_cast<std::size_t>(item.clip)].contains(p);
  }

 private:
  struct Batch {
    int order;
    std::size_t seq;
    std::vector<WalkItem> items;
  };
  struct Ctx;
  void visit(core::Object* o, RectTransform* rt, Ctx ctx);
  int newBatch(int order);

  std::vector<Batch> batches_;
  std::size_t used_ = 0;
  Affine camera_;
};

}  // namespace tolvi::ui
