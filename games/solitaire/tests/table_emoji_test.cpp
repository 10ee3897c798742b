// The emoji: the picker sends EMOJI and stays open until the answer; the answer shows the
// sender's holder and plays its frames while the emoji button takes no touches; an opponent's
// emoji during the own one animates beside it and the first to end hides both; a number without
// frames is logged and ignored; and the round trip through the scripted server.
#include <gtest/gtest.h>

#include "mid_match.h"
#include "table_scene.h"
#include "tolvi/ui/image.h"

namespace Solitaire::testing {
namespace {

const std::string kPicker = "Solitaire/Panels/EmojiPicker";
const std::string kSelf = "Solitaire/MainGamePanel/SelfEmojiParent";
const std::string kOpponent = "Solitaire/MainGamePanel/OppoEmojiParent";
const std::string kButton = "Solitaire/MainGamePanel/EmojiButton";

bool buttonTakesTouches(TableWorld& w) { return w.driver.state(kButton)->blocksTouches; }

std::string frame(TableWorld& w, const std::string& holder) {
  auto* image = w.engine.find(holder + "/EmojiImage")->getComponent<tolvi::ui::Image>();
  return image->sprite() ? image->sprite()->name() : std::string();
}

TEST(SolitaireEmoji, TheAnswerPlaysItsFramesInTheSendersHolder) {
  TableWorld w;
  w.scope.store.setString("emoji", "ON");
  playToMidMatch(w);
  ASSERT_TRUE(w.shown(kButton));
  ASSERT_TRUE(w.driver.tap(kButton));
  ASSERT_TRUE(w.shown(kPicker));
  ASSERT_TRUE(w.driver.tap(kPicker + "/Content/Emoji_2"));
  w.run(0.5);
  EXPECT_TRUE(w.shown(kPicker)) << "open until the answer";
  EXPECT_GE(w.log.count(R"("emoji":2)"), 1u) << "the request names the emoji";

  w.receive("EMOJI", {{"tableId", "table-solitaire-mid-match"}, {"userId", kUserId}, {"emoji", 2}});
  EXPECT_FALSE(w.shown(kPicker));
  EXPECT_TRUE(w.shown(kSelf));
  EXPECT_FALSE(w.shown(kOpponent));
  std::vector<std::string> frames;
  w.run(0.05, 0.01);
  for (int i = 0; i < 3; ++i) {
    frames.push_back(frame(w, kSelf));
    EXPECT_FALSE(buttonTakesTouches(w)) << i;
    w.run(0.15, 0.01);
  }
  EXPECT_EQ(frames, (std::vector<std::string>{"Emoji_2_1", "Emoji_2_2", "Emoji_2_3"}));
  EXPECT_FALSE(w.shown(kSelf));
  EXPECT_TRUE(buttonTakesTouches(w));
}

TEST(SolitaireEmoji, TwoAnswersAnimateSideBySideAndTheFirstToEndHidesBoth) {
  TableWorld w;
  w.scope.store.setString("emoji", "ON");
  playToMidMatch(w);
  w.receive("EMOJI", {{"tableId", "table-solitaire-mid-match"}, {"userId", kUserId}, {"emoji", 0}});
  w.run(0.2, 0.01);
  w.receive("EMOJI", {{"tableId", "table-solitaire-mid-match"}, {"userId", "bot-meera"}, {"emoji", 3}});
  w.run(0.05, 0.01);
  EXPECT_EQ(frame(w, kSelf), "Emoji_0_2");
  EXPECT_EQ(frame(w, kOpponent), "Emoji_3_1");
  EXPECT_TRUE(w.shown(kOpponent));
  // The own one ends at 0.45 s: both holders hide, the opponent's frames run on unseen.
  w.run(0.25, 0.01);
  EXPECT_FALSE(w.shown(kSelf));
  EXPECT_FALSE(w.shown(kOpponent));
  EXPECT_TRUE(buttonTakesTouches(w));
}

TEST(SolitaireEmoji, ANumberWithoutFramesIsLoggedAndIgnored) {
  TableWorld w;
  w.scope.store.setString("emoji", "ON");
  playToMidMatch(w);
  w.receive("EMOJI", {{"tableId", "table-solitaire-mid-match"}, {"userId", kUserId}, {"emoji", 9}});
  EXPECT_GE(w.log.count("no frames for emoji 9"), 1u);
  EXPECT_FALSE(w.shown(kSelf));
  EXPECT_TRUE(buttonTakesTouches(w));
}

TEST(SolitaireEmoji, TheRoundTripThroughTheServer) {
  TableScene s({"--set", "holdClock=true"});
  s.world.scope.store.setString("emoji", "ON");
  s.world.load();
  ASSERT_TRUE(s.dealt());
  ASSERT_TRUE(s.world.driver.tap(kButton));
  ASSERT_TRUE(s.world.driver.tap(kPicker + "/Content/Emoji_1"));
  ASSERT_TRUE(s.waitForCount("sent", "EMOJI", 1));
  const json request = s.events("request", "EMOJI").front()["data"];
  const json data = request.contains("data") ? request["data"] : request;
  EXPECT_EQ(data["emoji"], 1);
  EXPECT_EQ(data["userId"], s.world.gm().myUserId);
  ASSERT_TRUE(s.world.waitFor([&] { return !s.world.shown(kPicker); }));
  EXPECT_TRUE(s.world.shown(kSelf));
}

}  // namespace
}  // namespace Solitaire::testing
