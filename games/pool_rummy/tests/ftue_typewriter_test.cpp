// The tutorial's popup text: what a step text typed up to a position shows (the heart and line
// break markers), the typewriter's pace in game time, and which text ends advance a step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pool_rummy_ftue_manager.h"
#include "pool_rummy_ftue_text.h"
#include "table_world.h"
#include "tolvi/ui/rect_transform.h"

namespace PoolRummy::testing {
namespace {

TEST(PoolRummyFTUEText, MarkersShowTheHeartOrALineBreak) {
  struct Case {
    std::string message;
    std::size_t charIndex;
    std::string shown;
    bool heart;
  };
  const std::vector<Case> cases = {
      {"aXb", 1, "a", false},     {"aXb", 2, "a", true},      {"aXb", 3, "ab", true},
      {"a8b", 2, "a\n", false},   {"a8b", 3, "a\nb", false},  {"aXbXc", 5, "ab", true},
      {"a8b8c", 5, "a\nb", false}, {"Xa8b", 4, "a8b", true},  {"abc", 10, "abc", false},
      {"", 1, "", false},         {"h\xC3\xA9llo", 2, "h\xC3\xA9", false},
      // A character outside the 16-bit range takes two units and shows only when both are typed.
      {"a\xF0\x9F\x82\xA1", 2, "a", false}, {"a\xF0\x9F\x82\xA1", 3, "a\xF0\x9F\x82\xA1", false},
  };
  for (const Case& c : cases) {
    const FTUEShownText shown = FTUETypedText(c.message, c.charIndex);
    EXPECT_EQ(shown.text, c.shown) << c.message << " at " << c.charIndex;
    EXPECT_EQ(shown.heart, c.heart) << c.message << " at " << c.charIndex;
  }
}

TEST(PoolRummyFTUEText, StepTextsByNumberWithTheSceneOverridingTheDefaults) {
  const auto read = tolvi::json::read<FTUESettings>(R"({"stap3MSG": "Sort!", "stap3MSGduration": 0.2})");
  ASSERT_TRUE(read) << read.error();
  const FTUESettings& settings = *read;
  EXPECT_EQ(settings.stepText(1).msg, "Welcome to Rummy Game!");
  EXPECT_EQ(settings.stepText(3).msg, "Sort!");
  EXPECT_FLOAT_EQ(settings.stepText(3).duration, 0.2f);
  EXPECT_EQ(settings.stepText(17).msg, "Congratulations, You Won!");
  for (int none : {0, 9, 18, -1}) EXPECT_TRUE(settings.stepText(none).msg.empty()) << none;
}

// Frames no longer than a third of a second: game time takes at most that much of a frame.
struct Typewriter {
  Typewriter() {
    tolvi::core::Object* popup = tolvi::core::Object::create("fTUEPopupText");
    popup->addComponent<tolvi::ui::RectTransform>();
    text = popup->addComponent<tolvi::ui::Text>();
    heart = tolvi::core::Object::create("heart");
    heart->setActive(false);
    manager = tolvi::core::Object::create("FTUEManager")->addComponent<PoolRummy_FTUEManager>();
    manager->fTUEPopupText = text;
    manager->heart = heart;
    for (std::size_t i = 0; i < manager->stapes.size(); ++i) {
      manager->stapes[i] = [this, i] { started.push_back(static_cast<int>(i) + 1); };
    }
    w.frame(0);
  }
  TableWorld w;
  tolvi::ui::Text* text = nullptr;
  tolvi::core::Object* heart = nullptr;
  PoolRummy_FTUEManager* manager = nullptr;
  std::vector<int> started;
};

TEST(PoolRummyFTUETypewriter, FirstLetterAfterHalfASecondThenOneEveryIntervalInGameTime) {
  Typewriter t;
  t.manager->STAPENo = 2;
  t.manager->SetText("HXi", 0.1f);
  t.w.frame(0.25);
  t.w.frame(0.2);  // 0.45 s
  EXPECT_EQ(t.text->text(), "");
  t.w.frame(0.1);  // 0.55 s
  EXPECT_EQ(t.text->text(), "H");
  EXPECT_FALSE(t.heart->activeSelf());
  t.w.frame(0.1);  // 0.65 s
  EXPECT_EQ(t.text->text(), "H");
  EXPECT_TRUE(t.heart->activeSelf());
  // A stopped game clock holds the text where it stands.
  t.w.engine.setTimeScale(0);
  t.w.frame(0.3);
  EXPECT_EQ(t.text->text(), "H");
  t.w.engine.setTimeScale(1);
  t.w.frame(0.1);  // 0.75 s of game time
  EXPECT_EQ(t.text->text(), "Hi");
  EXPECT_FALSE(t.manager->typing());
  EXPECT_TRUE(t.started.empty()) << "only step 1's text end advances";
  EXPECT_EQ(t.manager->STAPENo, 2);
}

TEST(PoolRummyFTUETypewriter, OnlyStepOnesTextEndAdvancesAndAnAdvanceCutsTheTextOff) {
  Typewriter t;
  t.manager->stapes[0] = [&] { t.manager->SetText("ab", 0.2f); };
  t.manager->NextSTAPE();
  EXPECT_EQ(t.manager->STAPENo, 1);
  t.w.frame(0.3);
  t.w.frame(0.3);  // 0.6 s
  EXPECT_EQ(t.text->text(), "a");
  t.w.frame(0.2);
  EXPECT_EQ(t.manager->STAPENo, 2) << "step 1's complete text starts step 2";
  EXPECT_EQ(t.started, std::vector<int>{2});
  // Step 2's text is cut off by the next advance and stays so.
  t.manager->SetText("long text", 0.1f);
  t.w.frame(0.3);
  t.w.frame(0.3);
  t.w.frame(0.05);  // 0.65 s
  ASSERT_EQ(t.text->text(), "lo");
  t.manager->NextSTAPE();
  EXPECT_EQ(t.manager->charIndex, 0);
  t.w.run(2.0, 0.25);
  EXPECT_EQ(t.text->text(), "lo");
  EXPECT_EQ(t.started, (std::vector<int>{2, 3}));
}

TEST(PoolRummyFTUETypewriter, AnEmptyTextIsCompleteAtOnce) {
  Typewriter t;
  t.manager->stapes[0] = [&] { t.manager->SetText("", 0.1f); };
  t.manager->NextSTAPE();
  EXPECT_EQ(t.manager->STAPENo, 2) << "an empty step 1 text must not hold the tutorial";
  EXPECT_FALSE(t.manager->typing());
  t.manager->SetText("", 0.1f);
  EXPECT_EQ(t.manager->STAPENo, 2);
  EXPECT_FALSE(t.manager->typing());
}

TEST(PoolRummyFTUETypewriter, StepsPastTheLastStartNothing) {
  Typewriter t;
  t.manager->STAPENo = 16;
  t.manager->NextSTAPE();
  t.manager->NextSTAPE();
  t.manager->NextSTAPE();
  EXPECT_EQ(t.started, std::vector<int>{17});
  EXPECT_EQ(t.manager->STAPENo, 19);
}

}  // namespace
}  // namespace PoolRummy::testing
