// The scene builder, the values set in the scene, the URL rule, and the connection's start-up
// rules that need no server.
#include <gtest/gtest.h>

#include "call_break/call_break_scene.h"
#include "call_break_world.h"
#include "callbreak_canvas_setting.h"
#include "table_world.h"

namespace MarloGamesCallBreak::testing {
namespace {

using CallBreak_Socketmanager::CallBreak_SocketConnection;
using CallBreak_Socketmanager::CallBreak_SocketEventReceiver;

// Loads the registered scene once per settings variant, each in a new world, and reads the values
// back from the live components. The case without settings shares the build's delay of 3 and guard
// of 1.5, so the empty bands and the heartbeat being off are what set the defaults apart.
TEST(CallBreakScene, TheRegisteredSceneBuildsTheNetworkWithTheScenesValues) {
  struct Case {
    const char* name;
    std::optional<std::string> settings;
    int watchdogDelay;
    float signUpGuard;
    std::vector<int> bands;
    bool heartbeat;
  };
  const Case cases[] = {
      {"settings of the build", sceneSettings(), 3, 1.5f, {0, 200, 400, 600, 900}, true},
      {"edited settings",
       sceneSettings([](nlohmann::json& s) {
         // Each edited value differs from the build's, such as 4 against 3 and 2.5 against 1.5, so
         // a setting that was ignored would show up.
         s["firstCheckConnectionDelay"] = 4;
         s["singUpRetryTime"] = 2.5;
         s["PongTimer"] = {10, 20, 30, 40, 50};
         s["checkInternetWithHeartBeat"] = false;
       }),
       4, 2.5f, {10, 20, 30, 40, 50}, false},
      {"no settings", std::nullopt, 3, 1.5f, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CallBreakWorld world;
    // The provider has to be in place before the load, which is when the scene's settings are
    // needed.
    world.engine.scenes().setSettingsProvider([&](std::string_view) { return c.settings; });
    registerCallBreakScene(world.engine.scenes());
    ASSERT_TRUE(world.engine.scenes().load(kCallBreakScene));
    world.engine.stepFrame(0);
    auto* connection = CallBreak_SocketConnection::intance();
    // The pointer checks are ASSERTs because the expectations below dereference the pointers; a
    // failed one ends the test instead of crashing it.
    ASSERT_NE(connection, nullptr);
    ASSERT_NE(CallBreak_SocketEventReceiver::Inst(), nullptr);
    ASSERT_NE(CallBreak_GS::Inst(), nullptr);
    auto* monitor = CallBreak_InternetHandler::Inst();
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(connection->firstCheckConnectionDelay, c.watchdogDelay);
    EXPECT_FLOAT_EQ(connection->singUpRetryTime, c.signUpGuard);
    EXPECT_EQ(monitor->PongTimer, c.bands);
    EXPECT_EQ(monitor->checkInternetWithHeartBeat, c.heartbeat);
    EXPECT_FALSE(monitor->checkInternetWithAPI);
    // The warning must appear exactly when the case has no settings, so this one line also proves
    // its absence in the other two.
    EXPECT_EQ(world.log.contains("CallBreak || the scene has no settings; the defaults apply"), !c.settings);
    // The connection's wake: landscape, never sleeping, 60 frames a second, no background run.
    EXPECT_EQ(world.device.orientation(), tolvi::device::Orientation::LandscapeLeft);
    EXPECT_TRUE(world.device.frameSettings().neverSleep);
    EXPECT_EQ(world.device.frameSettings().targetFrameRate, 60);
    EXPECT_FALSE(world.device.frameSettings().runInBackground);
    EXPECT_FALSE(world.engine.runInBackground());
    // It started connecting at once (nothing listens on the configured port).
    EXPECT_TRUE(connection->manager != nullptr);
  }
}

// The parsed number only decides whether a port is added; the text itself is then appended
// unchanged. That is why " 8080" keeps its blank in the URL and "-1", being non-zero, is added.
// "99999999999" is above 2147483647, the largest 32-bit int, and is left out like "abc".
TEST(CallBreakScene, ThePortIsAddedOnlyWhenItIsANonZeroInteger) {
  struct Case {
    const char* port;
    const char* url;
  };
  const Case cases[] = {{"0", "https://cb.test"},          {"443", "https://cb.test:443"}, {"", "https://cb.test"},
                        {"abc", "https://cb.test"},        {"-1", "https://cb.test:-1"},
                        {"99999999999", "https://cb.test"}, {" 8080", "https://cb.test: 8080"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.port);
    TolviSDK::SocketDetails socket;
    socket.hostURL = "https://cb.test";
    socket.portNumber = c.port;
    EXPECT_EQ(CallBreak_SocketConnection::connectionUrl(socket), c.url);
  }
}

// The open state is set by hand, with no real socket behind it. A manager that is still null
// afterwards shows that the refused call built no new connection, and the empty call list that the
// table was not touched.
TEST(CallBreakScene, AConnectWhileOpenIsRefusedAndKeepsTheConnection) {
  CallBreakWorld world;
  world.load(false);
  world.connection().socketState = CallBreak_Socketmanager::SocketState::Open;
  world.connection().SocketConnectionStart("http://127.0.0.1:1");
  EXPECT_TRUE(world.log.contains("Socket already connected Retrun from here "));
  EXPECT_EQ(world.connection().manager, nullptr);
  EXPECT_TRUE(world.table.calls.empty());
}

// Goes through three phases in one world: the tutorial running with a trip to the background, the
// tutorial's end, and a second trip once connected. The order matters, since each phase starts
// from the state the one before it left.
TEST(CallBreakScene, TheTutorialRunsFirstAndTheBackgroundLeavesItAloneUntilItEnds) {
  CallBreakWorld world;
  // Must be set before the load, because the load already chooses between the tutorial and
  // connecting.
  world.config().lobbyData.IsFTUE = true;
  world.load();
  EXPECT_EQ(world.table.calls, (std::vector<std::string>{"setFTUEFinished(false)", "StartFUTE()"}));
  EXPECT_TRUE(world.log.contains(" This is a FTUE Show first Time user interaction "));
  EXPECT_EQ(world.connection().manager, nullptr);
  // Drops the two start-up calls so that the empty list checked below speaks only for the trip to
  // the background.
  world.table.calls.clear();
  world.engine.background();
  // Each switch to the background or back is followed by a zero-length frame, so the scene gets a
  // turn to react before the checks.
  world.engine.stepFrame(0);
  world.engine.foreground();
  world.engine.stepFrame(0);
  EXPECT_TRUE(world.table.calls.empty());
  EXPECT_FALSE(world.log.contains(" Application Run In BackGround "));
  // The tutorial's end connects.
  world.table.ftueFinished = true;
  // The same entry point now takes the connecting branch, because the table reports the tutorial
  // as finished.
  world.connection().StartConnection();
  EXPECT_NE(world.connection().manager, nullptr);
  EXPECT_TRUE(world.log.contains(" This is Not first Time user interaction start connection to URL : http://127.0.0.1:1"));
  // After the tutorial a trip to the background closes and reopens the connection as usual.
  world.engine.background();
  world.engine.stepFrame(0);
  EXPECT_TRUE(world.log.contains(" Application Run In BackGround "));
  world.engine.foreground();
  world.engine.stepFrame(0);
  EXPECT_TRUE(world.log.contains("  Application Come In ForGround  Socket State "));
  EXPECT_NE(world.connection().manager, nullptr);
}

}  // namespace
}  // namespace MarloGamesCallBreak::testing

namespace MarloGamesCallBreak::testing {
namespace {

// Feeds raw acknowledgement texts straight into the connection's handlers, so no server is needed.
// Each case names the exact table calls expected, in order, and one log text, which tells an
// answer that was received and dropped from one that never arrived.
TEST(CallBreakScene, AcknowledgementsThatAreMessagesReachTheReceiver) {
  struct Case {
    const char* name;
    // Wrapping the handlers in one function type lets a single loop drive different member
    // functions.
    std::function<void(CallBreak_SocketConnection&, const std::string&)> handler;
    const char* ack;
    std::vector<std::string> calls;
    const char* log;
  };
  // The two cases with an empty call list are the negative ones: help without data is logged but
  // opens no panel, and a sign-up answer that cannot be parsed is logged as an exception and
  // leaves the table alone.
  const Case cases[] = {
      {"help with data", [](auto& c, const std::string& a) { c.HelpAcknowledgement(a); },
       R"({"en":"HELP","data":{"title":"Rules"}})", {"ShowHelpInfoData()"}, " Data recived From Help "},
      {"help without data", [](auto& c, const std::string& a) { c.HelpAcknowledgement(a); }, R"({"en":"HELP"})", {},
       " HELP || HelpAcknowledgement : "},
      {"sign-up answer that does not parse", [](auto& c, const std::string& a) { c.SignUpAcknowledgement(a); },
       "{not json", {}, "Exception || EX "},
      {"sign-up answer with success true", [](auto& c, const std::string& a) { c.SignUpAcknowledgement(a); },
       R"({"en":"LOCK_IN_PERIOD","data":{"success":true,"msg":"m"}})",
       {"SetReconnectionPanel(false)", "SetTableButtonsInteractable(false)", "CloseSideMenu()", "CloseExitPopup()",
        "OpenBigTopMsgToast(m)"},
       "SignUpAcknowledgement success"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CallBreakWorld world;
    world.load(false);
    // Loading makes table calls of its own; they are cleared because the comparison below is for
    // the whole list.
    world.table.calls.clear();
    c.handler(world.connection(), c.ack);
    EXPECT_EQ(world.table.calls, c.calls);
    EXPECT_TRUE(world.log.contains(c.log));
  }
  CallBreakWorld world;
  world.load(false);
  world.engine.stepFrame(0.25);
  // The ping is dated 120 ms before the engine's clock and no frame runs before the answer, so the
  // measured delay is exactly 120.
  world.monitor().pingTime = world.engine.unixMillis() - 120;
  world.connection().HeartBeatAcknowledgement(R"({"en":"HEART_BEAT","data":{}})");
  // The heartbeat answer does more than measure: it also moves the socket state to Running.
  EXPECT_EQ(world.connection().socketState, CallBreak_Socketmanager::SocketState::Running);
  EXPECT_TRUE(CallBreak_InternetHandler::isPongReceived);
  EXPECT_EQ(world.monitor().timeDelay, 120);
  // One answer adds one sample, so the list holds just this delay.
  EXPECT_EQ(world.monitor().timeDelayList, (std::vector<std::int64_t>{120}));
}

}  // namespace
}  // namespace MarloGamesCallBreak::testing

namespace MarloGamesCallBreak::testing {
namespace {

// Checks the rule by itself first and then its use in the loaded scene. The wide screens, with
// aspects of about 1.78 and 2.17, match at 0.7; those of 1.25 and 1.33, and the portrait one of
// about 0.56, match at 0.3.
TEST(CallBreakScene, TheCanvasMatchFollowsTheScreensAspect) {
  const struct {
    int width, height;
    float match;
  } screens[] = {{1920, 1080, 0.7f}, {2340, 1080, 0.7f}, {1280, 1024, 0.3f}, {2048, 1536, 0.3f}, {1080, 1920, 0.3f}};
  for (const auto& s : screens) {
    // The size is added to the message because all five screens share this line.
    EXPECT_FLOAT_EQ(CanvasSetting::MatchFor(s.width, s.height), s.match) << s.width << "x" << s.height;
  }
  // The scene's own canvas, on the 16:9 screen.
  TableWorld w;
  w.load(false);
  // The scaler sits on the same object as the table controller; its 0.7 has to come from the
  // scene's own set-up, as the test sets no match itself.
  auto* scaler = w.table().object().getComponent<tolvi::ui::CanvasScaler>();
  ASSERT_NE(scaler, nullptr);
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0.7f);
}

}  // namespace
}  // namespace MarloGamesCallBreak::testing
