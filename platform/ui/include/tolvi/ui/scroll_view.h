#pragma once
// Scroll views and the paged (snapping) scroll view.
//
// Rules:
// - The content (a rect transform, usually a child of the viewport) moves under the viewport
//   (which should carry a Mask); it is kept inside: it never leaves a gap at either end, and
//   content smaller than the viewport stays at the left/top.
// - Normalized position per axis: 0 = left/bottom end, 1 = right/top end shown.
// - A drag moves the content by the pointer's movement (in canvas units); after the release the
//   content glides on with the last drag speed, slowing by `decelerationRate` per second.
//   Value-changed fires for movement that comes from the user (drag, glide), not from setters.
// - Paged: one page per active child of the content, a page is the viewport's width. On release
//   it snaps to the nearest page in `snapDuration` seconds of game time (ease out); `nextPage` /
//   `previousPage` (arrows) go one page on. `setPage` moves at once. Page-changed fires when a
//   user action (release, arrows) selects another page.

#include "tolvi/ui/drawable.h"
#include "tolvi/ui/pointer_events.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/ui_event.h"

namespace tolvi::ui {

class ScrollView : public UiComponent,
                   public LateUpdatable,
                   public PointerDownHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
 public:
  std::string typeName() const override { return "ScrollView"; }

  void setContent(RectTransform* content) { content_ = content; }
  RectTransform* content() const { return content_.get(); }
  void setViewport(RectTransform* viewport) { viewport_ = viewport; }
  RectTransform* viewport() const;
  bool horizontal() const { return horizontal_; }
  bool vertical() const { return vertical_; }
  void setHorizontal(bool on) { horizontal_ = on; }
  void setVertical(bool on) { vertical_ = on; }
  bool inertia() const { return inertia_; }
  void setInertia(bool on) { inertia_ = on; }
  float decelerationRate() const { return deceleration_; }
  void setDecelerationRate(float r) { deceleration_ = r; }

  Vec2 normalizedPosition() const;
  void setNormalizedPosition(Vec2 n);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void setHorizontalNormalizedPosition(float x);
  void setVerticalNormalizedPosition(float y);
  // Back to the start: left end, top end; movement stopped.
  void resetContent();
  void stopMovement() { velocity_ = {}; }
  Vec2 velocity() const { return velocity_; }

  UiEvent<Vec2>& onValueChanged() { return changed_; }

  void onPointerDown(PointerEvent&) override { stopMovement(); }
  void onBeginDrag(PointerEvent& e) override;
  void onDrag(PointerEvent& e) override;
  void onEndDrag(PointerEvent& e) override;
  void lateUpdate(double deltaGame, double deltaReal) override;
  core::Component& asComponent() override { return *this; }

 protected:
  // Content bounds in viewport-local space.
  Rect contentBounds() const;
  Rect viewBounds() const;
  // Moves the content by `delta` (viewport units), kept inside; returns the applied move.
  Vec2 moveContent(Vec2 delta);
  bool dragging_ = false;
  Vec2 velocity_{};
  double lastDragTime_ = 0;
  Vec2 dragAccum_{};

 private:
  core::Ref<RectTransform> content_, viewport_;
  bool horizontal_ = true, vertical_ = true, inertia_ = true;
  float deceleration_ = 0.135f;
  UiEvent<Vec2> changed_;
};

class PagedScrollView : public ScrollView {
 public:
  std::string typeName() const override { return "PagedScrollView"; }
  PagedScrollView();

  int pageCount() const;
  int page() const { return page_; }
  void setPage(int page);
  void goToFirstPage() { setPage(0); }
  void nextPage() { snapTo(page_ + 1, true); }
  void previousPage() { snapTo(page_ - 1, true); }
  float snapDuration() const { return snapDuration_; }
  void setSnapDuration(float s) { snapDuration_ = s; }
  bool snapping() const { return snapping_; }
  UiEvent<int>& onPageChanged() { return pageChanged_; }

  void onEndDrag(PointerEvent& e) override;
  void onBeginDrag(PointerEvent& e) override;
  void lateUpdate(double deltaGame, double deltaReal) override;

 private:
  void snapTo(int page, bool user);
  int nearestPage() const;
  float pageOffset(int page) const;

  int page_ = 0;
  float snapDuration_ = 0.25f;
  bool snapping_ = false;
  float snapFrom_ = 0, snapTo_ = 0;
  double snapElapsed_ = 0;
  UiEvent<int> pageChanged_;
};

}  // namespace tolvi::ui
