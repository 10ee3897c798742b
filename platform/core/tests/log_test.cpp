#include "tolvi/core/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "tolvi/core/engine.h"
#include "tolvi/core/redaction.h"
#include "tolvi/testkit/log_capture.h"

namespace tolvi::core {
namespace {

TEST(Redaction, TokenValuesBecomeStarsWhereverTheyAppear) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {R"({"token":"abc.def"})", R"({"token":"***"})"},
      {R"({"data":{"user":{"accessToken" : "eyJh"}}})", R"({"data":{"user":{"accessToken" : "***"}}})"},
      {R"({"AcessToken":"x1","name":"Ravi"})", R"({"AcessToken":"***","name":"Ravi"})"},
      {R"({"data":"{\"authToken\":\"secret\",\"n\":1}"})", R"({"data":"{\"authToken\":\"***\",\"n\":1}"})"},
      {R"(x "{\\\"TOKEN\\\":\\\"deep\\\"}")", R"(x "{\\\"TOKEN\\\":\\\"***\\\"}")"},
      {"wss://h/socket.io/?EIO=4&token=abc123&transport=websocket",
       "wss://h/socket.io/?EIO=4&token=***&transport=websocket"},
      {"GET /x?accesstoken=zz", "GET /x?accesstoken=***"},
      {"GET /x?token=zz\tnext ?Token=yy\nend", "GET /x?token=***\tnext ?Token=***\nend"},
      {R"({'token':'single'})", R"({'token':'***'})"},
      {R"({"tokenColor":"red","mytoken":"keep"})", R"({"tokenColor":"red","mytoken":"keep"})"},
      {"the token is gone", "the token is gone"},
      {R"({"token":""})", R"({"token":"***"})"},
  };
  for (const auto& c : cases) EXPECT_EQ(redactSecrets(c.in), c.out) << c.in;
  EXPECT_EQ(redactSecrets("bearer eyJhbGci and more", {"eyJhbGci"}), "bearer *** and more");

  // Keys at every place of a long line, across the stretches the search takes at a time, and two
  // keys side by side.
  for (std::size_t pad = 0; pad < 40; ++pad) {
    const std::string before(pad, 'x');
    SCOPED_TRACE(pad);
    EXPECT_EQ(redactSecrets(before + R"({"Token":"v1","tokens":"k","authToken":"v2"})" + before),
              before + R"({"Token":"***","tokens":"k","authToken":"***"})" + before);
    EXPECT_EQ(redactSecrets(before + "?a=1&token=v3"), before + "?a=1&token=***");
    EXPECT_EQ(redactSecrets(before + "xtoken=v4 atoken=v5"), before + "xtoken=v4 atoken=v5");
  }
  // Lines without a key at all, and a key at every place of a line long enough for the letter
  // search: the search for "token" must find every one it may start at (its "k" at every offset,
  // the word split across the stretches the search takes at a time, any letter case).
  for (std::size_t pad = 0; pad < 40; ++pad) {
    SCOPED_TRACE(pad);
    const std::string before(pad, 'k');
    const std::string after(40 - pad, 'o');
    EXPECT_EQ(redactSecrets(before + R"({"tOKeN":"v"})" + after), before + R"({"tOKeN":"***"})" + after);
    EXPECT_EQ(redactSecrets(before + "tokk ken toke oken" + after), before + "tokk ken toke oken" + after);
  }
  // The word in the last places of lines of every length: the search's last, overlapping stretch.
  for (std::size_t pad = 0; pad < 80; ++pad) {
    SCOPED_TRACE(pad);
    const std::string before(pad, 'k');
    EXPECT_EQ(redactSecrets(before + "?TOKEN=v"), before + "?TOKEN=***");
    EXPECT_EQ(redactSecrets(before + "?toke=v"), before + "?toke=v");
  }
  EXPECT_EQ(redactSecrets("token=v6"), "token=***");
  EXPECT_EQ(redactSecrets(R"({"token":"a"}{"token":"b"})"), R"({"token":"***"}{"token":"***"})");
}

TEST(Log, RedactsBeforeAnySubscriberAndRegisteredSecretsEverywhere) {
  testkit::LogCapture log;
  Log::addSecret("s3cr3t-token");
  logInfo(R"(SIGNUP {"acessToken":"s3cr3t-token"})");
  logError("raw s3cr3t-token in text");
  Log::clearSecrets();
  EXPECT_TRUE(log.clean("s3cr3t-token"));
  EXPECT_EQ(log.count("***"), 2u);
}

TEST(Log, OtherThreadsReachMainLoopSubscribersInTheNextFrameInOrder) {
  Engine engine;
  std::vector<std::string> main;
  std::vector<std::thread::id> threads;
  auto id = Log::subscribeMainLoop([&](const LogMessage& m) {
    main.push_back(m.text);
    threads.push_back(std::this_thread::get_id());
  });
  std::thread worker([] {
    logInfo("from worker 1");
    logInfo("from worker 2");
  });
  worker.join();
  logInfo("from main");
  EXPECT_EQ(main, (std::vector<std::string>{"from main"}));
  engine.stepFrame(0.016);
  EXPECT_EQ(main, (std::vector<std::string>{"from main", "from worker 1", "from worker 2"}));
  for (auto t : threads) EXPECT_EQ(t, std::this_thread::get_id());
  Log::unsubscribe(id);
}

TEST(Log, MessagesWrittenInsideASubscriberGoOnlyToStderr) {
  int calls = 0;
  auto id = Log::subscribeAnyThread([&](const LogMessage&) {
    ++calls;
    logInfo("nested");
  });
  logInfo("outer");
  EXPECT_EQ(calls, 1);
  Log::unsubscribe(id);
}

// Lines are put together in a buffer the thread keeps: a shorter line after a longer one, a line
// without a stack after one with, and a line written inside a subscriber must each reach every
// subscriber exactly as written.
TEST(Log, EachSubscriberSeesEachLineAsWrittenWhateverCameBefore) {
  struct Seen {
    std::string text, stack;
    LogLevel level;
  };
  std::vector<Seen> first, second;
  auto a = Log::subscribeAnyThread([&](const LogMessage& m) {
    first.push_back({m.text, m.stack, m.level});
    if (m.text == "short") logError(std::string(400, 'n') + " nested {\"token\":\"t0k3n\"}");
  });
  auto b = Log::subscribeAnyThread([&](const LogMessage& m) { second.push_back({m.text, m.stack, m.level}); });
  const std::string longLine = std::string(300, 'x') + R"( {"token":"abc"} )" + std::string(300, 'y');
  const std::string huge(100000, 'h');
  logException(longLine, "at frame 1\nat frame 2 ?token=zz");
  logInfo("short");
  logWarning(huge);
  logInfo("");
  Log::unsubscribe(a);
  Log::unsubscribe(b);
  const std::string longShown = std::string(300, 'x') + R"( {"token":"***"} )" + std::string(300, 'y');
  for (const auto* seen : {&first, &second}) {
    ASSERT_EQ(seen->size(), 4u);
    EXPECT_EQ((*seen)[0].text, longShown);
    EXPECT_EQ((*seen)[0].stack, "at frame 1\nat frame 2 ?token=***");
    EXPECT_EQ((*seen)[0].level, LogLevel::Exception);
    EXPECT_EQ((*seen)[1].text, "short");
    EXPECT_EQ((*seen)[1].stack, "");
    EXPECT_EQ((*seen)[1].level, LogLevel::Log);
    EXPECT_EQ((*seen)[2].text, huge);
    EXPECT_EQ((*seen)[3].text, "");
  }
}

TEST(Log, LinesOfOtherThreadsKeepTheirTextUntilDelivered) {
  Engine engine;
  std::vector<std::string> main;
  auto id = Log::subscribeMainLoop([&](const LogMessage& m) { main.push_back(m.text); });
  std::thread worker([] {
    logInfo(std::string(50, 'a'));
    logInfo("b");
    logInfo(std::string(20000, 'c'));
    logInfo("d");
  });
  worker.join();
  engine.stepFrame(0.016);
  EXPECT_EQ(main, (std::vector<std::string>{std::string(50, 'a'), "b", std::string(20000, 'c'), "d"}));
  Log::unsubscribe(id);
}

TEST(Log, AnyThreadSubscribersSeeEveryThreadAndUnsubscribeWaits) {
  std::atomic<int> seen{0};
  auto id = Log::subscribeAnyThread([&](const LogMessage& m) {
    if (m.text == "ping") ++seen;
  });
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t) {
    workers.emplace_back([] {
      for (int i = 0; i < 50; ++i) logInfo("ping");
    });
  }
  for (auto& w : workers) w.join();
  Log::unsubscribe(id);
  EXPECT_EQ(seen.load(), 200);
}

}  // namespace
}  // namespace tolvi::core
