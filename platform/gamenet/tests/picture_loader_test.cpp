// The picture loader as the games configure it, on the stub transport: cache, retries, timeouts
// on the engine's real clock, placeholders, round crop, and downloads replaced or dropped.

#include "tolvi/gamenet/picture_loader.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tolvi/core/object.h"
#include "tolvi/testkit/log_capture.h"
#include "tolvi/testkit/world_scope.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/texture.h"

namespace tolvi::gamenet {
namespace {

// Each test gives the stub transport a route per link, starts a load on a `Seat` and steps the
// engine by hand, so delays and timeouts pass without real waiting. A seat ties one image to one
// loader and records the loader's busy changes. Results are read from what the seat shows, how
// many requests the stub counted and what was logged. The stub, the client's cache and the log
// belong to the fixture and are shared by all seats of a test, so later steps have to allow for
// what earlier ones left there.
constexpr const char* kLink = "https://cdn.test/avatars/u1.png";

// Every pixel gets alpha 255, so a transparent pixel in a loaded sprite can only come from the
// round crop.
image::Image opaque(int width, int height) {
  image::Image picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      auto* p = picture.pixel(x, y);
      p[0] = 200;
      p[1] = 100;
      p[2] = 50;
      p[3] = 255;
    }
  }
  return picture;
}

std::shared_ptr<ui::Sprite> named(const std::string& name) {
  return ui::Sprite::create(ui::Texture::solid(ui::Color::white()), name);
}

// The busy callback captures `this`, so a seat has to stay where it was built. The image starts
// with the sprite "Default", which lets a test tell an untouched picture from a placeholder.
struct Seat {
  explicit Seat(PictureLoaderSettings settings) : loader(std::move(settings)) {
    core::Object* object = core::Object::create("Seat");
    object->addComponent<ui::RectTransform>();
    image = object->addComponent<ui::Image>();
    image->setSprite(named("Default"));
    loader.target = image;
    loader.onBusy = [this](bool busy) { busyChanges.push_back(busy); };
  }
  ui::Image* image = nullptr;
  PictureLoader loader;
  std::vector<bool> busyChanges;
};

class PictureLoaderTest : public ::testing::Test {
 protected:
  // Time moves only here or by `stepFrame`: 10 frames at the default step are 0.5 s.
  void frames(int n, double dt = 0.05) {
    for (int i = 0; i < n; ++i) engine.stepFrame(dt);
  }
  core::Engine engine;
  testkit::WorldScope world{engine};
  testkit::LogCapture log;
};

// One row per way a game sets the loader up: how its link answers, how many requests it makes,
// and what the seat shows at the end.
TEST_F(PictureLoaderTest, TheGamesSettingsEachGiveTheirOwnEnding) {
  struct Case {
    const char* what;
    PictureLoaderSettings settings;
    std::optional<http::Route> first;   // the first request's answer (none: the link's route)
    http::Route route;                  // every later request's answer
    std::size_t requests;
    const char* shown;
  };
  // Each row starts from fresh settings that have a placeholder, then changes only what it is
  // about. The placeholder is there even in rows that expect "Default", which proves that having
  // one is not enough to show it.
  auto with = [](auto edit) {
    PictureLoaderSettings s;
    s.placeholder = named("Placeholder");
    edit(s);
    return s;
  };
  const http::Route fails = http::Route::text(500, "busy");
  const http::Route picture = http::Route::picture(opaque(8, 8), 0.1);
  const Case cases[] = {
      {"one attempt, failure keeps the picture", with([](auto&) {}), std::nullopt, fails, 1, "Default"},
      {"three attempts, the last one fails", with([](auto& s) { s.attempts = 3; }), std::nullopt, fails, 3, "Default"},
      {"three attempts, the second one succeeds", with([](auto& s) { s.attempts = 3; }), fails, picture, 2, kLink},
      {"failure shows the placeholder", with([](auto& s) { s.attempts = 3; s.placeholderOnFailure = true; }),
       std::nullopt, fails, 3, "Placeholder"},
      {"a refused connection counts as a failure", with([](auto& s) { s.attempts = 2; }),
       http::Route::failing("connection refused"), picture, 2, kLink},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All rows use the same link. Without this, the picture a successful row cached would answer
    // the next row with no request at all.
    world.client.clearCache();
    const std::size_t before = world.stub->count(kLink);
    // The first request takes the route in force when `load` runs, and the swap after it reaches
    // only the retries. In the third row that gives one 500 and then the picture, two requests in
    // all.
    world.stub->route(kLink, c.first ? *c.first : c.route);
    Seat seat(c.settings);
    seat.loader.load(kLink);
    EXPECT_TRUE(seat.loader.busy());
    world.stub->route(kLink, c.route);
    // Half a second leaves room for the failed attempts and the picture's 0.1 s delay.
    frames(10);
    EXPECT_EQ(world.stub->count(kLink) - before, c.requests);
    EXPECT_EQ(seat.loader.shown(), c.shown);
    EXPECT_FALSE(seat.loader.busy());
    EXPECT_EQ(seat.busyChanges.front(), true);
    EXPECT_EQ(seat.busyChanges.back(), false);
  }
  EXPECT_TRUE(log.contains(std::string("PictureLoader || GetTexture || HTTP error || status 500 || ") + kLink));
}

TEST_F(PictureLoaderTest, TheCacheAnswersAtOnceAndTheRetryAsksItFirst) {
  world.stub->route(kLink, http::Route::picture(opaque(20, 10), 0.2));
  PictureLoaderSettings s;
  s.roundCrop = true;
  s.pivot = {0, 0};
  s.pixelsPerUnit = 50;
  Seat first(s), second(s);
  first.loader.load(kLink);
  // Six frames make 0.3 s, past the answer's 0.2 s.
  frames(6);
  ASSERT_EQ(first.loader.shown(), kLink);
  const auto& sprite = *first.image->sprite();
  EXPECT_EQ(sprite.pivot().x, 0);
  EXPECT_EQ(sprite.pixelsPerUnit(), 50);
  EXPECT_EQ(sprite.texture()->pixel(10, 5).a, 255) << "the centre is kept";
  // The disc is centred at (10, 5). The pixel at (2, 5) lies about 8 away, outside the radius of
  // 5, so it must be fully transparent.
  EXPECT_EQ(sprite.texture()->pixel(2, 5), ui::Rgba8{}) << "a 20 x 10 picture keeps a disc of radius 5";

  second.loader.load(kLink);
  EXPECT_EQ(second.loader.shown(), kLink) << "inside the load, from the cache";
  // No request object exists after a cache hit, and the stub's count stays at the one download the
  // first seat made.
  EXPECT_FALSE(second.loader.request());
  EXPECT_EQ(world.stub->count(kLink), 1u);

  // A seat takes its settings by value, so this change reaches only the third one.
  s.useCache = false;
  Seat third(s);
  third.loader.load(kLink);
  EXPECT_TRUE(third.loader.request()) << "without the cache every load downloads";

  // A failed first attempt whose link another loader fetched meanwhile takes the cached picture.
  const std::string other = "https://cdn.test/avatars/u2.png";
  world.stub->route(other, http::Route::text(404, "gone", 0.3));
  PictureLoaderSettings twice;
  twice.attempts = 2;
  Seat waiting(twice);
  waiting.loader.load(other);
  // The picture enters the cache while the first attempt is still waiting for its 404 at 0.3 s.
  // The 8 frames make 0.4 s, so the second attempt starts within them and finds it there, which
  // leaves the request count at 1.
  world.client.cache().put(other, std::make_shared<image::Image>(opaque(4, 4)));
  frames(8);
  EXPECT_EQ(waiting.loader.shown(), other);
  EXPECT_EQ(world.stub->count(other), 1u);
}

TEST_F(PictureLoaderTest, TheTimeoutRunsOnTheEnginesRealClockAndTheGameGatesTheRetry) {
  world.stub->route(kLink, http::Route::hanging());
  PictureLoaderSettings s;
  s.timeout = 20;
  // Five attempts are more than the test uses, so it is `mayRetry` that ends the retries and not
  // the limit.
  s.attempts = 5;
  Seat seat(s);
  int ends = 0;
  bool allowed = true;
  seat.loader.onDownloadEnd = [&](const http::Request& r, bool aborted) {
    EXPECT_FALSE(aborted);
    EXPECT_EQ(r.outcome(), http::Outcome::ConnectionError);
    ++ends;
  };
  seat.loader.mayRetry = [&] { return allowed; };
  seat.loader.load(kLink);
  engine.stepFrame(19.9);
  EXPECT_TRUE(seat.loader.request()->pending()) << "held for less than the timeout";
  EXPECT_EQ(ends, 0);
  engine.stepFrame(0.2);
  // A frame of zero length lets the engine take another turn without adding time: the clock stays
  // at 19.9 + 0.2 = 20.1 s, just past the timeout.
  engine.stepFrame(0);
  EXPECT_EQ(ends, 1);
  ASSERT_TRUE(seat.loader.request()) << "the retry starts at once";
  // The lambda holds `allowed` by reference, so the answer changes for the retry that is already
  // running once it times out.
  allowed = false;
  engine.stepFrame(20.1);
  engine.stepFrame(0);
  EXPECT_EQ(ends, 2);
  EXPECT_FALSE(seat.loader.request()) << "the game said no more";
  EXPECT_EQ(world.stub->count(kLink), 2u);
  EXPECT_FALSE(seat.loader.busy());
}

TEST_F(PictureLoaderTest, DownloadsAreReplacedClearedOrDroppedAndNeverShowLate) {
  const std::string leaver = "https://cdn.test/avatars/left.png";
  world.stub->route(leaver, http::Route::picture(opaque(8, 8), 5));
  world.stub->route(kLink, http::Route::picture(opaque(8, 8), 0.1));
  PictureLoaderSettings s;
  s.placeholder = named("Empty");
  s.attempts = 3;
  Seat seat(s);
  std::vector<bool> aborted;
  std::vector<bool> requests;
  seat.loader.onDownloadEnd = [&](const http::Request&, bool a) { aborted.push_back(a); };
  seat.loader.onRequest = [&](const std::shared_ptr<http::Request>& r) { requests.push_back(r != nullptr); };
  seat.loader.load(leaver);
  seat.loader.load(leaver);
  EXPECT_EQ(world.stub->count(leaver), 1u) << "the same link goes on downloading";
  seat.loader.load(kLink);
  // Replacing the link ends the old download with `aborted` set. Although three attempts are
  // allowed, an abort is not retried.
  EXPECT_EQ(aborted, std::vector<bool>{true});
  EXPECT_TRUE(log.contains("PictureLoader || GetTexture || aborted || " + leaver));
  // These 200 frames make 10 s, well past the 5 s the older link would have needed to answer.
  frames(200);
  EXPECT_EQ(seat.loader.shown(), kLink) << "the older download never overwrites the newer picture";
  EXPECT_EQ(aborted, (std::vector<bool>{true, false}));
  // `onRequest` reports a null pointer whenever a download ends, so two downloads give two pairs
  // of start and end.
  EXPECT_EQ(requests, (std::vector<bool>{true, false, true, false}));

  seat.loader.load(leaver);
  seat.loader.clear();
  EXPECT_EQ(seat.loader.shown(), "Empty");
  EXPECT_FALSE(seat.loader.busy());
  frames(200);
  EXPECT_EQ(seat.loader.shown(), "Empty") << "a cleared download never comes back, nor is retried";
  // One request came from each of the two rounds of loading. The repeated `load` of the first
  // round and the cleared download added none.
  EXPECT_EQ(world.stub->count(leaver), 2u);

  world.stub->route("https://cdn.test/slow.png", http::Route::picture(opaque(8, 8), 1));
  {
    Seat gone(s);
    gone.loader.load("https://cdn.test/slow.png");
    core::destroyImmediate(&gone.image->object());
    // 30 frames make 1.5 s, so the answer due after 1 s comes when the image object is already
    // destroyed. The loader must still leave its busy state.
    frames(30);  // the picture arrives for a target that is gone
    EXPECT_FALSE(gone.loader.busy());
    gone.loader.load("https://cdn.test/other.png");
  }
  frames(30);  // the loader went with its download in flight
}

TEST_F(PictureLoaderTest, LinksThatAskForNothing) {
  PictureLoaderSettings s;
  s.placeholder = named("Placeholder");
  s.emptyLinkLog = "SetUserData ||GetTexture||  URL NOT FOUND ";
  Seat keeps(s);
  keeps.loader.load("");
  EXPECT_EQ(keeps.loader.shown(), "Default");
  EXPECT_TRUE(log.contains("SetUserData ||GetTexture||  URL NOT FOUND "));
  s.placeholderOnEmptyLink = true;
  s.emptyLinkLog.clear();
  Seat shows(s);
  // The first seat's line is still in the capture and has to go before errors are counted for the
  // second.
  log.clear();
  shows.loader.load("");
  EXPECT_EQ(shows.loader.shown(), "Placeholder");
  EXPECT_EQ(log.count(core::LogLevel::Error), 0u);
  EXPECT_TRUE(world.stub->requests().empty());
  // Even a load that sends no request turns busy on and off again, so whoever listens sees a
  // complete pair.
  EXPECT_EQ(shows.busyChanges, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace tolvi::gamenet
