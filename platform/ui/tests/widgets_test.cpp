/*
 * Drives buttons, toggles, sliders, scroll views, input fields and dropdowns through simulated
 * touches and keys, and compares the callbacks that arrive with the state left behind. A rule
 * repeated across the tests is that changing a value from code is silent, while the same change
 * made by the user notifies listeners. Pointer helpers step a frame after queuing their event, so
 * results can be checked straight after them; typed text and keys need an explicit frame().
 */
#include <gtest/gtest.h>

#include "tolvi/ui/input_field.h"
#include "tolvi/ui/layout.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/scroll_view.h"
#include "tolvi/ui/widgets.h"
#include "ui_fixture.h"

namespace tolvi::ui {
namespace {

using testing::screenAt;
using testing::UiTest;

class WidgetTest : public UiTest {};

TEST_F(WidgetTest, ButtonHandlers) {
  core::Object* c = canvas("C");
  auto* b = box("B", c, {0, 0}, {100, 100})->addComponent<Button>();
  std::vector<std::string> calls;
  // Scene handlers and listeners are kept apart: the scene handler runs first, has its own on/off
  // switch, and survives removeAllListeners. The returned numbers are the handles for the later
  // calls.
  int scene = b->onClick().addSceneHandler("Scene.OnPlay", [&] { calls.push_back("scene"); });
  auto first = b->onClick().addListener([&] { calls.push_back("first"); });
  b->onClick().addListener([&] { calls.push_back("second"); });
  press(screenAt({0, 0}));
  release(screenAt({0, 0}));
  EXPECT_EQ(calls, (std::vector<std::string>{"scene", "first", "second"}));

  calls.clear();
  b->onClick().removeListener(first);
  b->onClick().setSceneHandlerEnabled(scene, false);
  // click() raises the event directly, with no pointer or frame involved. With the scene handler
  // disabled and first removed, second is left.
  b->click();
  EXPECT_EQ(calls, (std::vector<std::string>{"second"}));

  calls.clear();
  b->onClick().setSceneHandlerEnabled(scene, true);
  b->onClick().removeAllListeners();
  b->click();
  EXPECT_EQ(calls, (std::vector<std::string>{"scene"})) << "what the scene wired stays";
}

TEST_F(WidgetTest, ValuesSetFromCodeNeverFire) {
  core::Object* c = canvas("C");
  auto* toggle = box("Toggle", c, {-300, 0}, {100, 100})->addComponent<Toggle>();
  core::Object* check = box("Check", &toggle->object(), {0, 0}, {50, 50});
  toggle->setCheckGraphic(check->getComponent<Image>());
  core::Object* sliderObj = box("Slider", c, {300, 0}, {400, 40});
  auto* slider = sliderObj->addComponent<Slider>();
  slider->setRange(1, 7);
  slider->setWholeNumbers(true);
  std::vector<std::string> fired;
  toggle->onValueChanged().addListener([&](bool on) { fired.push_back(on ? "toggle on" : "toggle off"); });
  slider->onValueChanged().addListener([&](float v) { fired.push_back("slider " + std::to_string(static_cast<int>(v))); });
  slider->onEndDrag().addListener([&] { fired.push_back("slider end drag"); });

  // Steps run in order on the same widgets, and each starts from the state the one before it left,
  // so moving or removing a row changes what the later rows should expect.
  struct Step {
    const char* name;
    std::function<void()> act;
    std::vector<std::string> fired;
    bool toggleOn;
    float sliderValue;
  };
  // The slider spans 100 to 500 with values 1 to 7. Pressing at 110 gives 1 + 6 * 10/400 = 1.15,
  // rounded to 1. The four drag points 206.25, 302.5, 398.75 and 495 give about 2.59, 4.04, 5.48
  // and 6.93, so 3, 4, 5 and 7 fire and 6 is skipped. The drag's initial press fires nothing
  // because the value is already 1, and a press without movement raises no end-drag event.
  const Step steps[] = {
      {"toggle set from code", [&] { toggle->setIsOn(true); }, {}, true, 1},
      {"toggle set without notify", [&] { toggle->setIsOnWithoutNotify(false); }, {}, false, 1},
      {"slider set from code, clamped", [&] { slider->setValue(9); }, {}, false, 7},
      {"slider rounds whole numbers", [&] { slider->setValueWithoutNotify(2.6f); }, {}, false, 3},
      {"user taps the toggle", [&] { press(screenAt({-300, 0})); release(screenAt({-300, 0})); }, {"toggle on"}, true, 3},
      {"user presses the slider at its left end", [&] { press(screenAt({110, 0})); release(screenAt({110, 0})); },
       {"slider 1"}, true, 1},
      {"user drags the slider to the right end",
       [&] { dragPath(screenAt({110, 0}), screenAt({495, 0}), 4); },
       {"slider 3", "slider 4", "slider 5", "slider 7", "slider end drag"}, true, 7},
  };
  for (const Step& s : steps) {
    fired.clear();
    s.act();
    EXPECT_EQ(fired, s.fired) << s.name;
    EXPECT_EQ(toggle->isOn(), s.toggleOn) << s.name;
    // The check mark must follow the toggle even when the change was silent.
    EXPECT_EQ(check->getComponent<Image>()->enabled(), s.toggleOn) << s.name;
    EXPECT_FLOAT_EQ(slider->value(), s.sliderValue) << s.name;
  }
}

TEST_F(WidgetTest, SliderDirectionsAndFill) {
  core::Object* c = canvas("C");
  core::Object* sliderObj = box("Slider", c, {0, 0}, {400, 40});
  auto* slider = sliderObj->addComponent<Slider>();
  core::Object* fill = box("Fill", sliderObj, {0, 0}, {0, 0});
  // The slider shows its value by moving the fill's anchors: 0.25 puts the right anchor at 0.25.
  // From right to left the value stays, and the left anchor moves to 1 - 0.25 = 0.75.
  slider->setFillRect(rectOf(fill));
  slider->setValue(0.25f);
  EXPECT_EQ(rectOf(fill)->anchorMax(), (Vec2{0.25f, 1}));
  slider->setDirection(Slider::Direction::RightToLeft);
  EXPECT_EQ(rectOf(fill)->anchorMin(), (Vec2{0.75f, 0}));
  press(screenAt({-100, 0}));  // a quarter from the left is three quarters from the right
  release(screenAt({-100, 0}));
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
}

class ScrollTest : public UiTest {
 protected:
  PagedScrollView* pager = nullptr;
  // Gathers pages over the whole test, across rebuilt pagers, so a test that builds several must
  // clear it.
  std::vector<int> pageEvents;

  void buildPager(int pages) {
    core::Object* c = canvas("C");
    core::Object* view = box("View", c, {0, 0}, {400, 300});
    view->addComponent<Mask>();
    pager = view->addComponent<PagedScrollView>();
    core::Object* content = box("Content", view, {0, 0}, {0, 300}, false);
    // The content is pinned to the view's left edge and stretched to its height, so the width set
    // by the fitter grows to the right and page 0 starts in view.
    rectOf(content)->setGeometry({0, 0}, {0, 1}, {0, 0.5f}, {0, 0});
    rectOf(content)->setAnchoredPosition({0, 0});
    content->addComponent<HorizontalLayoutGroup>();
    // The width comes from the row of pages, so four pages of 400 make 1600.
    content->addComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::Fit::PreferredSize;
    for (int i = 0; i < pages; ++i) box("Page" + std::to_string(i), content, {0, 0}, {400, 300});
    pager->setContent(rectOf(content));
    pager->onPageChanged().addListener([this](int p) { pageEvents.push_back(p); });
    // Gives the layout a frame to run before a test drags or turns pages.
    frame();
  }
};

TEST_F(ScrollTest, PagedViewSnapsToTheNearestPage) {
  struct Case {
    const char* name;
    float dragX;  // pointer movement from the centre of page 0
    int page;
  };
  // Pages are 400 wide, so the drag divided by 400 and rounded gives the page: 150 is 0.375 and
  // returns to 0, 250 is 0.625 and goes to 1, 700 is 1.75 and goes to 2. Drags past either end
  // stop at the first or last page.
  const Case cases[] = {
      {"short drag back to the first page", -150, 0},
      {"past half a page", -250, 1},
      {"most of two pages", -700, 2},
      {"beyond the last page", -5000, 3},
      {"the wrong way", 300, 0},
  };
  for (const Case& k : cases) {
    pageEvents.clear();
    buildPager(4);
    dragPath(screenAt({0, 0}), screenAt({k.dragX, 0}), 5);
    EXPECT_EQ(pager->page(), k.page) << k.name;
    // For page 0 either state is accepted, since a drag against the start may leave nothing to
    // snap back.
    EXPECT_TRUE(pager->snapping() || k.page == 0) << k.name;
    frames(30);  // half a second of game time, past the snap duration
    EXPECT_FALSE(pager->snapping()) << k.name;
    // Four pages have three steps between them, so page 2 rests at 2/3.
    EXPECT_NEAR(pager->horizontalNormalizedPosition(), static_cast<float>(k.page) / 3.0f, 1e-4f) << k.name;
    // One event per settled change: a drag across two pages reports the final page, and returning
    // to page 0 reports nothing.
    EXPECT_EQ(pageEvents, k.page == 0 ? std::vector<int>{} : std::vector<int>{k.page}) << k.name;
    EXPECT_EQ(hitName(screenAt({0, 0})), "Page" + std::to_string(k.page)) << k.name;
    // The parent is the canvas. It must go at once, or the old pager would still be there to take
    // touches meant for the next one.
    core::destroyImmediate(pager->object().parent());
  }
}

TEST_F(ScrollTest, ArrowsAndSetPage) {
  buildPager(3);
  pager->nextPage();
  frames(30);
  pager->nextPage();
  pager->nextPage();  // already at the last page
  frames(30);
  EXPECT_EQ(pager->page(), 2);
  EXPECT_EQ(pageEvents, (std::vector<int>{1, 2}));
  // Jumps without a snap, so the position is checked with no frame in between.
  pager->goToFirstPage();
  EXPECT_EQ(pager->page(), 0);
  EXPECT_NEAR(pager->horizontalNormalizedPosition(), 0, 1e-4f);
  EXPECT_EQ(pageEvents, (std::vector<int>{1, 2})) << "setting the page from code is silent";
}

TEST_F(ScrollTest, VerticalListKeepsItsContentInside) {
  core::Object* c = canvas("C");
  core::Object* view = box("View", c, {0, 0}, {300, 400});
  view->addComponent<Mask>();
  auto* scroll = view->addComponent<ScrollView>();
  scroll->setHorizontal(false);
  core::Object* content = box("Content", view, {0, 0}, {0, 1000}, false);
  // Content 1000 high hangs from the top of a 400 high view, leaving 600 to scroll. Normalised
  // position 1 is the top and 0 the bottom, so 0.5 means an offset of 300.
  rectOf(content)->setGeometry({0, 1}, {1, 1}, {0.5f, 1}, {0, 1000});
  rectOf(content)->setAnchoredPosition({0, 0});
  scroll->setContent(rectOf(content));
  std::vector<Vec2> changes;
  scroll->onValueChanged().addListener([&](Vec2 v) { changes.push_back(v); });
  frame();
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
  scroll->setVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(rectOf(content)->anchoredPosition().y, 300, 0.01f);
  EXPECT_TRUE(changes.empty());
  dragPath(screenAt({0, 0}), screenAt({0, 2000}), 4);  // far past the bottom end
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
  EXPECT_FALSE(changes.empty());
  scroll->resetContent();
  EXPECT_NEAR(rectOf(content)->anchoredPosition().y, 0, 0.01f);
  // A quick flick glides on and comes to rest.
  dragPath(screenAt({0, 0}), screenAt({0, 60}), 2);
  // Read right after the release, so further movement is the glide and not the drag.
  float after = rectOf(content)->anchoredPosition().y;
  // Two seconds of frames must bring the velocity to zero itself, not just near it.
  frames(120);
  EXPECT_GT(rectOf(content)->anchoredPosition().y, after);
  EXPECT_EQ(scroll->velocity(), (Vec2{0, 0}));
}

}  // namespace
}  // namespace tolvi::ui

namespace tolvi::ui {
namespace {

class EditTest : public testing::UiTest {};

TEST_F(EditTest, InputFieldTakesTypedTextWhileSelected) {
  core::Object* c = canvas("C");
  core::Object* fieldObj = box("Field", c, {0, 0}, {400, 60});
  auto* field = fieldObj->addComponent<InputField>();
  auto* shown = box("Text", fieldObj, {0, 0}, {400, 60}, false)->addComponent<Text>();
  auto* hint = box("Placeholder", fieldObj, {0, 0}, {400, 60}, false)->addComponent<Text>();
  field->setTextComponent(shown);
  field->setPlaceholder(hint);
  // The limit counts characters, not bytes: "<b>₹" is four characters in six bytes, so one more
  // fits and "123" adds just the 1.
  field->setCharacterLimit(5);
  std::vector<std::string> changes, ends;
  field->onValueChanged().addListener([&](const std::string& s) { changes.push_back(s); });
  field->onEndEdit().addListener([&](const std::string& s) { ends.push_back(s); });

  ui.input().typeText("ignored");
  frame();
  EXPECT_EQ(field->text(), "") << "not selected yet";
  press(testing::screenAt({0, 0}));
  release(testing::screenAt({0, 0}));
  ui.input().typeText("<b>\xE2\x82\xB9");
  frame();
  ui.input().typeText("123");  // over the limit after one more
  frame();
  ui.input().keyDown(Key::Backspace);
  frame();
  EXPECT_EQ(field->text(), "<b>\xE2\x82\xB9");
  EXPECT_EQ(shown->displayedText(), "<b>\xE2\x82\xB9") << "typed text is never markup";
  EXPECT_FALSE(hint->enabled());
  ui.input().keyUp(Key::Backspace);
  ui.input().keyDown(Key::Return);
  frame();
  // The cut-off "123" counts as one change, and Return ends the edit without another. The literal
  // is split before "1" because a hex escape would otherwise swallow that digit.
  EXPECT_EQ(changes, (std::vector<std::string>{"<b>\xE2\x82\xB9", "<b>\xE2\x82\xB9" "1", "<b>\xE2\x82\xB9"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"<b>\xE2\x82\xB9"}));
  field->setText("");
  EXPECT_TRUE(hint->enabled());
  EXPECT_EQ(changes.size(), 3u) << "set from code is silent";
}

TEST_F(EditTest, DropdownPicksAnOption) {
  core::Object* c = canvas("C");
  // Centre 200 and height 60 put the bottom edge at 170, so the option rows are centred at 140, 80
  // and 20; the third is pressed at 20.
  core::Object* ddObj = box("Dropdown", c, {0, 200}, {300, 60});
  auto* dd = ddObj->addComponent<Dropdown>();
  auto* caption = box("Caption", ddObj, {0, 0}, {300, 60}, false)->addComponent<Text>();
  dd->setCaption(caption);
  dd->setOptions({"Quick", "Classic", "Blitz"});
  std::vector<int> picked;
  dd->onValueChanged().addListener([&](int v) { picked.push_back(v); });
  EXPECT_EQ(caption->text(), "Quick");
  press(testing::screenAt({0, 200}));
  release(testing::screenAt({0, 200}));
  // A closed list has no rows to press, so the test stops here if it did not open.
  ASSERT_TRUE(dd->expanded());
  // Rows of 60 hang under the dropdown: the third one is 150 below its centre line.
  press(testing::screenAt({0, 200 - 30 - 150}));
  release(testing::screenAt({0, 200 - 30 - 150}));
  EXPECT_FALSE(dd->expanded());
  EXPECT_EQ(dd->value(), 2);
  EXPECT_EQ(caption->text(), "Blitz");
  EXPECT_EQ(picked, (std::vector<int>{2}));
  // The index is held to the last option, 2, and the list of picks does not grow.
  dd->setValue(7);
  EXPECT_EQ(dd->value(), 2) << "clamped";
  EXPECT_EQ(picked.size(), 1u);
}

}  // namespace
}  // namespace tolvi::ui
