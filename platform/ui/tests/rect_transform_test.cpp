/*
 * Checks how anchors, pivot, anchored position and size turn into screen rects, and how these
 * values follow when the parent, the local position or the scale changes. Objects hang under a
 * canvas that fills the screen, with y counted up from the lower-left corner. Where no orientation
 * is set, the expected numbers are for 1920 x 1080. Tests that read screen rects after changing
 * the screen or the canvas scale run the layout first; the others read the result straight after
 * the setter.
 */
#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace tolvi::ui {
namespace {

using testing::UiTest;

class RectTransformTest : public UiTest {};

void expectRect(const Rect& got, const Rect& want, const std::string& label) {
  EXPECT_NEAR(got.x, want.x, 0.01f) << label;
  EXPECT_NEAR(got.y, want.y, 0.01f) << label;
  EXPECT_NEAR(got.width, want.width, 0.01f) << label;
  EXPECT_NEAR(got.height, want.height, 0.01f) << label;
}

TEST_F(RectTransformTest, AnchorsAndPivotsPlaceRectsOnBothScreens) {
  struct Case {
    const char* name;
    // A rect's size is the distance between its anchors plus sizeDelta, so sizeDelta is the plain
    // size only when both anchors are the same point. The anchored position is where the pivot
    // lies, measured from the anchors.
    Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Rect landscape, portrait;  // screen rects on 1920x1080 and 1080x1920
  };
  // Stretch with insets on the wide screen: the size is 1920 - 20 = 1900 by 1080 - 40 = 1040, and
  // the centre is moved 5 to the right, so x = 965 - 950 = 15 and y = 540 - 520 = 20. The left
  // column runs from 0.25 to 0.75 of the height, which is 270 to 810 on the wide screen and 480 to
  // 1440 on the tall one.
  const Case cases[] = {
      {"centre point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50},
       {910, 515, 100, 50}, {490, 935, 100, 50}},
      {"centre point moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, -20}, {100, 50},
       {1010, 495, 100, 50}, {590, 915, 100, 50}},
      {"lower-left corner, pivot lower-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50},
       {10, 20, 100, 50}, {10, 20, 100, 50}},
      {"upper-right corner, pivot upper-right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50},
       {1810, 1010, 100, 50}, {970, 1850, 100, 50}},
      {"pivot right-middle", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {0, 0}, {100, 50},
       {860, 515, 100, 50}, {440, 935, 100, 50}},
      {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0},
       {0, 0, 1920, 1080}, {0, 0, 1080, 1920}},
      {"stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-20, -40},
       {15, 20, 1900, 1040}, {15, 20, 1060, 1880}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100},
       {0, 980, 1920, 100}, {0, 1820, 1080, 100}},
      {"left column half height", {0, 0.25f}, {0, 0.75f}, {0, 0.5f}, {30, 0}, {200, 0},
       {30, 270, 200, 540}, {30, 480, 200, 960}},
  };
  for (Orientation o : {Orientation::Landscape, Orientation::Portrait}) {
    // Set before the canvas is made, so each round builds its objects on a screen that already has
    // the right shape.
    ui.setOrientation(o);
    core::Object* c = canvas("Canvas");
    for (const Case& k : cases) {
      core::Object* obj = core::Object::create(k.name, c);
      RectTransform* rt = rectOf(obj);
      rt->setGeometry(k.anchorMin, k.anchorMax, k.pivot, k.sizeDelta);
      // Set after the geometry, because anchors and pivot decide from where and to which point
      // this is measured.
      rt->setAnchoredPosition(k.anchored);
      ui.layout();
      expectRect(rt->screenRect(), o == Orientation::Landscape ? k.landscape : k.portrait,
                 std::string(k.name) + (o == Orientation::Landscape ? " landscape" : " portrait"));
    }
    core::destroyImmediate(c);
  }
}

TEST_F(RectTransformTest, AnchoredPositionAndLocalPositionAgree) {
  core::Object* c = canvas("Canvas");
  core::Object* panel = box("Panel", c, {0, 0}, {400, 300}, false);
  core::Object* child = box("Child", panel, {0, 0}, {50, 50}, false);
  RectTransform* rt = rectOf(child);
  rt->setAnchors({0, 1}, {0, 1});  // upper-left corner of the panel
  rt->setAnchoredPosition({10, -10});
  // The panel's upper-left corner is at (-200, 150) from its centre; adding (10, -10) gives (-190,
  // 140).
  EXPECT_EQ(child->transform().localPosition(), (Vec3{-190, 140, 0}));

  // A tween or game writes the local position: the anchored position follows.
  child->transform().setLocalPosition({-150, 100, 0});
  // Measured from the same corner: -150 + 200 = 50 and 100 - 150 = -50.
  EXPECT_EQ(rt->anchoredPosition(), (Vec2{50, -50}));

  // The parent grows: the anchored position is kept, the local position follows the corner.
  rectOf(panel)->setSizeDelta({600, 300});
  EXPECT_EQ(rt->anchoredPosition(), (Vec2{50, -50}));
  // At a width of 600 the corner moves to x = -300, so the kept 50 now means -250. The height is
  // unchanged, and so is y.
  EXPECT_EQ(child->transform().localPosition(), (Vec3{-250, 100, 0}));
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlace) {
  core::Object* c = canvas("Canvas");
  core::Object* a = box("A", c, {-300, 0}, {200, 200}, false);
  core::Object* b = box("B", c, {300, 100}, {200, 200}, false);
  core::Object* card = box("Card", a, {20, 30}, {50, 80}, false);
  Rect before = rectOf(card)->screenRect();
  card->setParent(b);
  expectRect(rectOf(card)->screenRect(), before, "after reparent");
  // From the canvas centre the card is at (-300 + 20, 0 + 30) = (-280, 30). Seen from B at (300,
  // 100) this is (-580, -70).
  EXPECT_EQ(rectOf(card)->anchoredPosition(), (Vec2{-580, -70}));
}

TEST_F(RectTransformTest, ScaleFlipsAndZeroScaleChangeTheScreenRect) {
  core::Object* c = canvas("Canvas");
  core::Object* o = box("O", c, {100, 0}, {100, 50}, false);
  RectTransform* rt = rectOf(o);
  // Changing the pivot keeps the anchored position, so the rect itself shifts: the left edge is
  // now at 960 + 100 = 1060 and the rect runs to the right from there.
  rt->setPivot({0, 0.5f});
  // Mirrored about that edge, the rect covers 960 to 1060. The screen rect still has a positive
  // width, with x at its smaller side.
  o->transform().setLocalScale({-1, 1, 1});
  expectRect(rt->screenRect(), {960, 515, 100, 50}, "flipped about the pivot");
  // All corners fall together on the pivot at (1060, 540), so the rect is empty but keeps a
  // meaningful place.
  o->transform().setLocalScale({0, 0, 1});
  expectRect(rt->screenRect(), {1060, 540, 0, 0}, "zero scale");
}

TEST_F(RectTransformTest, EdgeInsetsCopiesAndSizes) {
  core::Object* c = canvas("Canvas");
  core::Object* o = box("O", c, {0, 0}, {10, 10}, false);
  RectTransform* rt = rectOf(o);
  rt->setInsetAndSizeFromParentEdge(Edge::Left, 20, 300);
  // Each call sets one axis and leaves the other alone, so the left inset survives this one. From
  // the top, y = 1080 - 40 - 100 = 940.
  rt->setInsetAndSizeFromParentEdge(Edge::Top, 40, 100);
  expectRect(rt->screenRect(), {20, 940, 300, 100}, "inset from left and top");

  core::Object* other = box("Other", c, {0, 0}, {1, 1}, false);
  // Other has the same parent, so equal values must give an equal screen rect.
  rectOf(other)->copyFrom(*rt);
  expectRect(rectOf(other)->screenRect(), {20, 940, 300, 100}, "copied");

  core::Object* stretch = core::Object::create("Stretch", c);
  RectTransform* s = rectOf(stretch);
  s->setGeometry({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  s->setOffsetMin({10, 20});
  // The offsets move the corners from their anchors: the lower-left one to (10, 20), the
  // upper-right one to (1890, 1040), which leaves 1880 x 1020.
  s->setOffsetMax({-30, -40});
  expectRect(s->screenRect(), {10, 20, 1880, 1020}, "offsets");
  // The anchors still span the full width, so reaching 100 takes a width delta of 100 - 1920 =
  // -1820; the anchors themselves stay.
  s->setSizeWithCurrentAnchors(Axis::Horizontal, 100);
  EXPECT_FLOAT_EQ(s->size().x, 100);
}

TEST_F(RectTransformTest, CanvasScalerFactor) {
  struct Case {
    Vec2 reference;
    float match;
    float factor;
  };
  // Match 0 takes the ratio of the widths, 1920 / 1080, and match 1 that of the heights, 1080 /
  // 1920. Halfway, the two are averaged as factors and not as sums: 1.778 * 0.5625 = 1, so the
  // result is 1, where a plain average would give about 1.17.
  const Case cases[] = {
      {{1920, 1080}, 0, 1}, {{960, 540}, 0.5f, 2}, {{1080, 1920}, 0, 1920.0f / 1080}, {{1080, 1920}, 1, 1080.0f / 1920},
      {{1080, 1920}, 0.5f, 1},
  };
  core::Object* c = canvas("Canvas");
  auto* scaler = c->addComponent<CanvasScaler>();
  core::Object* full = core::Object::create("Full", c);
  rectOf(full)->setGeometry({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  for (const Case& k : cases) {
    scaler->setReferenceResolution(k.reference);
    scaler->setMatchWidthOrHeight(k.match);
    ui.layout();
    EXPECT_NEAR(scaler->scaleFactor(), k.factor, 1e-4f);
    // Whatever the factor, a stretched child covers the screen.
    expectRect(rectOf(full)->screenRect(), {0, 0, 1920, 1080}, "stretched under a scaled canvas");
    // The canvas is measured in its own units, screen divided by factor: with a factor of 2 it is
    // 960 wide. That is why the stretched child still covers the screen exactly.
    EXPECT_NEAR(rectOf(c)->size().x, 1920 / k.factor, 0.01f);
  }
}

}  // namespace
}  // namespace tolvi::ui
