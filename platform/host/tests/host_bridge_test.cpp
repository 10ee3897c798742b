/*
 * Checks the bridge without a host app: what the start extra answers, how a result becomes a line
 * of JSON, and that the first ending holds while a real engine stops.
 */
#include "tolvi/host/host_bridge.h"

#include <gtest/gtest.h>

#include "tolvi/core/component.h"
#include "tolvi/core/engine.h"

namespace tolvi::host {
namespace {

using core::Engine;

TEST(HostBridge, ExtrasOnlyWhenGiven) {
  HostBridge none;
  // A missing extra and an empty one both read as empty text, so only `hasExtra` tells them apart.
  EXPECT_FALSE(none.hasExtra("data"));
  EXPECT_EQ(none.getStringExtra("data"), "");
  HostBridge given(std::string("{}"));
  EXPECT_TRUE(given.hasExtra("data"));
  EXPECT_FALSE(given.hasExtra("other"));
  EXPECT_EQ(given.getStringExtra("data"), "{}");
}

TEST(HostBridge, ResultLineCarriesTheTextAsAString) {
  // The text has single quotes and a bare False, so it is not JSON itself and has to arrive
  // unchanged inside a string.
  ActivityResult r{-1, {{"callBackFromUnityToRN", "{'data':'game End.', 'score':'0','isLowInternet':False}"}}};
  EXPECT_EQ(resultLine(Ending::Finished, r),
            R"({"resultCode":-1,"extras":{"callBackFromUnityToRN":"{'data':'game End.', 'score':'0','isLowInternet':False}"}})");
  EXPECT_EQ(resultLine(Ending::QuitApplication, r), R"({"quit":true})");
}

struct Ticker : core::Component {
  int updates = 0;
  void onUpdate(const core::FrameTime&) override { ++updates; }
};

TEST(HostBridge, FinishStopsTheRunAndTheFirstEndingWins) {
  Engine engine;
  auto* ticker = core::Object::create("T")->addComponent<Ticker>();
  engine.stepFrame(0.016);
  EXPECT_EQ(ticker->updates, 1);

  HostBridge bridge;
  int ends = 0;
  bridge.onEnd = [&](Ending, const ActivityResult&) { ++ends; };
  bridge.setResult(-1, {{"k", "v"}});
  bridge.finish();
  // Both calls come after the ending: the code stays -1, not 5, and `ends` stays 1.
  bridge.quitApplication();
  bridge.setResult(5, {});
  EXPECT_EQ(bridge.ending(), Ending::Finished);
  EXPECT_EQ(bridge.result().code, -1);
  EXPECT_EQ(ends, 1);
  engine.stepFrame(0.016);
  EXPECT_TRUE(engine.finished());
}

}  // namespace
}  // namespace tolvi::host
