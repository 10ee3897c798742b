#pragma once
// The frame's structure: every drawable in final draw order with its screen placement, group
// alpha, clip and touch verdict (ui_system.h).
//
// It is kept between frames. A walk over the active tree rebuilds it when the tree's shape may
// have changed (the tree version, the UI epoch, the shape version or the main camera moved on);
// otherwise `build` only brings the placements up to date (the subtrees under a transform whose
// local values changed, found from the record of moved transforms without looking at the others;
// everything when the camera moved), the group values when a canvas group
// changed, the clips of the masks, and the selectables' looks. Either way the result is what a
// walk of the tree as it is now gives.

#include <cstdint>
#include <utility>
#include <vector>

#include "tolvi/ui/geometry.h"

namespace tolvi::core {
class Engine;
class Object;
class Transform;
}  // namespace tolvi::core

namespace tolvi::ui {

class Camera;
class CanvasGroup;
class Drawable;
class Graphic;
class RectTransform;
class Selectable;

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
  int node = -1;  // its node in the walk
};

struct FrameWalk {
  std::vector<WalkItem> items;
  std::vector<Rect> clips;

  void build(core::Engine& engine, const Camera* camera);
  // The whole walk again, whatever changed.
  void rebuild(core::Engine& engine, const Camera* camera);
  // Is `p` inside the clip chain of an item?
  bool insideClip(const WalkItem& item, Vec2 p) const {
    return item.clip < 0 || clips[static_cast<std::size_t>(item.clip)].contains(p);
  }

 private:
  // Where a node's world placement starts from: the identity (a root), its parent's, or nothing
  // (a screen-space root canvas, placed in screen pixels by its own transform).
  enum class Base : std::uint8_t { Root, Parent, None };
  // Every active node visited, in tree order (pre-order: a subtree is the range [i, end)).
  struct Node {
    const core::Transform* transform = nullptr;
    unsigned version = 0;
    int parent = -1;
    int end = 0;
    int item = -1;
    Base base = Base::Root;
    bool screen = false;       // its screen placement is its world placement
    bool resetGroups = false;  // the first canvas: group values start anew
    bool touchBase = false;    // touchable unless a group above stops blocking
    bool blocked = false;
    bool interactable = true;
    float alpha = 1;
    const CanvasGroup* group = nullptr;
    Affine local;
    Affine world;
  };
  struct MaskClip {
    int node;
    int clip;
    int parentClip;
    const RectTransform* rect;
  };
  struct SelectableLook {
    Selectable* selectable;
    int node;
  };
  struct Batch {
    int order;
    std::size_t seq;
    std::vector<WalkItem> items;
  };
  struct Ctx;
  void visit(core::Object* o, RectTransform* rt, Ctx ctx);
  int newBatch(int order);
  void place(Node& node) const;
  void refreshPlacements(bool all);
  // Places the nodes [first, end) anew (their parents' placements are up to date).
  void placeRange(std::size_t first, std::size_t end);
  void refreshGroups();
  void refreshClips();
  Affine toScreen(const Node& node) const { return node.screen ? node.world : camera_ * node.world; }

  std::vector<Batch> batches_;
  std::size_t used_ = 0;
  Affine camera_;
  std::vector<Node> nodes_;
  std::vector<MaskClip> masks_;
  std::vector<SelectableLook> selectables_;
  // The kept nodes by transform (made when first needed after a walk), for the record of moved
  // transforms; and that record's scratch.
  std::vector<std::pair<const core::Transform*, int>> byTransform_;
  std::vector<const core::Transform*> moved_;
  std::vector<int> movedNodes_;
  // What the kept structure was made from.
  const core::Engine* engine_ = nullptr;
  const Camera* cameraSeen_ = nullptr;
  std::uint64_t tree_ = 0, epoch_ = 0, shape_ = 0, groups_ = 0, transforms_ = 0;
};

}  // namespace tolvi::ui
