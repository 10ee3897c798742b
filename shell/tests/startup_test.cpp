/*
 * Runs the whole start-up in a ShellWorld, from the activity's configuration text to the game
 * scene, and then the quit back to the host. A test writes its bundles, boots, lets the manual
 * clock run, and judges by log lines, splash state and built scenes. In a good run the loader
 * starts within two frames, then loads resources and turns the screen after 1 s, changes the
 * picture after 1.5 s and loads the scene after 3 s. The lengths passed to run() are chosen around
 * those moments, so a change to the loader's waits has to be followed here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell_world.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/core/engine.h"

namespace TolviSDK::testing {
namespace {

namespace core = tolvi::core;
using tolvi::device::Orientation;

// Also the default frame length of ShellWorld::run, so it serves as the tolerance when times in
// the log are compared.
constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kSettings = R"({"turnSeconds":20})";

// The loading text goes on cycling: two samples half a second apart differ.
void expectAnimating(ShellWorld& world) {
  const std::string before = world.loadingText();
  // Half a second is one animation step. A whole cycle of four steps would bring back the same
  // text and hide that it moves.
  world.run(0.5);
  EXPECT_NE(world.loadingText(), before);
  // rfind with position 0 only tries the start of the text, so this is a prefix test; the number
  // of dots is left open.
  EXPECT_EQ(world.loadingText().rfind("Loading", 0), 0u) << world.loadingText();
}

TEST(Startup, FromProcessStartToTheSceneLoadedByName) {
  // Both directions are run because the flag decides the device orientation and the logged True or
  // False, while the timing must be the same.
  for (bool landscape : {true, false}) {
    SCOPED_TRACE(landscape ? "landscape" : "portrait");
    ShellWorld world(true);
    // Both bundles have to be in place before boot, as the loader starts on them by itself.
    world.writeSceneBundle("game.bundle", {"Chess"}, kSettings);
    world.writeResourceBundle("chessresources");
    world.boot(configText([&](nlohmann::json& c) { c["data"]["gameData"]["isLandscapeGame"] = landscape; }));
    ASSERT_NE(world.bridge(), nullptr);
    EXPECT_TRUE(world.line("True"));
    // Checked before any time has passed: the colour from the game data is stored as early as the
    // boot frame.
    EXPECT_EQ(world.store.getString("selectedColor"), "green");
    EXPECT_EQ(world.loadingText(), "Loading");
    EXPECT_EQ(world.warning(), std::nullopt);

    // 1.2 s lies between the orientation change at about 1 s and the picture change at about 1.5
    // s, so the screen is already turned while the default splash still shows.
    world.run(1.2);
    EXPECT_EQ(world.device.orientation(), landscape ? Orientation::LandscapeLeft : Orientation::Portrait);
    EXPECT_EQ(world.shownPictures(), std::vector<std::string>{"Splash"});
    // Now at 1.7 s, past the picture change but well before the scene load.
    world.run(0.5);
    EXPECT_EQ(world.shownPictures(), std::vector<std::string>{"Splash_Chess"});
    // Now at 3.2 s, just past the scene load at about 3 s.
    world.run(1.5);

    auto start = world.line("TolviGameManager || LoadAssteBundleScene || sceneName || Chess");
    auto resource = world.line("AllResourceContainer  || LoaddResourceAssetBundle || SceneName Chess");
    auto oriented = world.line("TolviGameManager || LoadAssteBundleScene || orientation change || ");
    auto changed = world.line("TolviSplashScreenManager || ChangeSplashScreen || Succedd  ");
    auto loaded = world.line("<color><b>TolviGameManager || LoadAssteBundleScene || scene Loaded || </b></color>");
    // All five lines are asserted because their optionals are dereferenced in the comparisons
    // below.
    ASSERT_TRUE(start && resource && oriented && changed && loaded);
    EXPECT_LT(start->gameTime, 2 * kFrame);
    // The times are compared as differences, so the frame in which the loader happened to start
    // doesn't matter. One frame of slack is needed because a wait can only end on a frame.
    EXPECT_NEAR(resource->gameTime - start->gameTime, 1.0, kFrame);
    EXPECT_NEAR(oriented->gameTime - start->gameTime, 1.0, kFrame);
    EXPECT_NEAR(changed->gameTime - oriented->gameTime, 0.5, kFrame);
    EXPECT_NEAR(loaded->gameTime - changed->gameTime, 1.5, kFrame);
    EXPECT_TRUE(world.line(landscape ? "isLandscapeGame || <color><b> True</b></color>"
                                     : "isLandscapeGame || <color><b> False</b></color>"));

    // The scene bundle survived the resource container's release; the scene got its settings.
    EXPECT_EQ(world.built, std::vector<std::string>{"Chess"});
    EXPECT_EQ(world.engine.scenes().activeName(), "Chess");
    EXPECT_EQ(world.builtSettings, std::optional<std::string>(kSettings));
    // The splash goes away with the boot scene, while the bridge and the resource container live
    // on into the game scene.
    EXPECT_EQ(world.splash(), nullptr);
    ASSERT_NE(world.bridge(), nullptr);
    ASSERT_NE(world.container(), nullptr);
    EXPECT_EQ(world.bridge()->sdkConfig.data.gameData.game, "Chess");
    // The font comes from the resource bundle written above and can still be fetched after the
    // scene change.
    EXPECT_TRUE(world.container()->GetTMPfontAssets("Main"));
    EXPECT_EQ(world.count("Bundle Loaded Success"), 1u);

    // Nothing of the configuration text reached the log.
    EXPECT_TRUE(world.log.clean("token-for-the-shell-tests"));
    EXPECT_TRUE(world.log.clean("lobby-1"));
    EXPECT_TRUE(world.log.clean("\"gameData\""));
  }
}

TEST(Startup, TheOrderOfTheLoaderLines) {
  ShellWorld world(true);
  // Two scenes show that each path in the bundle is listed, although only Chess is loaded. No
  // resource bundle is written, which makes the "Bundle Load Failed" line part of the expected
  // run: that failure doesn't stop the loading.
  world.writeSceneBundle("game.bundle", {"Chess", "Chess2"});
  world.boot(configText());
  world.run(3.5);
  // The list is compared whole, so an added, missing or moved loader line fails the test. The
  // unload lines appear twice: once before the scene bundle is opened and once in the resource
  // step.
  const std::vector<std::string> expected = {
      "True",
      "TolviGameManager || CallBackMethod || SDK || AssetsPath : game.bundle",
      "TolviGameManager || CallBackMethod || assetBundlePath : " + world.file("game.bundle").string(),
      "<color>1 CallBackMethod => assetBundlePath </color>",
      "TolviGameManager || UnloadAllAssetBundlesAsync",
      "All AssetBundles Unloaded",
      "TolviGameManager || OnComplete || UnloadAllAssetBundlesAsync",
      "<color>2 CallBackMethod || Going For Asset Bundle Load </color>",
      "<color>3 CallBackMethod || Found Bundle Not null || </color>",
      "<color>4 CallBackMethod || assetBundle.isStreamedSceneAssetBundle || </color>",
      "<color>5 CallBackMethod || i: 0 || scenePaths || </color>Chess",
      "<color>5 CallBackMethod || i: 1 || scenePaths || </color>Chess2",
      "TolviGameManager || LoadAssteBundleScene || sceneName || Chess",
      "AllResourceContainer  || LoaddResourceAssetBundle || SceneName Chess",
      "TolviGameManager || UnloadAllAssetBundlesAsync",
      "All AssetBundles Unloaded",
      "    TolviSDK  || AllResourceContainer  || LoaddResourceAssetBundle || LoadBundle || path " +
          (world.content().string() + "/Android/chessresources"),
      "    TolviSDK  || AllResourceContainer  || LoaddResourceAssetBundle || LoadBundle || Bundle Load Failed ",
      "TolviGameManager || LoadAssteBundleScene || isLandscapeGame || <color><b> True</b></color>",
      "TolviGameManager || LoadAssteBundleScene || orientation change || ",
      "TolviSplashScreenManager || ChangeSplashScreen || Scene Name  Chess",
      "TolviSplashScreenManager || ChangeSplashScreen || Succedd  ",
      "TolviGameManager || LoadAssteBundleScene || Screen Changed || ",
      "<color><b>TolviGameManager || LoadAssteBundleScene || scene Loaded || </b></color>",
  };
  std::vector<std::string> seen;
  for (const LogLine& l : world.lines()) {
    // Lines with these two prefixes come in between the loader's own and are left out, so that the
    // list pins the loader alone.
    if (l.text.rfind("Bundle || ", 0) == 0 || l.text.rfind("HostBridge", 0) == 0) continue;
    seen.push_back(l.text);
  }
  EXPECT_EQ(seen, expected);
}

// One stop of the loader: what the start-up is given and what it must show afterwards.
struct Stop {
  const char* name;
  // Nothing here means an activity without the extra, as opposed to an extra with an empty text;
  // both end at the same log line.
  std::optional<std::string> data;
  // Runs before boot, to put a broken bundle in place. Where it is empty, no bundle file exists.
  std::function<void(ShellWorld&)> prepare;
  std::optional<std::string> warning;  // "@" stands for the resolved bundle path
  const char* lastLine;                // the line the loader stopped after
  // Whether the colour preference was stored: true for the stops after the game data was accepted,
  // false for those before.
  bool colorWritten;
};

TEST(Startup, LoadingStopsAtEachFailurePointWithTheSplashAnimating) {
  auto withGame = [](std::function<void(nlohmann::json&)> edit) { return configText(std::move(edit)); };
  // The path depends on each world's own folder and isn't known yet, so '@' keeps its place until
  // the case runs.
  const std::string missingFile = " Asset File Not Found in specific path@\n PLEASE  TRY AFTER SOME TIME  ";
  const char* notLoaded = "<color>6 CallBackMethod || assetBundle == null || scene Loaded || </color>";
  // A scene bundle for "Chess" with one more entry of that name.
  auto withEntry = [](std::string entry) {
    // The entry name is captured by value, because this function is stored in the table and called
    // after withEntry has returned.
    return [entry](ShellWorld& w) {
      tolvi::testkit::writeZip(w.file("game.bundle").string(),
                                       {{"manifest.json", R"({"format":1,"kind":"scene","scenes":["Chess"],"assets":{}})"},
                                        {entry, "x"}});
    };
  };
  // The cases go from the earliest stop to the latest: text, data, game data, path, file, then the
  // content of the bundle. A folder at the path counts as a missing file and warns; a file that
  // isn't a usable bundle ends at the same log line but shows no warning. One entry name that
  // leads out of the bundle is enough to refuse it, even with a valid manifest.
  const std::vector<Stop> stops = {
      {"no extra", std::nullopt, {}, std::nullopt, "TolviGameManager || CallBackMethod || no configuration text", false},
      {"empty text", std::string(), {}, std::nullopt, "TolviGameManager || CallBackMethod || no configuration text", false},
      {"not JSON", std::string("{data:"), {}, std::nullopt, "TolviGameManager || CallBackMethod || configuration not read || ", false},
      {"not an object", std::string("[1]"), {}, std::nullopt, "configuration not read || ", false},
      {"wrong type", withGame([](auto& c) { c["data"]["gameData"]["isPlay"] = "yes"; }), {}, std::nullopt,
       "configuration not read || data.gameData.isPlay", false},
      {"no data", std::string(R"({"other":{}})"), {}, " data is not found PLEASE TRY AFTER SOME TIME  ",
       "TolviGameManager || CallBackMethod || configuration has no data", false},
      {"no game data", withGame([](auto& c) { c["data"].erase("gameData"); }), {},
       " gameData is not found PLEASE TRY AFTER SOME TIME  ", "TolviGameManager || CallBackMethod || configuration has no gameData", false},
      {"empty path", withGame([](auto& c) { c["data"]["gameData"]["assetsPath"] = ""; }), {},
       " Asset File Not Found in specific path\n PLEASE  TRY AFTER SOME TIME  ", "7 Asset Bundle Could Not Be Found", true},
      {"absent path", withGame([](auto& c) { c["data"]["gameData"].erase("assetsPath"); }), {},
       " Asset File Not Found in specific path\n PLEASE  TRY AFTER SOME TIME  ", "7 Asset Bundle Could Not Be Found", true},
      {"missing file", configText(), {}, missingFile, notLoaded, true},
      {"a folder", configText(), [](ShellWorld& w) { std::filesystem::create_directory(w.file("game.bundle")); },
       missingFile, notLoaded, true},
      {"not a zip", configText(), [](ShellWorld& w) { w.writeFile("game.bundle", "not a zip at all"); }, std::nullopt,
       notLoaded, true},
      {"entry climbing out", configText(), withEntry("../escape.txt"), std::nullopt, notLoaded, true},
      {"absolute entry", configText(), withEntry("/etc/escape.txt"), std::nullopt, notLoaded, true},
      {"no scenes in it", configText(),
       [](ShellWorld& w) {
         tolvi::testkit::writeZip(w.file("game.bundle").string(),
                                  {{"manifest.json", R"({"format":1,"kind":"resource","name":"x","assets":{}})"}});
       },
       std::nullopt, "<color>3 CallBackMethod || Found Bundle Not null || </color>", true},
  };
  for (const Stop& stop : stops) {
    SCOPED_TRACE(stop.name);
    // Built without pictures, as only the texts of the splash are looked at here.
    ShellWorld world;
    if (stop.prepare) stop.prepare(world);
    world.boot(stop.data);
    // Longer than the 3 s or so of a full loading, so a loader that went on past its stop would
    // have built the scene by now.
    world.run(4.0);
    EXPECT_TRUE(world.built.empty());
    EXPECT_FALSE(world.line("TolviGameManager || LoadAssteBundleScene"));
    ASSERT_NE(world.splash(), nullptr);
    // Copied because the table entry is const and the '@' has to be replaced by this world's path.
    std::optional<std::string> warning = stop.warning;
    if (warning) {
      const auto at = warning->find('@');
      if (at != std::string::npos) warning->replace(at, 1, world.file("game.bundle").string());
    }
    EXPECT_EQ(world.warning(), warning);
    EXPECT_EQ(world.store.has("selectedColor"), stop.colorWritten);
    // The stop line is the loader's last: nothing of the loader follows it.
    std::string last;
    // Keeps overwriting `last`, so it ends as the final line that isn't one of the "Bundle || "
    // lines.
    for (const LogLine& l : world.lines()) {
      if (l.text.rfind("Bundle || ", 0) != 0) last = l.text;
    }
    // A search and not an equality, since some stop lines go on with details, such as the field
    // that couldn't be read.
    EXPECT_NE(last.find(stop.lastLine), std::string::npos) << last;
    expectAnimating(world);
  }
}

// With both the file and the token missing, the file's warning stays and the token's is not shown.
// A missing token alone warns, but the scene still loads.
TEST(Startup, OnlyTheFirstWarningShowsAndOnlyAMissingFileStopsTheLoading) {
  struct Case {
    const char* name;
    bool file;
    std::optional<std::string> token;  // none: the key is left out
    std::optional<std::string> warning;
    bool sceneLoaded;
  };
  // Only the beginning of the message: the full text goes on with the resolved path.
  const std::string missing = " Asset File Not Found in specific path";
  const std::string noToken = " accessToken is not found PLEASE TRY AFTER SOME TIME  ";
  for (const Case& c : std::vector<Case>{{"missing file and empty token", false, "", missing, false},
                                         {"missing file and no token", false, std::nullopt, missing, false},
                                         {"empty token", true, "", noToken, true},
                                         {"no token", true, std::nullopt, noToken, true},
                                         {"all given", true, "token-ok", std::nullopt, true}}) {
    SCOPED_TRACE(c.name);
    ShellWorld world;
    if (c.file) world.writeSceneBundle("game.bundle", {"Chess"});
    world.boot(configText([&](nlohmann::json& config) {
      if (c.token) {
        config["data"]["accessToken"] = *c.token;
      } else {
        config["data"].erase("accessToken");
      }
    }));
    // 2.5 s is after the picture change and before the scene load, so the warning is read while
    // the splash still exists. One more second takes the run past the load.
    world.run(2.5);
    auto warning = world.warning();
    ASSERT_EQ(warning.has_value(), c.warning.has_value());
    if (warning) {
      EXPECT_EQ(warning->rfind(*c.warning, 0), 0u) << *warning;
    }
    world.run(1.0);
    EXPECT_EQ(!world.built.empty(), c.sceneLoaded);
  }
}

TEST(Startup, ASecondHostBridgeDestroysItselfAndLeavesTheConfigurationAlone) {
  ShellWorld world;
  world.writeSceneBundle("game.bundle", {"Chess"});
  world.boot(configText());
  TolviGameManager* first = world.bridge();
  // Changed by hand after the read, as a mark: if a second bridge replaced the record, the change
  // would be lost.
  first->sdkConfig.data.gameData.isPlay = true;
  // The copy carries both components that live on across scenes. After the run its whole object is
  // gone, not just the components.
  core::Object* copy = core::Object::create("Copy");
  copy->addComponent<TolviGameManager>();
  copy->addComponent<AllResourceContainer>();
  world.run(3.5);
  EXPECT_EQ(world.bridge(), first);
  EXPECT_TRUE(first->sdkConfig.data.gameData.isPlay);
  EXPECT_EQ(world.engine.findByName("Copy"), nullptr);
  // The configuration was handled once, by the first bridge; the copy left before doing so.
  EXPECT_EQ(world.count("TolviGameManager || CallBackMethod || SDK"), 1u);
  EXPECT_EQ(world.built, std::vector<std::string>{"Chess"});
}

TEST(Startup, AFailingResourceStepIsLoggedAndTheSceneStillLoads) {
  ShellWorld world;
  world.writeSceneBundle("game.bundle", {"Chess"});
  world.boot(configText());
  // boot has only run a frame of 0 s and the resource step comes a second later, so the container
  // is gone when the loader needs it. The exception is logged and the scene loads all the same.
  core::destroy(&world.container()->object());
  world.run(3.5);
  EXPECT_TRUE(world.line(" TolviGameManager || LoadAssteBundleScene || Exception "));
  EXPECT_EQ(world.built, std::vector<std::string>{"Chess"});
}

// Quitting has to work from a loaded scene and from a stopped loader alike; in the third case no
// bundle file exists, so no scene is built.
TEST(HostQuit, SetsTheResultAndFinishesWhateverWasLoaded) {
  struct Case {
    bool isLowInternet;
    bool sceneLoaded;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{{false, true, "{'data':'game End.', 'score':'0','isLowInternet':False}"},
                                         {true, true, "{'data':'game End.', 'score':'0','isLowInternet':True}"},
                                         {false, false, "{'data':'game End.', 'score':'0','isLowInternet':False}"}}) {
    SCOPED_TRACE(c.text);
    ShellWorld world;
    if (c.sceneLoaded) world.writeSceneBundle("game.bundle", {"Chess"});
    world.boot(configText());
    world.run(3.5);
    ASSERT_EQ(!world.built.empty(), c.sceneLoaded);
    // Taken before the quit, so that the bundle can still be asked afterwards whether it is
    // loaded.
    auto scene = world.bridge()->assetBundle;
    // Puts one picture into the cache; without it, the check for an empty cache below would prove
    // nothing.
    world.client.cache().put("http://pictures.test/a.png", std::make_shared<tolvi::image::Image>(2, 2));

    world.bridge()->OnClickQuite(c.isLowInternet);
    EXPECT_TRUE(world.line(std::string("TolviGameManager || OnClickQuite  ||  isLowInternet ") +
                           (c.isLowInternet ? "True" : "False")));
    EXPECT_EQ(world.activity->ending(), tolvi::host::Ending::Finished);
    EXPECT_EQ(world.activity->result().code, -1);
    using Extras = std::vector<std::pair<std::string, std::string>>;
    // Compared character by character: the host gets exactly one extra, in single quotes and with
    // a capitalised True or False, which is not strict JSON.
    EXPECT_EQ(world.activity->result().extras, (Extras{{"callBackFromUnityToRN", c.text}}));
    if (scene) {
      EXPECT_FALSE(scene->loaded());
    }
    EXPECT_EQ(world.client.cache().size(), 0u);
    // The activity's ending is set within the call itself, whereas the engine is checked for
    // having finished only after one more frame.
    world.engine.stepFrame(kFrame);
    EXPECT_TRUE(world.engine.finished());
  }
}

}  // namespace
}  // namespace TolviSDK::testing
