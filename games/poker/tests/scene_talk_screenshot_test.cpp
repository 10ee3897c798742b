// Table talk drawn, headless, with the test driver's taps: the emoji panel's opener, its two tabs,
// a message, an emoji and a sticker sent from their buttons, a press outside closing it and the
// all-in-or-fold lines; then the panel open beside an emoji, a bubble and a sticker at the seats,
// compared with its checked-in picture (TOLVI_UPDATE_SCREENSHOTS=1 writes it anew).
#include <gtest/gtest.h>

#include <string>

#include "reference_capture.h"
#include "scene_world.h"

namespace Merge_Poker::testing {
namespace {

using json = nlohmann::json;

class TalkScene : public ::testing::Test {
 protected:
  void SetUp() override {
    w.load();
    std::vector<json> seats = {seatRecord(2, kUserId)};
    for (int s : {3, 4, 5, 0, 1}) seats.push_back(seatRecord(s, "u" + std::to_string(s)));
    w.receive(json{{"data", {{"en", "GAME_TABLE_INFO"}, {"isRejoin", false}, {"tableId", "t-1234567890"}, {"maxPlayers", 6},
                             {"totalPlayers", 6}, {"seatIndex", 2}, {"seats", seats}}}});
  }
  const views::EmojiPanelView& panel() { return w.view->emojiPanel(); }
  EmojiController& controller() { return w.table->emojiController; }

  PokerSceneWorld w;
};

TEST_F(TalkScene, ThePanelSendsFromItsTabsAndClosesOnAPressOutside) {
  EXPECT_FALSE(w.visible(panel().panel));
  ASSERT_TRUE(w.tap(panel().open->object()));
  ASSERT_TRUE(w.visible(panel().panel));
  EXPECT_TRUE(w.visible(panel().messageTab));
  EXPECT_FALSE(w.visible(panel().stickerTab));
  EXPECT_TRUE(w.visible(panel().line1));
  // A message from its button: the panel's text for its number.
  ASSERT_TRUE(w.tap(panel().messages[3]->object()));
  EXPECT_TRUE(w.log.contains(R"({"data":{"emojiNumber":3,"message":"Nice hand!","isSticker":false,)"));
  EXPECT_FALSE(w.visible(panel().panel));
  // An animated emoji: its number and no text.
  controller().AllEmojiInteractableSet(true);
  controller().panelButtonsInteractable = true;
  ASSERT_TRUE(w.tap(panel().open->object()));
  ASSERT_TRUE(w.tap(panel().emojis[1]->object()));
  EXPECT_TRUE(w.log.contains(R"({"data":{"emojiNumber":12,"message":"","isSticker":false,)"));
  // A sticker at the seat whose button aimed it, from the sticker tab.
  controller().panelButtonsInteractable = true;
  const views::SeatView& kabir = w.view->seats()[2];
  ASSERT_TRUE(w.tap(kabir.emojiButton->object()));
  ASSERT_TRUE(w.visible(panel().stickerTab));
  EXPECT_FALSE(w.visible(panel().messageTab));
  ASSERT_TRUE(w.tap(panel().stickers[4]->object()));
  EXPECT_TRUE(w.log.contains(R"("isSticker":true,"receiverSeatIndex":4,"stickerNumber":4,"receiverUserID":"u4"}})"));
  EXPECT_FALSE(w.visible(panel().panel));
  // A press outside the content closes it with the panel sound; one on the content keeps it.
  controller().AllEmojiInteractableSet(true);
  ASSERT_TRUE(w.tap(panel().open->object()));
  ASSERT_TRUE(w.tap(panel().tabButtons[1]->object()));
  EXPECT_TRUE(w.visible(panel().stickerTab));
  ASSERT_TRUE(w.tap(*panel().panel));
  EXPECT_TRUE(w.visible(panel().panel));
  ASSERT_TRUE(w.tap(*panel().behind));
  EXPECT_FALSE(w.visible(panel().panel));
  EXPECT_EQ(w.table->soundsPlayed.back(), 0);
  // An all-in-or-fold table hides the two lines.
  w.gm().gameVariant = GameVariant::AIF;
  ASSERT_TRUE(w.tap(panel().open->object()));
  EXPECT_FALSE(w.visible(panel().line1));
  EXPECT_FALSE(w.visible(panel().line2));
}

TEST_F(TalkScene, TheSeatsTalkBesideTheOpenPanel) {
  const auto talk = [&](int seat, const json& fields) {
    json record = {{"seatIndex", seat}, {"emojiNumber", 0}, {"message", ""}, {"isSticker", false},
                   {"receiverSeatIndex", 0}, {"stickerNumber", 0}, {"senderUserId", ""}, {"receiverUserID", ""}};
    record.update(fields);
    w.receive("SEND_MESSAGE_TABLE", record);
  };
  talk(4, {{"emojiNumber", 15}});  // seat 4 (position 2): the fifth emoji over its picture
  talk(0, {{"emojiNumber", 1}, {"message", "Good luck!"}});
  talk(5, {{"isSticker", true}, {"stickerNumber", 5}, {"senderUserId", "u5"}, {"receiverUserID", "u1"}});
  w.step(0.75);
  const views::SeatView& withEmoji = w.view->seats()[2];
  ASSERT_TRUE(w.visible(&withEmoji.profileEmojiImage->object()));
  EXPECT_EQ(withEmoji.profileEmojiImage->sprite()->name(), "Emoji15");
  const views::SeatView& speaker = w.view->seats()[4];
  EXPECT_FLOAT_EQ(speaker.bubble->transform().localScale().x, 1);
  EXPECT_EQ(speaker.bubbleIcon->sprite()->name(), "Emoji12") << "the bubble's icon of message 1";
  const views::SeatView& thrower = w.view->seats()[3];
  ASSERT_TRUE(w.visible(&thrower.sticker->object()));
  EXPECT_EQ(thrower.sticker->sprite()->name(),
            "Sticker5_" + std::to_string(w.table->playerList[3].emoji.stickerFrame)) << "its frame, arrived";
  ASSERT_TRUE(w.tap(panel().open->object()));
  ASSERT_TRUE(w.visible(panel().panel));

  if (compareCapture(w.driver, "table_talk.png")) GTEST_SKIP() << "reference written";
}

}  // namespace
}  // namespace Merge_Poker::testing
