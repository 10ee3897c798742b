/*
 * Turns the active object tree into a flat list of items in draw order, and keeps that list
 * current from frame to frame. `build` compares stored version counters with the current ones: a
 * mismatch in shape, engine or camera runs `rebuild`, which walks the tree through `visit`, while
 * anything less runs the refresh passes over the kept nodes. Nodes lie in pre-order, so a parent
 * comes before its children and a subtree is one index range; the refresh passes depend on this.
 * Items, clips, masks and selectables refer to one another by index into these vectors, so their
 * order may not change between rebuilds.
 */
#include "frame_walk.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <optional>

#include "component_kinds.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/moved_transforms.h"
#include "tolvi/core/object.h"
#include "tolvi/core/transform.h"
#include "tolvi/ui/camera.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/canvas_group.h"
#include "tolvi/ui/drawable.h"
#include "tolvi/ui/graphic.h"
#include "tolvi/ui/mask.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/selectable.h"

namespace tolvi::ui {

// State handed down the walk by value: what a node changes reaches its own subtree but not its
// siblings. An index of -1 means there is none so far.
struct FrameWalk::Ctx {
  Affine m;
  float alpha = 1;
  bool blocked = false;
  bool interactable = true;
  bool receiver = false;
  bool inCanvas = false;
  bool screenSpace = false;
  int clip = -1;
  int batch = -1;
  int node = -1;
};

namespace {
// What a node without a rect transform carries (looked up each time: such nodes are rare in UI).
RectTransform::NodeCache scan(const core::Object& o) {
  RectTransform::NodeCache c;
  for (const auto& comp : o.components()) {
    if (comp->destroyed()) continue;
    core::Component* raw = comp.get();
    const ComponentKinds& k = ComponentKinds::of(*raw);
    // The first component of each kind wins, and a component taken as one kind is not tested for
    // the next. Mask, receiver and selectable are not looked for here.
    if (!c.drawable) {
      if (auto* d = k.drawable(raw)) {
        c.drawable = d;
        c.graphic = k.graphic(raw);
        continue;
      }
    }
    if (!c.canvas) {
      if (auto* cv = k.canvas(raw)) { c.canvas = cv; continue; }
    }
    if (!c.group) {
      if (auto* g = k.group(raw)) { c.group = g; continue; }
    }
  }
  return c;
}
}  // namespace

// Slots past `used_` are left over from earlier walks and are reused, so their item vectors keep
// their capacity. Callers hold the returned index rather than a reference, because growing
// `batches_` may move its elements.
int FrameWalk::newBatch(int order) {
  if (used_ == batches_.size()) batches_.push_back({});
  Batch& b = batches_[used_];
  b.order = order;
  b.seq = used_;
  b.items.clear();
  return static_cast<int>(used_++);
}

void FrameWalk::build(core::Engine& engine, const Camera* camera) {
  const bool same = engine_ == &engine && cameraSeen_ == camera && tree_ == core::Object::treeVersion() &&
                    epoch_ == UiComponent::epoch() && shape_ == UiComponent::shapeVersion();
  if (!same) {
    rebuild(engine, camera);
    return;
  }
  // Without a camera world space is seen as one unit per pixel from the lower-left corner.
  Affine view = camera != nullptr ? camera->worldToScreenMatrix() : Affine{};
  // A bytewise comparison can only err towards a needless refresh, for instance when a zero
  // changes its sign.
  bool viewMoved = std::memcmp(&view, &camera_, sizeof(Affine)) != 0;
  camera_ = view;
  // `refreshPlacements` reads the old `transforms_` as the starting point of the moved record, so
  // the counter is advanced only after it returns.
  if (viewMoved || transforms_ != core::Transform::changes()) {
    refreshPlacements(viewMoved);
    transforms_ = core::Transform::changes();
  }
  if (groups_ != UiComponent::groupVersion()) {
    refreshGroups();
    groups_ = UiComponent::groupVersion();
  }
  // Clips are computed from the placements and the looks from the group values, so both steps have
  // to follow the refreshes above.
  refreshClips();
  for (const SelectableLook& s : selectables_) s.selectable->updateLook(nodes_[static_cast<std::size_t>(s.node)].interactable);
}

void FrameWalk::rebuild(core::Engine& engine, const Camera* camera) {
  items.clear();
  clips.clear();
  nodes_.clear();
  masks_.clear();
  selectables_.clear();
  byTransform_.clear();
  used_ = 0;
  // The counters are noted before the walk starts. If something changes during it, the stored
  // value lags behind and the next `build` picks the change up.
  engine_ = &engine;
  cameraSeen_ = camera;
  tree_ = core::Object::treeVersion();
  epoch_ = UiComponent::epoch();
  shape_ = UiComponent::shapeVersion();
  groups_ = UiComponent::groupVersion();
  transforms_ = core::Transform::changes();
  // Needed before `visit`, which puts each node on screen through `camera_`.
  camera_ = camera != nullptr ? camera->worldToScreenMatrix() : Affine{};
  for (core::Object* root : engine.roots()) {
    if (root->activeInHierarchy()) visit(root, root->getComponent<RectTransform>(), Ctx{});
  }
  // The selectables' looks follow the walk, as a walk in tree order would set them.
  for (const SelectableLook& s : selectables_) s.selectable->updateLook(nodes_[static_cast<std::size_t>(s.node)].interactable);
  std::vector<std::size_t> order(used_);
  std::iota(order.begin(), order.end(), 0);
  // Stability keeps batches of equal order in the sequence the walk opened them. Batches with
  // orders 0, 5, 0 are emitted as 0, 2, 1.
  std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
    return batches_[a].order < batches_[b].order;
  });
  if (used_ == 1) {
    // One batch (the usual single canvas): hand its items over instead of copying them.
    for (WalkItem& it : batches_[0].items) it.sortingOrder = batches_[0].order;
    items.swap(batches_[0].items);
  } else {
    std::size_t total = 0;
    for (std::size_t i = 0; i < used_; ++i) total += batches_[i].items.size();
    items.reserve(total);
    for (std::size_t i : order) {
      for (WalkItem& it : batches_[i].items) {
        it.sortingOrder = batches_[i].order;
        items.push_back(it);
      }
    }
  }
  // The link from node to item can be set only now that the final order is known. The refresh
  // passes use it to write new placements and group values straight into `items`.
  for (std::size_t i = 0; i < items.size(); ++i) nodes_[static_cast<std::size_t>(items[i].node)].item = static_cast<int>(i);
}

// Reads the parent's `world`, so the parent must have been placed already; going through nodes by
// rising index ensures that.
void FrameWalk::place(Node& n) const {
  switch (n.base) {
    case Base::Root: n.world = Affine{} * n.local; break;
    case Base::Parent: n.world = nodes_[static_cast<std::size_t>(n.parent)].world * n.local; break;
    case Base::None: n.world = n.local; break;
  }
}

void FrameWalk::placeRange(std::size_t first, std::size_t end) {
  for (std::size_t i = first; i < end; ++i) {
    Node& n = nodes_[i];
    const core::Transform& t = *n.transform;
    // Only a node whose own transform changed needs a new local matrix. The others in the range
    // get a new world matrix because something above them moved.
    if (t.version() != n.version) {
      n.local = Affine::trs(t.localPosition(), t.localRotation(), t.localScale());
      n.version = t.version();
    }
    place(n);
    if (n.item >= 0) items[static_cast<std::size_t>(n.item)].toScreen = toScreen(n);
  }
}

void FrameWalk::refreshPlacements(bool all) {
  moved_.clear();
  // Many changes (a scene where most things move) are cheaper to find by looking at every node.
  const bool few = (core::Transform::changes() - transforms_) * 4 <= nodes_.size();
  if (!all && few && core::moved_transforms::since(transforms_, moved_)) {
    // Only the subtrees of the kept nodes whose transforms moved; the others are not looked at.
    if (byTransform_.empty() && !nodes_.empty()) {
      // Made on first use after a walk: frames that change the tree's shape again need none.
      byTransform_.reserve(nodes_.size());
      for (std::size_t i = 0; i < nodes_.size(); ++i) byTransform_.emplace_back(nodes_[i].transform, static_cast<int>(i));
      std::sort(byTransform_.begin(), byTransform_.end());
    }
    movedNodes_.clear();
    for (const core::Transform* t : moved_) {
      auto at = std::lower_bound(byTransform_.begin(), byTransform_.end(), t,
                                 [](const auto& entry, const core::Transform* key) { return entry.first < key; });
      // A moved transform that has no node in the walk, such as one of an inactive object, is not
      // found and is passed over.
      if (at != byTransform_.end() && at->first == t) movedNodes_.push_back(at->second);
    }
    std::sort(movedNodes_.begin(), movedNodes_.end());
    // Pre-order: a moved node inside a subtree placed anew is placed with it.
    std::size_t placedEnd = 0;
    for (int index : movedNodes_) {
      const auto i = static_cast<std::size_t>(index);
      // Say nodes 2, 4 and 7 moved and the subtree of 2 ends at 6. Node 2 places 2 to 5, node 4 is
      // skipped as done, and node 7 starts a new range.
      if (i < placedEnd) continue;
      placedEnd = static_cast<std::size_t>(nodes_[i].end);
      placeRange(i, placedEnd);
    }
    return;
  }
  // Pre-order: a node placed anew places its whole subtree anew.
  std::size_t dirtyEnd = all ? nodes_.size() : 0;
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    Node& n = nodes_[i];
    const core::Transform& t = *n.transform;
    bool moved = t.version() != n.version;
    if (moved) {
      n.local = Affine::trs(t.localPosition(), t.localRotation(), t.localScale());
      n.version = t.version();
    }
    if (!moved && i >= dirtyEnd) continue;
    place(n);
    dirtyEnd = std::max(dirtyEnd, static_cast<std::size_t>(n.end));
    if (n.item >= 0) items[static_cast<std::size_t>(n.item)].toScreen = toScreen(n);
  }
}

// Repeats the group arithmetic of `visit` on the kept nodes, so the two must stay in step. One
// forward pass is enough, since the parent's values are already new when a child reads them.
void FrameWalk::refreshGroups() {
  for (Node& n : nodes_) {
    if (n.parent >= 0 && !n.resetGroups) {
      const Node& p = nodes_[static_cast<std::size_t>(n.parent)];
      n.alpha = p.alpha;
      n.blocked = p.blocked;
      n.interactable = p.interactable;
    } else {
      n.alpha = 1;
      n.blocked = false;
      n.interactable = true;
    }
    if (const CanvasGroup* g = n.group) {
      if (g->ignoreParentGroups()) {
        n.alpha = g->alpha();
        n.blocked = !g->blocksTouches();
        n.interactable = g->interactable();
      } else {
        // Alphas multiply down the tree, so 0.5 inside 0.5 gives 0.25. A single group that does
        // not block touches, or is not interactable, settles that value for its subtree until a
        // group ignores its parents.
        n.alpha *= g->alpha();
        n.blocked = n.blocked || !g->blocksTouches();
        n.interactable = n.interactable && g->interactable();
      }
    }
    if (n.item >= 0) {
      WalkItem& item = items[static_cast<std::size_t>(n.item)];
      item.alpha = n.alpha;
      item.touchable = n.touchBase && !n.blocked;
    }
  }
}

void FrameWalk::refreshClips() {
  // Rect sizes change without a transform change (layout): the clips are made anew each time.
  for (const MaskClip& m : masks_) {
    Rect r = transformRect(toScreen(nodes_[static_cast<std::size_t>(m.node)]), m.rect->rect());
    if (m.parentClip >= 0) r = r.intersect(clips[static_cast<std::size_t>(m.parentClip)]);
    clips[static_cast<std::size_t>(m.clip)] = r;
  }
}

// Appends the node for `o`, then its mask, selectable and item, then its children. `rt` is null
// for an object without a rect transform, which is scanned for its components instead.
void FrameWalk::visit(core::Object* o, RectTransform* rt, Ctx ctx) {
  if (!o->activeSelf() || o->destroying()) return;
  const core::Transform& t = o->transform();
  std::optional<RectTransform::NodeCache> scanned;
  if (rt == nullptr) scanned = scan(*o);
  const RectTransform::NodeCache& info = rt != nullptr ? rt->cache() : *scanned;
  // With a rect transform the local matrix stays in its cache, and a later walk recomputes it only
  // if the version differs.
  if (info.localVersion != t.version() || rt == nullptr) {
    info.local = Affine::trs(t.localPosition(), t.localRotation(), t.localScale());
    info.localVersion = t.version();
  }
  // The index outlives the recursion, whereas the reference below does not: children append to
  // `nodes_` and may move its storage.
  const std::size_t self = nodes_.size();
  nodes_.push_back({});
  Node& node = nodes_.back();
  node.transform = &t;
  node.version = t.version();
  node.parent = ctx.node;
  node.local = info.local;
  node.base = ctx.node < 0 ? Base::Root : Base::Parent;

  Canvas* canvas = info.canvas.get();
  if (canvas != nullptr) {
    // A disabled canvas hides its whole subtree. Its node can simply be popped, because no batch,
    // clip or item refers to it yet.
    if (!canvas->enabled()) {
      nodes_.pop_back();
      return;
    }
    // The outermost canvas starts afresh: own batch, full alpha, no clip. A nested canvas inherits
    // all that and opens another batch only if it overrides sorting.
    if (!ctx.inCanvas) {
      ctx.inCanvas = true;
      ctx.screenSpace = canvas->renderMode() == RenderMode::ScreenSpace;
      if (ctx.screenSpace) node.base = Base::None;
      ctx.batch = newBatch(canvas->sortingOrder());
      ctx.blocked = false;
      ctx.interactable = true;
      ctx.alpha = 1;
      ctx.clip = -1;
      node.resetGroups = true;
    } else {
      if (canvas->overrideSorting()) ctx.batch = newBatch(canvas->sortingOrder());
    }
    TouchReceiver* r = info.receiver.get();
    // Set again at each canvas, so a nested canvas without an enabled receiver makes the items
    // beneath it untouchable.
    ctx.receiver = r != nullptr && r->enabled();
  }
  place(node);
  ctx.m = node.world;

  if (CanvasGroup* g = info.group.get(); g != nullptr && g->enabled()) {
    node.group = g;
    if (g->ignoreParentGroups()) {
      ctx.alpha = g->alpha();
      ctx.blocked = !g->blocksTouches();
      ctx.interactable = g->interactable();
    } else {
      ctx.alpha *= g->alpha();
      ctx.blocked = ctx.blocked || !g->blocksTouches();
      ctx.interactable = ctx.interactable && g->interactable();
    }
  }
  node.alpha = ctx.alpha;
  node.blocked = ctx.blocked;
  node.interactable = ctx.interactable;
  // Has to be set before `toScreen`, which uses it to decide whether the camera matrix applies.
  node.screen = ctx.inCanvas && ctx.screenSpace;

  const Affine onScreen = toScreen(node);
  Mask* mask = info.mask.get();
  bool masking = mask != nullptr && mask->enabled() && rt != nullptr;
  if (masking) {
    Rect r = transformRect(onScreen, rt->rect());
    if (ctx.clip >= 0) r = r.intersect(clips[static_cast<std::size_t>(ctx.clip)]);
    clips.push_back(r);
    masks_.push_back({static_cast<int>(self), static_cast<int>(clips.size()) - 1, ctx.clip, rt});
    // Changed before the item is made, so the mask's own graphic is clipped by it as well as the
    // children.
    ctx.clip = static_cast<int>(clips.size()) - 1;
  }
  if (Selectable* s = info.selectable.get(); s != nullptr && s->enabled()) {
    selectables_.push_back({s, static_cast<int>(self)});
  }

  if (Drawable* d = info.drawable.get(); d != nullptr && d->enabled()) {
    // Outside a canvas each drawable gets a batch of its own, sorted by its own order.
    if (!ctx.inCanvas) ctx.batch = newBatch(d->sortingOrder());
    Graphic* g = info.graphic.get();
    WalkItem item;
    item.object = o;
    item.drawable = d;
    item.graphic = g;
    item.toScreen = onScreen;
    item.alpha = ctx.alpha;
    item.clip = ctx.clip;
    // Kept apart from `blocked` so that `refreshGroups` can work out `touchable` again without
    // looking at the components.
    nodes_[self].touchBase = g != nullptr && g->touchTarget() && ctx.inCanvas && ctx.receiver;
    item.touchable = nodes_[self].touchBase && !ctx.blocked;
    // A mask that does not show its graphic still yields an item, only marked as not visible.
    item.visible = !(masking && !mask->showGraphic());
    item.node = static_cast<int>(self);
    batches_[static_cast<std::size_t>(ctx.batch)].items.push_back(item);
  }
  ctx.node = static_cast<int>(self);
  for (int i = 0; i < o->childCount(); ++i) {
    core::Object* child = o->child(i);
    visit(child, rt != nullptr ? rt->childRect(i, info) : child->getComponent<RectTransform>(), ctx);
  }
  // Known only once the children are in: node 4 with two leaf children ends at 7.
  nodes_[self].end = static_cast<int>(nodes_.size());
}

}  // namespace tolvi::ui
