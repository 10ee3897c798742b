/*
 * Checks how the resource container picks, loads and serves the shared bundle that goes with a
 * scene. Most tests boot a ShellWorld without configuration and call the container directly, then
 * judge by log lines and by what the getters return. The last one lets a configured game start by
 * itself and compares the times of its log lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell_world.h"
#include "tolvi/shell/resource_table.h"

namespace TolviSDK::testing {
namespace {

// These texts must match the logged ones character for character, odd spacing and spelling
// included, since the tests look lines up by them.
constexpr const char* kNoRow = "AllResourceContainer  || LoaddResourceAssetBundle || Faild to Load AssetBundle ";
constexpr const char* kPath = "    TolviSDK  || AllResourceContainer  || LoaddResourceAssetBundle || LoadBundle || path ";
constexpr const char* kLoaded = "    TolviSDK  || AllResourceContainer  || LoaddResourceAssetBundle || LoadBundle || Bundle Loaded Success ";

// Each row gets a fresh world, so a bundle or log line of one scene cannot satisfy the checks of
// the next. PointRummy is the special case: it has a row, so the "no row" line must not appear,
// yet it loads no file and leaves no bundle.
TEST(ResourceContainer, EveryRowLoadsItsFile) {
  struct Row {
    const char* scene;
    const char* file;  // "" : the row loads nothing
  };
  const std::vector<Row> rows = {
      {"Trivella", "trivellaresources"},     {"Poker_Omaha5", "pokerresourcebundle"},
      {"Poker_Omaha_4Card", "pokerresourcebundle"}, {"Poker_Texas", "texasresources"},
      {"LudoClassicMode", "ludoclassicresources"},  {"Chess", "chessresources"},
      {"ChowkaBara", "chowkabararesources"}, {"Swapfire", "swapfireresources"},
      {"Slicewave", "slicewaveresources"},   {"Dominoes", "dominoesresources"},
      {"Yahtzee", "yahtzeeresources"},       {"Bingo", "bingoresources"},
      {"Tambola", "tambolaresources"},       {"DUZ", "snlresourcebundle"},
      {"EightBallPool", "eightballpoolresource"}, {"PointRummy", ""},
  };
  // A scene added to the table but not listed here fails on this count.
  EXPECT_EQ(resourceTable().size(), rows.size());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.scene);
    ShellWorld world;
    if (*row.file) world.writeResourceBundle(row.file);
    world.boot(std::nullopt);
    world.container()->LoaddResourceAssetBundle(row.scene);
    world.run(0.1);
    EXPECT_TRUE(world.line(std::string("AllResourceContainer  || LoaddResourceAssetBundle || SceneName ") + row.scene));
    EXPECT_FALSE(world.line(kNoRow));
    if (*row.file) {
      EXPECT_TRUE(world.line(kPath + world.content().string() + "/Android/" + row.file));
      // Exactly one success line shows that the file was loaded once, not merely at least once.
      EXPECT_EQ(world.count(kLoaded), 1u);
      ASSERT_TRUE(world.container()->resourceBundle());
      EXPECT_EQ(world.container()->resourceBundle()->name(), row.file);
    } else {
      EXPECT_FALSE(world.line(kPath));
      EXPECT_FALSE(world.container()->resourceBundle());
    }
  }
}

TEST(ResourceContainer, ScenesWithoutARowLoadNothingAndSaySo) {
  // Lookup is by exact name: "pointrummy" and "chess" differ from real rows only in case, "Poker"
  // is just the start of some, and the empty name must not match either.
  for (const char* scene : {"pointrummy", "CallBreak", "chess", "", "Poker"}) {
    SCOPED_TRACE(scene);
    ShellWorld world;
    world.boot(std::nullopt);
    world.container()->LoaddResourceAssetBundle(scene);
    world.run(0.1);
    EXPECT_EQ(world.count(kNoRow), 1u);
    EXPECT_TRUE(world.line(std::string("AllResourceContainer  || LoaddResourceAssetBundle || This Scene Not Found ") + scene));
    EXPECT_FALSE(world.line(kPath));
    // With no bundle loaded a getter gives null.
    EXPECT_FALSE(world.container()->GetTMPfontAssets("Main"));
  }
}

TEST(ResourceContainer, AMissingFileLogsItsFailureNotASuccess) {
  ShellWorld world;
  world.boot(std::nullopt);
  // Bingo has a row, but its file was not written in this world, so the load is tried and has to
  // fail.
  world.container()->LoaddResourceAssetBundle("Bingo");
  world.run(0.1);
  EXPECT_EQ(world.count(kLoaded), 0u);
  EXPECT_TRUE(world.line("    TolviSDK  || AllResourceContainer  || LoaddResourceAssetBundle || LoadBundle || Bundle Load Failed "));
  EXPECT_FALSE(world.container()->GetParticleMatirial("Particle"));
}

// Follows the getters through a change of bundle: null while the old one is being released, found
// once the new one is in, and null again for a name of the wrong kind.
TEST(ResourceContainer, GettersBeforeDuringAndAfterTheLoad) {
  ShellWorld world;
  world.writeResourceBundle("chessresources");
  world.boot(std::nullopt);
  // A resource bundle of an earlier load is released first; the load waits for it.
  world.writeResourceBundle("bingoresources");
  world.container()->LoadBundle(world.file("Android/bingoresources").string());
  world.run(0.1);
  // Holding on to the old bundle lets the test ask later whether it was really unloaded.
  auto earlier = world.container()->resourceBundle();
  ASSERT_TRUE(earlier);

  struct Ask {
    const char* name;
    std::function<bool()> ask;
    const char* noBundle;
    const char* found;
    const char* notFound;
  };
  auto* c = world.container();
  // The not-found texts name the asset of the wrong kind asked for further down: the font getter
  // is given "Particle", both material getters "Main".
  const std::vector<Ask> asks = {
      {"font", [&] { return c->GetTMPfontAssets("Main") != nullptr; },
       "    TolviSDK  || AllResourceContainer  || GetTMPfontAssets || ResourceBundle Not Found ",
       "    TolviSDK  ||  All Resouce Holder || GetTMPfontAssetsMain",
       "   TolviSDK  ||  All Resouce Holder || GetTMPfontAssets  ||  Not Found ||  Particle"},
      {"particle", [&] { return c->GetParticleMatirial("Particle") != nullptr; },
       "    TolviSDK  ||  AllResourceContainer  || GetParticleMatirial || ResourceBundle Not Found ",
       "    TolviSDK  ||  All Resouce Holder || GetParticleMatirial MatParticle",
       "    TolviSDK  ||  All Resouce Holder || GetParticleMatirial Mat  ||  Not Found || Main"},
      {"sprite", [&] { return c->GetSpriteMatirial("SpriteGrey") != nullptr; },
       "     TolviSDK  ||  AllResourceContainer  || GetSpriteMatirial || ResourceBundle Not Found ",
       "    TolviSDK  || All Resouce Holder || GetSpriteMatirial Mat  ||  SpriteGrey",
       "    TolviSDK  ||  All Resouce Holder || GetSpriteMatirial Mat  ||  Not Found || Main"},
  };

  // No frame runs between this call and the first round of asks, so the release is still pending
  // there.
  c->LoaddResourceAssetBundle("Chess");
  for (const Ask& a : asks) {
    SCOPED_TRACE(a.name);
    EXPECT_FALSE(a.ask());  // the release of the earlier bundle has not finished
    EXPECT_TRUE(world.line(a.noBundle));
  }
  world.run(0.1);
  EXPECT_FALSE(earlier->loaded());
  for (const Ask& a : asks) {
    SCOPED_TRACE(a.name);
    EXPECT_TRUE(a.ask());
    EXPECT_TRUE(world.line(a.found));
  }
  // Both names exist in the bundle, as the asks above proved, but as another type; a getter must
  // give null and not the other object.
  EXPECT_FALSE(c->GetTMPfontAssets("Particle"));
  EXPECT_FALSE(c->GetParticleMatirial("Main"));
  EXPECT_FALSE(c->GetSpriteMatirial("Main"));
  for (const Ask& a : asks) EXPECT_TRUE(world.line(a.notFound)) << a.name;

  // What the games get: the same objects again, materials with their look.
  EXPECT_EQ(c->GetTMPfontAssets("Main"), c->GetTMPfontAssets("Main"));
  // U+20B9 is the Indian rupee sign, which the bold font has to be able to draw.
  EXPECT_TRUE(c->GetTMPfontAssets("MainBold")->hasGlyph(U'\u20B9'));
  auto particle = c->GetParticleMatirial("Particle");
  ASSERT_TRUE(particle && particle->mainTexture);
  EXPECT_EQ(particle->mainTexture->name(), "GlowTex");
  EXPECT_TRUE(c->GetSpriteMatirial("SpriteGrey")->grey);
}

// The time scale is 2 for this game. The manager's first wait of 1 second passes before the
// resource load and still takes 1 real second; the later 0.5 + 1.5 = 2 game seconds then take only
// 1.
TEST(ResourceContainer, EightBallPoolHalvesTheLaterWaitsInRealTime) {
  ShellWorld world;
  world.writeSceneBundle("game.bundle", {"EightBallPool"});
  world.writeResourceBundle("eightballpoolresource");
  world.boot(configText([](nlohmann::json& c) { c["data"]["gameData"]["game"] = "EightBallPool"; }));
  world.run(3.0);
  auto start = world.line("TolviGameManager || LoadAssteBundleScene || sceneName || EightBallPool");
  // This line is logged right after the first wait, so it divides the unscaled part from the
  // doubled one.
  auto resource = world.line("SceneName EightBallPool");
  auto loaded = world.line("TolviGameManager || LoadAssteBundleScene || scene Loaded || ");
  ASSERT_TRUE(start && resource && loaded);
  EXPECT_EQ(world.engine.timeScale(), 2);
  // The tolerance grows with the waits: one frame for the single wait, two for the two later ones.
  // In game time those two frames count double, hence 4/60.
  EXPECT_NEAR(resource->realTime - start->realTime, 1.0, 1.0 / 60);
  EXPECT_NEAR(loaded->realTime - resource->realTime, 1.0, 2.0 / 60);
  EXPECT_NEAR(loaded->gameTime - resource->gameTime, 2.0, 4.0 / 60);
  EXPECT_EQ(world.built, std::vector<std::string>{"EightBallPool"});
}

}  // namespace
}  // namespace TolviSDK::testing
