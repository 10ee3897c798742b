// Bundle files as the loader meets them: good ones, and every way a file can be refused.

#include <fstream>
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tolvi/bundle/bundles.h"
#include "tolvi/bundle/locations.h"
#include "tolvi/testkit/log_capture.h"
#include "sample_bundles.h"

namespace tolvi::bundle {
namespace {

using testing::Entries;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

Entries replaced(Entries entries, const std::string& name, std::string bytes) {
  for (auto& [n, b] : entries) {
    if (n == name) b = std::move(bytes);
  }
  return entries;
}

Entries without(Entries entries, const std::string& name) {
  std::erase_if(entries, [&](const auto& e) { return e.first == name; });
  return entries;
}

Entries with(Entries entries, const std::string& name, std::string bytes) {
  entries.emplace_back(name, std::move(bytes));
  return entries;
}

std::string manifestWithAsset(const std::string& asset) {
  return R"({"format": 1, "kind": "resource", "assets": {)" + asset + "}}";
}

struct BundleFiles : ::testing::Test {
  testing::TempFolder folder;
  testkit::LogCapture log;
  ~BundleFiles() override { releaseAllNow(); }

  std::string zip(const std::string& name, const Entries& entries) {
    std::string path = folder.file(name);
    testing::writeZip(path, entries);
    return path;
  }
  std::string raw(const std::string& name, const std::string& bytes) {
    std::string path = folder.file(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
};

TEST_F(BundleFiles, BadFilesAreRefusedWithTheirReason) {
  std::string goodZip;
  {
    testing::TempFolder scratch;
    testing::writeZip(scratch.file("x"), testing::sceneBundle());
    std::ifstream in(scratch.file("x"), std::ios::binary);
    goodZip.assign(std::istreambuf_iterator<char>(in), {});
  }
  struct Case {
    const char* name;
    std::function<std::string(BundleFiles&)> make;
    const char* reason;
  };
  const Case cases[] = {
      {"missing file", [](BundleFiles& f) { return f.folder.file("nothing-here"); }, "no such file"},
      {"a folder", [](BundleFiles& f) { return f.folder.file(""); }, "not a regular file"},
      {"not a zip", [](BundleFiles& f) { return f.raw("text", "just some text"); }, "not a readable zip archive"},
      {"empty file", [](BundleFiles& f) { return f.raw("empty", ""); }, "not a readable zip archive"},
      {"truncated zip", [&](BundleFiles& f) { return f.raw("cut", goodZip.substr(0, goodZip.size() / 2)); },
       "not a readable zip archive"},
      {"manifest missing", [](BundleFiles& f) { return f.zip("nomanifest", without(testing::sceneBundle(), "manifest.json")); },
       "no manifest.json"},
      {"manifest in a folder only",
       [](BundleFiles& f) { return f.zip("deep", {{"data/manifest.json", "{}"}}); }, "no manifest.json"},
      {"manifest not JSON",
       [](BundleFiles& f) { return f.zip("notjson", replaced(testing::sceneBundle(), "manifest.json", "{kind: scene")); },
       "manifest.json is malformed"},
      {"manifest not an object",
       [](BundleFiles& f) { return f.zip("list", replaced(testing::sceneBundle(), "manifest.json", "[1, 2]")); },
       "manifest.json is malformed"},
      {"entry with ..", [](BundleFiles& f) { return f.zip("dotdot", with(testing::sceneBundle(), "../evil.png", "x")); },
       "unsafe name"},
      {"entry inside with ..",
       [](BundleFiles& f) { return f.zip("inner", with(testing::sceneBundle(), "sprites/../../evil", "x")); },
       "unsafe name"},
      {"absolute entry", [](BundleFiles& f) { return f.zip("abs", with(testing::sceneBundle(), "/etc/evil", "x")); },
       "unsafe name"},
      {"backslash entry",
       [](BundleFiles& f) { return f.zip("back", with(testing::sceneBundle(), "sprites\\evil.png", "x")); },
       "unsafe name"},
      {"asset entry with ..",
       [](BundleFiles& f) {
         return f.zip("assetdotdot", {{"manifest.json", manifestWithAsset(R"("A": {"type": "data", "entry": "../a"})")}});
       },
       "unsafe entry"},
      {"asset entry absolute",
       [](BundleFiles& f) {
         return f.zip("assetabs", {{"manifest.json", manifestWithAsset(R"("A": {"type": "data", "entry": "/a"})")}});
       },
       "unsafe entry"},
      {"asset named with ..",
       [](BundleFiles& f) {
         return f.zip("namedotdot", {{"manifest.json", manifestWithAsset(R"("../A": {"type": "data", "entry": "a"})")},
                                     {"a", "x"}});
       },
       "unsafe name"},
      {"asset entry not in the archive",
       [](BundleFiles& f) { return f.zip("gone", without(testing::sceneBundle(), "fonts/Main.ttf")); },
       "missing entry \"fonts/Main.ttf\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    std::string path = c.make(*this);
    std::string error;
    EXPECT_EQ(load(path, &error), nullptr);
    EXPECT_THAT(error, HasSubstr(c.reason));
    EXPECT_EQ(log.count(core::LogLevel::Error), 1u);
    EXPECT_TRUE(log.contains("Bundle || cannot load " + path + " || " + error));
  }
  EXPECT_TRUE(loadedBundles().empty());
}

TEST_F(BundleFiles, ASceneBundleServesItsAssetsByNameAndType) {
  auto bundle = load(zip("callbreak.bundle", testing::sceneBundle()));
  ASSERT_NE(bundle, nullptr);
  EXPECT_TRUE(bundle->isSceneBundle());
  EXPECT_EQ(bundle->name(), "callbreak");
  EXPECT_THAT(bundle->sceneNames(), ElementsAre("CallBreak"));
  EXPECT_THAT(loadedBundles(), ElementsAre(bundle));

  struct Case {
    const char* name;
    AssetType type;
    const char* bytes;  // null: none
  };
  const Case cases[] = {
      {"S-1", AssetType::Sprite, "png bytes of S-1"},
      {"Panel", AssetType::Sprite, "png bytes of Panel"},
      {"Main", AssetType::Font, "ttf bytes"},
      {"CardThrow", AssetType::Audio, "wav bytes"},
      {"S-1", AssetType::Texture, nullptr},
      {"Main", AssetType::Material, nullptr},
      {"s-1", AssetType::Sprite, nullptr},
      {"S-14", AssetType::Sprite, nullptr},
      {"", AssetType::Sprite, nullptr},
      {"sprites/S-1.png", AssetType::Sprite, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " as " + std::string(assetTypeName(c.type)));
    auto asset = bundle->asset(c.name, c.type);
    ASSERT_EQ(asset.has_value(), c.bytes != nullptr);
    if (asset) {
      EXPECT_EQ(asset->text(), c.bytes);
    }
  }

  auto card = bundle->asset("S-1", AssetType::Sprite);
  EXPECT_EQ(card->entry.pivot, (std::array<double, 2>{0.25, 0.75}));
  EXPECT_EQ(card->entry.pixelsPerUnit, 50);
  EXPECT_FALSE(card->entry.border);
  auto panel = bundle->asset("Panel", AssetType::Sprite);
  EXPECT_EQ(panel->entry.pivot, (std::array<double, 2>{0.5, 0.5}));
  EXPECT_EQ(panel->entry.pixelsPerUnit, 100);
  EXPECT_EQ(panel->entry.border, (std::array<int, 4>{24, 12, 24, 12}));

  auto glow = bundle->asset("Glow", AssetType::Material);
  ASSERT_TRUE(glow && glow->material);
  EXPECT_EQ(*glow->material, (MaterialDescriptor{{0xFF, 0x80, 0x00, 0x40}, true, "S-1"}));
  EXPECT_THAT(bundle->assetNames(AssetType::Sprite), ElementsAre("Panel", "S-1"));
}

TEST_F(BundleFiles, SceneSettingsAreTheSceneNamedJsonDocument) {
  auto bundle = load(zip("callbreak.bundle",
                         with(replaced(testing::sceneBundle(), "manifest.json", R"({
      "format": 1, "kind": "scene", "scenes": ["CallBreak", "Broken"],
      "assets": {
        "CallBreak": {"type": "settings", "entry": "settings/CallBreak.json"},
        "Broken": {"type": "settings", "entry": "settings/Broken.json"},
        "Other": {"type": "data", "entry": "settings/CallBreak.json"}
      }})"),
                              "settings/Broken.json", "{\"turnSeconds\": ")));
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->name(), "callbreak") << "the file name when the manifest names none";
  EXPECT_EQ(bundle->sceneSettings("CallBreak"), R"({"turnSeconds": 20, "botNames": ["A", "B"]})");
  EXPECT_EQ(findSceneSettings("CallBreak"), bundle->sceneSettings("CallBreak"));
  EXPECT_EQ(bundle->sceneSettings("Other"), std::nullopt) << "not a settings asset";
  EXPECT_EQ(bundle->sceneSettings("Chess"), std::nullopt);
  EXPECT_EQ(bundle->sceneSettings("Broken"), std::nullopt);
  EXPECT_TRUE(log.contains("the settings of Broken are not JSON"));
  EXPECT_EQ(findSceneSettings("Chess"), std::nullopt);
}

TEST_F(BundleFiles, AResourceBundleIsNoSceneBundle) {
  auto bundle = load(zip("chessresources", testing::resourceBundle()));
  ASSERT_NE(bundle, nullptr);
  EXPECT_FALSE(bundle->isSceneBundle());
  EXPECT_TRUE(bundle->sceneNames().empty());
  EXPECT_EQ(bundle->asset("Main", AssetType::Font)->text(), "ttf bytes of chessresources");
  EXPECT_EQ(bundle->asset("Shine", AssetType::Material)->material,
            (MaterialDescriptor{{0x10, 0x20, 0x30, 0x40}, false, ""}));
  EXPECT_EQ(sceneBundleFor("Chess"), nullptr);
}

TEST_F(BundleFiles, ABadMaterialDocumentIsLoggedAndAnswersNone) {
  auto bundle = load(zip("res", replaced(testing::resourceBundle(), "materials/Shine.json", R"({"tint": "red"})")));
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->asset("Shine", AssetType::Material), std::nullopt);
  EXPECT_TRUE(log.contains("asset Shine || material is malformed: tint"));
}

TEST_F(BundleFiles, TheSameFileIsLoadedOnce) {
  std::string path = zip("chessresources", testing::resourceBundle());
  auto first = load(path);
  auto again = load(folder.file("./chessresources"));
  EXPECT_EQ(first, again);
  EXPECT_EQ(loadedBundles().size(), 1u);
}

TEST(BundleLocations, ResourceBundlesAreInThePlatformFolder) {
  EXPECT_EQ(resourceBundlePath("/opt/tolvi/data", "/chessresources"), "/opt/tolvi/data/Android/chessresources");
}

}  // namespace
}  // namespace tolvi::bundle
