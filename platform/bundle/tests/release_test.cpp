// Releasing bundles: one at a time, awaited from routines, and the rule that a resource bundle's
// load keeps the game's scene bundle.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tolvi/bundle/bundles.h"
#include "tolvi/core/component.h"
#include "tolvi/core/engine.h"
#include "tolvi/testkit/frames.h"
#include "sample_bundles.h"

namespace tolvi::bundle {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Releases : ::testing::Test {
  core::Engine engine;
  testing::TempFolder folder;
  std::vector<std::string> journal;
  ListenerId listener;

  Releases() {
    // The callback captures this, so it must be removed before the fixture goes. A journal line
    // reads "callbreak unload" or "callbreak keep", followed by " chessresources:releasing" for a
    // listed bundle still in release; a line with no such tail shows that releases did not
    // overlap.
    listener = addReleaseListener([this](const Bundle& released, bool unloadObjects) {
      std::string others;
      for (const auto& b : loadedBundles()) others += b->releasing() ? " " + b->name() + ":releasing" : "";
      journal.push_back(released.name() + (unloadObjects ? " unload" : " keep") + others);
    });
  }
  ~Releases() override {
    // Removed first, so that the clean-up releases below no longer write to the journal.
    removeReleaseListener(listener);
    releaseAllNow();
  }

  std::shared_ptr<Bundle> loadScene() {
    std::string path = folder.file("callbreak");
    testing::writeZip(path, testing::sceneBundle());
    return load(path);
  }
  std::shared_ptr<Bundle> loadResource(const std::string& name) {
    std::string path = folder.file(name);
    testing::writeZip(path, testing::resourceBundle(name));
    return load(path);
  }
};

struct Shell : core::Component {
  std::vector<std::string> steps;
};

// The host bridge's release routine: every loaded bundle, each release awaited before the next.
core::Routine releaseEveryBundle(Shell* shell) {
  // The range is evaluated once, before the first release, and the loop then stays suspended
  // across frames. A bundle released by someone else in the meantime is therefore skipped by the
  // loaded() check.
  for (const auto& bundle : loadedBundles()) {
    if (!bundle->loaded()) continue;
    shell->steps.push_back("release " + bundle->name());
    // Suspends until the operation is done, so the next bundle is not touched before this one is
    // gone.
    co_await core::wait::op(bundle->unloadAsync(true));
    shell->steps.push_back("released " + bundle->name());
  }
  shell->steps.push_back("all released");
}

TEST_F(Releases, ARoutineReleasesOneBundleAtATime) {
  auto scene = loadScene();
  auto chess = loadResource("chessresources");
  auto ludo = loadResource("ludoclassicresources");
  auto* shell = core::Object::create("Shell")->addComponent<Shell>();
  shell->startRoutine(releaseEveryBundle(shell));
  // The routine runs up to its first co_await inside startRoutine, so one release has begun before
  // a frame has passed.
  EXPECT_TRUE(scene->releasing());
  EXPECT_FALSE(chess->releasing());
  testkit::runFor(engine, 0.5, 0.05);
  EXPECT_THAT(shell->steps, ElementsAre("release callbreak", "released callbreak", "release chessresources",
                                        "released chessresources", "release ludoclassicresources",
                                        "released ludoclassicresources", "all released"));
  EXPECT_THAT(journal, ElementsAre("callbreak unload", "chessresources unload", "ludoclassicresources unload"))
      << "no other release ran while one did";
  EXPECT_THAT(loadedBundles(), IsEmpty());
  // The test's own pointers keep the Bundle objects alive after the release. All three manifests
  // declare a font "Main", so an empty answer comes from the release and not from an unknown name.
  for (const auto& b : {scene, chess, ludo}) {
    EXPECT_FALSE(b->loaded());
    EXPECT_EQ(b->asset("Main", AssetType::Font), std::nullopt);
  }
}

TEST_F(Releases, ReleaseAllWalksTheListOneAtATime) {
  auto scene = loadScene();
  auto chess = loadResource("chessresources");
  // One operation covers the whole list: the first release starts at once, and done() turns true
  // only after the last.
  auto all = releaseAll();
  EXPECT_FALSE(all->done()) << "asynchronous";
  EXPECT_TRUE(scene->releasing());
  EXPECT_FALSE(chess->releasing());
  testkit::runFor(engine, 0.2, 0.05);
  EXPECT_TRUE(all->done());
  EXPECT_THAT(journal, ElementsAre("callbreak unload", "chessresources unload"));
  EXPECT_TRUE(releaseAll()->done()) << "nothing left to release";
}

TEST_F(Releases, LoadingAResourceBundleKeepsTheSceneBundle) {
  auto scene = loadScene();
  auto chess = loadResource("chessresources");
  auto released = releaseResourceBundles();
  testkit::runFor(engine, 0.2, 0.05);
  ASSERT_TRUE(released->done());
  auto ludo = loadResource("ludoclassicresources");
  ASSERT_NE(ludo, nullptr);
  // Only the explicit release is in the journal, so loading the second resource bundle released
  // nothing by itself.
  EXPECT_THAT(journal, ElementsAre("chessresources unload"));
  EXPECT_THAT(loadedBundles(), ElementsAre(scene, ludo));
  EXPECT_TRUE(scene->answering());
  // The lookup goes by the scene name "CallBreak" from the manifest's scenes list, not by the
  // bundle name "callbreak".
  EXPECT_EQ(sceneBundleFor("CallBreak"), scene);
  EXPECT_NE(findSceneSettings("CallBreak"), std::nullopt);
  EXPECT_THAT(loadedBundles(BundleKind::Resource), ElementsAre(ludo));
}

// Between unloadAsync and the next frame a bundle is in a middle state: loaded() is still true,
// but it answers no asset or scene lookup and its file cannot be loaded again.
TEST_F(Releases, AReleaseInProgressStopsAnswering) {
  auto scene = loadScene();
  std::string path = scene->path();
  auto op = scene->unloadAsync(true);
  // The first caller's flag wins: the journal below says "unload", although this call passed
  // false.
  EXPECT_EQ(scene->unloadAsync(false), op) << "asking again joins the release in progress";
  EXPECT_TRUE(scene->loaded());
  EXPECT_EQ(scene->asset("S-1", AssetType::Sprite), std::nullopt);
  EXPECT_EQ(sceneBundleFor("CallBreak"), nullptr);
  EXPECT_EQ(load(path), nullptr) << "the same file while its release runs";
  engine.stepFrame(0.016);
  EXPECT_TRUE(op->done());
  EXPECT_THAT(journal, ElementsAre("callbreak unload"));
  // Asking a bundle that is already released gives an operation that is done from the start.
  EXPECT_TRUE(scene->unloadAsync(true)->done());
  auto fresh = load(path);
  ASSERT_NE(fresh, nullptr);
  // Loading again makes a new Bundle; the old pointer does not come back to life.
  EXPECT_NE(fresh, scene);
  EXPECT_TRUE(fresh->asset("S-1", AssetType::Sprite));
}

TEST_F(Releases, TheSynchronousReleaseKeepsLoadedObjects) {
  auto scene = loadScene();
  scene->unload(false);
  EXPECT_FALSE(scene->loaded());
  scene->unload(false);  // the host quit after the bundle is already gone
  EXPECT_THAT(journal, ElementsAre("callbreak keep"));

  auto again = loadScene();
  auto op = again->unloadAsync(true);
  // Here the later call's flag wins: the journal gets "keep", although the pending release was
  // started with true.
  again->unload(false);
  EXPECT_TRUE(op->done()) << "the synchronous release finishes one in progress";
  // A further frame gives the overtaken asynchronous release its chance to run; the journal must
  // not get a third line.
  engine.stepFrame(0.016);
  EXPECT_THAT(journal, ElementsAre("callbreak keep", "callbreak keep"));
}

}  // namespace
}  // namespace tolvi::bundle
