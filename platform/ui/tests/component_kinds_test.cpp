#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "component_kinds.h"
#include "tolvi/ui/effects.h"
#include "tolvi/ui/layout.h"
#include "tolvi/ui/scroll_view.h"
#include "tolvi/ui/selectable.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"
#include "ui_fixture.h"

namespace tolvi::ui::testing {
namespace {

// A UI base that does not start at the component's address.
struct KindsPayload {
  virtual ~KindsPayload() = default;
  double pad[3] = {1, 2, 3};
};
class ImageAfterPayload : public KindsPayload, public Image {};
class ButtonAfterPayload : public KindsPayload, public Button {};

class ComponentKindsTest : public UiTest {};

// The table's answer for every role against a dynamic cast of the very object, for each class
// twice (the second object of a class is answered from the table, at another address).
TEST_F(ComponentKindsTest, EveryRoleIsWhatADynamicCastFinds) {
  const std::vector<std::pair<std::string, std::function<void(core::Object*)>>> kinds = {
      {"Image", [](core::Object* o) { o->addComponent<Image>(); }},
      {"Text", [](core::Object* o) { o->addComponent<Text>(); }},
      {"Button", [](core::Object* o) { o->addComponent<Button>(); }},
      {"Toggle", [](core::Object* o) { o->addComponent<Toggle>(); }},
      {"Canvas", [](core::Object* o) { o->addComponent<Canvas>(); }},
      {"CanvasScaler", [](core::Object* o) { o->addComponent<CanvasScaler>(); }},
      {"CanvasGroup", [](core::Object* o) { o->addComponent<CanvasGroup>(); }},
      {"TouchReceiver", [](core::Object* o) { o->addComponent<TouchReceiver>(); }},
      {"Mask", [](core::Object* o) { o->addComponent<Mask>(); }},
      {"VerticalLayoutGroup", [](core::Object* o) { o->addComponent<VerticalLayoutGroup>(); }},
      {"GridLayoutGroup", [](core::Object* o) { o->addComponent<GridLayoutGroup>(); }},
      {"LayoutElement", [](core::Object* o) { o->addComponent<LayoutElement>(); }},
      {"ContentSizeFitter", [](core::Object* o) { o->addComponent<ContentSizeFitter>(); }},
      {"ScrollView", [](core::Object* o) { o->addComponent<ScrollView>(); }},
      {"LineRenderer", [](core::Object* o) { o->addComponent<LineRenderer>(); }},
      {"ImageAfterPayload", [](core::Object* o) { o->addComponent<ImageAfterPayload>(); }},
      {"ButtonAfterPayload", [](core::Object* o) { o->addComponent<ButtonAfterPayload>(); }},
  };
  core::Object* root = canvas("Root");
  for (int round = 0; round < 2; ++round) {
    for (const auto& [name, add] : kinds) {
      core::Object* o = box(name + std::to_string(round), root, {0, 0}, {10, 10}, false);
      add(o);
      core::Component* c = o->components().back().get();
      const ComponentKinds& k = ComponentKinds::of(*c);
      auto* d = dynamic_cast<Drawable*>(c);
      EXPECT_EQ(k.drawable(c), d) << name;
      EXPECT_EQ(k.graphic(c), d != nullptr ? dynamic_cast<Graphic*>(d) : nullptr) << name;
      EXPECT_EQ(k.canvas(c), dynamic_cast<Canvas*>(c)) << name;
      EXPECT_EQ(k.group(c), dynamic_cast<CanvasGroup*>(c)) << name;
      EXPECT_EQ(k.receiver(c), dynamic_cast<TouchReceiver*>(c)) << name;
      EXPECT_EQ(k.mask(c), dynamic_cast<Mask*>(c)) << name;
      EXPECT_EQ(k.layout(c), dynamic_cast<LayoutGroup*>(c)) << name;
      EXPECT_EQ(k.element(c), dynamic_cast<LayoutElement*>(c)) << name;
      EXPECT_EQ(k.fitter(c), dynamic_cast<ContentSizeFitter*>(c)) << name;
      EXPECT_EQ(k.selectable(c), dynamic_cast<Selectable*>(c)) << name;
    }
  }
}

// What the walk reads through the table: an image whose graphic sits after another base draws,
// is hit and is clipped as a plain one.
TEST_F(ComponentKindsTest, AnOffsetGraphicIsDrawnAndHit) {
  core::Object* root = canvas("Root");
  core::Object* o = box("Offset", root, {0, 0}, {100, 100}, false);
  o->addComponent<ImageAfterPayload>();
  frame();
  EXPECT_EQ(hitName({960, 540}), "Offset");
  EXPECT_EQ(hitName({1200, 540}), "");
  EXPECT_FALSE(ui.drawList(o).empty());
}

}  // namespace
}  // namespace tolvi::ui::testing
