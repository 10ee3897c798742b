// The requests as the request builder writes them: the sign-ups of both modes, MOVE and
// HEART_BEAT.

#include <gtest/gtest.h>

#include "duz_event_manager.h"
#include "snakes_world.h"
#include "tolvi/testkit/world_scope.h"

namespace DUZ_MARLO_TOLVI::testing {
namespace {

using ojson = nlohmann::ordered_json;

// Returns the payload under "data" of one envelope. Parsing into ordered_json keeps the keys as
// written, so begin() really is the first key sent. An envelope without "data" gives null here,
// and the callers' comparisons then fail.
ojson data(const std::string& envelope) {
  ojson j = ojson::parse(envelope);
  EXPECT_EQ(j.begin().key(), "en") << "\"en\" comes first";
  return j["data"];
}

// Lists the keys in written order. With plain nlohmann::json they would come out sorted by name,
// and the order checks below would prove nothing.
std::vector<std::string> keys(const ojson& object) {
  std::vector<std::string> out;
  for (auto it = object.begin(); it != object.end(); ++it) out.push_back(it.key());
  return out;
}

TEST(SnakesRequests, HostSignUpCarriesTheConfigurationInOrder) {
  SnakesWorld w;
  w.config().lobbyData.entryFee = 12.5;
  w.config().lobbyData.winningAmount = 40.25;
  w.load();
  const ojson sent = data(w.gm().eventManager->SignUp(4));
  EXPECT_EQ(keys(sent), (std::vector<std::string>{"acessToken", "userId", "userName", "profilePic", "entryFee", "minPlayer",
                                                    "noOfPlayer", "winningAmount", "gameId", "lobbyId", "isFTUE", "gameModeId",
                                                    "isBot", "mode", "latitude", "longitude", "token"}));
  EXPECT_EQ(sent["acessToken"], kAccessToken);
  EXPECT_EQ(sent["userName"], "Asha");
  EXPECT_TRUE(sent["entryFee"].is_number_float() || sent["entryFee"].is_number());
  EXPECT_DOUBLE_EQ(sent["entryFee"].get<double>(), 12.5);
  // The amount and the coordinates go out as strings, while the entry fee above stays a number.
  EXPECT_EQ(sent["winningAmount"], "40.25");
  EXPECT_EQ(sent["latitude"], "12.9716");
  EXPECT_EQ(sent["longitude"], "77.5946");
  EXPECT_EQ(sent["isBot"], false);
  EXPECT_EQ(sent["noOfPlayer"], 4);
  EXPECT_EQ(sent["token"].get<std::string>().size(), 1u);

  // "mode" is false only for the mode name "1 NUMBER".
  const std::pair<const char*, bool> modes[] = {{"1 NUMBER", false}, {"", true}, {"1 number", true}, {"3 MOVES", true}};
  // SignUp reads the configuration at each call, so a changed mode name shows without loading the
  // scene again.
  for (const auto& [name, mode] : modes) {
    w.config().lobbyData.gameModeName = name;
    EXPECT_EQ(data(w.gm().eventManager->SignUp(4))["mode"], mode) << name;
  }
  // No player list: the own display name stands in.
  w.config().playerData.clear();
  // Differs from the "Asha" of the list, so the check can tell which of the two names was used.
  w.config().selfUserDetails.displayName = "Asha K";
  EXPECT_EQ(data(w.gm().eventManager->SignUp(4))["userName"], "Asha K");
}

TEST(SnakesRequests, DeveloperSignUpIsFreshOnlyTheFirstTime) {
  SnakesWorld w;
  w.load([](nlohmann::json& s) { s["gameRunOnSDK"] = false; });
  // Must be the first SignUp of this world: after it the store holds 1 for "isGameStartFresh", and
  // the next request says false.
  const ojson first = data(w.gm().eventManager->SignUp(2));
  EXPECT_EQ(keys(first), (std::vector<std::string>{"userId", "acessToken", "userName", "userProfile", "mobileNumber", "chips",
                                                     "token", "bootValue", "playerCount", "isGameStartFresh"}));
  EXPECT_EQ(first["userId"], tolvi::testkit::kTestDeviceId);
  EXPECT_EQ(first["playerCount"], 2);
  EXPECT_EQ(first["mobileNumber"].get<std::string>().size(), 9u);
  EXPECT_TRUE(first["isGameStartFresh"]);
  EXPECT_EQ(w.store.getInt("isGameStartFresh"), 1);
  EXPECT_FALSE(data(w.gm().eventManager->SignUp(4))["isGameStartFresh"]);
  const std::string name = first["userName"];
  EXPECT_EQ(name.rfind("Aarav", 0), 0u);
  // The digits after the five letters of "Aarav", so "Aarav120" gives 120. A name without digits
  // there makes stoi throw, which fails the test.
  EXPECT_LE(std::stoi(name.substr(5)), 899);
}

TEST(SnakesRequests, MoveAndHeartBeat) {
  SnakesWorld w;
  w.load();
  auto& gm = w.gm();
  // Set by hand, as no sign-up or table message arrives here. Seat 3, pawn 2 and dice 5 differ, so
  // swapped fields would show.
  gm.userDetail.userId = kUserId;
  gm.userDetail.tableId = "table-1";
  gm.thisPlayerSeatIndex = 3;
  gm.diceValue = 5;
  // Equality of ordered_json objects also compares key order. "pawn" is the argument and
  // "moveNumber" the dice value.
  EXPECT_EQ(data(gm.eventManager->MoveToken(2)),
            (ojson{{"userId", kUserId}, {"tableId", "table-1"}, {"seatIndex", 3}, {"pawn", 2}, {"moveNumber", 5}}));
  // Compared as raw text, so spacing counts too.
  EXPECT_EQ(DUZ_MARLO_TOLVI_EventManager::HeartBeat(), R"({"en":"HEART_BEAT","data":{"tableId":"cfdsff"}})");
}

}  // namespace
}  // namespace DUZ_MARLO_TOLVI::testing
