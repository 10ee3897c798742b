#include "frame_walk.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "tolvi/core/engine.h"
#include "tolvi/ui/camera.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/canvas_group.h"
#include "tolvi/ui/drawable.h"
#include "tolvi/ui/graphic.h"
#include "tolvi/ui/mask.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/selectable.h"

namespace tolvi::ui {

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
};

namespace {
// What a node without a rect transform carries (looked up each time: such nodes are rare in UI).
RectTransform::NodeCache scan(const core::Object& o) {
  RectTransform::NodeCache c;
  for (const auto& comp : o.components()) {
    if (comp->destroyed()) continue;
    core::Component* raw = comp.get();
    if (!c.drawable) {
      if (auto* d = dynamic_cast<Drawable*>(raw)) {
        c.drawable = d;
        c.graphic = dynamic_cast<Graphic*>(d);
        continue;
      }
    }
    if (!c.canvas) {
      if (auto* cv = dynamic_cast<Canvas*>(raw)) { c.canvas = cv; continue; }
    }
    if (!c.group) {
      if (auto* g = dynamic_cast<CanvasGroup*>(raw)) { c.group = g; continue; }
    }
  }
  return c;
}
}  // namespace

int FrameWalk::newBatch(int order) {
  if (used_ == batches_.size()) batches_.push_back({});
  Batch& b = batches_[used_];
  b.order = order;
  b.seq = used_;
  b.items.clear();
  return static_cast<int>(used_++);
}

void FrameWalk::build(core::Engine& engine, const Camera* camera) {
  items.clear();
  clips.clear();
  used_ = 0;
  camera_ = camera != nullptr ? camera->worldToScreenMatrix() : Affine{};
  if (camera == nullptr) {
    // Without a camera world space is seen as one unit per pixel from the lower-left corner.
    camera_ = Affine{};
  }
  for (core::Object* root : engine.roots()) {
    if (root->activeInHierarchy()) visit(root, root->getComponent<RectTransform>(), Ctx{});
  }
  std::vector<std::size_t> order(used_);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
    return batches_[a].order < batches_[b].order;
  });
  if (used_ == 1) {
    // One batch (the usual single canvas): hand its items over instead of copying them.
    for (WalkItem& it : batches_[0].items) it.sortingOrder = batches_[0].order;
    items.swap(batches_[0].items);
    return;
  }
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

void FrameWalk::visit(core::Object* o, RectTransform* rt, Ctx ctx) {
  if (!o->activeSelf() || o->destroying()) return;
  const core::Transform& t = o->transform();
  std::optional<RectTransform::NodeCache> scanned;
  if (rt == nullptr) scanned = scan(*o);
  const RectTransform::NodeCache& info = rt != nullptr ? rt->cache() : *scanned;
  if (info.localVersion != t.version() || rt == nullptr) {
    info.local = Affine::trs(t.localPosition(), t.localRotation(), t.localScale());
    info.localVersion = t.version();
  }
  const Affine& local = info.local;

  Canvas* canvas = info.canvas.get();
  if (canvas != nullptr) {
    if (!canvas->enabled()) return;
    if (!ctx.inCanvas) {
      ctx.inCanvas = true;
      ctx.screenSpace = canvas->renderMode() == RenderMode::ScreenSpace;
      ctx.m = ctx.screenSpace ? local : ctx.m * local;
      ctx.batch = newBatch(canvas->sortingOrder());
      ctx.blocked = false;
      ctx.interactable = true;
      ctx.alpha = 1;
      ctx.clip = -1;
    } else {
      ctx.m = ctx.m * local;
      if (canvas->overrideSorting()) ctx.batch = newBatch(canvas->sortingOrder());
    }
    TouchReceiver* r = info.receiver.get();
    ctx.receiver = r != nullptr && r->enabled();
  } else {
    ctx.m = ctx.m * local;
  }

  if (CanvasGroup* g = info.group.get(); g != nullptr && g->enabled()) {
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

  Affine toScreen = ctx.inCanvas && ctx.screenSpace ? ctx.m : camera_ * ctx.m;
  Mask* mask = info.mask.get();
  bool masking = mask != nullptr && mask->enabled() && rt != nullptr;
  if (masking) {
    Rect r = transformRect(toScreen, rt->rect());
    if (ctx.clip >= 0) r = r.intersect(clips[static_cast<std::size_t>(ctx.clip)]);
    clips.push_back(r);
    ctx.clip = static_cast<int>(clips.size()) - 1;
  }
  if (Selectable* s = info.selectable.get(); s != nullptr && s->enabled()) s->updateLook(ctx.interactable);

  if (Drawable* d = info.drawable.get(); d != nullptr && d->enabled()) {
    if (!ctx.inCanvas) ctx.batch = newBatch(d->sortingOrder());
    Graphic* g = info.graphic.get();
    WalkItem item;
    item.object = o;
    item.drawable = d;
    item.graphic = g;
    item.toScreen = toScreen;
    item.alpha = ctx.alpha;
    item.clip = ctx.clip;
    item.touchable = g != nullptr && g->touchTarget() && ctx.inCanvas && ctx.receiver && !ctx.blocked;
    item.visible = !(masking && !mask->showGraphic());
    batches_[static_cast<std::size_t>(ctx.batch)].items.push_back(item);
  }
  for (int i = 0; i < o->childCount(); ++i) {
    core::Object* child = o->child(i);
    visit(child, rt != nullptr ? rt->childRect(i, info) : child->getComponent<RectTransform>(), ctx);
  }
}

}  // namespace tolvi::ui
