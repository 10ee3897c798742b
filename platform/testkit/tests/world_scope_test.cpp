// The world scope installs the run's services for one test and takes them away again; the
// temporary folder is the test's alone and goes with it.

#include "tolvi/testkit/world_scope.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "tolvi/core/log.h"
#include "tolvi/testkit/log_capture.h"

namespace tolvi::testkit {
namespace {

namespace fs = std::filesystem;

// Both folders share a prefix and are alive together, so their paths differ only through the
// generated suffix.
TEST(TempFolder, EachIsItsOwnAndGoesWithEverythingInIt) {
  fs::path kept;
  {
    TempFolder a("kit"), b("kit");
    EXPECT_NE(a.path(), b.path());
    EXPECT_EQ(a.path().filename().string().rfind("kit-", 0), 0u);
    struct stat st {};
    ASSERT_EQ(::stat(a.path().c_str(), &st), 0);
    // mkdtemp creates the folder with access for its owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    fs::create_directories(a.path() / "deep" / "er");
    std::ofstream(a.file("deep/er/file.txt")) << "x";
    // The path is copied out because the folder object is gone when the check below runs.
    kept = a.path();
  }
  EXPECT_FALSE(fs::exists(kept));
}

TEST(WorldScope, InstallsTheServicesAndRemovesOnlyItsOwn) {
  core::Engine engine;
  fs::path folder;
  // Declared before the store, so the store is destroyed before the folder that holds its file.
  TempFolder elsewhere("kit");
  prefs::Store later(elsewhere.path() / "prefs.sqlite");
  {
    WorldScope world(engine, {.reachability = device::Reachability::NotReachable, .dataExtra = "{\"data\":{}}"});
    folder = world.folder.path();
    EXPECT_EQ(device::Device::current(), &world.device);
    EXPECT_EQ(prefs::Store::current(), &world.store);
    EXPECT_EQ(http::Client::current(), &world.client);
    EXPECT_EQ(host::HostBridge::current(), &world.activity());
    EXPECT_EQ(world.activity().getStringExtra("data"), "{\"data\":{}}");
    EXPECT_EQ(world.device.persistentDataPath(), world.data());
    EXPECT_EQ(world.device.contentPath(), world.content());
    EXPECT_TRUE(fs::is_directory(world.content()));
    EXPECT_EQ(world.device.uniqueId(), kTestDeviceId);
    EXPECT_EQ(world.device.reachability(), device::Reachability::NotReachable);
    world.store.setString("k", "v");
    EXPECT_TRUE(fs::exists(world.data() / "prefs.sqlite"));

    ASSERT_NE(world.stub, nullptr);
    world.stub->route("https://cdn.test/a.txt", http::Route::text(200, "hello"));
    auto request = world.client.get("https://cdn.test/a.txt");
    // One frame is enough for the stub to answer the request made above.
    engine.stepFrame(0.1);
    EXPECT_EQ(request->text(), "hello");

    // This destroys the first bridge, so references from the earlier activity() calls must not be
    // used after it.
    host::HostBridge& next = world.startActivity(std::nullopt);
    EXPECT_EQ(host::HostBridge::current(), &next);
    EXPECT_FALSE(next.hasExtra("data"));

    core::Log::addSecret("a-secret-of-the-test");
    prefs::Store::setCurrent(&later);  // installed by the test itself: left alone
  }
  // The device and bridge were still the scope's own and are withdrawn, while the store installed
  // over the scope's stays current.
  EXPECT_EQ(device::Device::current(), nullptr);
  EXPECT_EQ(prefs::Store::current(), &later);
  EXPECT_EQ(host::HostBridge::current(), nullptr);
  EXPECT_EQ(http::Client::current(), nullptr);
  EXPECT_FALSE(fs::exists(folder));
  // Capturing starts after the scope has ended; the text arriving whole shows that the destructor
  // cleared the secret added above.
  LogCapture log;
  core::logInfo("a-secret-of-the-test");
  EXPECT_TRUE(log.contains("a-secret-of-the-test")) << "the scope's secrets are cleared";
  // The store is a local of this test, so it must stop being current before it is destroyed.
  prefs::Store::setCurrent(nullptr);
}

// With realHttp the transport helper returns null without assigning stub, which keeps its initial
// null. The client becomes current either way, and a test that wants routes must check stub first.
TEST(WorldScope, TheRealTransportLeavesNoStub) {
  core::Engine engine;
  WorldScope world(engine, {.realHttp = true});
  EXPECT_EQ(world.stub, nullptr);
  EXPECT_EQ(http::Client::current(), &world.client);
}

}  // namespace
}  // namespace tolvi::testkit
