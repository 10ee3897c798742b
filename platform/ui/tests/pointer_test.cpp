/*
 * Plays presses, moves and releases through the UI and checks which handlers are called and in
 * what order, then checks the raw input state below them. Handlers write name and event into a
 * shared journal, which a case compares as a whole, so an extra event fails it just as a missing
 * one does. The order matters in a drag: up comes before drop, and drop before endDrag. The raw
 * input cases queue events and step single frames, because phases and key presses are seen frame
 * by frame.
 */
#include <gtest/gtest.h>

#include "tolvi/ui/pointer_events.h"
#include "tolvi/ui/widgets.h"
#include "ui_fixture.h"

namespace tolvi::ui {
namespace {

using testing::screenAt;
using testing::UiTest;

class PointerTest : public UiTest {
 protected:
  std::vector<std::string> journal;

  // Sets all handlers so that unexpected events are noted too. They hold a pointer to the fixture
  // and write to its journal, so they must not run after it is gone. The returned component lets a
  // test wrap or empty single handlers.
  PointerEvents* record(core::Object* o) {
    auto* e = o->addComponent<PointerEvents>();
    // Copied into each handler, so writing an entry does not need the object itself.
    std::string n = o->name();
    e->down = [this, n](PointerEvent&) { journal.push_back(n + ":down"); };
    e->up = [this, n](PointerEvent&) { journal.push_back(n + ":up"); };
    e->click = [this, n](PointerEvent&) { journal.push_back(n + ":click"); };
    e->beginDrag = [this, n](PointerEvent&) { journal.push_back(n + ":beginDrag"); };
    e->drag = [this, n](PointerEvent&) { journal.push_back(n + ":drag"); };
    e->endDrag = [this, n](PointerEvent&) { journal.push_back(n + ":endDrag"); };
    // Notes both sides of a drop: the object that received it and, in brackets, the one that was
    // dragged.
    e->drop = [this, n](PointerEvent& ev) {
      journal.push_back(n + ":drop(" + (ev.dragged != nullptr ? ev.dragged->name() : "") + ")");
    };
    return e;
  }
};

TEST_F(PointerTest, Sequences) {
  // Card at (-200, 0), Slot at (200, 0); a path is pressed at its first point and released at
  // its last, moving through the points in between (one frame each).
  struct Case {
    const char* name;
    std::vector<Vec2> path;
    bool cardStopsBlockingOnDrag;
    std::vector<std::string> expected;
  };
  // The threshold is 10: a move of 9.9 still ends in a click, a move of exactly 10 begins a drag.
  // Only moves can begin one: in the case with two points the pointer is released 400 away without
  // a move before it, so there is neither a drag nor a drop, and no click as the release is not on
  // Card.
  const Case cases[] = {
      {"click without drag", {{-200, 0}, {-195, 3}, {-195, 3}}, false, {"Card:down", "Card:up", "Card:click"}},
      {"moves under the threshold stay a click", {{-200, 0}, {-200, 9.9f}, {-200, 9.9f}}, false,
       {"Card:down", "Card:up", "Card:click"}},
      {"release elsewhere is no click", {{-200, 0}, {-200, 5}, {0, 300}}, false, {"Card:down", "Card:up"}},
      {"drag at the threshold begins it; the card under the pointer takes the drop",
       {{-200, 0}, {-200, 10}, {-200, 10}}, false,
       {"Card:down", "Card:beginDrag", "Card:drag", "Card:up", "Card:drop(Card)", "Card:endDrag"}},
      {"card dragged over the slot still blocks it", {{-200, 0}, {0, 0}, {200, 0}, {200, 0}}, false,
       {"Card:down", "Card:beginDrag", "Card:drag", "Card:drag", "Card:up", "Card:drop(Card)", "Card:endDrag"}},
      {"dragged card ignoring input lets the slot take the drop", {{-200, 0}, {0, 0}, {200, 0}, {200, 0}}, true,
       {"Card:down", "Card:beginDrag", "Card:drag", "Card:drag", "Card:up", "Slot:drop(Card)", "Card:endDrag"}},
      {"no drop without a drag", {{-200, 0}, {200, 0}}, true, {"Card:down", "Card:up"}},
  };
  for (const Case& k : cases) {
    journal.clear();
    core::Object* c = canvas("C");
    core::Object* slot = box("Slot", c, {200, 0}, {100, 100});
    core::Object* card = box("Card", c, {-200, 0}, {100, 100});
    record(slot);
    PointerEvents* events = record(card);
    auto* group = card->addComponent<CanvasGroup>();
    // The recording handler is copied before it is replaced, and the new one calls the copy.
    // Without this the journal would lose its beginDrag entry.
    auto begin = events->beginDrag;
    bool stops = k.cardStopsBlockingOnDrag;
    events->beginDrag = [group, begin, stops](PointerEvent& e) {
      begin(e);
      // From here on the card lets touches through, so the search for a drop target at the release
      // finds Slot beneath it.
      if (stops) group->setBlocksTouches(false);
    };
    // The card follows the pointer.
    auto drag = events->drag;
    events->drag = [card, drag](PointerEvent& e) {
      drag(e);
      // Keeps the card under the pointer. Card is the later sibling and so lies over Slot, which
      // is why it receives its own drop unless it stops blocking.
      card->transform().setPosition({e.position.x, e.position.y, 0});
    };
    press(screenAt(k.path.front()));
    // Covers only the points between the first and the last, which press and release use. Written
    // as i + 1 < size, the test needs no subtraction from an unsigned size; a path of two points
    // makes no move.
    for (std::size_t i = 1; i + 1 < k.path.size(); ++i) moveTo(screenAt(k.path[i]));
    release(screenAt(k.path.back()));
    EXPECT_EQ(journal, k.expected) << k.name;
    core::destroyImmediate(c);
  }
}

TEST_F(PointerTest, PressGoesToTheFirstHandlerUpTheTree) {
  core::Object* c = canvas("C");
  core::Object* button = box("Button", c, {0, 0}, {200, 80});
  auto* b = button->addComponent<Button>();
  // The label covers the whole button and is what the touch hits. It has no handler, so the press
  // has to climb to Button.
  core::Object* label = box("Label", button, {0, 0}, {200, 80});
  (void)label;
  int clicks = 0;
  b->onClick().addListener([&] { ++clicks; });
  press(screenAt({0, 0}));
  release(screenAt({0, 0}));
  EXPECT_EQ(clicks, 1);
  b->setInteractable(false);
  press(screenAt({0, 0}));
  release(screenAt({0, 0}));
  EXPECT_EQ(clicks, 1);
  // Switched on again so that in the last round only the group can be what stops the click.
  b->setInteractable(true);
  button->addComponent<CanvasGroup>()->setInteractable(false);
  press(screenAt({0, 0}));
  release(screenAt({0, 0}));
  EXPECT_EQ(clicks, 1) << "a group that is not interactable disables its buttons";
}

TEST_F(PointerTest, DragToAnotherHandlerCancelsThePress) {
  // A button inside a scrolling area: dragging scrolls and does not click.
  core::Object* c = canvas("C");
  core::Object* area = box("Area", c, {0, 0}, {400, 400});
  record(area)->down = nullptr;
  // With down and drop emptied these leave no entries. The handlers for up and click stay, and
  // their absence from the journal shows that the press itself went to Button and not to Area.
  auto* areaEvents = area->getComponent<PointerEvents>();
  areaEvents->down = {};
  areaEvents->drop = {};
  core::Object* button = box("Button", area, {0, 0}, {100, 100});
  auto* b = button->addComponent<Button>();
  int clicks = 0;
  b->onClick().addListener([&] { ++clicks; });
  // Button handles no drags, so the drag goes to Area above it and takes the press away from the
  // button: the release gives no click although it is near the button's edge. The three steps give
  // the three drag entries.
  dragPath(screenAt({0, 0}), screenAt({0, 50}), 3);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"Area:beginDrag", "Area:drag", "Area:drag", "Area:drag", "Area:endDrag"}));
}

TEST_F(PointerTest, RawTouchPhasesAndTheOneChangePerFrameRule) {
  Input& in = ui.input();
  in.touchDown(0, {10, 10});
  in.touchUp(0, {10, 10});  // waits for the next frame
  // Queued behind the release that has to wait, so it waits as well; this keeps events in the
  // order in which they came.
  in.keyDown(Key::Escape);
  frame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
  EXPECT_TRUE(in.anyPressThisFrame());
  EXPECT_FALSE(in.backPressed()) << "events after a waiting one wait too";
  frame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(in.backPressed());
  EXPECT_FALSE(in.anyPressThisFrame());
  // An ended finger is reported for one frame and is gone in the next.
  frame();
  EXPECT_EQ(in.touchCount(), 0);
  EXPECT_FALSE(in.backPressed()) << "the back key is seen in one frame";

  in.touchDown(3, {0, 0});
  frame();
  // A second frame with no event for the finger turns Began into Stationary.
  frame();
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary);
  in.touchMove(3, {5, 0});
  // Moves of one finger are not held back but joined within a frame: from 0 over 5 to 9 gives one
  // delta of 9, not 4.
  in.touchMove(3, {9, 0});
  frame();
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
  EXPECT_EQ(in.touches()[0].deltaPosition, (Vec2{9, 0}));
  in.touchCancel(3);
  frame();
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Canceled);
}

TEST_F(PointerTest, SinglePointerSeesOnlyTheFirstFinger) {
  Input& in = ui.input();
  struct Case {
    bool multi;
    int expectedTouches;
  };
  for (Case k : {Case{true, 2}, Case{false, 1}}) {
    // Both rounds use the same Input, so the state and queue of the first must not reach the
    // second.
    in.clear();
    in.setMultiTouchEnabled(k.multi);
    in.touchDown(0, {10, 10});
    in.touchDown(1, {50, 50});
    frame();
    EXPECT_EQ(in.touchCount(), k.expectedTouches);
    in.touchUp(0, {10, 10});
    // With multi-touch off this finger was never counted, and its release must still leave the
    // count right.
    in.touchUp(1, {50, 50});
    frame();
    // The first frame reports the fingers as ended, the second removes them.
    frame();
    EXPECT_EQ(in.touchCount(), 0);
  }
}

TEST_F(PointerTest, DebugKeyOnlyInDeveloperBuilds) {
  Input& in = ui.input();
  for (bool developer : {false, true}) {
    in.clear();
    in.setDeveloperBuild(developer);
    in.keyDown(Key::R);
    frame();
    // The flag is also the expected value: the key is seen exactly when the build is a developer
    // one.
    EXPECT_EQ(in.keyDownThisFrame(Key::R), developer);
  }
}

}  // namespace
}  // namespace tolvi::ui
