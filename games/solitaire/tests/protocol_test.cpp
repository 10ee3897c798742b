// The Solitaire protocol: every request written member by member in its order with its JSON
// types, the sign-up from the configuration in both modes, and answers read by member name.
#include <gtest/gtest.h>

#include "solitaire_events.h"
#include "solitaire_world.h"

namespace Solitaire::testing {
namespace {

namespace tjson = tolvi::json;

// Comparing the whole text makes member order and JSON type part of the check: entryFee must be
// the bare number 10, while winningAmount must be the quoted text "18.5". Renaming or moving a
// member of the request struct breaks this test even when the values stay right.
TEST(SolitaireProtocol, TheHostSignUpCarriesTheConfigurationInItsOrder) {
  SolitaireWorld w;
  // The second argument selects the mode. With true the members are filled from the configuration,
  // with false they keep their empty defaults.
  const std::string text = tjson::write(SignUpRequest{SolitaireSocketEventManager::SignUpData(w.config(), true)});
  EXPECT_EQ(text,
            R"({"data":{"acessToken":"solitaire-handshake-token-5e91c0a7","gameId":"game-solitaire",)"
            R"("lobbyId":"lobby-solitaire","userId":"user-asha","username":"Asha","entryFee":10,)"
            R"("profilePic":"http://127.0.0.1:1/asha.png","minPlayer":2,"noOfPlayer":2,"isFTUE":false,)"
            R"("winningAmount":"18.5","projectType":"TOLVI1","gameModeId":"mode-timed","gameModeName":"",)"
            R"("latitude":"12.9716","longitude":"77.5946"}})");
  // The same filled configuration is passed again, so this shows that none of it leaks into the
  // other mode. The members are still written, as empty strings, zeros and false, rather than left
  // out.
  const std::string developer = tjson::write(SignUpRequest{SolitaireSocketEventManager::SignUpData(w.config(), false)});
  EXPECT_EQ(developer,
            R"({"data":{"acessToken":"","gameId":"","lobbyId":"","userId":"","username":"","entryFee":0,)"
            R"("profilePic":"","minPlayer":0,"noOfPlayer":0,"isFTUE":false,"winningAmount":"","projectType":"",)"
            R"("gameModeId":"","gameModeName":"","latitude":"","longitude":""}})");
}

// The fee is cut toward zero, not rounded or floored: 10.99 gives 10 and -3.9 gives -3, where a
// floor would give -4. A fee of 1e300 does not fit a 64-bit integer and is expected as 0. The
// winning amount carries only the digits it needs, so 12.5 does not become 12.500000 and 10 has no
// decimal point.
TEST(SolitaireProtocol, AmountsBecomeWholeFeesAndShortestTexts) {
  struct Case {
    double entryFee, winningAmount;
    std::int64_t fee;
    const char* winning;
  };
  const Case cases[] = {{10, 10, 10, "10"},      {10.99, 12.5, 10, "12.5"}, {-3.9, 0.1, -3, "0.1"},
                        {0, 1234567.25, 0, "1234567.25"}, {1e300, 0, 0, "0"}};
  SolitaireWorld w;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.winning);
    // One world serves all cases, so both amounts are set in every round and no case sees the
    // previous one's values.
    w.config().lobbyData.entryFee = c.entryFee;
    w.config().lobbyData.winningAmount = c.winningAmount;
    const SignUpRequestData d = SolitaireSocketEventManager::SignUpData(w.config(), true);
    EXPECT_EQ(d.entryFee, c.fee);
    EXPECT_EQ(d.winningAmount, c.winning);
    EXPECT_EQ(d.gameModeName, "");
  }
}

TEST(SolitaireProtocol, EveryRequestIsWrittenInItsMemberOrder) {
  SentMoveCardData move;
  // The braces fill members in declaration order, so a reordered struct changes both which member
  // takes which value and the text compared below.
  move.data = {"t-1", "u-1", true, true, "Column_3", "Heart", "Heart-4", true};
  AutoMoveRequest tap;
  tap.data = {"u-1", "t-1", "Spade-9", "3_Spade-9", false, true, false};
  UndoRequest undo;
  // Only the ids are set. The true expected for undoClick, and for autoPlayButton further down,
  // comes from the structs' own defaults.
  undo.data.tableId = "t-1";
  undo.data.userId = "u-1";
  AutoPlayRequest autoPlay;
  autoPlay.data.userId = "u-1";
  autoPlay.data.tableId = "t-1";
  LeaveTableRequest leave{"LEAVE_TABLE", {"u-1", "t-1", 1}};
  SubmitScoreRequest submit{"SUBMIT_SCORE_POPUP", {true, "u-1", "t-1"}};
  // An empty EVENT is still written as "EVENT":"" and not dropped.
  SavedUserResponse save{"", {true, "u-1", "t-1"}};
  const std::pair<std::string, std::string> cases[] = {
      {SolitaireSocketEventManager::HeartBeatRequest(), R"({"data":{"PlayerAlive":true}})"},
      {tjson::write(move), R"({"data":{"tableId":"t-1","userId":"u-1","multipleCardOpen":true,"isMultiple":true,)"
                          R"("from":"Column_3","to":"Heart","selectedCard":"Heart-4","previousCard":true}})"},
      {tjson::write(tap), R"({"data":{"userId":"u-1","tableId":"t-1","selectedCard":"Spade-9","cardPosition":"3_Spade-9",)"
                         R"("multipleCardOpen":false,"previousCard":true,"isMultiple":false}})"},
      {tjson::write(undo), R"({"data":{"undoClick":true,"tableId":"t-1","userId":"u-1"}})"},
      {tjson::write(autoPlay), R"({"data":{"userId":"u-1","tableId":"t-1","autoPlayButton":true}})"},
      {tjson::write(leave), R"({"EVENT":"LEAVE_TABLE","data":{"userId":"u-1","tableId":"t-1","seatIndex":1}})"},
      {tjson::write(submit), R"({"EVENT":"SUBMIT_SCORE_POPUP","data":{"clickSubmitScore":true,"userId":"u-1","tableId":"t-1"}})"},
      {tjson::write(save), R"({"EVENT":"","data":{"saveUser":true,"userId":"u-1","tableId":"t-1"}})"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);

  // The last two requests come from methods that take the table id from the game manager. The
  // caller passes only the user id and the number, so the id has to be set first.
  SolitaireWorld w;
  w.load(false);
  w.gm().tableId = "t-9";
  EXPECT_EQ(w.requests().SendEmojiRequestOnEmojiClick("u-1", 3), R"({"data":{"tableId":"t-9","userId":"u-1","emoji":3}})");
  EXPECT_EQ(w.requests().ThemeRequestSend("u-1", 2), R"({"data":{"tableId":"t-9","userId":"u-1","theme":2}})");
}

TEST(SolitaireProtocol, AnswersAreReadByMemberNameWithTheirOwnShapes) {
  // AUTO_PLAY's "data" is a list, and an empty one is a message like any other.
  auto autoPlay = tjson::read<AllCardAutoPlayResponse>(R"({"EVENT":"AUTO_PLAY","data":[]})", kMessageReadOptions);
  // A failed read stops the test here, because the next line dereferences the result.
  ASSERT_TRUE(autoPlay) << autoPlay.error();
  EXPECT_TRUE(autoPlay->data.empty());
  // The time-bonus popup's button text is one object, the other popups' a list.
  auto bonus = tjson::read<TimeBonusPopupResponse>(
      R"({"EVENT":"TIME_BONUS_POPUP_SOCKET_EVENT","data":{"baseScore":120,"timeBonusScore":30,"finalScore":150,)"
      R"("button_text":{"SubmitScore":"Submit"},"button_methods":"SubmitScore","later":{"a":1}}})",
      kMessageReadOptions);
  // The unknown member "later" does not fail the read, so a server may add members without
  // breaking the client.
  ASSERT_TRUE(bonus) << bonus.error();
  EXPECT_EQ(bonus->data.button_text.SubmitScore, "Submit");
  EXPECT_EQ(bonus->data.finalScore, 150);
  auto popup = tjson::read<WaitForAnotherPlayerPopupResponse>(
      R"({"EVENT":"SHOW_POPUP_SOCKET_EVENT","data":{"title":"Wait","message":"m","button_text":[{"exit":"Save"}],)"
      R"("button_methods":["Save_User"]}})",
      kMessageReadOptions);
  ASSERT_TRUE(popup) << popup.error();
  // The button text is the value "Save" found under the "exit" member of the list's first object.
  // The method name is the first element of its own list.
  EXPECT_EQ(popup->data.firstButtonText(), "Save");
  EXPECT_EQ(popup->data.firstButtonMethod(), "Save_User");
  // Cards, columns and members no record names.
  auto cards = tjson::read<GameSetUpResponse>(
      R"({"EVENT":"PROVIDED_CARDS","extra":true,"data":{"stock":[{"cardName":"Club-13","isFaceup":false}],)"
      R"("tab":[[{"cardName":"Spade-1","isFaceup":true}],[]],"foundationCards":{"Heart":[{"cardName":"Heart-1","isFaceup":true}]},)"
      R"("seatIndex":"zero","unknown":[1,2]}})",
      kMessageReadOptions);
  // This message also leaves members out: foundationCards names only Heart. Its seatIndex is a
  // text, which passes because no record reads it, unlike the timer below.
  ASSERT_TRUE(cards) << cards.error();
  EXPECT_EQ(cards->data.stock, (CardList{{"Club-13", false}}));
  // The empty second column counts, giving 2. Dropping it would shift the columns after it. The
  // size is asserted before tab[0] is read.
  ASSERT_EQ(cards->data.tab.size(), 2u);
  EXPECT_EQ(cards->data.tab[0], (CardList{{"Spade-1", true}}));
  EXPECT_EQ(cards->data.foundationCards.Heart.size(), 1u);
  // A member the client reads of the wrong type fails the read and names its path.
  auto wrong = tjson::read<GameTimerResponse>(R"({"EVENT":"GAME_PLAYING_START_TIMER","data":{"timer":"sixty"}})",
                                             kMessageReadOptions);
  ASSERT_FALSE(wrong);
  EXPECT_NE(wrong.error().find("data.timer"), std::string::npos);
}

}  // namespace
}  // namespace Solitaire::testing

namespace Solitaire::testing {
namespace {

// A name's position in the list must equal its enum value: value 0 is SIGNUP and value 33 is
// THEME. Adding an event means updating the count here, and the last name too if the new one goes
// at the end.
TEST(SolitaireProtocol, TheConnectionListensUnderEveryEventNameInValueOrder) {
  SolitaireWorld w;
  w.load(false);
  const std::vector<std::string>& names = w.connection().socketManager.framing().names;
  // Asserting the size first keeps the indexing in the loop within the list for values 0 to 33.
  ASSERT_EQ(names.size(), 34u);
  for (const SolitaireEventName& entry : kSolitaireEventNames) {
    EXPECT_EQ(names[static_cast<std::size_t>(entry.value)], entry.name);
  }
  EXPECT_EQ(names.front(), "SIGNUP");
  EXPECT_EQ(names.back(), "THEME");
  EXPECT_EQ(w.connection().socketManager.settings().connectTimeoutMs, 20000);
  EXPECT_FALSE(w.connection().socketManager.rules().others.ack);
}

}  // namespace
}  // namespace Solitaire::testing
