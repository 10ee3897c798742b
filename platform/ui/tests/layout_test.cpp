/*
 * Puts layout components on a group with a few plain children, lets frames run and checks where
 * the children end up. The usual path is build(), then adding and setting up a layout component,
 * then a frame, because setting a field does not by itself move children; one case forces the
 * layout at once instead. Positions are read as offsets from the group's upper-left corner with y
 * down, which makes the expected numbers simple sums of padding, sizes and spacing. Later cases
 * cover when a new layout happens and what has to be left alone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tolvi/ui/layout.h"
#include "ui_fixture.h"

namespace tolvi::ui {
namespace {

using testing::UiTest;

class LayoutTest : public UiTest {
 protected:
  core::Object* group = nullptr;
  std::vector<core::Object*> kids;

  // Adds no layout component: each caller does that, so the same tree serves all kinds of group.
  // The children all start at the same spot, and any spread seen later comes from the layout.
  void build(Vec2 groupSize, int count, Vec2 childSize = {50, 50}) {
    core::Object* c = canvas("C");
    group = box("Group", c, {0, 0}, groupSize, false);
    // Pointers from an earlier build() are dropped here, since their objects may already be
    // destroyed.
    kids.clear();
    for (int i = 0; i < count; ++i) kids.push_back(box("K" + std::to_string(i), group, {0, 0}, childSize, false));
  }
  // Child rect as (x, y) from the group's upper-left corner, y down.
  Vec2 corner(core::Object* child) {
    Rect g = rectOf(group)->rect();
    Rect r = rectOf(child)->rect();
    Vec3 lp = child->transform().localPosition();
    // rect() is relative to an object's own pivot, so the child's local position is added to bring
    // it into the group's space. With centred pivots, a 50 x 50 child at (-175, 25) in a 400 x 100
    // group gives x = -175 - 25 + 200 = 0 and y = 50 - (25 + 25) = 0. Scale and rotation of the
    // child are not counted.
    return {lp.x + r.x - g.x, g.yMax() - (lp.y + r.yMax())};
  }
  std::vector<Vec2> corners() {
    std::vector<Vec2> out;
    for (auto* k : kids) out.push_back(corner(k));
    return out;
  }
};

void expectCorners(const std::vector<Vec2>& got, const std::vector<Vec2>& want, const std::string& label) {
  // A failed assert leaves only this helper, not the calling test, so a table goes on with its
  // next case.
  ASSERT_EQ(got.size(), want.size()) << label;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 0.01f) << label << " child " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 0.01f) << label << " child " << i;
  }
}

TEST_F(LayoutTest, GroupsPlaceChildren) {
  struct Case {
    const char* name;
    std::function<void(core::Object*)> setUp;
    std::vector<Vec2> expected;
  };
  // The cases share a 400 x 100 group with three 50 x 50 children. Expected corners are listed in
  // child order, K0 first, not from left to right.
  const Case cases[] = {
      {"horizontal with padding and spacing", [](core::Object* g) {
         auto* h = g->addComponent<HorizontalLayoutGroup>();
         h->spacing = 10;
         // The values go left, right, top, bottom, so this is 5 on the left and 5 at the top. The
         // x values follow as 5, 5 + 50 + 10 = 65 and 125.
         h->padding = {5, 0, 5, 0};
       }, {{5, 5}, {65, 5}, {125, 5}}},
      {"horizontal with negative spacing overlaps", [](core::Object* g) {
         g->addComponent<HorizontalLayoutGroup>()->spacing = -20;
       }, {{0, 0}, {30, 0}, {60, 0}}},
      {"horizontal centred", [](core::Object* g) {
         // The row is 150 wide, so it starts at (400 - 150) / 2 = 125; each child sits at (100 -
         // 50) / 2 = 25 from the top.
         g->addComponent<HorizontalLayoutGroup>()->childAlignment = Alignment::MiddleCenter;
       }, {{125, 25}, {175, 25}, {225, 25}}},
      {"horizontal reversed from the right", [](core::Object* g) {
         auto* h = g->addComponent<HorizontalLayoutGroup>();
         // The row takes 250 to 400 at the right end and is filled backwards, so K0 gets the last
         // place, 350, and K2 the first, 250.
         h->reverseArrangement = true;
         h->childAlignment = Alignment::UpperRight;
       }, {{350, 0}, {300, 0}, {250, 0}}},
      {"vertical with spacing", [](core::Object* g) { g->addComponent<VerticalLayoutGroup>()->spacing = 10; },
       {{0, 0}, {0, 60}, {0, 120}}},
      {"vertical overflowing runs on from the top whatever the alignment", [](core::Object* g) {
         // Three children need 150 in a height of 100. The missing 50 is not turned into an upward
         // shift, so even a lower alignment starts at 0.
         g->addComponent<VerticalLayoutGroup>()->childAlignment = Alignment::LowerLeft;
       }, {{0, 0}, {0, 50}, {0, 100}}},
      {"vertical spread with force expand", [](core::Object* g) {
         auto* v = g->addComponent<VerticalLayoutGroup>();
         v->childForceExpandHeight = true;
         // 3 * 50 - 2 * 25 is exactly the height of 100, so no space is left to spread and the
         // step stays at 50 - 25 = 25.
         v->spacing = -25;
       }, {{0, 0}, {0, 25}, {0, 50}}},
      {"grid two columns with negative spacing", [](core::Object* g) {
         auto* grid = g->addComponent<GridLayoutGroup>();
         grid->cellSize = {50, 50};
         grid->spacing = {-10, -10};
         grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
         grid->constraintCount = 2;
       }, {{0, 0}, {40, 0}, {0, 40}}},
      {"grid from the upper-right corner", [](core::Object* g) {
         auto* grid = g->addComponent<GridLayoutGroup>();
         grid->cellSize = {50, 50};
         grid->spacing = {10, 10};
         grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
         grid->constraintCount = 2;
         // The two columns take 50 + 10 + 50 = 110 and stay at the left of the group. Only the
         // filling order turns round: K0 goes to x = 60, K1 to 0, and K2 starts the next row at
         // 60.
         grid->startCorner = GridLayoutGroup::Corner::UpperRight;
       }, {{60, 0}, {0, 0}, {60, 60}}},
      {"grid flexible fills the width", [](core::Object* g) {
         auto* grid = g->addComponent<GridLayoutGroup>();
         grid->cellSize = {100, 40};
       }, {{0, 0}, {100, 0}, {200, 0}}},
      {"grid down first with two rows", [](core::Object* g) {
         auto* grid = g->addComponent<GridLayoutGroup>();
         grid->cellSize = {50, 50};
         grid->spacing = {10, 10};
         // Cells are filled down a column first: K1 goes under K0 at y = 60, and after two rows K2
         // opens the second column at x = 60.
         grid->startAxis = GridLayoutGroup::StartAxis::Vertical;
         grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
         grid->constraintCount = 2;
       }, {{0, 0}, {0, 60}, {60, 0}}},
  };
  for (const Case& k : cases) {
    build({400, 100}, 3);
    k.setUp(group);
    frame();
    expectCorners(corners(), k.expected, k.name);
    // The group's parent is the canvas, so this removes the whole tree of the case.
    core::destroyImmediate(group->parent());
  }
}

TEST_F(LayoutTest, ControlledSizesShareTheSpace) {
  build({400, 100}, 2);
  auto* h = group->addComponent<HorizontalLayoutGroup>();
  h->childControlWidth = h->childControlHeight = true;
  h->childForceExpandWidth = h->childForceExpandHeight = true;
  h->spacing = 20;
  // The other child has no LayoutElement and still gets one share, because force expand counts it
  // as at least 1. This gives the ratio 3 : 1, with widths of 260 and 120.
  kids[0]->addComponent<LayoutElement>()->flexibleWidth = 3;
  frame();
  // 400 - 20 spacing - 2 * 50 leaves 280, shared 3 : 1.
  EXPECT_NEAR(rectOf(kids[0])->size().x, 50 + 280 * 0.75f, 0.01f);
  EXPECT_NEAR(rectOf(kids[1])->size().x, 50 + 280 * 0.25f, 0.01f);
  EXPECT_NEAR(corner(kids[1]).x, 260 + 20, 0.01f);
  // The sizes written by the first layout must not be taken as the children's wished sizes in the
  // second, or the first child would start from 260 instead of 50 and the shares would drift.
  frame();
  EXPECT_NEAR(rectOf(kids[0])->size().x, 260, 0.01f) << "stable from frame to frame";
  EXPECT_NEAR(rectOf(kids[1])->size().y, 100, 0.01f);
}

TEST_F(LayoutTest, SwitchedOffFreezesAndOnAgainReLaysOut) {
  build({400, 100}, 3);
  auto* h = group->addComponent<HorizontalLayoutGroup>();
  frame();
  h->setEnabled(false);
  rectOf(kids[1])->setAnchoredPosition({300, -300});
  // Added while the group is off, so it has to wait; after switching on it takes the fourth place
  // at x = 150.
  kids.push_back(box("Late", group, {0, 0}, {50, 50}, false));
  frame();
  EXPECT_EQ(rectOf(kids[1])->anchoredPosition(), (Vec2{300, -300}));
  h->setEnabled(true);
  frame();
  expectCorners(corners(), {{0, 0}, {50, 0}, {100, 0}, {150, 0}}, "on again");
}

TEST_F(LayoutTest, ChildMovedBetweenChangesStaysUntilTheNextChange) {
  // A card raised in a laid-out hand stays raised until the hand changes.
  build({400, 100}, 3);
  group->addComponent<HorizontalLayoutGroup>();
  frame();
  core::Object* card = kids[1];
  // Up is positive in local space while corner() counts down, so raising by 20 reads as -20 below.
  card->transform().setLocalPosition(card->transform().localPosition() + Vec3{0, 20, 0});
  frames(3);
  EXPECT_EQ(corner(card), (Vec2{50, -20}));
  core::destroyImmediate(kids[0]);
  // The destroyed child must leave the list before corners() reads it.
  kids.erase(kids.begin());
  frame();
  expectCorners(corners(), {{0, 0}, {50, 0}}, "a card left the hand");
}

TEST_F(LayoutTest, FieldsSetByHandAndResizedChildrenAreLaidOutInTheNextFrame) {
  // Quiet frames look only at what no version counts: the public fields.
  build({400, 100}, 3);
  auto* h = group->addComponent<HorizontalLayoutGroup>();
  auto* element = kids[0]->addComponent<LayoutElement>();
  // Two frames let the first layout settle, so that what follows can only come from the field
  // written next.
  frames(2);
  h->spacing = 10;
  frame();
  expectCorners(corners(), {{0, 0}, {60, 0}, {120, 0}}, "spacing");
  h->padding.left = 5;
  frame();
  expectCorners(corners(), {{5, 0}, {65, 0}, {125, 0}}, "padding");
  // An ignored child gives up its place: K1 moves from 65 to 5. K0 keeps the position set by hand
  // on the next line.
  element->ignoreLayout = true;
  rectOf(kids[0])->setAnchoredPosition({300, -300});
  frame();
  EXPECT_EQ(corner(kids[1]), (Vec2{5, 0}));
  // K1 is now 80 wide, so K2 starts at 5 + 80 + 10 = 95.
  rectOf(kids[1])->setSizeDelta({80, 50});
  frame();
  EXPECT_EQ(corner(kids[2]), (Vec2{95, 0}));
  frames(2);
  EXPECT_EQ(rectOf(kids[0])->anchoredPosition(), (Vec2{300, -300}));
}

TEST_F(LayoutTest, SkippedChildrenAndForcedRebuild) {
  build({400, 100}, 3);
  auto* v = group->addComponent<VerticalLayoutGroup>();
  kids[0]->setActive(false);
  kids[1]->addComponent<LayoutElement>()->ignoreLayout = true;
  rectOf(kids[1])->setAnchoredPosition({7, 7});
  // Lays out during the call, with no frame. K0 is inactive and K1 ignored, so neither takes space
  // and K2 moves to the top.
  v->forceRebuild();
  EXPECT_EQ(corner(kids[2]), (Vec2{0, 0}));
  EXPECT_EQ(rectOf(kids[1])->anchoredPosition(), (Vec2{7, 7}));
}

TEST_F(LayoutTest, ContentSizeFromChildren) {
  build({400, 10}, 4);
  auto* v = group->addComponent<VerticalLayoutGroup>();
  v->spacing = 5;
  // That is 10 at the top and 20 at the bottom: the bottom part moves no child but counts in the
  // fitted height.
  v->padding = {0, 0, 10, 20};
  auto* fitter = group->addComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::Fit::PreferredSize;
  auto* el = kids[3]->addComponent<LayoutElement>();
  el->minHeight = 80;
  // Lets the group write heights, which K3 needs to grow from 50 to its minimum of 80. The group
  // started only 10 high and must reach 10 + 20 + 150 + 80 + 15 = 275.
  v->childControlHeight = true;
  frame();
  EXPECT_NEAR(rectOf(group)->size().y, 10 + 20 + 50 * 3 + 80 + 5 * 3, 0.01f);
  EXPECT_NEAR(rectOf(kids[3])->size().y, 80, 0.01f);
  EXPECT_NEAR(corner(kids[3]).y, 10 + 3 * 55, 0.01f);
}

}  // namespace
}  // namespace tolvi::ui
