// The sign-up builder's variant step, the rejoin popup's lobby, developer mode, and the tutorial
// that comes before any connection.
#include <gtest/gtest.h>

#include "pool_rummy_socket_event_manager.h"
#include "rummy_world.h"

namespace PoolRummy::testing {
namespace {

using json = nlohmann::json;

TEST(PoolRummySignUp, TheVariantStepSetsTheRummyTypeAndEmptiesPointsAndDeals) {
  struct Case {
    std::string modeName, before, rummyType, modeAfter;
  };
  // "61 Pool" keeps the type it came with, unlike 101 and 201, so the word Pool alone does not
  // choose POOL_RUMMY. Points and Deals replace the type and lose their mode name.
  for (const Case& c : std::vector<Case>{{"101 Pool", "", "POOL_RUMMY", "101 Pool"},
                                         {"201 Pool", "POINT_RUMMY", "POOL_RUMMY", "201 Pool"},
                                         {"Points", "", "POINT_RUMMY", ""},
                                         {"Deals", "", "DEALS_RUMMY", ""},
                                         {"61 Pool", "DEALS_RUMMY", "DEALS_RUMMY", "61 Pool"},
                                         {"", "POOL_RUMMY", "POOL_RUMMY", ""}}) {
    SCOPED_TRACE(c.modeName);
    TolviSDK::SDKConfigData config;
    config.lobbyData.gameModeName = c.modeName;
    // Passed as a variable because the builder writes the chosen type back into it; the request
    // has to carry the same value.
    std::string rummyType = c.before;
    const SignupRequestData d = PoolRummy_SocketEventManager::SignUpData(config, rummyType, "", nullptr, "dev", true);
    EXPECT_EQ(rummyType, c.rummyType);
    EXPECT_EQ(d.rummyType, c.rummyType);
    EXPECT_EQ(d.gamePoolType, c.modeAfter);
    // The builder also edits the configuration it is given, so a later sign-up from the same
    // object starts from the changed mode name.
    EXPECT_EQ(config.lobbyData.gameModeName.str(), c.modeAfter);
    EXPECT_FALSE(d.fromBack);
  }
}

TEST(PoolRummySignUp, TheRejoinPopupsLobbyIsWrittenIntoTheConfigurationAndDeveloperModeTakesTheDevice) {
  TolviSDK::SDKConfigData config;
  config.selfUserDetails.userID = "host-user";
  SignUpData lobby;
  lobby.lobbyId = "lobby-9";
  // The popup's lobby holds numbers while the configuration holds text, so 101 is expected as
  // "101" and the deal type 0 as "0", not as an empty field.
  lobby.gamePoolType = 101;
  lobby.dealType = 0;
  lobby.maximumSeat = 6;
  std::string rummyType;
  const SignupRequestData d =
      PoolRummy_SocketEventManager::SignUpData(config, rummyType, "PopupReJoinGame", &lobby, "abcdef0123456789", false);
  EXPECT_EQ(config.lobbyData._id, "lobby-9");
  EXPECT_EQ(config.lobbyData.gameModeName, "101");
  EXPECT_EQ(config.lobbyData.subMode, "0");
  EXPECT_EQ(config.lobbyData.noOfPlayer, 6);
  EXPECT_EQ(d.maximumSeat, 6);
  EXPECT_EQ(d.lobbyId, "lobby-9");
  // The device id replaces "host-user" set above. The display name is what is left of its 16
  // characters after the first nine, "3456789", and it is written back into the configuration too.
  EXPECT_EQ(d.userId, "abcdef0123456789");
  EXPECT_EQ(d.userName, "3456789");
  EXPECT_EQ(config.selfUserDetails.displayName, "3456789");
  EXPECT_EQ(d.deviceId, "abcdef0123456789");
  // Reuses the configuration changed by the first call and passes no lobby; this popup name is
  // what turns fromBack on.
  const SignupRequestData back = PoolRummy_SocketEventManager::SignUpData(config, rummyType, "PopupNewLobbySignup",
                                                                          nullptr, "abcdef0123456789", false);
  EXPECT_TRUE(back.fromBack);
}

TEST(PoolRummySignUp, TheSplitRequestsCarryTheRealRound) {
  RummyWorld w;
  w.load([](json& settings) { settings["gameRunOnSDK"] = false; });
  w.gm().playerUniqueId = kUserId;
  w.gm().tableUniqueId = "t-1";
  w.gm().currentRound = 4;
  // The text is compared whole, so key order counts: "en" stands before "data" and "userId" before
  // "tableId", an order that a plain nlohmann::json dump, which sorts its keys, would not give.
  EXPECT_EQ(w.network.requests->SendSplitPopUpRequest(),
            R"({"en":"MANUAL_SPLIT_AMOUNT","data":{"userId":"user-asha","tableId":"t-1","currentRound":4}})");
  EXPECT_EQ(w.network.requests->SendSplitButtonClickRequest(true),
            R"({"en":"SPLIT_AMOUNT","data":{"userId":"user-asha","tableId":"t-1","currentRound":4,"isSplitAmount":true}})");
  EXPECT_EQ(PoolRummy_SocketEventManager::HeartBeat(3),
            R"({"en":"HEART_BEAT","data":{"heartBeat":"<<===== HEART_BEAT Count 3"}})");
}

TEST(PoolRummySignUp, ADueTutorialStartsOnceAndNothingConnects) {
  RummyWorld w;
  // Has to be set before load, which already runs the first frame and with it the tutorial check.
  w.config().lobbyData.IsFTUE = true;
  w.load();
  EXPECT_EQ(w.table.count("FTUEStart()"), 1u);
  EXPECT_TRUE(w.connection().isFTUEStart);
  // An explicit check and ten more seconds of game time give a second start or a late connection
  // the chance to happen; the count must stay at one and the socket manager unset.
  w.connection().CheckConnection();
  w.advanceGame(10);
  EXPECT_EQ(w.table.count("FTUEStart()"), 1u);
  EXPECT_FALSE(w.connection().Manager.manager());
}

TEST(PoolRummySignUp, WithoutANetworkTheCheckShowsThePanelAndOpensNothing) {
  RummyWorld w;
  // The override comes before load because the network check runs during it; set later, the scene
  // would start on the LAN reachability that the world gives it.
  w.device.setReachabilityOverride(tolvi::device::Reachability::NotReachable);
  w.load();
  EXPECT_TRUE(w.table.has("SetInternetGonePanel(true)"));
  EXPECT_TRUE(w.table.has("SetNetworkLook(5)"));
  // Showing the panel is not enough: the state must still be None and no socket manager may exist,
  // so no attempt was begun.
  EXPECT_EQ(w.connection().socketState, SocketState::None);
  EXPECT_FALSE(w.connection().Manager.manager());
}

}  // namespace
}  // namespace PoolRummy::testing
