/*
 * Builds small canvas trees and checks two things that rest on the same frame walk: the order in
 * which graphics are drawn, and which graphic a touch at a screen point reaches. The draw order
 * part turns the walk's items into object names, and also compares the walk kept between frames
 * with one rebuilt from nothing. The hit part changes a tree and asks for the name hit at a point.
 * Table cases build their canvases anew and destroy them at once, because a leftover canvas would
 * show up in the next case's result.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "frame_walk.h"
#include "tolvi/ui/camera.h"
#include "ui_fixture.h"

namespace tolvi::ui {
namespace {

using testing::screenAt;
using testing::UiTest;

class DrawOrderTest : public UiTest {
 protected:
  // The walk is taken at the moment of the call, so a change made on the line before is already in
  // the result. Names run from the bottom of the picture to the top: the last one is drawn over
  // the others.
  std::vector<std::string> order() {
    std::vector<std::string> names;
    for (const WalkItem& it : ui.walkNow().items) names.push_back(it.object->name());
    return names;
  }
};

TEST_F(DrawOrderTest, CanvasesBySortOrderThenTreeOrder) {
  struct Case {
    const char* name;
    int rootA, rootB;                      // root canvas orders
    bool nestedOverride;                   // nested canvas under A overrides sorting
    int nestedOrder;
    std::vector<std::string> expected;
  };
  // N sits between A1 and A2 in the tree, so the place of N1 tells how N was sorted. Without
  // override N1 keeps that place, even with order 9. With override N is sorted as a canvas of its
  // own: -1 puts N1 before A1, though A is its parent, and 0 ties with A and B, where tree order
  // puts it after the whole of A and before B.
  const Case cases[] = {
      {"same order: tree order", 0, 0, false, 0, {"A1", "N1", "A2", "B1"}},
      {"B below A", 1, 0, false, 0, {"B1", "A1", "N1", "A2"}},
      {"nested without override stays in place", 0, 5, false, 9, {"A1", "N1", "A2", "B1"}},
      {"nested override above everything", 0, 5, true, 9, {"A1", "A2", "B1", "N1"}},
      {"nested override below its parent", 0, 0, true, -1, {"N1", "A1", "A2", "B1"}},
      {"nested override equal order: after its parent by tree order", 0, 0, true, 0, {"A1", "A2", "N1", "B1"}},
  };
  for (const Case& k : cases) {
    core::Object* a = canvas("A", k.rootA);
    box("A1", a, {0, 0}, {10, 10});
    // The last argument is false for an object that only holds others: N never appears in the
    // expected lists, so N1 alone stands for the nested canvas.
    core::Object* n = box("N", a, {0, 0}, {10, 10}, false);
    auto* nc = n->addComponent<Canvas>();
    nc->setOverrideSorting(k.nestedOverride);
    // The order is set even when override is off; the case with order 9 and no override shows that
    // it is then ignored.
    nc->setSortingOrder(k.nestedOrder);
    box("N1", n, {0, 0}, {10, 10});
    box("A2", a, {0, 0}, {10, 10});
    core::Object* b = canvas("B", k.rootB);
    box("B1", b, {0, 0}, {10, 10});
    EXPECT_EQ(order(), k.expected) << k.name;
    // Immediate destruction matters here: a canvas still alive in the next pass would add its
    // names to order().
    core::destroyImmediate(a);
    core::destroyImmediate(b);
  }
}

TEST_F(DrawOrderTest, LaterSiblingDrawsOnTopAndSiblingIndexMovesIt) {
  core::Object* c = canvas("C");
  box("First", c, {0, 0}, {10, 10});
  core::Object* second = box("Second", c, {0, 0}, {10, 10});
  EXPECT_EQ(order(), (std::vector<std::string>{"First", "Second"}));
  second->setAsFirstSibling();
  EXPECT_EQ(order(), (std::vector<std::string>{"Second", "First"}));
}

TEST_F(DrawOrderTest, OverrideCanvasRemovedAfterADelay) {
  core::Object* c = canvas("C");
  core::Object* card = box("Card", c, {0, 0}, {10, 10});
  // Card has a graphic of its own, and the canvas on the same object lifts that graphic too, not
  // just children. So Card comes after Later although it is the earlier sibling.
  auto* layer = card->addComponent<Canvas>();
  layer->setOverrideSorting(true);
  layer->setSortingOrder(5);
  box("Later", c, {0, 0}, {10, 10});
  EXPECT_EQ(order(), (std::vector<std::string>{"Later", "Card"}));
  core::destroy(layer, 1.0);  // the layer goes after a second of game time
  // The two counts bracket the one second delay: 30 frames must fall short of it and 70 in all
  // must pass it. This holds for a frame step below 1/30 s and of at least about 1/70 s; change
  // the counts if the step changes.
  frames(30);
  EXPECT_EQ(order(), (std::vector<std::string>{"Later", "Card"}));
  frames(40);
  EXPECT_EQ(order(), (std::vector<std::string>{"Card", "Later"})) << "back in its parent's order";
}

TEST_F(DrawOrderTest, HiddenThingsDrawNothing) {
  core::Object* c = canvas("C");
  box("Shown", c, {0, 0}, {10, 10});
  box("Inactive", c, {0, 0}, {10, 10})->setActive(false);
  // Here only the image component is off while its object stays active, unlike the line above,
  // where the whole object is inactive.
  box("ImageOff", c, {0, 0}, {10, 10})->getComponent<Image>()->setEnabled(false);
  core::Object* nested = box("Nested", c, {0, 0}, {10, 10}, false);
  // The child added below has an active object and an enabled image, so it is the disabled canvas
  // above it that must keep it out of the walk.
  nested->addComponent<Canvas>()->setEnabled(false);
  box("UnderDisabledCanvas", nested, {0, 0}, {10, 10});
  EXPECT_EQ(order(), (std::vector<std::string>{"Shown"}));
}

// The structure kept between frames against a walk made from scratch, after each of a run of
// changes of every kind the walk depends on.
TEST_F(DrawOrderTest, KeptStructureMatchesAFreshWalk) {
  core::Object* root = canvas("Root");
  core::Object* panel = box("Panel", root, {-300, 0}, {400, 400});
  auto* group = panel->addComponent<CanvasGroup>();
  core::Object* view = box("View", panel, {0, 0}, {200, 200});
  view->addComponent<Mask>();
  core::Object* card = box("Card", view, {50, 0}, {100, 150});
  box("Pip", card, {0, 0}, {20, 20});
  core::Object* layer = box("Layer", root, {300, 0}, {100, 100});
  auto* layerCanvas = layer->addComponent<Canvas>();
  // With override on, Layer sorts apart from Root, so the later steps can change its sibling place
  // and its order separately.
  layerCanvas->setOverrideSorting(true);
  box("OnLayer", layer, {10, 10}, {50, 50});
  core::Object* other = canvas("Other", 2);
  core::Object* top = box("Top", other, {0, 0}, {80, 80});
  struct Step {
    const char* name;
    std::function<void()> change;
  };
  // The steps run in this order on one tree, and each starts from what the earlier ones left. Card
  // must be hidden before it is shown again, and Layer is destroyed last because earlier steps
  // still use it and its canvas. A new step that needs Layer has to go before that one.
  const Step steps[] = {
      {"nothing", [] {}},
      {"a parent moved", [&] { panel->transform().setLocalPosition({-250, 30, 0}); }},
      {"a child turned", [&] { card->transform().setLocalEulerAngles({0, 0, 30}); }},
      {"a child moved, then its parent", [&] {
         // The child's change comes before its parent's. A walk that updated subtrees strictly in
         // the order of the changes could leave Card with a place worked out from the old Panel
         // scale.
         card->transform().setLocalPosition({40, 10, 0});
         panel->transform().setLocalScale({1.5f, 1.5f, 1});
       }},
      {"two subtrees moved, the later first", [&] {
         // Top belongs to the canvas Other, which comes after Card in the tree, so the changes
         // arrive in the reverse of tree order.
         top->transform().setLocalPosition({5, 5, 0});
         card->transform().setLocalEulerAngles({0, 0, 45});
       }},
      {"more moves than are recorded", [&] {
         // The card's move falls out of the record: the kept walk must still see it.
         card->transform().setLocalPosition({60, -20, 0});
         core::Transform& pip = card->child(0)->transform();
         // Neighbouring values of i % 7 always differ (5, 6, 0, 1), so the position really changes
         // from call to call. The last value is 1499 % 7 = 1, so Pip also ends in a new place, not
         // back at 0.
         for (int i = 0; i < 1500; ++i) pip.setLocalPosition({static_cast<float>(i % 7), 0, 0});
       }},
      {"a mask resized", [&] { rectOf(view)->setSizeDelta({120, 90}); }},
      {"a group faded and stopped blocking", [&] {
         // Alpha and blocking pass down to what lies under Panel, so one change here has to reach
         // View, Card and Pip as well.
         group->setAlpha(0.25f);
         group->setBlocksTouches(false);
       }},
      {"siblings reordered", [&] { layer->setAsFirstSibling(); }},
      {"a sorting order", [&] { layerCanvas->setSortingOrder(5); }},
      {"a touch target", [&] { card->getComponent<Image>()->setTouchTarget(false); }},
      {"the mask's graphic hidden", [&] { view->getComponent<Mask>()->setShowGraphic(false); }},
      {"a subtree hidden", [&] { card->setActive(false); }},
      {"and shown again after a move", [&] {
         // The card comes back in the same frame in which the root is scaled, so its subtree must
         // return with the new scale and not with the places it had when it was hidden.
         card->setActive(true);
         root->transform().setLocalScale({0.5f, 0.5f, 1});
       }},
      {"an image added", [&] { box("New", view, {0, 0}, {30, 30}); }},
      {"a canvas disabled", [&] { other->getComponent<Canvas>()->setEnabled(false); }},
      {"an object destroyed", [&] { core::destroyImmediate(layer); }},
  };
  for (const Step& step : steps) {
    step.change();
    // A whole frame runs first, so the kept walk meets the change the way it does in a running
    // game; only then is it set against the fresh one.
    frame();
    const FrameWalk& kept = ui.walkNow();
    // A new FrameWalk holds nothing from earlier frames, so its rebuild gives the reference result
    // for the same engine and camera.
    FrameWalk fresh;
    fresh.rebuild(engine, Camera::main());
    // This is an assert and not an expectation because the loop below indexes both lists with one
    // counter and would run past the shorter one.
    ASSERT_EQ(kept.items.size(), fresh.items.size()) << step.name;
    for (std::size_t i = 0; i < kept.items.size(); ++i) {
      const WalkItem& a = kept.items[i];
      const WalkItem& b = fresh.items[i];
      EXPECT_EQ(a.object, b.object) << step.name << " #" << i;
      // Compared bit for bit, with no tolerance: the kept walk has to reach a transform through
      // the same float operations as a rebuild. Even 0 against -0 would fail here.
      EXPECT_EQ(std::memcmp(&a.toScreen, &b.toScreen, sizeof(Affine)), 0) << step.name << " " << a.object->name();
      EXPECT_EQ(a.alpha, b.alpha) << step.name << " " << a.object->name();
      EXPECT_EQ(a.clip, b.clip) << step.name << " " << a.object->name();
      EXPECT_EQ(a.touchable, b.touchable) << step.name << " " << a.object->name();
      EXPECT_EQ(a.visible, b.visible) << step.name << " " << a.object->name();
      EXPECT_EQ(a.sortingOrder, b.sortingOrder) << step.name << " " << a.object->name();
    }
    // The clip rects are compared in list order, so the kept walk must also list them in the order
    // a rebuild does. The mask resize is the step aimed most directly at their contents.
    ASSERT_EQ(kept.clips.size(), fresh.clips.size()) << step.name;
    for (std::size_t i = 0; i < kept.clips.size(); ++i) {
      EXPECT_EQ(std::memcmp(&kept.clips[i], &fresh.clips[i], sizeof(Rect)), 0) << step.name << " clip " << i;
    }
  }
}

class HitTest : public UiTest {};

TEST_F(HitTest, TopMostTouchableGraphicIsHit) {
  // Every case builds: canvas "Low" (order 0) with Back, canvas "High" (order 1) with Front over
  // the same spot; then changes one thing and names what a touch at the centre hits.
  struct Case {
    const char* name;
    // Gets both canvases after they are fully built, so a case can switch off, remove or regroup
    // what is already there.
    std::function<void(core::Object* low, core::Object* high)> change;
    std::string expected;
  };
  const Case cases[] = {
      {"front on the higher canvas", [](core::Object*, core::Object*) {}, "Front"},
      {"front's touch target off", [](core::Object*, core::Object* high) {
         high->find("Front")->getComponent<Image>()->setTouchTarget(false);
       }, "Back"},
      {"high canvas without a touch receiver", [](core::Object*, core::Object* high) {
         destroyImmediate(high->getComponent<TouchReceiver>()->object().find("Front"));
         high->getComponent<TouchReceiver>()->setEnabled(false);
       }, "Back"},
      {"receiver removed at run time", [](core::Object*, core::Object* high) {
         // Unlike destroyImmediate, this leaves the removal to the engine. The step of zero
         // seconds lets it happen before the touch without moving game time on.
         core::destroy(high->getComponent<TouchReceiver>());
         core::Engine::current().stepFrame(0);
       }, "Back"},
      {"group that stops blocking", [](core::Object*, core::Object* high) {
         high->find("Front")->addComponent<CanvasGroup>()->setBlocksTouches(false);
       }, "Back"},
      {"blocking off inherited from a parent group", [](core::Object*, core::Object* high) {
         high->addComponent<CanvasGroup>()->setBlocksTouches(false);
       }, "Back"},
      {"ignoring parent groups starts anew", [](core::Object*, core::Object* high) {
         high->addComponent<CanvasGroup>()->setBlocksTouches(false);
         // The new group on Front still blocks by default. Ignoring its parents cuts it off from
         // the group on High that does not, so Front is hit again.
         high->find("Front")->addComponent<CanvasGroup>()->setIgnoreParentGroups(true);
       }, "Front"},
      {"group with alpha 0 still blocks", [](core::Object*, core::Object* high) {
         // Alpha only fades what is drawn; whether touches are stopped is a separate setting, so
         // an invisible Front still covers Back.
         high->addComponent<CanvasGroup>()->setAlpha(0);
       }, "Front"},
      {"front inactive", [](core::Object*, core::Object* high) { high->find("Front")->setActive(false); }, "Back"},
      {"front scaled to zero", [](core::Object*, core::Object* high) {
         // At zero scale Front covers no area on the screen, so even a touch exactly at its
         // position goes through to Back.
         high->find("Front")->transform().setLocalScale({0, 0, 1});
       }, "Back"},
      {"canvas disabled", [](core::Object*, core::Object* high) { high->getComponent<Canvas>()->setEnabled(false); },
       "Back"},
      {"orders swapped", [](core::Object* low, core::Object*) { low->getComponent<Canvas>()->setSortingOrder(2); },
       "Back"},
      {"nothing touchable", [](core::Object* low, core::Object* high) {
         high->find("Front")->setActive(false);
         low->find("Back")->getComponent<Image>()->setTouchTarget(false);
       }, ""},
  };
  for (const Case& k : cases) {
    core::Object* low = canvas("Low", 0);
    box("Back", low, {0, 0}, {200, 200});
    core::Object* high = canvas("High", 1);
    box("Front", high, {0, 0}, {100, 100});
    // No frame() is called here between the change and the touch, so the hit must follow from the
    // tree as it now stands.
    k.change(low, high);
    EXPECT_EQ(hitName(screenAt({0, 0})), k.expected) << k.name;
    core::destroyImmediate(low);
    core::destroyImmediate(high);
  }
}

TEST_F(HitTest, NestedCanvasNeedsItsOwnReceiver) {
  core::Object* c = canvas("Root");
  box("Back", c, {0, 0}, {400, 400});
  core::Object* layer = box("Layer", c, {0, 0}, {100, 100}, false);
  auto* lc = layer->addComponent<Canvas>();
  lc->setOverrideSorting(true);
  lc->setSortingOrder(3);
  box("Card", layer, {0, 0}, {100, 100});
  // Card is drawn on top with order 3, yet the touch passes through it: the receiver on Root does
  // not serve a nested canvas.
  EXPECT_EQ(hitName(screenAt({0, 0})), "Back");
  auto* receiver = layer->addComponent<TouchReceiver>();
  EXPECT_EQ(hitName(screenAt({0, 0})), "Card");
  auto hits = ui.raycastAll(screenAt({0, 0}));
  // Both graphics lie under the point, and the list holds both with the topmost first: Card with
  // order 3, then Back. The size is asserted because the next line reads the first element.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].sortingOrder, 3);
  receiver->setEnabled(false);
  EXPECT_EQ(hitName(screenAt({0, 0})), "Back");
}

TEST_F(HitTest, RotatedAndMaskedGraphics) {
  core::Object* c = canvas("C");
  core::Object* bar = box("Bar", c, {0, 0}, {400, 20});
  // Turned by 90 degrees, the 400 x 20 bar reaches 200 up and down but only 10 to each side. So
  // (0, 150) hits it and (150, 0), which lay inside before the turn, does not.
  bar->transform().setLocalEulerAngles({0, 0, 90});
  EXPECT_EQ(hitName(screenAt({0, 150})), "Bar");
  EXPECT_EQ(hitName(screenAt({150, 0})), "");

  core::Object* view = box("View", c, {500, 0}, {100, 100});
  view->addComponent<Mask>();
  // Inside spans x from 350 to 650, but the mask on View lets through only 450 to 550. The point
  // at 620 is inside the graphic and outside the mask, so it must miss.
  box("Inside", view, {0, 0}, {300, 300});
  EXPECT_EQ(hitName(screenAt({500, 0})), "Inside");
  EXPECT_EQ(hitName(screenAt({620, 0})), "");
}

TEST_F(HitTest, EdgeOnRotationIsNotHit) {
  core::Object* c = canvas("C");
  core::Object* card = box("Card", c, {0, 0}, {100, 150});
  // At 90 degrees about y the card is seen from its edge and has no width on the screen, so there
  // is nothing to hit even at its centre.
  card->transform().setLocalEulerAngles({0, 90, 0});
  EXPECT_EQ(hitName(screenAt({0, 0})), "");
  // cos 60 degrees is 0.5, so the 100 wide card looks 50 wide and reaches 25 to each side: x = 20
  // hits and x = 30 misses.
  card->transform().setLocalEulerAngles({0, 60, 0});
  EXPECT_EQ(hitName(screenAt({20, 0})), "Card");
  EXPECT_EQ(hitName(screenAt({30, 0})), "");
}

}  // namespace
}  // namespace tolvi::ui
