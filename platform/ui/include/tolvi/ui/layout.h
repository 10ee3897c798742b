#pragma once
// Layout groups, layout elements and content size fitters.
//
// Rules:
// - Layout runs in the late phase of every frame, after the effects, deepest groups first, so a
//   group sees its children's final sizes. A group lays out only when something it depends on
//   changed since its last layout: its size or settings, its children (added, removed, moved in
//   order, shown, hidden), their sizes or layout elements, or a text or sprite anywhere. So a
//   child moved by a tween between such changes stays where the tween put it.
//   `forceRebuild()` runs a group (and the groups below it) at once.
// - A group places its active children that do not ignore layout, in sibling order; it anchors
//   each to its upper-left corner. Sizes: a child keeps its own size unless the group controls
//   that axis, then it gets max(min, preferred) plus its share of the space left by flexible
//   weights (force-expand gives every child a weight of at least 1).
// - Spacing may be negative (children overlap).
// - A disabled group (or one on an inactive object) leaves its children where they are; enabled
//   again it lays them out in that frame.
// - Preferred size of a group: padding + children's sizes + spacing (the content size).
// - A content size fitter sets its object's size to the preferred size of its group (or graphic)
//   on the axes it fits.

#include "tolvi/ui/registry.h"
#include "tolvi/ui/rect_transform.h"

namespace tolvi::ui {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};


class LayoutElement : public UiComponent {
 public:
  std::string typeName() const override { return "LayoutElement"; }
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
};

class LayoutGroup : public UiComponent, public Registered<LayoutGroup> {
 public:
  Padding padding;
  Alignment childAlignment = Alignment::UpperLeft;

  // Lays the children out now (after the groups below).
  void forceRebuild();
  virtual void layoutChildren() = 0;
  virtual Vec2 preferredSize() const = 0;
  // The layout pass: lays out when an input changed since the last layout (own size, settings,
  // the children, their sizes, or any text or sprite change anywhere), so what moves a child in
  // between (a tween) is kept until then, as a switched-off group keeps it.
  void layoutIfChanged();
  // Text and sprite changes change preferred sizes: they call this.
  static void contentChanged() { ++contentEpoch_; }

 protected:
  void onEnable() override { forget(); }
  // Settings of the concrete group, appended to the change key.
  virtual void settingsKey(std::vector<float>& key) const = 0;
  std::vector<RectTransform*> layoutChildrenList() const;
  RectTransform* rect() const;
  void place(RectTransform* child, Axis axis, float pos, float size) const;

 private:
  void buildKey(std::vector<float>& key) const;
  // The public fields the key holds: the group's settings, its children's layout element values.
  void fieldsKey(std::vector<float>& key) const;
  void remember();
  void forget();
  std::vector<float> key_;
  std::uint64_t epochSeen_ = 0;
  std::uint64_t uiEpochSeen_ = 0;
  // While the tree and every size stand, only the public fields can have changed the key.
  std::uint64_t treeSeen_ = 0;
  std::uint64_t sizesSeen_ = 0;
  std::vector<const LayoutElement*> elements_;
  std::vector<float> fields_;
  static inline std::uint64_t contentEpoch_ = 1;
};

class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false, childControlHeight = false;
  bool childForceExpandWidth = false, childForceExpandHeight = false;
  bool reverseArrangement = false;

  void layoutChildren() override;
  Vec2 preferredSize() const override;

 protected:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}
  void settingsKey(std::vector<float>& key) const override;

 private:
  struct Sizes {
    float min, preferred, flexible;
  };
  Sizes childSizes(RectTransform* child, int axis, bool control, bool expand) const;
  bool vertical_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
  std::string typeName() const override { return "HorizontalLayoutGroup"; }
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
  std::string typeName() const override { return "VerticalLayoutGroup"; }
};

// Cells of a fixed size filled from the start corner along the start axis. Columns:
// FixedColumnCount gives them, FixedRowCount derives them from the child count, Flexible fits as
// many as the width holds (at least one).
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class StartAxis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  std::string typeName() const override { return "GridLayoutGroup"; }

  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Corner startCorner = Corner::UpperLeft;
  StartAxis startAxis = StartAxis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void layoutChildren() override;
  Vec2 preferredSize() const override;

 protected:
  void settingsKey(std::vector<float>& key) const override;

 private:
  void grid(int count, int& columns, int& rows) const;
};

class ContentSizeFitter : public UiComponent, public Registered<ContentSizeFitter> {
 public:
  enum class Fit { Unconstrained, MinSize, PreferredSize };
  std::string typeName() const override { return "ContentSizeFitter"; }
  Fit horizontalFit = Fit::Unconstrained;
  Fit verticalFit = Fit::Unconstrained;
  void fit();
};

// The size a layout asks of an object: layout element values first, then its group's or
// graphic's preferred size, else its current size.
struct LayoutSizes {
  Vec2 min, preferred, flexible;
};
LayoutSizes layoutSizesOf(RectTransform* rt);

// The layout pass over the groups and fitters of `engine` (under `root` when given).
void layoutSubtree(core::Engine& engine, const core::Object* root = nullptr);

// The pass of every frame over a whole engine, as layoutSubtree(engine) does it: the groups and
// fitters, deepest first, are looked up again only when the tree's shape or the UI components
// changed.
class LayoutPass {
 public:
  void run(core::Engine& engine);

 private:
  struct Item {
    LayoutGroup* group;
    ContentSizeFitter* fitter;
  };
  std::vector<Item> items_;
  std::uint64_t treeSeen_ = 0;
  std::uint64_t uiEpochSeen_ = 0;
};

}  // namespace tolvi::ui
