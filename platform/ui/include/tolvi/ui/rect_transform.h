#pragma once
// Rect transforms: the rectangle an object covers, placed against its parent's rectangle.
//
// Rules:
// - The size along an axis is parentSize * (anchorMax - anchorMin) + sizeDelta; the local rect is
//   (-pivot * size, size). The local position is the anchor reference point, parentRect.min +
//   parentSize * lerp(anchorMin, anchorMax, pivot), plus the anchored position.
// - An object whose parent has no rect transform is placed against an empty rect at the parent's
//   origin (so its local position is its anchored position).
// - The anchored position is kept when the parent's rect changes (the local position follows);
//   writing the transform's local position directly (tweens, games) moves the anchored position
//   with it, so both views always agree.
// - Rotation, scale (per axis, zero and negative included) and z stay on the transform.
// - Changes made through these setters reach the children at once; a change of parent is picked
//   up at the next read.

#include <vector>

#include "tolvi/core/ref.h"
#include "tolvi/ui/geometry.h"
#include "tolvi/ui/ui_component.h"

namespace tolvi::ui {

class Graphic;
class Drawable;
class Selectable;
class Canvas;
class CanvasGroup;
class TouchReceiver;
class Mask;
class LayoutGroup;
class LayoutElement;
class ContentSizeFitter;
class UiSystem;

enum class Axis { Horizontal, Vertical };
enum class Edge { Left, Right, Top, Bottom };

class RectTransform final : public UiComponent {
 public:
  RectTransform();
  std::string typeName() const override { return "RectTransform"; }

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 anchoredPosition() const;
  void setAnchorMin(Vec2 v) { setGeometry(v, anchorMax_, pivot_, sizeDelta_); }
  void setAnchorMax(Vec2 v) { setGeometry(anchorMin_, v, pivot_, sizeDelta_); }
  void setAnchors(Vec2 min, Vec2 max) { setGeometry(min, max, pivot_, sizeDelta_); }
  void setPivot(Vec2 v) { setGeometry(anchorMin_, anchorMax_, v, sizeDelta_); }
  void setSizeDelta(Vec2 v) { setGeometry(anchorMin_, anchorMax_, pivot_, v); }
  void setAnchoredPosition(Vec2 p);
  void setAnchoredX(float x) { setAnchoredPosition({x, anchoredPosition().y}); }
  void setAnchoredY(float y) { setAnchoredPosition({anchoredPosition().x, y}); }
  // Stretch insets: offsetMin = lower-left corner relative to the lower-left anchor.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void setOffsetMin(Vec2 v);
  void setOffsetMax(Vec2 v);
  // One call for all four (layout code).
  void setGeometry(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta);

  // The rect in local space and its size.
  Rect rect() const;
  Vec2 size() const;
  // Sets the size along one axis keeping the anchors ("set size").
  void setSizeWithCurrentAnchors(Axis axis, float size);
  void setSize(Vec2 size);
  // Anchors to one parent edge with an inset from it and a size along that axis.
  void setInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // Copies anchors, pivot, anchored position and size delta.
  void copyFrom(const RectTransform& other);

  // Corners of the rect in world space: lower-left, upper-left, upper-right, lower-right.
  void worldCorners(Vec3 out[4]) const;
  // Bounding box of the rect on the screen (through the camera for world-space canvases).
  Rect screenRect() const;

  // The parent's rect transform, if the parent has one.
  RectTransform* parentRect() const;

  // Per-node cache of the UI components this object carries (the tree walk reads it).
  struct NodeCache {
    std::uint64_t epoch = 0;
    std::size_t count = 0;
    core::Ref<Graphic> graphic;
    core::Ref<Canvas> canvas;
    core::Ref<CanvasGroup> group;
    core::Ref<TouchReceiver> receiver;
    core::Ref<Mask> mask;
    core::Ref<LayoutGroup> layout;
    core::Ref<LayoutElement> element;
    core::Ref<ContentSizeFitter> fitter;
    core::Ref<Selectable> selectable;
    core::Ref<Drawable> drawable;  // the first thing this object draws (a graphic or an effect)
    struct Kid {
      const core::Object* object = nullptr;
      core::Ref<RectTransform> rect;
    };
    mutable std::vector<Kid> kids;
    // The local placement matrix, for the transform version it was made from.
    mutable unsigned localVersion = ~0u;
    mutable Affine local;
  };
  const NodeCache& cache() const;
  // Moves on whenever the size of any rect transform changes (layout groups look at it).
  static std::uint64_t sizeVersion() { return sizeVersion_; }

  // The rect transform of child `index` (nullptr without one), cached for the tree walk.
  RectTransform* childRect(int index) const { return childRect(index, cache()); }
  RectTransform* childRect(int index, const NodeCache& fresh) const;

 private:
  void ensure() const;
  void syncLocal() const;
  void recompute() const;
  void place() const;
  void parentGeometryChanged() const;
  void notifyChildren() const;

  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f}, sizeDelta_{100, 100};
  mutable Vec2 anchored_{};
  mutable Vec2 size_{100, 100};
  mutable Vec2 anchorRef_{};
  mutable unsigned seen_ = 0;
  mutable bool placed_ = false;
  mutable core::Object* cachedParent_ = nullptr;
  mutable core::Ref<RectTransform> parentRt_;
  mutable NodeCache cache_;
  static inline std::uint64_t sizeVersion_ = 1;
};

// The rect transform of an object, added when missing.
RectTransform* rectOf(core::Object* object);

}  // namespace tolvi::ui
