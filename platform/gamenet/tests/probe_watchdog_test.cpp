// The probe-only watchdog with the online Teen Patti table's settings: a 2000 ms probe whose
// range of good answers ends at 298; offline it closes an open connection once and opens the
// popup once, and it never reconnects.
#include <gtest/gtest.h>

#include <vector>

#include "liveness_world.h"
#include "tolvi/gamenet/probe_watchdog.h"

namespace tolvi::gamenet::testing {
namespace {

ProbeWatchdogSettings teenPattiWatchdog() {  // SocketErrorTimeout 3
  ProbeWatchdogSettings s;
  s.firstDelay = 3;
  s.period = 3;
  s.probe = ProbeTarget{kPingUrl, 2.0, 298};
  return s;
}

TEST(ProbeWatchdog, OnlyAnAnswerInTheGamesRangeAndTimeIsReachable) {
  struct Case {
    const char* name;
    http::Route route;
    bool reachable;
  };
  const Case cases[] = {
      {"298", http::Route::text(298, "", 0.1), true},
      {"299", http::Route::text(299, "", 0.1), false},
      {"2001 ms", http::Route::text(200, "pong", 2.001), false},
      {"refused", http::Route::failing("refused"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LivenessWorld world;
    world.stub->route(kPingUrl, c.route);
    ProbeWatchdog watchdog(world.engine, teenPattiWatchdog());
    std::vector<bool> answers;
    watchdog.onAnswer = [&](bool reachable) { answers.push_back(reachable); };
    watchdog.start();
    world.run(5.5);
    EXPECT_EQ(answers, std::vector<bool>{c.reachable});
  }
}

TEST(ProbeWatchdog, OfflineItClosesOnceAndShowsThePopupOnceAndNeverReconnects) {
  LivenessWorld world;
  world.stub->route(kPingUrl, http::Route::failing("offline"));
  ProbeWatchdog watchdog(world.engine, teenPattiWatchdog());
  bool open = true, popup = false;
  int closes = 0, popups = 0;
  watchdog.connectionOpen = [&] { return open; };
  watchdog.closeConnection = [&] {
    ++closes;
    open = false;
  };
  watchdog.popupShowing = [&] { return popup; };
  watchdog.showPopup = [&] {
    ++popups;
    popup = true;
  };
  watchdog.start();
  world.run(13);
  EXPECT_EQ(world.stub->count(kPingUrl), 4u);  // at 3, 6, 9 and 12 s
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(popups, 1);
  EXPECT_FALSE(open);  // the popup's button is the way back
  // Back online: nothing more happens by itself.
  world.stub->route(kPingUrl, http::Route::text(200, "pong"));
  world.run(6);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(popups, 1);
  EXPECT_FALSE(open);
}

}  // namespace
}  // namespace tolvi::gamenet::testing
