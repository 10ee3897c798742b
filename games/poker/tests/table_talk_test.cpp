// Table talk on the real table (no server): the emoji panel's requests, the broadcast shown at the
// sender's seat (message bubble, animated emoji, sticker thrown at the receiver) with its timings,
// bad numbers and texts from other players, the press outside the panel.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "poker_event_manager.h"
#include "poker_world.h"
#include "server_scene.h"

namespace Merge_Poker::testing {
namespace {

using json = nlohmann::json;

class TableTalkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.loadWithTable();
    world.gs().userinfo.ID = kUserId;
    // Own seat 4 at position 0, "a" at 5 (position 1), "b" at 0 (position 2).
    world.receive(json{{"data", {{"en", "GAME_TABLE_INFO"}, {"isRejoin", false}, {"tableId", "t-1"}, {"maxPlayers", 6},
                                 {"totalPlayers", 3}, {"seatIndex", 4},
                                 {"seats", {player(4, kUserId), player(5, "a"), player(0, "b")}}}}});
  }
  void talk(int seat, const json& fields) {
    json record = {{"seatIndex", seat}, {"emojiNumber", 0}, {"message", ""}, {"isSticker", false},
                   {"receiverSeatIndex", 0}, {"stickerNumber", 0}, {"senderUserId", ""}, {"receiverUserID", ""}};
    record.update(fields);
    world.receive("SEND_MESSAGE_TABLE", record);
  }
  void step(double seconds, double dt = 0.01) {
    const int frames = static_cast<int>(seconds / dt + 0.5);
    for (int k = 0; k < frames; ++k) world.engine.stepFrame(dt);
  }
  Poker_TableState& t() { return *world.real; }
  EmojiController& panel() { return t().emojiController; }
  SeatEmoji& at(int position) { return t().playerList[static_cast<std::size_t>(position)].emoji; }

  PokerWorld world;
};

TEST_F(TableTalkTest, AMessageShowsInABubbleAndAnEmojiOverThePicture) {
  panel().OnClickPanelOpen(EmojiTab::Messages);
  ASSERT_TRUE(panel().panelShown);
  panel().OnClickEmojiSend(3);
  EXPECT_TRUE(world.log.contains(
      R"(SEND_MESSAGE_TABLE || {"data":{"emojiNumber":3,"message":"Nice hand!","isSticker":false,"receiverSeatIndex":0,"stickerNumber":0,"receiverUserID":""}})"));
  EXPECT_FALSE(panel().panelShown);
  EXPECT_FALSE(panel().panelButtonsInteractable);

  // The broadcast at the sender's seat: the bubble grows in 0.3 s, stays 3 s, closes in 0.3 s.
  talk(5, {{"emojiNumber", 3}, {"message", "Nice hand!"}});
  EXPECT_TRUE(at(1).bubbleShown);
  EXPECT_EQ(at(1).bubbleText, "Nice hand!");
  EXPECT_EQ(at(1).bubbleIcon, 3);
  EXPECT_FLOAT_EQ(at(1).bubbleScale, 0);
  step(0.31);
  EXPECT_FLOAT_EQ(at(1).bubbleScale, 1);
  step(3.0);
  EXPECT_TRUE(at(1).bubbleShown) << "closing";
  step(0.35);
  EXPECT_FALSE(at(1).bubbleShown);
  EXPECT_TRUE(at(1).bubbleText.empty());
  EXPECT_TRUE(panel().panelButtonsInteractable);

  // Emoji 12: an empty message, the second flag and clip, for the game manager's emoji time.
  panel().OnClickEmojiSend(12);
  EXPECT_TRUE(world.log.contains(R"({"data":{"emojiNumber":12,"message":"","isSticker":false,)"));
  talk(0, {{"emojiNumber", 12}});
  EXPECT_TRUE(at(2).profileEmojiShown);
  EXPECT_EQ(at(2).profileEmoji, 12);
  EXPECT_EQ(at(2).animatorFlag, panel().keyName[1]);
  EXPECT_EQ(panel().emojiClipsPlayed, std::vector<int>{1});
  step(world.gm().emojiTime - 0.05);
  EXPECT_TRUE(at(2).profileEmojiShown);
  step(0.1);
  EXPECT_FALSE(at(2).profileEmojiShown);
  EXPECT_TRUE(at(2).animatorFlag.empty());

  // After the table's reset a bubble opens and closes at once.
  Poker_EventManager::ResetAll();
  talk(5, {{"emojiNumber", 1}, {"message", "Good luck!"}});
  step(0.01);
  EXPECT_FLOAT_EQ(at(1).bubbleScale, 1);
  step(3.01);
  EXPECT_FALSE(at(1).bubbleShown);
}

TEST_F(TableTalkTest, AStickerFliesToItsReceiverAndPlaysItsFrames) {
  // Aimed by the receiver's emoji button, sent from the sticker tab.
  panel().OnClickEmojiButton(1);
  EXPECT_EQ(panel().seatIndex, 5);
  EXPECT_EQ(panel().userID, "a");
  EXPECT_EQ(panel().tab, EmojiTab::Stickers);
  panel().OnClickStickerSend(2);
  EXPECT_TRUE(world.log.contains(
      R"({"data":{"emojiNumber":0,"message":"","isSticker":true,"receiverSeatIndex":5,"stickerNumber":2,"receiverUserID":"a"}})"));
  for (int p = 1; p < 3; ++p) EXPECT_FALSE(t().playerList[static_cast<std::size_t>(p)].emojiButtonInteractable);

  talk(4, {{"isSticker", true}, {"stickerNumber", 2}, {"senderUserId", kUserId}, {"receiverUserID", "a"}});
  EXPECT_TRUE(at(0).stickerActive);
  EXPECT_EQ(at(0).stickerReceiver, 1);
  EXPECT_FALSE(at(0).stickerArrived);
  step(0.71);
  EXPECT_TRUE(at(0).stickerArrived);
  EXPECT_FLOAT_EQ(at(0).stickerAlpha, 1);
  EXPECT_EQ(at(0).stickerFrame, 0);
  step(world.gm().animationTime);
  EXPECT_EQ(at(0).stickerFrame, 1);
  // A new sticker replaces the playing one at once; one at a folded receiver is at half alpha.
  t().playerList[2].playingStatus = MyPlayingState::fold;
  talk(4, {{"isSticker", true}, {"stickerNumber", 5}, {"senderUserId", kUserId}, {"receiverUserID", "b"}});
  EXPECT_EQ(at(0).stickerNumber, 5);
  EXPECT_FALSE(at(0).stickerArrived);
  step(0.71);
  EXPECT_FLOAT_EQ(at(0).stickerAlpha, 0.5f);
  step(EmojiController::kStickerFrames * world.gm().animationTime + 0.06);
  EXPECT_FALSE(at(0).stickerActive);
  EXPECT_FALSE(t().playerList[1].emojiButtonInteractable) << "the buttons come back 1.5 s later";
  world.advanceReal(1.6);
  world.engine.stepFrame(0);
  EXPECT_TRUE(t().playerList[1].emojiButtonInteractable);
}

TEST_F(TableTalkTest, BadNumbersAndTextsFromOthersAreCheckedAndShownPlain) {
  struct Case {
    json fields;
    const char* logged;
  };
  const Case cases[] = {
      {{{"emojiNumber", 99}}, "no animated emoji 99"},
      {{{"emojiNumber", -1}}, "no animated emoji -1"},
      {{{"emojiNumber", 4}}, "no animated emoji 4"},  // a message number without its text
      {{{"isSticker", true}, {"stickerNumber", 50}, {"senderUserId", "a"}, {"receiverUserID", "b"}}, "no sticker 50"},
      {{{"isSticker", true}, {"stickerNumber", -3}, {"senderUserId", "a"}, {"receiverUserID", "b"}}, "no sticker -3"},
      {{{"isSticker", true}, {"stickerNumber", 1}, {"senderUserId", "nobody"}, {"receiverUserID", "b"}},
       "a sticker between seats no player holds"},
  };
  for (const Case& c : cases) {
    talk(5, c.fields);
    EXPECT_TRUE(world.log.contains(c.logged)) << c.logged;
    EXPECT_FALSE(at(1).profileEmojiShown);
    EXPECT_FALSE(at(1).stickerActive);
  }
  // Markup in a message stays text; a message number out of range shows without an icon.
  talk(5, {{"emojiNumber", 77}, {"message", "<color=red>rich</color>"}});
  EXPECT_EQ(at(1).bubbleText, "<color=red>rich</color>");
  EXPECT_EQ(at(1).bubbleIcon, -1);
  // A seat nobody shows.
  talk(9, {{"emojiNumber", 1}, {"message", "hi"}});
  EXPECT_TRUE(world.log.contains("no seat shows server seat 9"));
}

TEST_F(TableTalkTest, APressOutsideThePanelClosesItAndAllInOrFoldHidesItsLines) {
  panel().OnClickEmojiButton(2);
  panel().OnPointerDown(true);
  EXPECT_TRUE(panel().panelShown) << "a press on its content keeps it";
  panel().OnPointerDown(false);
  EXPECT_FALSE(panel().panelShown);
  EXPECT_EQ(t().soundsPlayed.back(), 0);
  EXPECT_TRUE(t().playerList[2].emojiButtonInteractable);
  EXPECT_TRUE(panel().linesShown);
  world.gm().gameVariant = GameVariant::AIF;
  panel().OnClickPanelOpen(EmojiTab::Messages);
  EXPECT_FALSE(panel().linesShown);
  // A new round closes the panel.
  t().PanelsCloseAfterNewRound();
  EXPECT_FALSE(panel().panelShown);
}

TEST(TableTalkServer, TheOwnMessageComesBackToItsSeatAndTheBotsTalk) {
  ServerScene s({"--set", "players=3,botTalk=100,holdHands=true", "--timer", "turn=200"});
  PokerWorld& w = s.world;
  w.loadWithTable();
  ASSERT_TRUE(s.seated());
  Poker_TableState& t = *w.real;
  t.emojiController.OnClickEmojiSend(3);
  ASSERT_TRUE(s.waitForCount("talk", "", 1));
  ASSERT_TRUE(w.playUntil([&] { return t.playerList[0].emoji.bubbleShown; }));
  EXPECT_EQ(t.playerList[0].emoji.bubbleText, "Nice hand!");
  // Each bot talks after its actions: a bubble, an emoji or a sticker at another seat.
  const auto botTalked = [&] {
    for (int p = 1; p < Poker_TableState::kSeats; ++p) {
      const SeatEmoji& e = t.playerList[static_cast<std::size_t>(p)].emoji;
      if (e.bubbleShown || e.profileEmojiShown || e.stickerActive) return true;
    }
    return false;
  };
  ASSERT_TRUE(w.playUntil(botTalked, std::chrono::seconds(30)));
  EXPECT_FALSE(w.log.contains("EmojiController || no ")) << "the server's numbers are the panel's";
}

// The server's hostile talk, made from its running table (a bot's seat and user id): numbers past
// the panel's content, a message number without its text, stickers between nobody, markup, an
// empty seat. Each is logged and shows nothing, markup stays text, and the hand plays on.
TEST(TableTalkServer, HostileTalkFromTheServerIsCheckedAndTheHandPlaysOn) {
  ServerScene s({"--set", "players=3,holdTurns=true"});
  PokerWorld& w = s.world;
  ASSERT_TRUE(s.seatAtHoldemTable());
  Poker_TableState& t = *w.real;
  ASSERT_TRUE(w.playUntil([&] { return ownTurnShown(t); }));
  const SeatEmoji& bot = t.playerList[1].emoji;  // server seat 3, the first bot
  const auto nothingShown = [&] {
    for (const Poker_Users& u : t.playerList) {
      if (u.emoji.bubbleShown || u.emoji.profileEmojiShown || u.emoji.stickerActive) return false;
    }
    return true;
  };
  struct Case {
    const char* name;
    const char* logged;
  };
  const Case refused[] = {
      {"emoji past the panel", "no animated emoji 99"},
      {"negative emoji", "no animated emoji -1"},
      {"message number without its text", "no animated emoji 4"},
      {"sticker past the list", "no sticker 50"},
      {"negative sticker", "no sticker -3"},
      {"sticker between unknown players", "a sticker between seats no player holds"},
      {"talk from an empty seat", "no seat shows server seat 9"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    s.command({{"cmd", "hostile"}, {"name", c.name}});
    ASSERT_TRUE(w.waitFor([&] { return w.log.contains(c.logged); }));
    w.engine.stepFrame(0.01);
    EXPECT_TRUE(nothingShown());
  }
  s.command({{"cmd", "hostile"}, {"name", "markup in a message"}});
  ASSERT_TRUE(w.waitFor([&] { return bot.bubbleShown; }));
  EXPECT_EQ(bot.bubbleText, "<color=red><b>rich</b></color><size=300>big");
  EXPECT_EQ(bot.bubbleIcon, 2);
  s.command({{"cmd", "hostile"}, {"name", "message number past the list"}});
  ASSERT_TRUE(w.waitFor([&] { return bot.bubbleText == "Far out"; }));
  EXPECT_EQ(bot.bubbleIcon, -1) << "shown without an icon";

  // The hand plays on: the own fold is accepted and the showdown comes.
  t.footer.FoldFunction();
  ASSERT_TRUE(s.waitForCount("action", "", 1));
  EXPECT_FALSE(s.events("action").at(0).contains("refused"));
  ASSERT_TRUE(w.playUntil([&] { return t.isWinnerReceived; }, std::chrono::seconds(30)));
  EXPECT_TRUE(w.connection().socket->connected());
  EXPECT_EQ(s.count("connection"), 1u);
}

}  // namespace
}  // namespace Merge_Poker::testing
