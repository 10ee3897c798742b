// The request texts: every member in its order and JSON type, the metrics fills per request, the
// two sign-ups, the rejoin's room rule, and the connection's recipe.

#include <gtest/gtest.h>

#include "ludo_connection_recipe.h"
#include "ludo_number_event_manager.h"
#include "ludo_world.h"
#include "tolvi/testkit/world_scope.h"

namespace LudoClassic::testing {
namespace {

using ojson = nlohmann::ordered_json;

// Member names in the order of the text. This relies on ordered_json, which keeps insertion order;
// plain nlohmann::json would sort them and hide a moved member.
std::vector<std::string> keys(const ojson& object) {
  std::vector<std::string> out;
  for (auto it = object.begin(); it != object.end(); ++it) out.push_back(it.key());
  return out;
}

const std::vector<std::string> kMetricsOrder = {"uuid", "ctst", "srct", "srpt", "crst", "userId", "apkVersion", "tableId"};

// Money amounts travel as text while the seat counts stay numbers: the configured fee 10 becomes
// "10" and 18.5 becomes "18.5", but minPlayer is still 2.
TEST(LudoProtocol, HostSignUpCarriesTheConfigurationInItsTypes) {
  LudoWorld w;
  w.load();
  const ojson signUp = ojson::parse(LudoNumberEventManager::instance()->SignUpRequstData());
  const ojson& d = signUp["data"];
  // Comparing whole lists makes a missing, extra, renamed or moved member fail. The spelling
  // "acessToken" is part of the request text.
  EXPECT_EQ(keys(d), (std::vector<std::string>{"acessToken", "minPlayer", "maxPlayer", "lobbyId", "gameId", "userId", "username",
                                                "userProfile", "entryFee", "winningAmount", "isUseBot", "isFTUE", "deviceId",
                                                "gameType", "projectType", "gameModeId", "gameModeName", "tokenColor"}));
  EXPECT_EQ(d["acessToken"], kAccessToken);
  EXPECT_EQ(d["minPlayer"], 2);
  EXPECT_EQ(d["maxPlayer"], 2);
  EXPECT_EQ(d["entryFee"], "10");
  EXPECT_EQ(d["winningAmount"], "18.5");
  EXPECT_EQ(d["isUseBot"], true);
  EXPECT_EQ(d["deviceId"], tolvi::testkit::kTestDeviceId);
  EXPECT_EQ(d["gameType"], "CLASSIC");
  EXPECT_EQ(d["tokenColor"], "Red");
  EXPECT_EQ(w.gm().selfUserID, kUserId);
  EXPECT_EQ(w.gm().emojiSenderId, kUserId);
}

// With gameRunOnSdk off, the sign-up takes another shape: its own member list, a numeric 0 for
// both amounts, and the device id as user id.
TEST(LudoProtocol, DeveloperSignUpIsAlwaysClassicWithoutMoney) {
  LudoWorld w;
  w.load([](nlohmann::json& s) {
    s["gameRunOnSdk"] = false;
    // The seat count comes from this text and is sent as the number 4, not from the lobby's two
    // seats.
    s["lableText"] = "4";
  });
  // Set to DICE so that the CLASSIC expected below can't come from the configuration.
  w.config().lobbyData.gameModeName = "DICE";
  const ojson d = ojson::parse(LudoNumberEventManager::instance()->SignUpRequstData())["data"];
  EXPECT_EQ(keys(d), (std::vector<std::string>{"lobbyId", "winning_amount", "username", "userId", "maxPlayer", "userProfile",
                                                "entryFee", "gameType"}));
  EXPECT_EQ(d["gameType"], "CLASSIC");
  EXPECT_EQ(d["winning_amount"], 0);
  EXPECT_EQ(d["entryFee"], 0);
  EXPECT_EQ(d["maxPlayer"], 4);
  EXPECT_EQ(d["lobbyId"].get<std::string>().size(), 24u);
  // rfind with position 0 tests for a prefix, so what follows "Player" is left open.
  EXPECT_EQ(d["username"].get<std::string>().rfind("Player", 0), 0u);
  EXPECT_EQ(d["userId"], tolvi::testkit::kTestDeviceId);
}

TEST(LudoProtocol, RequestsAndTheirMetrics) {
  LudoWorld w;
  w.load();
  auto& builder = *LudoNumberEventManager::instance();
  // A reference into the receiver's stored answer: the builder reads it at every call, so changing
  // a field here changes the next request.
  auto& stored = w.receiver().signUpResponce;
  stored.userId = "u-7";
  stored.tableId = "table-9";
  stored.data.roomName = "room-3";
  stored.data.thisPlayerSeatIndex = 2;

  // The room: the answer's table id unless it may reconnect.
  stored.data.isAbleToReconnect = false;
  // The flag picks the room: false sends the table id "table-9", true sends the stored room name
  // "room-3".
  ojson rejoin = ojson::parse(builder.Reconnect());
  EXPECT_EQ(rejoin["data"], (ojson{{"roomName", "table-9"}, {"userId", "u-7"}}));
  stored.data.isAbleToReconnect = true;
  rejoin = ojson::parse(builder.Reconnect());
  EXPECT_EQ(rejoin["data"]["roomName"], "room-3");
  EXPECT_EQ(keys(rejoin["metrics"]), kMetricsOrder);
  // Times are JSON text while apkVersion is a number. The rejoin and the leave below each carry
  // their own fixed ctst, unlike the heartbeat, which sends the time it is given.
  EXPECT_EQ(rejoin["metrics"]["ctst"], "1678694306412");
  EXPECT_EQ(rejoin["metrics"]["crst"], "1.2");
  EXPECT_EQ(rejoin["metrics"]["apkVersion"], 101);

  const ojson leave = ojson::parse(builder.SendLeaveTable());
  EXPECT_EQ(leave["data"], (ojson{{"userSelfLeave", true}}));
  EXPECT_EQ(leave["metrics"]["ctst"], "1677497513839");
  EXPECT_NE(leave["metrics"]["uuid"], rejoin["metrics"]["uuid"]);

  // Unfilled metrics keep every member and its type: empty texts, and 0 for apkVersion.
  const ojson empty = {{"uuid", ""}, {"ctst", ""}, {"srct", ""}, {"srpt", ""}, {"crst", ""}, {"userId", ""}, {"apkVersion", 0}, {"tableId", ""}};
  // Equality with a single-member object also proves that no "data" is sent.
  EXPECT_EQ(ojson::parse(builder.SendDiceAnimation()), (ojson{{"metrics", empty}}));
  const ojson score = ojson::parse(builder.Score(3));
  EXPECT_EQ(score["metrics"], empty);
  EXPECT_EQ(score["data"], (ojson{{"userID", "u-7"}, {"seatIndex", 2}, {"tokenIndex", 3}}));
  // Compared as raw text, which pins member order and spacing as well as the absence of metrics.
  EXPECT_EQ(builder.MoveTokenCoockie(5), R"({"data":{"tokenMove":5,"flashMove":false}})");
  EXPECT_EQ(builder.EmojiSendReq("u-7", 4, "t-1"), R"({"en":"EMOJI","data":{"userId":"u-7","tableId":"t-1","emoji":4,"message":""}})");

  const ojson ping = ojson::parse(builder.HeartBeat(7, 1700000000123));
  EXPECT_EQ(keys(ping), (std::vector<std::string>{"metrics", "data"}));
  EXPECT_EQ(ping["data"], (ojson{{"Nid", 7}}));
  EXPECT_EQ(ping["metrics"]["ctst"], "1700000000123");
  const std::string uuid = ping["metrics"]["uuid"];
  // A UUID's text is 32 hex digits and 4 hyphens. Index 14 follows 8 digits, a hyphen, 4 digits
  // and a hyphen, so it is the version digit, 4 for a random UUID.
  EXPECT_EQ(uuid.size(), 36u);
  EXPECT_EQ(uuid[14], '4');
  EXPECT_NE(ojson::parse(builder.HeartBeat(8, 0))["metrics"]["uuid"], uuid) << "a fresh UUID per ping";
}

// The socket library's own reconnection is off, since the watchdog opens new connections; the
// attempt and delay values are pinned all the same. The timeout is in milliseconds, the 10 s after
// which a connection attempt ends.
TEST(LudoProtocol, TheRecipe) {
  const auto options = ludoConnectionSettings().options({});
  EXPECT_FALSE(options.reconnection);
  EXPECT_EQ(options.timeout, 10000);
  EXPECT_EQ(options.reconnectionAttempts, 2147483647);
  EXPECT_EQ(options.reconnectionDelay, 1000);
  EXPECT_EQ(options.reconnectionDelayMax, 5000);
  EXPECT_DOUBLE_EQ(options.randomizationFactor, 0.5);
  EXPECT_EQ(options.transports, std::vector<tolvi::socketio::Transport>{tolvi::socketio::Transport::WebSocket});
  // Adding or removing an event name changes this count, so update both together.
  EXPECT_EQ(ludoFraming().names.size(), 22u);
  // The whole rule is compared, so members not named here must hold their defaults.
  EXPECT_EQ(ludoRequestRules().rule("SIGNUP"), (tolvi::gamenet::RequestRule{.ack = true, .volatileEmit = true}));
}

}  // namespace
}  // namespace LudoClassic::testing
