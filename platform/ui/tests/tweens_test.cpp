/*
 * Runs linear one-second tweens on one box for half their time, checks the midpoints, then
 * destroys the box and expects no live tween. The manager is tied to the fixture's engine, so
 * frame() advances the tweens too.
 */
#include "tolvi/ui/tweens.h"

#include <gtest/gtest.h>

#include "tolvi/tween/manager.h"
#include "ui_fixture.h"

namespace tolvi::ui {
namespace {

class UiTweens : public testing::UiTest {
 protected:
  tween::TweenManager tweens{engine};
};

TEST_F(UiTweens, ShortcutsDriveTheElementAndEndWithIt) {
  core::Object* root = canvas("Canvas");
  core::Object* card = box("Card", root, {0, 0}, {100, 140});
  auto* image = card->getComponent<Image>();
  auto* group = card->addComponent<CanvasGroup>();
  auto* rect = card->getComponent<RectTransform>();
  image->setType(Image::Type::Filled);
  fade(*image, 0.0f, 1.0).setEase(tween::Ease::Linear);
  fade(*group, 0.5f, 1.0).setEase(tween::Ease::Linear);
  tweenFill(*image, 0.0f, 1.0).setEase(tween::Ease::Linear);
  tweenAnchoredPosition(*rect, {200, -100}, 1.0).setEase(tween::Ease::Linear);
  // Thirty frames of 1/60 s are half the duration: group alpha goes from 1 towards 0.5 and stands
  // at 0.75.
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_NEAR(image->alpha(), 0.5f, 0.02f);
  EXPECT_NEAR(group->alpha(), 0.75f, 0.02f);
  EXPECT_NEAR(image->fillAmount(), 0.5f, 0.02f);
  EXPECT_NEAR(rect->anchoredPosition().x, 100.0f, 2.0f);
  // Counted per target: the image has its fade and fill.
  EXPECT_EQ(tweens.liveCount(*image), 2u);

  core::destroy(card);
  frame();
  frame();
  EXPECT_EQ(tweens.liveCount(), 0u) << "a destroyed element's tweens end without callbacks";
}

}  // namespace
}  // namespace tolvi::ui
