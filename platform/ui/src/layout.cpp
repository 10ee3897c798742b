/*
 * Computes sizes and positions for the children of linear and grid groups, and fits objects to
 * their content. A pass visits the deepest objects first, because a parent's preferred size is
 * built from the sizes of its children. layoutSizesOf supplies the sizes, each group's
 * layoutChildren turns them into slots, and place() writes the result to the child. To avoid
 * repeating work, a group stores a key of its inputs and lays out again only when that key or one
 * of the epochs differs.
 */
#include "tolvi/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tolvi/core/engine.h"
#include "tolvi/ui/graphic.h"

namespace tolvi::ui {

namespace {
float axisOf(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

int depthOf(const core::Object& o) {
  int d = 0;
  for (const core::Object* p = o.parent(); p != nullptr; p = p->parent()) ++d;
  return d;
}
}  // namespace

// An active group decides the preferred size, otherwise an active graphic, otherwise the current
// size of the rect. An enabled LayoutElement then overrides single values, where a negative field
// means "not set".
LayoutSizes layoutSizesOf(RectTransform* rt) {
  LayoutSizes s;
  if (rt == nullptr) return s;
  const auto& cache = rt->cache();
  Vec2 preferred = rt->size();
  if (LayoutGroup* g = cache.layout.get(); g != nullptr && g->isActiveAndEnabled()) {
    preferred = g->preferredSize();
  } else if (Graphic* gr = cache.graphic.get(); gr != nullptr && gr->isActiveAndEnabled()) {
    Vec2 p = gr->preferredSize();
    // A graphic that reports zero on both axes has no opinion, so the current size stays.
    if (p.x > 0 || p.y > 0) preferred = p;
  }
  s.preferred = preferred;
  if (LayoutElement* e = cache.element.get(); e != nullptr && e->enabled()) {
    if (e->minWidth >= 0) s.min.x = e->minWidth;
    if (e->minHeight >= 0) s.min.y = e->minHeight;
    if (e->preferredWidth >= 0) s.preferred.x = e->preferredWidth;
    if (e->preferredHeight >= 0) s.preferred.y = e->preferredHeight;
    if (e->flexibleWidth >= 0) s.flexible.x = e->flexibleWidth;
    if (e->flexibleHeight >= 0) s.flexible.y = e->flexibleHeight;
  }
  // Keeps preferred at or above min, which the interpolation in LinearLayoutGroup::layoutChildren
  // relies on.
  s.preferred = {std::max(s.preferred.x, s.min.x), std::max(s.preferred.y, s.min.y)};
  return s;
}

RectTransform* LayoutGroup::rect() const { return object().getComponent<RectTransform>(); }

// Returns the children that take a slot: inactive or dying ones, those without a RectTransform and
// those whose enabled LayoutElement says ignoreLayout are left out and keep their place.
std::vector<RectTransform*> LayoutGroup::layoutChildrenList() const {
  std::vector<RectTransform*> out;
  const core::Object& o = object();
  for (int i = 0; i < o.childCount(); ++i) {
    core::Object* c = o.child(i);
    if (!c->activeSelf() || c->destroying()) continue;
    auto* rt = c->getComponent<RectTransform>();
    if (rt == nullptr) continue;
    if (LayoutElement* e = rt->cache().element.get(); e != nullptr && e->enabled() && e->ignoreLayout) continue;
    out.push_back(rt);
  }
  return out;
}

// Vertical positions are measured from the top edge, so a growing pos moves down the parent.
void LayoutGroup::place(RectTransform* child, Axis axis, float pos, float size) const {
  child->setInsetAndSizeFromParentEdge(axis == Axis::Horizontal ? Edge::Left : Edge::Top, pos, size);
}

namespace {

// One entry of a pass, with either group or fitter set and the other null.
struct Ordered {
  int depth;
  std::size_t order;
  LayoutGroup* group;
  ContentSizeFitter* fitter;
};

// The active groups and fitters of `engine` (under `root` when given), deepest first; on one
// object the fitter sizes it before its group places the children.
std::vector<Ordered> passOrder(core::Engine& engine, const core::Object* root) {
  std::vector<Ordered> items;
  auto inScope = [&](const core::Component& c) {
    const core::Object& o = c.object();
    if (&o.engine() != &engine || !c.isActiveAndEnabled()) return false;
    return root == nullptr || &o == root || o.isChildOf(root);
  };
  // The counter runs on through both loops, so at equal depth every fitter sorts before every
  // group.
  std::size_t order = 0;
  for (ContentSizeFitter* f : ContentSizeFitter::all()) {
    if (inScope(*f)) items.push_back({depthOf(f->object()), order++, nullptr, f});
  }
  for (LayoutGroup* g : LayoutGroup::all()) {
    if (inScope(*g)) items.push_back({depthOf(g->object()), order++, g, nullptr});
  }
  std::stable_sort(items.begin(), items.end(), [](const Ordered& a, const Ordered& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.order < b.order;
  });
  return items;
}

}  // namespace

// With a root, the groups are laid out unconditionally; without one, each group first checks
// whether its inputs changed.
void layoutSubtree(core::Engine& engine, const core::Object* root) {
  for (const Ordered& it : passOrder(engine, root)) {
    if (it.fitter != nullptr) it.fitter->fit();
    if (it.group == nullptr) continue;
    if (root != nullptr) {
      it.group->layoutChildren();
    } else {
      it.group->layoutIfChanged();
    }
  }
}

void LayoutPass::run(core::Engine& engine) {
  // Activity, enabling, parents and destruction all move the tree version on.
  if (treeSeen_ != core::Object::treeVersion() || uiEpochSeen_ != UiComponent::epoch()) {
    treeSeen_ = core::Object::treeVersion();
    uiEpochSeen_ = UiComponent::epoch();
    items_.clear();
    for (const Ordered& it : passOrder(engine, nullptr)) items_.push_back({it.group, it.fitter});
  }
  for (const Item& it : items_) {
    if (it.fitter != nullptr) it.fitter->fit();
    if (it.group != nullptr) it.group->layoutIfChanged();
  }
}

// Lays out everything below this object now, then forgets the stored state so that the next
// regular pass checks this group from scratch.
void LayoutGroup::forceRebuild() {
  if (!isActiveAndEnabled()) return;
  layoutSubtree(engine(), &object());
  forget();
}

void LayoutGroup::forget() {
  // buildKey writes at least seven values, so an empty key can't match and the next check leads to
  // a layout.
  key_.clear();
  treeSeen_ = 0;
}

// Collects what the layout depends on as plain floats, so that two states can be compared as
// vectors. Child order counts too, since the children are written in sequence.
void LayoutGroup::buildKey(std::vector<float>& key) const {
  key.clear();
  RectTransform* self = rect();
  Vec2 size = self != nullptr ? self->size() : Vec2{};
  key.insert(key.end(), {size.x, size.y, padding.left, padding.right, padding.top, padding.bottom,
                         static_cast<float>(childAlignment)});
  settingsKey(key);
  const core::Object& o = object();
  const RectTransform::NodeCache* cache = self != nullptr ? &self->cache() : nullptr;
  for (int i = 0; i < o.childCount(); ++i) {
    core::Object* c = o.child(i);
    // A float holds integers exactly only up to 2^24, so the low 48 bits of the address go in as
    // two 24-bit halves. As one float, neighbouring addresses could round to the same value and a
    // swapped child would go unnoticed.
    auto bits = reinterpret_cast<std::uintptr_t>(c);
    key.push_back(static_cast<float>(bits & 0xFFFFFF));
    key.push_back(static_cast<float>((bits >> 24) & 0xFFFFFF));
    key.push_back(c->activeSelf() ? 1.0f : 0.0f);
    if (auto* rt = cache != nullptr ? self->childRect(i, *cache) : c->getComponent<RectTransform>()) {
      Vec2 cs = rt->size();
      key.push_back(cs.x);
      key.push_back(cs.y);
      if (LayoutElement* e = rt->cache().element.get()) {
        key.insert(key.end(), {e->enabled() ? 1.0f : 0.0f, e->ignoreLayout ? 1.0f : 0.0f, e->minWidth, e->minHeight,
                               e->preferredWidth, e->preferredHeight, e->flexibleWidth, e->flexibleHeight});
      }
    }
  }
}

// The short key for the fast path: it holds only fields that can be written without moving a
// version or epoch. elements_ are plain pointers gathered by remember(), so call this only after
// the tree version and the epochs were found unchanged.
void LayoutGroup::fieldsKey(std::vector<float>& key) const {
  key.clear();
  key.insert(key.end(), {padding.left, padding.right, padding.top, padding.bottom, static_cast<float>(childAlignment)});
  settingsKey(key);
  for (const LayoutElement* e : elements_) {
    key.insert(key.end(), {e->ignoreLayout ? 1.0f : 0.0f, e->minWidth, e->minHeight, e->preferredWidth,
                           e->preferredHeight, e->flexibleWidth, e->flexibleHeight});
  }
}

// Must run after the children are placed, because placing them can move the global size version; a
// version noted earlier would defeat the fast path on the next call.
void LayoutGroup::remember() {
  treeSeen_ = core::Object::treeVersion();
  sizesSeen_ = RectTransform::sizeVersion();
  elements_.clear();
  RectTransform* self = rect();
  const core::Object& o = object();
  for (int i = 0; i < o.childCount(); ++i) {
    auto* rt = self != nullptr ? self->childRect(i) : o.child(i)->getComponent<RectTransform>();
    if (rt == nullptr) continue;
    if (const LayoutElement* e = rt->cache().element.get()) elements_.push_back(e);
  }
  fieldsKey(fields_);
}

// Checks in two stages. If no version or epoch moved, comparing the directly writable fields is
// enough. Otherwise the full key is built, and a layout follows only if it differs or an epoch
// moved.
void LayoutGroup::layoutIfChanged() {
  thread_local std::vector<float> now;
  // New UI components anywhere (a child made where an old one was) count as a change too.
  const bool epochsHold = epochSeen_ == contentEpoch_ && uiEpochSeen_ == UiComponent::epoch();
  if (epochsHold && treeSeen_ == core::Object::treeVersion() && sizesSeen_ == RectTransform::sizeVersion()) {
    fieldsKey(now);
    if (now == fields_) return;
  }
  buildKey(now);
  // The versions are global, so a change elsewhere leads here too. Only the new versions are
  // noted, which makes the next check cheap again.
  if (now == key_ && epochsHold) {
    remember();
    return;
  }
  layoutChildren();
  // Built again after the layout, since placing may have resized the children. Storing the key
  // from before would show a difference on the next call and repeat the layout.
  buildKey(key_);
  epochSeen_ = contentEpoch_;
  uiEpochSeen_ = UiComponent::epoch();
  remember();
}

// Each setting that layoutChildren reads must be listed here; one that is missing could change
// without a new layout.
void LinearLayoutGroup::settingsKey(std::vector<float>& key) const {
  key.insert(key.end(), {spacing, childControlWidth ? 1.0f : 0.0f, childControlHeight ? 1.0f : 0.0f,
                         childForceExpandWidth ? 1.0f : 0.0f, childForceExpandHeight ? 1.0f : 0.0f,
                         reverseArrangement ? 1.0f : 0.0f});
}

void GridLayoutGroup::settingsKey(std::vector<float>& key) const {
  key.insert(key.end(), {cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<float>(startCorner),
                         static_cast<float>(startAxis), static_cast<float>(constraint), static_cast<float>(constraintCount)});
}

LinearLayoutGroup::Sizes LinearLayoutGroup::childSizes(RectTransform* child, int axis, bool control,
                                                       bool expand) const {
  Sizes s{};
  // A child whose size isn't controlled takes part with its current size as both min and
  // preferred, so it is neither shrunk nor stretched.
  if (!control) {
    s.min = s.preferred = axisOf(child->size(), axis);
    s.flexible = 0;
  } else {
    LayoutSizes l = layoutSizesOf(child);
    s.min = axisOf(l.min, axis);
    s.preferred = axisOf(l.preferred, axis);
    s.flexible = axisOf(l.flexible, axis);
  }
  // Forced expansion gives a weight of at least 1; a larger weight from a LayoutElement stays.
  if (expand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

// Sums the children along the main axis and takes the largest across it. Three children 40 wide
// with spacing 10 and padding 5 on both sides give 10 + 120 + 20 = 150. Expansion is passed as
// false because it changes only the flexible part, which isn't read here.
Vec2 LinearLayoutGroup::preferredSize() const {
  auto children = layoutChildrenList();
  Vec2 out{padding.left + padding.right, padding.top + padding.bottom};
  int main = vertical_ ? 1 : 0;
  float along = 0, across = 0;
  for (RectTransform* c : children) {
    bool controlMain = main == 0 ? childControlWidth : childControlHeight;
    bool controlCross = main == 0 ? childControlHeight : childControlWidth;
    along += childSizes(c, main, controlMain, false).preferred;
    across = std::max(across, childSizes(c, 1 - main, controlCross, false).preferred);
  }
  if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
  if (main == 0) {
    out.x += along;
    out.y += across;
  } else {
    out.x += across;
    out.y += along;
  }
  return out;
}

void LinearLayoutGroup::layoutChildren() {
  RectTransform* self = rect();
  if (self == nullptr) return;
  auto children = layoutChildrenList();
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  Vec2 size = self->size();
  Vec2 align = alignmentFraction(childAlignment);
  // Widths are placed before heights are measured, so a preferred height that depends on the width
  // is taken from the new width.
  for (int axis = 0; axis < 2; ++axis) {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float total = axisOf(size, axis);
    float padStart = axis == 0 ? padding.left : padding.top;
    float padSum = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    float alignment = axisOf(align, axis);
    Axis which = axis == 0 ? Axis::Horizontal : Axis::Vertical;
    // Shifts a block by its share of the free space. With total 200, padding 10 on both sides,
    // required 100 and alignment 0.5 it starts at 10 + (200 - 120) * 0.5 = 50.
    auto startOffset = [&](float required) { return padStart + (total - (required + padSum)) * alignment; };
    bool mainAxis = (axis == 1) == vertical_;
    if (!mainAxis) {
      float inner = total - padSum;
      for (RectTransform* c : children) {
        Sizes s = childSizes(c, axis, control, expand);
        // Across the main axis, each child is sized alone. With inner 180, min 0 and preferred 50
        // it gets 50, or the full 180 if flexible. The max() with s.min keeps the upper bound from
        // falling below the lower one, which std::clamp requires.
        float required = std::clamp(inner, s.min, s.flexible > 0 ? std::max(total, s.min) : std::max(s.preferred, s.min));
        float start = startOffset(required);
        if (control) {
          place(c, which, start, required);
        } else {
          // The child keeps its own size and is only aligned inside the slot it would have filled.
          float own = axisOf(c->size(), axis);
          place(c, which, start + (required - own) * alignment, own);
        }
      }
      continue;
    }
    std::vector<Sizes> sizes;
    float totalMin = padSum, totalPreferred = padSum, totalFlexible = 0;
    for (RectTransform* c : children) {
      Sizes s = childSizes(c, axis, control, expand);
      sizes.push_back(s);
      totalMin += s.min;
      totalPreferred += s.preferred;
      totalFlexible += s.flexible;
    }
    // The size is unsigned, so size() - 1 would wrap to a huge number of gaps for an empty group.
    if (!children.empty()) {
      float gaps = spacing * static_cast<float>(children.size() - 1);
      totalMin += gaps;
      totalPreferred += gaps;
    }
    float pos = padStart;
    float flexMultiplier = 0;
    float surplus = total - totalPreferred;
    if (surplus > 0) {
      // Without flexible children the surplus moves the whole block. Otherwise it is shared by
      // weight: with 300 available, 240 preferred and weights 1 and 2, the multiplier is 20 and
      // the children grow by 20 and 40.
      if (totalFlexible == 0) {
        pos = startOffset(totalPreferred - padSum);
      } else {
        flexMultiplier = surplus / totalFlexible;
      }
    }
    float minMaxLerp = 0;
    // When space is short, all children shrink by the same fraction between preferred and min.
    // With total 150, totalMin 100 and totalPreferred 200 the factor is 0.5, so a child with min
    // 20 and preferred 60 gets 40. Below totalMin the factor stays 0 and the children overflow.
    // Equal totals are skipped to avoid dividing by zero.
    if (totalMin != totalPreferred) minMaxLerp = core::clamp01((total - totalMin) / (totalPreferred - totalMin));
    for (std::size_t i = 0; i < children.size(); ++i) {
      const Sizes& s = sizes[i];
      float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexMultiplier;
      if (control) {
        place(children[i], which, pos, childSize);
      } else {
        float own = axisOf(children[i]->size(), axis);
        place(children[i], which, pos + (childSize - own) * alignment, own);
      }
      pos += childSize + spacing;
    }
  }
}

void GridLayoutGroup::grid(int count, int& columns, int& rows) const {
  RectTransform* self = rect();
  Vec2 size = self != nullptr ? self->size() : Vec2{};
  int cc = std::max(1, constraintCount);
  auto fit = [](float space, float cell, float gap) {
    // Cells without a positive pitch would fit without end; the huge count is cut to the number of
    // children below.
    if (cell + gap <= 0) return std::numeric_limits<int>::max();
    // One gap is added to the space because the last cell needs none after it: 320 wide with cell
    // 100 and gap 10 gives 330 / 110 = 3. The small extra absorbs rounding just below a whole
    // number.
    return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
  };
  int cellsX = 1, cellsY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cellsX = cc;
    // Division rounding up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    cellsY = count > 0 ? (count + cellsX - 1) / cellsX : 1;
  } else if (constraint == Constraint::FixedRowCount) {
    cellsY = cc;
    cellsX = count > 0 ? (count + cellsY - 1) / cellsY : 1;
  } else {
    cellsX = fit(size.x - padding.left - padding.right, cellSize.x, spacing.x);
    cellsY = fit(size.y - padding.top - padding.bottom, cellSize.y, spacing.y);
  }
  int n = std::max(1, count);
  if (startAxis == StartAxis::Horizontal) {
    // Never more columns than children, so two children in room for five are aligned as a block of
    // two.
    columns = std::clamp(cellsX, 1, n);
    rows = std::max(1, (count + columns - 1) / columns);
    if (constraint == Constraint::FixedRowCount) rows = std::min(rows, std::max(1, cellsY));
  } else {
    rows = std::clamp(cellsY, 1, n);
    columns = std::max(1, (count + rows - 1) / rows);
    if (constraint == Constraint::FixedColumnCount) columns = std::min(columns, std::max(1, cellsX));
  }
}

// If neither count is fixed, the columns and rows come from the current size of the rect, so this
// result depends on it too.
Vec2 GridLayoutGroup::preferredSize() const {
  int count = static_cast<int>(layoutChildrenList().size());
  int columns = 1, rows = 1;
  grid(count, columns, rows);
  float w = padding.left + padding.right + cellSize.x * static_cast<float>(columns) + spacing.x * static_cast<float>(columns - 1);
  float h = padding.top + padding.bottom + cellSize.y * static_cast<float>(rows) + spacing.y * static_cast<float>(rows - 1);
  return {w, h};
}

void GridLayoutGroup::layoutChildren() {
  RectTransform* self = rect();
  if (self == nullptr) return;
  auto children = layoutChildrenList();
  int count = static_cast<int>(children.size());
  int columns = 1, rows = 1;
  grid(count, columns, rows);
  int perMain = startAxis == StartAxis::Horizontal ? columns : rows;
  Vec2 required{cellSize.x * static_cast<float>(columns) + spacing.x * static_cast<float>(columns - 1),
                cellSize.y * static_cast<float>(rows) + spacing.y * static_cast<float>(rows - 1)};
  Vec2 size = self->size();
  Vec2 align = alignmentFraction(childAlignment);
  Vec2 start{padding.left + (size.x - required.x - padding.left - padding.right) * align.x,
             padding.top + (size.y - required.y - padding.top - padding.bottom) * align.y};
  int corner = static_cast<int>(startCorner);
  for (int i = 0; i < count; ++i) {
    int x = startAxis == StartAxis::Horizontal ? i % perMain : i / perMain;
    int y = startAxis == StartAxis::Horizontal ? i / perMain : i % perMain;
    // Corner values 1 and 3 mirror the columns, 2 and 3 the rows. With 3 columns, x 0 becomes 2,
    // so filling starts from the opposite side.
    if (corner % 2 == 1) x = columns - 1 - x;
    if (corner / 2 == 1) y = rows - 1 - y;
    place(children[static_cast<std::size_t>(i)], Axis::Horizontal,
          start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
    place(children[static_cast<std::size_t>(i)], Axis::Vertical,
          start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
  }
}

// If the object also has an active group, the preferred size is that group's, computed from its
// children; they must have been sized before, as the pass order ensures.
void ContentSizeFitter::fit() {
  auto* rt = object().getComponent<RectTransform>();
  if (rt == nullptr) return;
  LayoutSizes s = layoutSizesOf(rt);
  if (horizontalFit != Fit::Unconstrained) {
    rt->setSizeWithCurrentAnchors(Axis::Horizontal, horizontalFit == Fit::MinSize ? s.min.x : s.preferred.x);
  }
  if (verticalFit != Fit::Unconstrained) {
    rt->setSizeWithCurrentAnchors(Axis::Vertical, verticalFit == Fit::MinSize ? s.min.y : s.preferred.y);
  }
}

}  // namespace tolvi::ui
