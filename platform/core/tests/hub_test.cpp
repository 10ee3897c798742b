/*
 * Checks how a Hub calls its members while membership changes under it. A call works through the
 * members present when it began, in join order, passes over those that left or whose owner was
 * destroyed, and logs a member's exception before going on to the next. Calls may nest, each with
 * its own snapshot.
 */
#include "tolvi/core/hub.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tolvi/core/component.h"
#include "tolvi/testkit/log_capture.h"

namespace tolvi::core {
namespace {

using ::testing::ElementsAre;

struct Member : Component {};

TEST(Hub, SnapshotInJoinOrderSkipsLeaversAndSurvivesFailures) {
  Engine engine;
  Hub<int> hub;
  std::vector<std::string> calls;
  auto* a = Object::create("A")->addComponent<Member>();
  auto* b = Object::create("B")->addComponent<Member>();
  auto* c = Object::create("C")->addComponent<Member>();
  auto* d = Object::create("D")->addComponent<Member>();
  hub.join(a, [&](int v) {
    calls.push_back("a" + std::to_string(v));
    hub.leave(b);                                                 // b left meanwhile: skipped
    hub.join(d, [&](int) { calls.push_back("late joiner"); });  // not in this call's snapshot
  });
  hub.join(b, [&](int) { calls.push_back("b"); });
  // Throws between b and d, so d7 in the result shows that the failure did not end the call.
  hub.join(c, [&](int) { throw std::runtime_error("reset failed"); });
  hub.join(d, [&](int v) { calls.push_back("d" + std::to_string(v)); });
  testkit::LogCapture log;
  hub(7);
  EXPECT_THAT(calls, ElementsAre("a7", "d7"));
  EXPECT_TRUE(log.contains("reset failed"));

  calls.clear();
  hub.leave(a);
  destroyImmediate(&d->object());
  // c is still a member and throws again here without recording anything; both of d's entries, the
  // first and the late one, are passed over.
  hub(1);
  EXPECT_TRUE(calls.empty()) << "members of a destroyed owner are skipped";
}

TEST(Hub, MembersMayLeaveJoinAndCallAgainFromTheirOwnCall) {
  Engine engine;
  Hub<int> hub;
  std::vector<std::string> calls;
  auto* a = Object::create("A")->addComponent<Member>();
  auto* b = Object::create("B")->addComponent<Member>();
  hub.join(a, [&](int v) {
    calls.push_back("a" + std::to_string(v));
    hub.leave(a);  // leaves from inside its own call: it finishes and never runs again
    // The inner call is hub(0) and its snapshot holds just b, so b0 lands before "a done" while b1
    // waits for the outer call to go on.
    if (v > 0) hub(v - 1);
    for (int i = 0; i < 64; ++i) hub.join(b, [&](int) { calls.push_back("late"); });
    calls.push_back("a done");
  });
  hub.join(b, [&](int v) { calls.push_back("b" + std::to_string(v)); });
  hub(1);
  EXPECT_THAT(calls, ElementsAre("a1", "b0", "a done", "b1"));
  EXPECT_FALSE(hub.has(a));
  // Joining again under the same owner adds an entry instead of replacing one: b's first entry
  // plus the 64 late ones.
  EXPECT_EQ(hub.size(), 1u + 64u);
  hub.leaveAll();
  EXPECT_EQ(hub.size(), 0u);
  EXPECT_FALSE(hub.has(b));
}

TEST(Hub, NothingRunsOnceTheRunEnds) {
  Engine engine;
  Hub<> hub;
  int calls = 0;
  hub.join([&] { ++calls; });
  engine.requestStop();
  hub();
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace tolvi::core
