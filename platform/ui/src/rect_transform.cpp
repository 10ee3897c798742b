/*
 * Derives each rect's size and local position from its parent's size, its anchors, pivot and size
 * delta. The results are cached: getters call ensure(), which picks up a new parent or a transform
 * moved from outside, while setters recompute, write the transform and push changes down to the
 * children. screenRect() turns the result into screen coordinates, and cache() remembers which UI
 * components sit on the object.
 */
#include "tolvi/ui/rect_transform.h"

#include "component_kinds.h"
#include "tolvi/core/engine.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/canvas_group.h"
#include "tolvi/ui/drawable.h"
#include "tolvi/ui/graphic.h"
#include "tolvi/ui/layout.h"
#include "tolvi/ui/mask.h"
#include "tolvi/ui/selectable.h"
#include "tolvi/ui/ui_system.h"

namespace tolvi::ui {

RectTransform::RectTransform() = default;

// Adds a RectTransform if the object has none, so the result is null only for a null object or if
// adding fails.
RectTransform* rectOf(core::Object* object) {
  if (object == nullptr) return nullptr;
  if (auto* rt = object->getComponent<RectTransform>()) return rt;
  return object->addComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
  ensure();
  return parentRt_.get();
}

// Reads the parent's size_ directly, so the parent must be up to date. For a parent of 200 by 100
// with a centred pivot, parentMin is (-100, -50). Anchors 0 to 1 with a size delta of -20 give a
// width of 180.
void RectTransform::recompute() const {
  RectTransform* prt = parentRt_.get();
  Vec2 parentSize = prt != nullptr ? prt->size_ : Vec2{};
  Vec2 parentMin = prt != nullptr ? Vec2::scale(-prt->pivot_, prt->size_) : Vec2{};
  const Vec2 size = Vec2::scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
  if (!(size == size_)) {
    size_ = size;
    // Layout groups compare this counter to notice size changes, so it moves only when the size
    // really differs.
    ++sizeVersion_;
  }
  Vec2 anchor = anchorMin_ + Vec2::scale(anchorMax_ - anchorMin_, pivot_);
  anchorRef_ = parentMin + Vec2::scale(parentSize, anchor);
}

void RectTransform::syncLocal() const {
  const core::Transform& t = object().transform();
  // A version other than the one last seen means that someone moved the transform directly; the
  // anchored position is then worked out from where it is now.
  if (t.version() != seen_) {
    anchored_ = t.localPosition().xy() - anchorRef_;
    seen_ = t.version();
  }
}

void RectTransform::place() const {
  core::Transform& t = object().transform();
  Vec3 lp = t.localPosition();
  Vec3 want{anchorRef_.x + anchored_.x, anchorRef_.y + anchored_.y, lp.z};
  // An unchanged position isn't written, which spares the transform a needless update.
  if (!(want == lp)) t.setLocalPosition(want);
  // Marks our own write as seen, or syncLocal() would take it for a move from outside.
  seen_ = t.version();
}

void RectTransform::ensure() const {
  core::Object* parent = object().parent();
  if (placed_ && parent == cachedParent_) {
    // A parent without a RectTransform isn't accepted from the cache, as it may have been given
    // one since.
    if (parentRt_.get() != nullptr || parent == nullptr) {
      syncLocal();
      return;
    }
  }
  bool first = !placed_;
  placed_ = true;
  cachedParent_ = parent;
  RectTransform* prt = parent != nullptr ? parent->getComponent<RectTransform>() : nullptr;
  bool parentSame = !first && prt == parentRt_.get();
  parentRt_ = prt;
  // The parent goes first, because recompute() reads its size.
  if (prt != nullptr) prt->ensure();
  if (parentSame) {
    syncLocal();
    return;
  }
  // A new parent: the local values (set by the reparenting) are kept, the anchored position
  // follows from them.
  Vec2 oldSize = size_;
  recompute();
  anchored_ = object().transform().localPosition().xy() - anchorRef_;
  seen_ = object().transform().version();
  if (first || !(oldSize == size_)) notifyChildren();
}

void RectTransform::parentGeometryChanged() const {
  if (!placed_) {
    ensure();
    return;
  }
  // Must come before recompute(): an outside move has to be measured against the old anchor point,
  // and recompute() replaces it.
  syncLocal();
  core::Object* parent = object().parent();
  cachedParent_ = parent;
  parentRt_ = parent != nullptr ? parent->getComponent<RectTransform>() : nullptr;
  Vec2 oldSize = size_;
  recompute();
  place();
  if (!(oldSize == size_)) notifyChildren();
}

void RectTransform::notifyChildren() const {
  const core::Object& o = object();
  for (int i = 0; i < o.childCount(); ++i) {
    if (auto* rt = o.child(i)->getComponent<RectTransform>()) rt->parentGeometryChanged();
  }
}

Vec2 RectTransform::anchoredPosition() const {
  ensure();
  return anchored_;
}

void RectTransform::setAnchoredPosition(Vec2 p) {
  ensure();
  anchored_ = p;
  place();
}

void RectTransform::setGeometry(Vec2 aMin, Vec2 aMax, Vec2 pivot, Vec2 sizeDelta) {
  ensure();
  bool pivotChanged = !(pivot == pivot_);
  anchorMin_ = aMin;
  anchorMax_ = aMax;
  pivot_ = pivot;
  sizeDelta_ = sizeDelta;
  Vec2 oldSize = size_;
  recompute();
  place();
  // The children's anchor points depend on this rect's size and pivot, so a change of either
  // reaches them; a mere move doesn't.
  if (pivotChanged || !(oldSize == size_)) notifyChildren();
}

Rect RectTransform::rect() const {
  ensure();
  return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

Vec2 RectTransform::size() const {
  ensure();
  return size_;
}

Vec2 RectTransform::offsetMin() const {
  ensure();
  return anchored_ - Vec2::scale(sizeDelta_, pivot_);
}

Vec2 RectTransform::offsetMax() const {
  ensure();
  return anchored_ + Vec2::scale(sizeDelta_, Vec2{1, 1} - pivot_);
}

// Moves the lower left corner and keeps the upper right one. With pivot 0.5, a shift of 10 takes
// 10 off the size delta and adds 5 to the position, so the far edge stays put.
void RectTransform::setOffsetMin(Vec2 v) {
  Vec2 offset = v - offsetMin();
  Vec2 sd = sizeDelta_ - offset;
  Vec2 ap = anchored_ + Vec2::scale(offset, Vec2{1, 1} - pivot_);
  setGeometry(anchorMin_, anchorMax_, pivot_, sd);
  setAnchoredPosition(ap);
}

void RectTransform::setOffsetMax(Vec2 v) {
  Vec2 offset = v - offsetMax();
  Vec2 sd = sizeDelta_ + offset;
  Vec2 ap = anchored_ + Vec2::scale(offset, pivot_);
  setGeometry(anchorMin_, anchorMax_, pivot_, sd);
  setAnchoredPosition(ap);
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
  ensure();
  RectTransform* prt = parentRt_.get();
  Vec2 parentSize = prt != nullptr ? prt->size_ : Vec2{};
  Vec2 sd = sizeDelta_;
  if (axis == Axis::Horizontal) {
    // The anchors already stretch the rect by their share of the parent. With a parent 200 wide,
    // anchors 0 to 1 and a wanted width of 150, the delta is -50.
    sd.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
  } else {
    sd.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
  }
  setSizeDelta(sd);
}

void RectTransform::setSize(Vec2 size) {
  setSizeWithCurrentAnchors(Axis::Horizontal, size.x);
  setSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

// Pins both anchors of one axis to the chosen edge, so the size no longer follows the parent on
// that axis. From the right with inset 10, size 50 and pivot 0.5 the position is -10 - 25 = -35;
// from the left it is 35.
void RectTransform::setInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  ensure();
  bool horizontal = edge == Edge::Left || edge == Edge::Right;
  bool fromEnd = edge == Edge::Right || edge == Edge::Top;
  float anchor = fromEnd ? 1.0f : 0.0f;
  Vec2 aMin = anchorMin_, aMax = anchorMax_, sd = sizeDelta_, ap = anchoredPosition();
  if (horizontal) {
    aMin.x = aMax.x = anchor;
    sd.x = size;
    ap.x = fromEnd ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
  } else {
    aMin.y = aMax.y = anchor;
    sd.y = size;
    ap.y = fromEnd ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
  }
  setGeometry(aMin, aMax, pivot_, sd);
  setAnchoredPosition(ap);
}

void RectTransform::copyFrom(const RectTransform& other) {
  Vec2 ap = other.anchoredPosition();
  setGeometry(other.anchorMin_, other.anchorMax_, other.pivot_, other.sizeDelta_);
  setAnchoredPosition(ap);
}

// The order is lower left, upper left, upper right, lower right, as seen in the rect's own space.
void RectTransform::worldCorners(Vec3 out[4]) const {
  Rect r = rect();
  const core::Transform& t = object().transform();
  out[0] = t.transformPoint({r.x, r.y, 0});
  out[1] = t.transformPoint({r.x, r.yMax(), 0});
  out[2] = t.transformPoint({r.xMax(), r.yMax(), 0});
  out[3] = t.transformPoint({r.xMax(), r.y, 0});
}

// Returns the upright box around the four corners, so a rotated rect reports more than its own
// area. Under a World canvas the corners go through worldToScreen; otherwise their x and y are
// taken as screen coordinates.
Rect RectTransform::screenRect() const {
  Vec3 c[4];
  worldCorners(c);
  Canvas* canvas = object().getComponentInParent<Canvas>();
  Canvas* root = canvas != nullptr ? canvas->rootCanvas() : nullptr;
  UiSystem* ui = UiSystem::currentOrNull();
  bool world = root != nullptr && root->renderMode() == RenderMode::World;
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vec3 p : c) {
    Vec2 s = world && ui != nullptr ? ui->worldToScreen(p) : p.xy();
    lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
    hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
  }
  return Rect::minMax(lo, hi);
}

RectTransform* RectTransform::childRect(int index, const NodeCache& c) const {
  const core::Object* child = object().child(index);
  if (child == nullptr) return nullptr;
  auto i = static_cast<std::size_t>(index);
  // The entry counts only if the same child still sits at this index, which catches reordering. An
  // empty rect is looked up again, since the component may have been added later.
  if (i < c.kids.size() && c.kids[i].object == child) {
    if (RectTransform* r = c.kids[i].rect.get()) return r;
  }
  if (c.kids.size() <= i) c.kids.resize(i + 1);
  RectTransform* r = child->getComponent<RectTransform>();
  c.kids[i] = {child, r};
  return r;
}

// Finds the components of each kind once and keeps them until the epoch or the component count
// changes. The first live one of a kind wins. The returned reference is to this object's own
// cache, so a later call can change what it shows.
const RectTransform::NodeCache& RectTransform::cache() const {
  const auto& comps = object().components();
  bool stale = cache_.epoch != UiComponent::epoch() || cache_.count != comps.size();
  if (!stale) return cache_;
  cache_ = NodeCache{};
  cache_.epoch = UiComponent::epoch();
  cache_.count = comps.size();
  for (const auto& c : comps) {
    if (c->destroyed()) continue;
    core::Component* raw = c.get();
    const ComponentKinds& k = ComponentKinds::of(*raw);
    if (auto* d = k.drawable(raw); d != nullptr && !cache_.drawable) {
      cache_.drawable = d;
      // Set only together with the chosen drawable, so graphic and drawable always name the same
      // component when both are set.
      if (auto* g = k.graphic(raw)) cache_.graphic = g;
    } else if (auto* cv = k.canvas(raw); cv != nullptr && !cache_.canvas) {
      cache_.canvas = cv;
    } else if (auto* cg = k.group(raw); cg != nullptr && !cache_.group) {
      cache_.group = cg;
    } else if (auto* tr = k.receiver(raw); tr != nullptr && !cache_.receiver) {
      cache_.receiver = tr;
    } else if (auto* m = k.mask(raw); m != nullptr && !cache_.mask) {
      cache_.mask = m;
    } else if (auto* lg = k.layout(raw); lg != nullptr && !cache_.layout) {
      cache_.layout = lg;
    } else if (auto* le = k.element(raw); le != nullptr && !cache_.element) {
      cache_.element = le;
    } else if (auto* f = k.fitter(raw); f != nullptr && !cache_.fitter) {
      cache_.fitter = f;
    } else if (auto* sel = k.selectable(raw); sel != nullptr && !cache_.selectable) {
      cache_.selectable = sel;
    }
  }
  return cache_;
}

}  // namespace tolvi::ui
