// The child-process harness of the player tests: reading one stream must not stall on the other.

#include "player_child.h"

#include <gtest/gtest.h>

namespace tolvi::player::testing {
namespace {

// A child that fills its error pipe (far past the 64 KiB the kernel holds) before it answers on
// standard output: read one stream only, the child would block on the other and never answer.
TEST(PlayerChildTest, ReadingOutputKeepsTheErrorStreamFlowingAndTheOtherWayRound) {
  struct Case {
    const char* script;
    bool readOutput;
  };
  for (Case c : {Case{"head -c 300000 /dev/zero >&2; echo answered", true},
                 Case{"head -c 300000 /dev/zero; echo answered >&2", false}}) {
    SCOPED_TRACE(c.script);
    PlayerChild child("/bin/sh", {"-c", c.script});
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(c.readOutput ? child.readOutUntil("answered") : child.readErrUntil("answered"));
    EXPECT_EQ(child.wait(), 0);
    EXPECT_GE((c.readOutput ? child.err() : child.out()).size(), 65536u);
  }
}

TEST(PlayerChildTest, TheEndOfTheStreamEndsTheReadWithWhatCame) {
  PlayerChild child("/bin/sh", {"-c", "printf 'one line'"});
  ASSERT_TRUE(child.started());
  EXPECT_FALSE(child.readOutUntil("never written"));
  EXPECT_EQ(child.out(), "one line");
  EXPECT_FALSE(child.readOutLineAfter(0));
  EXPECT_EQ(child.wait(), 0);
}

}  // namespace
}  // namespace tolvi::player::testing
