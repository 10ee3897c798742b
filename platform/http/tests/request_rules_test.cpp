// The request rules (outcomes, timeouts, attempts, abort, cache, finishing on the main loop),
// driven through the stub transport so every clock step is in the test's hands.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "curl_library.h"
#include "tolvi/core/component.h"
#include "tolvi/core/engine.h"
#include "tolvi/http/client.h"
#include "tolvi/http/reachability.h"
#include "tolvi/http/stub_transport.h"
#include "tolvi/testkit/frames.h"
#include "tolvi/testkit/log_capture.h"

namespace tolvi::http {
namespace {

constexpr const char* kUrl = "https://pictures.test/a.png";

// Each pixel encodes its own position, so a swapped axis or a shifted row shows up in a
// comparison: pixel (2, 1) becomes 80, 40, 7, 255. The cast wraps on the very wide and tall
// samples (x = 7 gives 280, stored as 24), which is fine because those are made for their size.
image::Image sample(int w, int h) {
  image::Image picture(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      auto* p = picture.pixel(x, y);
      p[0] = static_cast<std::uint8_t>(x * 40);
      p[1] = static_cast<std::uint8_t>(y * 40);
      p[2] = 7;
      p[3] = 255;
    }
  }
  return picture;
}

// Member order matters: the engine is declared first because the transport and the client are
// built on it, and so it is destroyed after them.
struct RequestRules : ::testing::Test {
  core::Engine engine;
  // Not owned: it points into the transport that the client holds, and is valid only while the
  // client lives.
  StubTransport* stub = nullptr;
  std::unique_ptr<Client> client;
  testkit::LogCapture log;

  RequestRules() {
    auto transport = std::make_unique<StubTransport>(engine);
    // The raw pointer has to be taken before the move, which leaves `transport` null.
    stub = transport.get();
    client = std::make_unique<Client>(engine, std::move(transport));
  }
};

TEST_F(RequestRules, AnswersFallIntoTheirOutcomeClass) {
  // One row per answer: what is asked for, what the stub replies, and the outcome and status that
  // must come out.
  struct Case {
    const char* name;
    Kind kind;
    Route route;
    Outcome outcome;
    int status;
  };
  // A failed connection has status 0 because no answer came, while a body that cannot be used as a
  // picture keeps the 200 it arrived with. The size rows sit on both sides of the decode limits:
  // 4096 pixels pass and 4097 do not, and the large text body is one byte over 8 MiB. A probe is
  // judged by its status alone, so 9 MiB do not fail it.
  const Case cases[] = {
      {"text 200", Kind::Get, Route::text(200, "hello"), Outcome::Success, 200},
      {"text 204", Kind::Get, Route::text(204, ""), Outcome::Success, 204},
      {"not found", Kind::Get, Route::text(404, "gone"), Outcome::HttpError, 404},
      {"server error", Kind::Picture, Route::text(500, "oops"), Outcome::HttpError, 500},
      {"redirect left over", Kind::Get, Route::text(302, ""), Outcome::HttpError, 302},
      {"refused", Kind::Get, Route::failing("connection refused"), Outcome::ConnectionError, 0},
      {"picture", Kind::Picture, Route::picture(sample(3, 2)), Outcome::Success, 200},
      {"not a picture", Kind::Picture, Route::text(200, "<html>"), Outcome::DataProcessingError, 200},
      {"over the size cap", Kind::Picture, Route::text(200, std::string((8u << 20) + 1, 'x')),
       Outcome::DataProcessingError, 200},
      {"wider than 4096", Kind::Picture, Route::picture(sample(4097, 1)), Outcome::DataProcessingError, 200},
      {"taller than 4096", Kind::Picture, Route::picture(sample(1, 4097)), Outcome::DataProcessingError, 200},
      {"4096 wide", Kind::Picture, Route::picture(sample(4096, 1)), Outcome::Success, 200},
      {"probe of a 503", Kind::Probe, Route::text(503, "busy"), Outcome::HttpError, 503},
      {"probe ignores a big body", Kind::Probe, Route::text(200, std::string(9u << 20, 'x')), Outcome::Success, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own URL, so neither the route nor a cached picture of an earlier case can
    // answer it.
    std::string url = std::string("https://host.test/") + c.name;
    stub->route(url, c.route);
    auto request = c.kind == Kind::Get ? client->get(url)
                   : c.kind == Kind::Picture ? client->picture(url)
                                             : client->probe(url);
    // These routes answer without a delay, so a single short frame is enough to finish the
    // request.
    engine.stepFrame(0.01);
    ASSERT_TRUE(request->done());
    EXPECT_EQ(request->outcome(), c.outcome) << request->error();
    EXPECT_EQ(request->status(), c.status);
    // These hold for every row: a picture exists only after a successful picture request, and the
    // error text is empty exactly on success.
    EXPECT_EQ(request->picture() != nullptr, c.kind == Kind::Picture && c.outcome == Outcome::Success);
    EXPECT_EQ(request->error().empty(), c.outcome == Outcome::Success);
    if (c.kind == Kind::Probe) {
      EXPECT_TRUE(request->body().empty());
    }
  }
  EXPECT_EQ(client->inFlight(), 0u);
}

TEST_F(RequestRules, APictureKeepsItsPixels) {
  image::Image picture = sample(3, 2);
  stub->route(kUrl, Route::picture(picture));
  auto request = client->picture(kUrl);
  engine.stepFrame(0.01);
  ASSERT_TRUE(request->succeeded());
  EXPECT_EQ(request->picture()->width, 3);
  EXPECT_EQ(request->picture()->height, 2);
  // Compares all 24 bytes of the 3x2 picture, so channel order, row order and alpha are covered
  // together.
  EXPECT_EQ(request->picture()->rgba, picture.rgba);
}

TEST_F(RequestRules, EveryRequestTimesOutOnTheRealClock) {
  struct Case {
    double given;
    double effective;
  };
  // Zero and negative timeouts turn into the default of 20 seconds, 500 is capped at 120, and
  // values in between, fractions included, are kept.
  for (Case c : {Case{0, 20}, Case{-1, 20}, Case{1, 1}, Case{2.5, 2.5}, Case{500, 120}}) {
    SCOPED_TRACE(c.given);
    stub->route(kUrl, Route::hanging());
    Options options;
    options.timeout = c.given;
    auto request = client->get(kUrl, options);
    EXPECT_DOUBLE_EQ(request->timeout(), c.effective);
    engine.setTimeScale(0);  // game time stands; the timeout must not care
    // The two steps straddle the limit: for a timeout of 20 the clock stands at 19.99 with the
    // request still pending, then at 20.01 with it ended.
    engine.stepFrame(c.effective - 0.01);
    EXPECT_TRUE(request->pending());
    engine.stepFrame(0.02);
    ASSERT_TRUE(request->done());
    EXPECT_EQ(request->outcome(), Outcome::ConnectionError);
    EXPECT_EQ(stub->pending(), 0u) << "the timed-out transfer is cancelled";
  }
}

TEST_F(RequestRules, ATimedOutAttemptIsRetriedWithoutItsLateAnswer) {
  // The answer takes 3 seconds against a timeout of 1, so the first attempt cannot succeed.
  stub->route(kUrl, Route::text(200, "late", 3));
  Options options;
  options.timeout = 1;
  options.attempts = 2;
  auto request = client->get(kUrl, options);
  // At 1.05 seconds the first attempt has timed out and the half-second pause is running, so the
  // route set next is the one the second attempt meets.
  testkit::runFor(engine, 1.05, 0.05);
  EXPECT_TRUE(request->retrying());
  stub->route(kUrl, Route::text(404, "second"));
  // This runs past the 3-second mark at which the first answer would have come. Had it still been
  // accepted, the status could be 200 instead of 404.
  testkit::runFor(engine, 3, 0.05);
  ASSERT_TRUE(request->done());
  EXPECT_EQ(request->status(), 404);
  EXPECT_EQ(stub->count(kUrl), 2u);
}

TEST_F(RequestRules, AttemptsPauseHalfASecondOfRealTimeBetweenThem) {
  stub->route(kUrl, Route::text(503, "busy"));
  auto request = client->get(kUrl);
  // Attempts may still be set after the call, because the request cannot finish before the next
  // frame.
  request->attempts(3);
  int completions = 0;
  request->onComplete = [&](Request&) { ++completions; };
  engine.setTimeScale(0);
  // The first 503 arrives here and starts the pause. The next step of 0.48 stays under half a
  // second, and the 0.03 after it brings the pause to 0.51, which starts the second attempt.
  engine.stepFrame(0.01);
  EXPECT_EQ(stub->count(kUrl), 1u);
  EXPECT_TRUE(request->retrying());
  engine.stepFrame(0.48);
  EXPECT_EQ(stub->count(kUrl), 1u) << "no second attempt before the pause is over";
  engine.stepFrame(0.03);
  EXPECT_EQ(stub->count(kUrl), 2u);
  EXPECT_FALSE(request->retrying());
  // The second attempt is already under way and still ends with the 503 it started with, as the
  // return to the pause shows. Only the third attempt gets the new answer.
  stub->route(kUrl, Route::text(200, "ok"));
  engine.stepFrame(0.01);
  EXPECT_TRUE(request->retrying());
  // Long enough for the second pause of 0.5 seconds and the answer of the third attempt.
  testkit::runFor(engine, 0.7, 0.05);
  ASSERT_TRUE(request->done());
  EXPECT_TRUE(request->succeeded());
  EXPECT_EQ(request->text(), "ok");
  EXPECT_EQ(request->attemptsStarted(), 3);
  // The callback belongs to the request and not to its attempts: two failures and one success call
  // it once.
  EXPECT_EQ(completions, 1);
}

TEST_F(RequestRules, TheLastFailedAttemptEndsTheRequestAndProbesNeverRetry) {
  struct Case {
    Kind kind;
    int asked;
    int made;
  };
  // Asking for 0 attempts still makes one, and a probe makes one whatever is asked.
  for (Case c : {Case{Kind::Get, 3, 3}, Case{Kind::Picture, 2, 2}, Case{Kind::Get, 0, 1}, Case{Kind::Probe, 3, 1}}) {
    // The kind and the number asked make the URL unique per case, so the stub's count for it
    // starts at zero.
    std::string url = "https://host.test/" + std::to_string(static_cast<int>(c.kind)) + "/" + std::to_string(c.asked);
    stub->route(url, Route::failing("refused"));
    auto request = c.kind == Kind::Probe ? client->probe(url) : client->get(url);
    request->attempts(c.asked);
    // Three attempts have two pauses between them, about one second in all, so 3 seconds would
    // also reveal an attempt too many.
    testkit::runFor(engine, 3, 0.05);
    ASSERT_TRUE(request->done());
    EXPECT_EQ(request->outcome(), Outcome::ConnectionError);
    EXPECT_EQ(request->attemptsStarted(), c.made);
    EXPECT_EQ(stub->count(url), static_cast<std::size_t>(c.made));
  }
  EXPECT_TRUE(log.contains("HTTP || connection error || https://host.test/"));
}

TEST_F(RequestRules, OnlyHttpAndHttpsAreFetched) {
  // Besides foreign schemes, the list has an empty text, a scheme without a host and a host
  // without a scheme.
  for (const char* url : {"ftp://host.test/a.png", "file:///etc/passwd", "", "https://", "pictures.test/a.png",
                          "javascript:alert(1)"}) {
    SCOPED_TRACE(url);
    // Three attempts are asked for to show that a refusal is final: the request counts one attempt
    // and the transport is never asked.
    auto request = client->picture(url, Options{.attempts = 3});
    EXPECT_FALSE(request->done()) << "never finished inside the call";
    testkit::runFor(engine, 2, 0.1);
    ASSERT_TRUE(request->done());
    EXPECT_EQ(request->outcome(), Outcome::ConnectionError);
    EXPECT_EQ(request->attemptsStarted(), 1);
  }
  EXPECT_TRUE(stub->requests().empty());
  // The scheme is accepted regardless of case. The route is registered in the same spelling as the
  // request.
  stub->route("HTTPS://HOST.TEST/", Route::text(200, ""));
  auto upper = client->get("HTTPS://HOST.TEST/");
  engine.stepFrame(0.01);
  EXPECT_TRUE(upper->succeeded());
}

TEST_F(RequestRules, AnAbortedRequestNeverFinishes) {
  // The states in which an unfinished request can be stopped: a transfer is running, the pause
  // timer is running, or a result that needs no transfer is waiting for the main loop.
  enum class When { BeforeTheAnswer, DuringTheRetryPause, BeforeACacheHit, BeforeARefusal };
  for (When when : {When::BeforeTheAnswer, When::DuringTheRetryPause, When::BeforeACacheHit, When::BeforeARefusal}) {
    SCOPED_TRACE(static_cast<int>(when));
    // Fills the cache in each round, so the picture request below is a hit and its result is only
    // waiting to be delivered.
    client->cache().put(kUrl, std::make_shared<const image::Image>(sample(1, 1)));
    stub->route("https://host.test/slow", Route::text(200, "slow", 0.5));
    stub->route("https://host.test/busy", Route::text(503, "busy"));
    std::shared_ptr<Request> request;
    switch (when) {
      case When::BeforeTheAnswer: request = client->get("https://host.test/slow"); break;
      case When::DuringTheRetryPause:
        request = client->get("https://host.test/busy", Options{.attempts = 2});
        // One frame delivers the 503 and puts the request into its pause, the state this case has
        // to abort.
        engine.stepFrame(0.01);
        ASSERT_TRUE(request->retrying());
        break;
      case When::BeforeACacheHit: request = client->picture(kUrl); break;
      case When::BeforeARefusal: request = client->get("ftp://host.test/"); break;
    }
    bool called = false;
    request->onComplete = [&](Request&) { called = true; };
    // Taken before the abort, so that any transfer started later makes the counts differ.
    std::size_t asked = stub->requests().size();
    request->abort();
    // A second abort must be harmless.
    request->abort();
    // Two seconds outlast both the slow answer and the retry pause, so anything left scheduled
    // would have fired by now.
    testkit::runFor(engine, 2, 0.05);
    // An aborted request is not done and its outcome stays Pending, so code that polls `done()`
    // has to look at `aborted()` as well.
    EXPECT_FALSE(request->done());
    EXPECT_TRUE(request->aborted());
    EXPECT_FALSE(called);
    EXPECT_EQ(request->outcome(), Outcome::Pending);
    EXPECT_EQ(stub->requests().size(), asked) << "no attempt after the abort";
    EXPECT_EQ(stub->pending(), 0u);
    EXPECT_EQ(client->inFlight(), 0u);
  }
}

TEST_F(RequestRules, AbortAfterTheEndChangesNothing) {
  stub->route(kUrl, Route::text(200, "done"));
  auto request = client->get(kUrl);
  engine.stepFrame(0.01);
  // Once a request has ended, abort is a no-op: the result stays and the request does not count as
  // aborted.
  request->abort();
  EXPECT_TRUE(request->done());
  EXPECT_FALSE(request->aborted());
  EXPECT_TRUE(request->succeeded());
}

TEST_F(RequestRules, ADestroyedClientAbortsWhatIsInFlight) {
  stub->route(kUrl, Route::text(200, "slow", 1));
  auto request = client->get(kUrl);
  bool called = false;
  request->onComplete = [&](Request&) { called = true; };
  // The transport goes with the client, so `stub` must not be used from here on. The request
  // itself lives on through the handle held by the test.
  client.reset();
  testkit::runFor(engine, 2, 0.1);
  EXPECT_TRUE(request->aborted());
  EXPECT_FALSE(called);
  // Aborting through a handle that outlived its client must also be harmless.
  request->abort();
}

TEST_F(RequestRules, TheClientKeepsARequestWhoseHandleWasDropped) {
  stub->route(kUrl, Route::text(200, "kept", 0.2));
  std::string got;
  // The returned handle is gone at the end of this statement, so only the client keeps the request
  // alive. Setting the callback here is in time because no request finishes inside the call that
  // makes it.
  client->get(kUrl)->onComplete = [&](Request& r) { got = r.text(); };
  testkit::runFor(engine, 0.5, 0.05);
  EXPECT_EQ(got, "kept");
  EXPECT_EQ(client->inFlight(), 0u);
}

TEST_F(RequestRules, PicturesComeFromTheCacheUntilItIsCleared) {
  stub->route(kUrl, Route::picture(sample(2, 2)));
  auto first = client->picture(kUrl);
  engine.stepFrame(0.01);
  ASSERT_TRUE(first->succeeded());
  EXPECT_FALSE(first->fromCache());

  auto second = client->picture(kUrl);
  EXPECT_FALSE(second->done()) << "a cache hit also finishes on the main loop, later";
  engine.stepFrame(0.01);
  ASSERT_TRUE(second->succeeded());
  EXPECT_TRUE(second->fromCache());
  // Compares pointers, not pixels: a hit hands out the very picture that the first request
  // decoded.
  EXPECT_EQ(second->picture(), first->picture());
  EXPECT_EQ(stub->count(kUrl), 1u);

  // Both go to the transport although the picture is cached: one opts out, and the other is a
  // plain get, which does not use the picture cache. The count rises from 1 to 3.
  auto bypass = client->picture(kUrl, Options{.useCache = false});
  auto plain = client->get(kUrl);
  engine.stepFrame(0.01);
  EXPECT_FALSE(bypass->fromCache());
  EXPECT_FALSE(plain->fromCache());
  EXPECT_EQ(stub->count(kUrl), 3u);

  client->clearCache();
  auto third = client->picture(kUrl);
  engine.stepFrame(0.01);
  EXPECT_FALSE(third->fromCache());
  EXPECT_EQ(stub->count(kUrl), 4u);
}

TEST_F(RequestRules, FailedPicturesAreNotCached) {
  stub->route(kUrl, Route::text(200, "not a picture"));
  // The handle is not needed: what matters is that a 200 whose body fails to decode leaves nothing
  // in the cache.
  client->picture(kUrl);
  engine.stepFrame(0.01);
  EXPECT_EQ(client->cache().size(), 0u);
}

TEST(DownloadCache, DropsTheOldestPastItsByteBound) {
  DownloadCache cache(3 * 16);  // three 2x2 pictures
  auto picture = [] { return std::make_shared<const image::Image>(2, 2); };
  // Each picture takes 2 * 2 * 4 = 16 bytes, so the bound of 48 holds three, and putting in "d"
  // pushes out "a".
  for (const char* url : {"a", "b", "c", "d"}) cache.put(url, picture());
  EXPECT_EQ(cache.find("a"), nullptr);
  EXPECT_NE(cache.find("b"), nullptr);
  EXPECT_NE(cache.find("d"), nullptr);
  EXPECT_EQ(cache.bytes(), 48u);
  // Putting "b" again replaces it without growing the cache and leaves the order c, d, b. The next
  // entry, "e", therefore drops "c" and not "b".
  cache.put("b", picture());  // a refreshed entry is the youngest
  cache.put("e", picture());
  EXPECT_EQ(cache.find("c"), nullptr);
  EXPECT_NE(cache.find("b"), nullptr);
  // At 400 bytes this picture can never fit in 48. It is turned away without evicting the three
  // entries already there.
  cache.put("huge", std::make_shared<const image::Image>(10, 10));
  EXPECT_EQ(cache.find("huge"), nullptr) << "larger than the whole cache";
  EXPECT_EQ(cache.size(), 3u);
  cache.clear();
  EXPECT_EQ(cache.bytes(), 0u);
  EXPECT_EQ(cache.find("e"), nullptr);
}

// Records how far the routine has come, so the test can tell waiting from finished.
struct Waiter : core::Component {
  std::vector<std::string> steps;
};

// The request is taken by value: the coroutine keeps its own handle while suspended, whereas a
// reference to the caller's temporary would dangle.
core::Routine download(Waiter* waiter, std::shared_ptr<Request> request) {
  waiter->steps.push_back("asked");
  co_await core::wait::op(request);
  waiter->steps.push_back(request->text());
}

TEST_F(RequestRules, RoutinesAwaitARequest) {
  stub->route(kUrl, Route::text(200, "body", 0.3));
  auto* waiter = core::Object::create("Waiter")->addComponent<Waiter>();
  waiter->startRoutine(download(waiter, client->get(kUrl)));
  // At 0.25 seconds the answer due at 0.3 is still out, so the routine has run only up to its
  // `co_await`. The next 0.1 seconds take it past the answer.
  testkit::runFor(engine, 0.25, 0.05);
  EXPECT_THAT(waiter->steps, ::testing::ElementsAre("asked"));
  testkit::runFor(engine, 0.1, 0.05);
  EXPECT_THAT(waiter->steps, ::testing::ElementsAre("asked", "body"));
}

TEST_F(RequestRules, ReachabilityServesTheLastResultWithoutBlocking) {
  const std::string target = "https://game.test/";
  stub->route(target, Route::text(204, "", 0.2));
  Reachability reach(*client, target, 2);
  // `poll` returns what is known now and starts a probe if none is running, so the first call has
  // nothing to give but sets the first probe going.
  EXPECT_EQ(reach.poll(), std::nullopt) << "nothing is known before the first probe ends";
  EXPECT_TRUE(reach.running());
  EXPECT_EQ(reach.poll(), std::nullopt);
  EXPECT_EQ(stub->count(target), 1u) << "a running probe is not doubled";
  testkit::runFor(engine, 0.3, 0.05);
  EXPECT_EQ(reach.last(), (ProbeResult{Outcome::Success, 204}));

  stub->route(target, Route::text(500, "", 0.2));
  // This call starts the probe that will meet the 500, yet still returns the 204 of the one
  // before.
  EXPECT_EQ(reach.poll(), (ProbeResult{Outcome::Success, 204})) << "the previous result while the next runs";
  testkit::runFor(engine, 0.3, 0.05);
  EXPECT_EQ(reach.last(), (ProbeResult{Outcome::HttpError, 500}));

  stub->route(target, Route::hanging());
  // The probe hangs, so only `stop` can end it here. Stopping must neither overwrite the last
  // result nor leave a request in flight.
  reach.check();
  reach.stop();
  testkit::runFor(engine, 3, 0.1);
  EXPECT_EQ(reach.last(), (ProbeResult{Outcome::HttpError, 500})) << "a stopped probe leaves the last result";
  EXPECT_EQ(client->inFlight(), 0u);
}

TEST(ProbeTarget, IsTheServerHostOverHttps) {
  struct Case {
    const char* server;
    const char* target;
  };
  // The scheme becomes https, and user name, port, path and query are dropped. The brackets of an
  // IPv6 address stay, so its colons are not taken for a port. Without a scheme there is no
  // target.
  for (Case c : {Case{"http://game.example:3000/socket.io/?EIO=4", "https://game.example/"},
                 Case{"wss://user@play.example/path", "https://play.example/"},
                 Case{"http://[::1]:8080", "https://[::1]/"}, Case{"game.example", ""}, Case{"", ""}}) {
    EXPECT_EQ(probeTargetFor(c.server), c.target) << c.server;
  }
}

TEST(CurlMissing, EveryRequestFailsAtOnceWithTheReason) {
  core::Engine engine;
  testkit::LogCapture log;
  // A null library stands for a failed load. The client still works as an object: the reason is
  // logged when the transport is made, and requests then end as connection errors.
  Client client(engine, makeCurlTransport(engine, nullptr, "libcurl.so.4: cannot open shared object file"));
  EXPECT_TRUE(log.contains("Http || libcurl could not be loaded: libcurl.so.4: cannot open shared object file"));
  auto request = client.get("https://host.test/x");
  // One attempt, so the failure is final and logged without waiting for a retry pause.
  request->attempts(1);
  testkit::runFor(engine, 1, 0.05);
  ASSERT_TRUE(request->done());
  EXPECT_EQ(request->outcome(), Outcome::ConnectionError);
  EXPECT_TRUE(log.contains("HTTP || connection error || https://host.test/x"));
}

}  // namespace
}  // namespace tolvi::http
