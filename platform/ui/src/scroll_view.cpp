/*
 * Scrolls a content rectangle behind a viewport, measuring both in the viewport's local space.
 * Dragging, coasting and setting a normalized position all end in moveContent, which clamps the
 * shift and reports what was really applied. While a drag is on, lateUpdate turns the applied
 * movement into a velocity; afterwards it spends that velocity as inertia. The paged variant
 * replaces coasting with an eased snap to the nearest page, and while snapping_ is set its
 * lateUpdate bypasses the base one.
 */
#include "tolvi/ui/scroll_view.h"

#include <cmath>

#include "tolvi/core/engine.h"

namespace tolvi::ui {

RectTransform* ScrollView::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  return object().getComponent<RectTransform>();
}

Rect ScrollView::viewBounds() const {
  RectTransform* v = viewport();
  return v != nullptr ? v->rect() : Rect{};
}

// Takes the content's world corners into viewport space and boxes them, so scaled or rotated
// content is measured by its axis-aligned bounds. A missing content or viewport gives an empty
// rect.
Rect ScrollView::contentBounds() const {
  RectTransform* c = content_.get();
  RectTransform* v = viewport();
  if (c == nullptr || v == nullptr) return {};
  Vec3 corners[4];
  c->worldCorners(corners);
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vec3 w : corners) {
    Vec2 p = v->transform().inverseTransformPoint(w).xy();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::minMax(lo, hi);
}

// Returns the shift applied, in viewport units, which may differ from the request; callers compare
// the two to notice an edge.
Vec2 ScrollView::moveContent(Vec2 d) {
  RectTransform* c = content_.get();
  RectTransform* v = viewport();
  if (c == nullptr || v == nullptr) return {};
  if (!horizontal_) d.x = 0;
  if (!vertical_) d.y = 0;
  Rect cb = contentBounds(), vb = viewBounds();
  if (horizontal_) {
    // Content no wider than the view is pinned to its left edge. Otherwise, with a view 0..100 and
    // content 300 wide, x may run from -200 to 0: at -150, a request of -80 stops at -200 and
    // reports -50.
    float x = cb.width <= vb.width ? vb.x : std::clamp(cb.x + d.x, vb.xMax() - cb.width, vb.x);
    d.x = x - cb.x;
  }
  if (vertical_) {
    // Content that fits is pinned to the top of the view, as y grows upward.
    float y = cb.height <= vb.height ? vb.yMax() - cb.height : std::clamp(cb.y + d.y, vb.yMax() - cb.height, vb.y);
    d.y = y - cb.y;
  }
  if (d.x == 0 && d.y == 0) return d;
  core::Transform& vt = v->transform();
  // Subtracting the transformed origin drops the viewport's translation and leaves its rotation
  // and scale, which is what a direction needs.
  Vec3 worldDelta = vt.transformPoint({d.x, d.y, 0}) - vt.transformPoint({0, 0, 0});
  c->transform().setPosition(c->transform().position() + worldDelta);
  return d;
}

// 0 means the left or bottom edge and 1 the right or top. Content 300 wide at x = -50 in a view
// 0..100 gives 50 / 200 = 0.25.
Vec2 ScrollView::normalizedPosition() const {
  Rect cb = contentBounds(), vb = viewBounds();
  auto axis = [](float viewMin, float contentMin, float contentSize, float viewSize) {
    // Content that fits has no scroll range; answering 0 or 1 here also avoids dividing by zero
    // when both sizes match.
    if (contentSize <= viewSize) return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / (contentSize - viewSize);
  };
  return {axis(vb.x, cb.x, cb.width, vb.width), axis(vb.y, cb.y, cb.height, vb.height)};
}

// Inverse of normalizedPosition, with n clamped to 0..1. It does not invoke changed_, which fires
// for drags and inertia.
void ScrollView::setNormalizedPosition(Vec2 n) {
  Rect cb = contentBounds(), vb = viewBounds();
  Vec2 d{};
  if (cb.width > vb.width) d.x = (vb.x - core::clamp01(n.x) * (cb.width - vb.width)) - cb.x;
  if (cb.height > vb.height) d.y = (vb.y - core::clamp01(n.y) * (cb.height - vb.height)) - cb.y;
  moveContent(d);
}

void ScrollView::setHorizontalNormalizedPosition(float x) {
  setNormalizedPosition({x, normalizedPosition().y});
}

void ScrollView::setVerticalNormalizedPosition(float y) {
  setNormalizedPosition({normalizedPosition().x, y});
}

void ScrollView::resetContent() {
  stopMovement();
  setNormalizedPosition({0, 1});
}

void ScrollView::onBeginDrag(PointerEvent&) {
  dragging_ = true;
  velocity_ = {};
  dragAccum_ = {};
}

void ScrollView::onDrag(PointerEvent& e) {
  RectTransform* v = viewport();
  if (v == nullptr || !dragging_) return;
  // Converts both pointer positions instead of the raw delta, so the difference comes out in the
  // viewport's own scale and rotation.
  Vec2 now = v->transform().inverseTransformPoint({e.position.x, e.position.y, 0}).xy();
  Vec2 before = v->transform().inverseTransformPoint({e.position.x - e.delta.x, e.position.y - e.delta.y, 0}).xy();
  Vec2 moved = moveContent(now - before);
  // Sums the movement applied, not requested, so pushing against an edge builds up no velocity.
  dragAccum_ += moved;
  if (moved.x != 0 || moved.y != 0) changed_.invoke(normalizedPosition());
}

void ScrollView::onEndDrag(PointerEvent&) { dragging_ = false; }

void ScrollView::lateUpdate(double, double deltaReal) {
  float dt = static_cast<float>(deltaReal);
  if (dragging_) {
    // Velocity covers this frame's drag alone, so holding still before letting go leaves nothing
    // to coast on.
    if (dt > 0) velocity_ = dragAccum_ / dt;
    dragAccum_ = {};
    return;
  }
  if (!inertia_ || dt <= 0 || (velocity_.x == 0 && velocity_.y == 0)) return;
  Vec2 want = velocity_ * dt;
  Vec2 moved = moveContent(want);
  // Falling short of the request means an edge was reached, so that axis stops while the other may
  // go on.
  if (std::fabs(moved.x - want.x) > 1e-3f) velocity_.x = 0;
  if (std::fabs(moved.y - want.y) > 1e-3f) velocity_.y = 0;
  // deceleration_ is the share of speed kept per second, which makes the result independent of
  // frame rate: 0.25 over half a second keeps 0.5. The cutoff below ends a decay that would
  // otherwise trail on.
  velocity_ = velocity_ * std::pow(deceleration_, dt);
  if (velocity_.length() < 1) velocity_ = {};
  if (moved.x != 0 || moved.y != 0) changed_.invoke(normalizedPosition());
}

PagedScrollView::PagedScrollView() {
  setVertical(false);
  setInertia(false);
}

// Inactive children are not counted, so page numbers refer to positions among the active ones.
int PagedScrollView::pageCount() const {
  RectTransform* c = content();
  if (c == nullptr) return 0;
  int n = 0;
  for (int i = 0; i < c->object().childCount(); ++i) {
    if (c->object().child(i)->activeSelf()) ++n;
  }
  return n;
}

// Spreads pages evenly over 0..1: page 2 of 5 sits at 2 / 4 = 0.5. This lines up when the pages
// are as wide as the viewport.
float PagedScrollView::pageOffset(int page) const {
  int n = pageCount();
  return n <= 1 ? 0.0f : static_cast<float>(page) / static_cast<float>(n - 1);
}

int PagedScrollView::nearestPage() const {
  int n = pageCount();
  if (n <= 1) return 0;
  return std::clamp(static_cast<int>(std::lround(horizontalNormalizedPosition() * static_cast<float>(n - 1))), 0, n - 1);
}

// Jumps at once, cancels a running snap and does not invoke pageChanged_. With no pages the index
// becomes 0.
void PagedScrollView::setPage(int page) {
  int n = pageCount();
  page_ = std::clamp(page, 0, std::max(0, n - 1));
  snapping_ = false;
  setHorizontalNormalizedPosition(pageOffset(page_));
}

void PagedScrollView::snapTo(int page, bool user) {
  int n = pageCount();
  page = std::clamp(page, 0, std::max(0, n - 1));
  snapFrom_ = horizontalNormalizedPosition();
  snapTo_ = pageOffset(page);
  snapElapsed_ = 0;
  snapping_ = true;
  // page_ changes when the snap starts, so listeners hear of the new page before the motion ends.
  if (page != page_) {
    page_ = page;
    if (user) pageChanged_.invoke(page_);
  }
}

void PagedScrollView::onBeginDrag(PointerEvent& e) {
  snapping_ = false;
  ScrollView::onBeginDrag(e);
}

// Ends the drag and its velocity first, then snaps from wherever the content was left.
void PagedScrollView::onEndDrag(PointerEvent& e) {
  ScrollView::onEndDrag(e);
  stopMovement();
  snapTo(nearestPage(), true);
}

void PagedScrollView::lateUpdate(double deltaGame, double deltaReal) {
  if (!snapping_) {
    ScrollView::lateUpdate(deltaGame, deltaReal);
    return;
  }
  // Snapping advances on game time, unlike inertia, which uses real time; with a deltaGame of 0
  // the snap holds its place.
  snapElapsed_ += deltaGame;
  double t = snapDuration_ <= 0 ? 1.0 : std::min(1.0, snapElapsed_ / snapDuration_);
  // Cubic ease-out: halfway through the time, 1 - 0.5^3 = 0.875 of the distance is covered.
  double eased = 1 - std::pow(1 - t, 3);
  setHorizontalNormalizedPosition(snapFrom_ + (snapTo_ - snapFrom_) * static_cast<float>(eased));
  if (t >= 1) snapping_ = false;
}

}  // namespace tolvi::ui
