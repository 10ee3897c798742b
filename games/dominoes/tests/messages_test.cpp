// Tile names, the inbound records and the requests, without a server.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "dominoes_message_records.h"
#include "dominoes_players.h"
#include "dominoes_game_manager.h"
#include "dominoes_tile_names.h"
#include "dominoes_world.h"

namespace Dominoes::testing {
namespace {

using json = nlohmann::json;

TEST(DominoesTiles, NamesAreTwoPipsFromZeroToSixJoinedByADash) {
  // tile is the strict form with a dash; move also takes the comma that plays are spelled with. So
  // "6,6" is a move but no tile name, while "9,9" fails both on its pips and "6-3 " on its
  // trailing space.
  struct Case {
    const char* name;
    bool tile;
    bool move;
  };
  const Case cases[] = {{"6-3", true, true}, {"3-6", true, true}, {"0-0", true, true}, {"6,6", false, true},
                        {"7-1", false, false}, {"a-b", false, false}, {"6-", false, false}, {"6-3 ", false, false},
                        {"", false, false},    {"6_3", false, false}, {"-1-2", false, false}, {"9,9", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(isTileName(c.name), c.tile);
    EXPECT_EQ(tileNameFromMove(c.name).has_value(), c.move);
  }
  // Only the separator changes; the order of the pips is kept.
  EXPECT_EQ(*tileNameFromMove("5,2"), "5-2");
  EXPECT_EQ(readPips("6-3"), (Pips{6, 3}));
}

// The index is larger * (larger + 1) / 2 + smaller. For 6-3 that is 21 + 3 = 24, and 6-6 gives 21
// + 6 = 27, the last of 28 faces.
TEST(DominoesTiles, TheFaceIndexCountsTheDoubleSixSetByTheLargerPip) {
  EXPECT_EQ(faceIndex({0, 0}), 0);
  EXPECT_EQ(faceIndex({1, 0}), 1);
  EXPECT_EQ(faceIndex({1, 1}), 2);
  EXPECT_EQ(faceIndex({3, 6}), faceIndex({6, 3}));
  EXPECT_EQ(faceIndex({6, 3}), 24);
  EXPECT_EQ(faceIndex({6, 6}), 27);
}

TEST(DominoesRecords, AMessageNamingABadTileIsFound) {
  ShowMyPilesData deal;
  deal.piles = {"6-6", "7-1"};
  // The offending name itself comes back; an empty optional means that every name passed.
  EXPECT_EQ(tileNameProblem(deal), std::optional<std::string>("7-1"));
  UserTurnStarted turn;
  turn.userTurnStartData.push_back({});
  // The legal moves may mix both spellings, so the comma in "5,2" is no problem here, while "a,b"
  // below fails for want of pips.
  turn.userTurnStartData[0].movePiles = {"5,2", "5-1"};
  EXPECT_FALSE(tileNameProblem(turn));
  turn.userTurnStartData[0].movePiles.push_back("a,b");
  EXPECT_EQ(tileNameProblem(turn), std::optional<std::string>("a,b"));
  // One bad name of the two is enough to fail the play.
  UserThrowPileShow play{.oldPile = "6-6", .newPile = "6-x"};
  EXPECT_TRUE(tileNameProblem(play));
  // A draw left at its defaults passes: a tile that is not told is not a bad tile.
  userPickPile opponentDraw;
  EXPECT_FALSE(tileNameProblem(opponentDraw));
}

TEST(DominoesRecords, InboundMessagesKeepTheirSpellingsAndDefaults) {
  auto read = tolvi::json::read<SIGNUPDATA>(R"({"en":"SIGNUP","data":{"SIGNUP":{"userId":"u1"},
      "GAME_TABLE_INFO":{"isRejoin":true,"bootValue":5,"massage":"hi","BufferTime":1,
      "boneYardIndex":[{"index":3}],"arrangeTablePiles":[{"newPile":"6-6","oldPile":"6-6","position":"Middle"}],
      "playerDetail":[{"userId":"u1","BufferTime":2.5,"isBufferTime":true}],"extra":[1,2]}}})",
                                           kMessageReadOptions);
  ASSERT_TRUE(read) << read.error();
  // A reference into the parsed result, usable only as long as read is in scope.
  const GAMETABLEINFO& t = read->data.GAME_TABLE_INFO;
  EXPECT_TRUE(t.isRejoin);
  // The message sends the number 5, and the lenient options turn it into text; the unknown member
  // extra does not fail the read either.
  EXPECT_EQ(t.bootValue, "5");
  EXPECT_EQ(t.massage, "hi");
  EXPECT_EQ(t.boneYardIndex.at(0).index, 3);
  EXPECT_EQ(t.arrangeTablePiles.at(0).position, "Middle");
  EXPECT_FLOAT_EQ(static_cast<float>(t.playerDetail.at(0).BufferTime), 2.5f);
  // seats is absent from the message and reads as empty instead of failing.
  EXPECT_TRUE(t.seats.empty());
  // The leniency has a limit: a word in place of the timer's number fails the read.
  EXPECT_FALSE(tolvi::json::read<RoundTimerStartedData>(R"({"timer":"soon"})", kMessageReadOptions));
}

TEST(DominoesPlayers, TheHandCellSizeFollowsTheTileCount) {
  // The counts sit at the edges of the size steps. From 13 tiles on the height stays at 50 and
  // only the width shrinks; 29 is more than the whole set and gets no size.
  const std::pair<std::size_t, CellSize> cases[] = {{7, {60, 100}},  {8, {48, 80}},  {12, {36, 60}}, {13, {30, 50}},
                                                    {18, {23, 50}}, {19, {20, 50}}, {28, {20, 50}}, {29, {0, 0}}};
  for (const auto& [tiles, size] : cases) EXPECT_EQ(handCellSize(tiles), size) << tiles;
  // 125 s is 2 * 60 + 5.
  EXPECT_EQ(FormatTime(125), "02:05");
  EXPECT_EQ(FormatTime(0), "00:00");
  EXPECT_EQ(shortName("Asha"), "Asha");
  EXPECT_EQ(shortName("Kabir"), "Kabir");
  EXPECT_EQ(shortName("Kabirdas"), "Kabir...");
  // Names are cut after five characters, not five bytes: each of these six takes three bytes in
  // UTF-8, and the first five stay whole.
  EXPECT_EQ(shortName("\u0905\u0928\u0941\u092a\u092e\u093e"), "\u0905\u0928\u0941\u092a\u092e...");
}

class DominoesRequests : public ::testing::Test {
 protected:
  void SetUp() override { world.load(); }
  DominoesWorld world;
};

TEST_F(DominoesRequests, TheHostSignUpCarriesItsTwentyOneMembersInOrder) {
  const json request = json::parse(world.requests().SIGNUP(true));
  // The parsed keys serve only for the count of 21.
  std::vector<std::string> keys;
  for (auto& [key, value] : request["data"].items()) keys.push_back(key);
  // nlohmann's parse sorts the keys: the order is checked on the text itself.
  const std::string text = world.requests().SIGNUP(true);
  const char* order[] = {"acessToken", "minPlayer", "noOfPlayer", "lobbyId", "isUseBot", "entryFee", "moneyMode",
                         "totalRound", "winningAmount", "userName", "userId", "profilePic", "gameId", "isFTUE",
                         "isPlay", "latitude", "longitude", "projectType", "gameModeId", "fromBack", "deviceId"};
  // Each search starts where the last key was found, so a key that comes too early in the text is
  // not found and the test stops there. The quotes and colon keep a key from matching inside a
  // longer one.
  std::size_t at = 0;
  for (const char* key : order) {
    const std::size_t found = text.find(std::string("\"") + key + "\":", at);
    ASSERT_NE(found, std::string::npos) << key;
    at = found;
  }
  EXPECT_EQ(keys.size(), 21u);
  const json& d = request["data"];
  EXPECT_EQ(d["acessToken"], kAccessToken);
  // Amounts, coordinates and player counts travel as text, while totalRound is a number and the
  // flags are real booleans.
  EXPECT_EQ(d["minPlayer"], "2");
  EXPECT_EQ(d["entryFee"], "10.5");
  EXPECT_EQ(d["winningAmount"], "18");
  EXPECT_EQ(d["latitude"], "12.9716");
  EXPECT_EQ(d["totalRound"], 3);
  EXPECT_EQ(d["moneyMode"], "RealMoney");
  EXPECT_EQ(d["fromBack"], true);
  EXPECT_EQ(d["isUseBot"], true);
}

TEST_F(DominoesRequests, TheDeveloperSignUpCarriesItsFifteenMembers) {
  // This switch chooses between the two sign-ups, so it must be set before the request is built.
  world.requests().isGameRunOnSDK = false;
  const std::string text = world.requests().SIGNUP(false);
  const json d = json::parse(text)["data"];
  EXPECT_EQ(d.size(), 15u);
  EXPECT_EQ(d["totalRound"], 5);
  EXPECT_EQ(d["entryFee"], "5");
  // The two ids are checked by length alone, which leaves their values open.
  EXPECT_EQ(d["gameId"].get<std::string>().size(), 24u);
  EXPECT_EQ(d["deviceId"].get<std::string>().size(), 36u);
  EXPECT_FALSE(d.contains("acessToken"));
  EXPECT_LT(text.find("\"minPlayer\""), text.find("\"isPlay\""));
  EXPECT_LT(text.find("\"fromBack\""), text.find("\"deviceId\""));
}

TEST_F(DominoesRequests, PlaysDrawsLeavingAndTheHeartbeat) {
  DominoesSocketEventManger& r = world.requests();
  // The draw and leave requests read these fields when they are built, so they are set first.
  r.tableId = "t-1";
  r.userId = "u-1";
  r.currentRound = 2;
  // Whole strings are compared, which pins the member order too. With the last argument false
  // connectPile is left out, and the 0 passed for it does not appear; with true it goes in as text
  // before position.
  EXPECT_EQ(r.USER_THROW_PILE("6-6", "6-6", "Middle", 0, false), R"({"data":{"oldPile":"6-6","newPile":"6-6","position":"Middle"}})");
  EXPECT_EQ(r.USER_THROW_PILE("5-5", "5-2", "left", 5, true),
            R"({"data":{"oldPile":"5-5","newPile":"5-2","connectPile":"5","position":"left"}})");
  EXPECT_EQ(r.USER_PICK_PILE(13), R"({"data":{"pickPileIndex":13,"userId":"u-1","tableId":"t-1","currentRound":2}})");
  EXPECT_EQ(r.LEAVE_TABLE(), R"({"data":{"tableId":"t-1"}})");
  EXPECT_EQ(r.HEART_BEAT(), R"({"data":{"tovik":"123"}})");
}

}  // namespace
}  // namespace Dominoes::testing
