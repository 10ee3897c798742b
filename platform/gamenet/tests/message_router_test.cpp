// Routing messages to their handlers: unknown and ignored names, the guard, name resolution.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "tolvi/gamenet/message_router.h"
#include "tolvi/json/enum_names.h"
#include "tolvi/testkit/log_capture.h"

namespace tolvi::gamenet {
namespace {

// Four routes are registered on one router, messages are pushed through `route`, and the result is
// read from three places: its return value, the recorded calls and the captured log. The handlers
// append to a shared list, so order counts as well as content. One handler throws on a chosen text
// and another throws on every call, which separates failures the router absorbs from those it lets
// through. The last test puts a name resolver in front of the same routes.
enum class Events { none = 0, SIGNUP = 1, MOVE = 2 };
constexpr json::EnumName<Events> kEventNames[] = {{"none", Events::none}, {"SIGNUP", Events::SIGNUP}, {"MOVE", Events::MOVE}};
constexpr std::span<const json::EnumName<Events>> enumNames(Events) { return kEventNames; }

struct Routed {
  MessageRouter router{"TestReceiver"};
  std::vector<std::string> calls;
  Routed() {
    router.add("SIGNUP", [this](std::string_view m) { calls.push_back("SIGNUP " + std::string(m)); });
    router.add("MOVE", [this](std::string_view m) {
      calls.push_back("MOVE " + std::string(m));
      if (m == "bad") throw std::runtime_error("seat 9 is no seat");
    });
    // With the guard off, the exception leaves `route` itself. MOVE keeps the default guard, so
    // its failure ends in the log or in `on_failure`.
    router.add("RAW", [](std::string_view) { throw std::runtime_error("raw failure"); }, MessageRouter::Guard::Off);
    router.ignore("DONE");
  }
};

TEST(GamenetRouter, EachNameToItsHandlerAndEveryOtherDroppedWithALine) {
  testkit::LogCapture log;
  Routed r;
  std::vector<std::string> before;
  // This hook fires only for names that have a handler: of the five messages below it records
  // SIGNUP and MOVE.
  r.router.on_route = [&](std::string_view name, std::string_view) { before.emplace_back(name); };
  EXPECT_TRUE(r.router.route("SIGNUP", "a"));
  EXPECT_FALSE(r.router.route("DONE", "b"));
  EXPECT_FALSE(r.router.route("signup", "c"));
  EXPECT_FALSE(r.router.route(std::string(500, 'Z'), "d"));
  EXPECT_TRUE(r.router.route("MOVE", "e"));
  EXPECT_EQ(r.calls, (std::vector<std::string>{"SIGNUP a", "MOVE e"}));
  EXPECT_EQ(before, (std::vector<std::string>{"SIGNUP", "MOVE"}));
  EXPECT_TRUE(log.contains("TestReceiver || no handler for the message signup; dropped"));
  EXPECT_FALSE(log.contains("DONE"));
  EXPECT_TRUE(log.contains("(500 bytes)")) << "a long name is cut in the line";
  // A run of 100 Z must be absent, so the 500-byte name may appear only in part.
  EXPECT_FALSE(log.contains(std::string(100, 'Z')));

  std::vector<std::string> unknown;
  r.router.on_unknown = [&](std::string_view name, std::string_view message) { unknown.push_back(std::string(name) + ":" + std::string(message)); };
  r.router.route("OTHER", "f");
  EXPECT_EQ(unknown, std::vector<std::string>{"OTHER:f"});
}

TEST(GamenetRouter, AFailingHandlerIsLoggedAndTheNextMessageStillRoutes) {
  testkit::LogCapture log;
  Routed r;
  // True means that a handler was found, even though this one threw.
  EXPECT_TRUE(r.router.route("MOVE", "bad"));
  EXPECT_TRUE(log.contains("TestReceiver || MOVE || seat 9 is no seat"));
  EXPECT_TRUE(r.router.route("SIGNUP", "next"));
  EXPECT_EQ(r.calls.back(), "SIGNUP next");
  std::string failed;
  r.router.on_failure = [&](std::string_view name, std::string_view what) { failed = std::string(name) + " " + std::string(what); };
  r.router.route("MOVE", "bad");
  EXPECT_EQ(failed, "MOVE seat 9 is no seat");
  EXPECT_THROW(r.router.route("RAW", "x"), std::runtime_error) << "an unguarded handler's failure reaches the caller";
}

TEST(GamenetRouter, ANameMayBeResolvedFirst) {
  Routed r;
  r.router.resolve_name = [](std::string_view name) {
    const Events e = json::enumFromNameOrNumber(name, Events::none);
    // An unknown name is passed on unchanged: "2" becomes MOVE, while "16" matches no member,
    // stays "16" and finds no handler.
    return e == Events::none ? name : json::enumName(e);
  };
  for (const char* name : {"1", "MOVE", "2"}) r.router.route(name, name);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"SIGNUP 1", "MOVE MOVE", "MOVE 2"}));
  EXPECT_FALSE(r.router.route("16", "x"));
}

}  // namespace
}  // namespace tolvi::gamenet
