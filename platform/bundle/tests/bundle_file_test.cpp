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

// Works on its own copy of the list, so the sample bundle passed in stays as it was. The name has
// to occur once, since the bytes are moved into the match. A name that is not there changes
// nothing and fails nothing: a misspelt one would quietly test the intact bundle.
Entries replaced(Entries entries, const std::string& name, std::string bytes) {
  for (auto& [n, b] : entries) {
    if (n == name) b = std::move(bytes);
  }
  return entries;
}

// Drops every entry of that name from a copy; like `replaced`, it says nothing when there is none.
Entries without(Entries entries, const std::string& name) {
  std::erase_if(entries, [&](const auto& e) { return e.first == name; });
  return entries;
}

// Appends without looking for an entry of the same name. Added to a good sample bundle, the extra
// entry is then the one thing a refusal can be about.
Entries with(Entries entries, const std::string& name, std::string bytes) {
  entries.emplace_back(name, std::move(bytes));
  return entries;
}

// `asset` is a whole member, name included: `"A": {"type": "data", "entry": "a"}`. The closing
// `}}` ends the assets object and then the manifest.
std::string manifestWithAsset(const std::string& asset) {
  return R"({"format": 1, "kind": "resource", "assets": {)" + asset + "}}";
}

// Each test gets a folder and a log of its own, but loaded bundles are held outside the fixture
// (`loadedBundles` is a free function), so they have to be let go between tests.
struct BundleFiles : ::testing::Test {
  testing::TempFolder folder;
  testkit::LogCapture log;
  // The destructor's body runs before the members are destroyed, so the release happens while the
  // log still captures and the folder is still there.
  ~BundleFiles() override { releaseAllNow(); }

  std::string zip(const std::string& name, const Entries& entries) {
    std::string path = folder.file(name);
    testing::writeZip(path, entries);
    return path;
  }
  // For files that are no zip, or a zip whose bytes a test has edited; `zip` is for well-formed
  // archives.
  std::string raw(const std::string& name, const std::string& bytes) {
    std::string path = folder.file(name);
    // Binary mode keeps the bytes as given. The stream is a temporary, closed at the end of this
    // statement, so the file is complete before its path is handed to `load`.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
};

TEST_F(BundleFiles, BadFilesAreRefusedWithTheirReason) {
  std::string goodZip;
  {
    // The archive is needed only as bytes to cut, so it is written to a folder that ends with this
    // block.
    testing::TempFolder scratch;
    testing::writeZip(scratch.file("x"), testing::sceneBundle());
    std::ifstream in(scratch.file("x"), std::ios::binary);
    // Stream buffer iterators take every byte, where formatted reading would skip whitespace; `{}`
    // is the end iterator.
    goodZip.assign(std::istreambuf_iterator<char>(in), {});
  }
  struct Case {
    const char* name;
    // Run inside the loop and given the fixture, so each file is written to this test's folder
    // just before it is loaded.
    std::function<std::string(BundleFiles&)> make;
    const char* reason;
  };
  // Every case but the first few starts from something loadable and spoils one thing, so that the
  // reason can be told apart. Half a zip has lost the end record that leads to the central
  // directory, hence the same reason as plain text. A manifest.json below a folder does not count
  // as the manifest.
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
         // The archive itself holds only a well-named manifest.json. "../a" is not in it either,
         // so the expected reason also fixes the order: the entry's path is checked before its
         // presence.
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
         // Here the entry "a" is well named and present, which leaves the asset's own name as the
         // only ground for refusal.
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
    // Without this the count below would include the errors of the earlier cases.
    log.clear();
    std::string path = c.make(*this);
    std::string error;
    EXPECT_EQ(load(path, &error), nullptr);
    EXPECT_THAT(error, HasSubstr(c.reason));
    // Exactly one error: a refusal must not be logged again by each layer it passes through.
    EXPECT_EQ(log.count(core::LogLevel::Error), 1u);
    // The log carries the same text as the caller's `error`, after the path that was asked for.
    EXPECT_TRUE(log.contains("Bundle || cannot load " + path + " || " + error));
  }
  // A refused file must leave nothing behind in the list of loaded bundles.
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
  // The null rows fix how strict the lookup is: the type must match, case counts ("s-1"), a longer
  // name does not fall back to a shorter one ("S-14"), and an entry's path in the archive is no
  // asset name.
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
    // An assertion, not an expectation, so that a wrong answer stops the test before the bytes are
    // compared.
    ASSERT_EQ(asset.has_value(), c.bytes != nullptr);
    if (asset) {
      EXPECT_EQ(asset->text(), c.bytes);
    }
  }

  auto card = bundle->asset("S-1", AssetType::Sprite);
  // S-1 has values of its own; Panel below has the pivot and pixels per unit that the manifest
  // parser fills in when the fields are absent.
  EXPECT_EQ(card->entry.pivot, (std::array<double, 2>{0.25, 0.75}));
  EXPECT_EQ(card->entry.pixelsPerUnit, 50);
  EXPECT_FALSE(card->entry.border);
  auto panel = bundle->asset("Panel", AssetType::Sprite);
  EXPECT_EQ(panel->entry.pivot, (std::array<double, 2>{0.5, 0.5}));
  EXPECT_EQ(panel->entry.pixelsPerUnit, 100);
  EXPECT_EQ(panel->entry.border, (std::array<int, 4>{24, 12, 24, 12}));

  auto glow = bundle->asset("Glow", AssetType::Material);
  // Checks both the asset and its optional descriptor, as the next line dereferences them.
  ASSERT_TRUE(glow && glow->material);
  // The tint is red, green, blue, alpha: this one would be written "#FF800040". Then come grey and
  // the texture's name.
  EXPECT_EQ(*glow->material, (MaterialDescriptor{{0xFF, 0x80, 0x00, 0x40}, true, "S-1"}));
  // `ElementsAre` compares the order too, and the font, audio and material assets must not show up
  // among the sprites.
  EXPECT_THAT(bundle->assetNames(AssetType::Sprite), ElementsAre("Panel", "S-1"));
}

TEST_F(BundleFiles, SceneSettingsAreTheSceneNamedJsonDocument) {
  // Three assets tell the rules apart: CallBreak is a proper settings document, Broken is one
  // whose JSON breaks off, and Other points at CallBreak's entry but is typed as data.
  auto bundle = load(zip("callbreak.bundle",
                         with(replaced(testing::sceneBundle(), "manifest.json", R"({
      "format": 1, "kind": "scene", "scenes": ["CallBreak", "Broken"],
      "assets": {
        "CallBreak": {"type": "settings", "entry": "settings/CallBreak.json"},
        "Broken": {"type": "settings", "entry": "settings/Broken.json"},
        "Other": {"type": "data", "entry": "settings/CallBreak.json"}
      }})"),
                              "settings/Broken.json", "{\"turnSeconds\": ")));
  // Broken.json does not stop the load; its content matters only once that scene's settings are
  // asked for.
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->name(), "callbreak") << "the file name when the manifest names none";
  EXPECT_EQ(bundle->sceneSettings("CallBreak"), R"({"turnSeconds": 20, "botNames": ["A", "B"]})");
  // The free function finds the settings without being told which bundle holds them.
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
  // The bundle is loaded, yet a resource bundle never answers for a scene.
  EXPECT_EQ(sceneBundleFor("Chess"), nullptr);
}

TEST_F(BundleFiles, ABadMaterialDocumentIsLoggedAndAnswersNone) {
  auto bundle = load(zip("res", replaced(testing::resourceBundle(), "materials/Shine.json", R"({"tint": "red"})")));
  ASSERT_NE(bundle, nullptr);
  // The load succeeds and the fault surfaces when the asset is asked for. The answer is then no
  // asset at all, not one with an empty material.
  EXPECT_EQ(bundle->asset("Shine", AssetType::Material), std::nullopt);
  EXPECT_TRUE(log.contains("asset Shine || material is malformed: tint"));
}

// Where an entry's record of the central directory starts (its name follows the 46 fixed bytes).
std::size_t centralRecordOf(const std::string& file, const std::string& name) {
  // A zip holds each name at least twice, in the local header and in the central directory, and a
  // stored manifest may mention it as well. So each occurrence is tried until one has the central
  // signature 46 bytes before it.
  for (std::size_t at = file.find(name); at != std::string::npos; at = file.find(name, at + 1)) {
    // The first test keeps the unsigned subtraction from wrapping for a name near the start of the
    // file.
    if (at >= 46 && file.compare(at - 46, 4, "PK\x01\x02") == 0) return at - 46;
  }
  // Marks the test as failed but does not stop it; the caller goes on with offset 0.
  ADD_FAILURE() << "no central record of " << name;
  return 0;
}

// Overwrites bytes in place, lowest first, and never lengthens the file: 12 in two bytes becomes
// 0c 00. The whole field must lie inside the string.
void putLittleEndian(std::string& file, std::size_t at, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) file[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xff);
}

TEST_F(BundleFiles, ADamagedEntryIsLoggedAndAnswersNoneWhileTheOthersStillRead) {
  // Compressible font bytes, so that the entry is deflated.
  std::string font;
  for (int i = 0; i < 4000; ++i) font += "ttf glyph " + std::to_string(i % 97) + "; ";
  const Entries entries = replaced(testing::sceneBundle(), "fonts/Main.ttf", font);
  std::string good;
  {
    std::ifstream in(zip("good", entries), std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::size_t record = centralRecordOf(good, "fonts/Main.ttf");
  // The record keeps the local header's offset at byte 42, lowest byte first. The casts to
  // `uint8_t` stop a `char` above 0x7f from being sign-extended over the other bytes, and the top
  // byte is widened so that its shift stays unsigned.
  const std::uint32_t localHeader = static_cast<std::uint8_t>(good[record + 42]) |
                                    static_cast<std::uint8_t>(good[record + 43]) << 8 |
                                    static_cast<std::uint8_t>(good[record + 44]) << 16 |
                                    static_cast<std::uint32_t>(static_cast<std::uint8_t>(good[record + 45])) << 24;
  // Byte 10 is the compression method, 8 being deflate. Were the font stored, the overwritten data
  // would test the checksum alone and not the inflating.
  ASSERT_EQ(good[record + 10], 8) << "the font entry is deflated";
  struct Case {
    const char* name;
    std::function<void(std::string&)> damage;
    const char* reason;
  };
  // Offsets count from the central record: flags at 8 (bit 0 means encrypted), method at 10,
  // CRC-32 at 16, uncompressed size at 24. The last case breaks the local header's signature
  // instead. Reasons that end at the bracket leave the wording of the cause open.
  const Case cases[] = {
      {"compressed data overwritten",
       [&](std::string& f) {
         auto u16 = [&](std::size_t at) { return static_cast<std::uint8_t>(f[at]) | static_cast<std::uint8_t>(f[at + 1]) << 8; };
         // The data follows the local header's 30 fixed bytes, its name and its extra field. With
         // the 14-character font name and no extra field that is `localHeader` + 44.
         const std::size_t data = localHeader + 30 + u16(localHeader + 26) + u16(localHeader + 28);
         // The first 16 bytes stay, so that the stream starts out valid and goes wrong on the way.
         for (std::size_t i = 0; i < 64; ++i) f[data + 16 + i] = static_cast<char>(0xff);
       },
       "entry fonts/Main.ttf is damaged ("},
      {"wrong checksum", [&](std::string& f) { f[record + 16] = static_cast<char>(f[record + 16] ^ 0x5a); },
       "entry fonts/Main.ttf is damaged (CRC error)"},
      {"unknown method", [&](std::string& f) { putLittleEndian(f, record + 10, 12, 2); },
       "entry fonts/Main.ttf cannot be opened (compression method 12 is not supported)"},
      {"encrypted", [&](std::string& f) { f[record + 8] = static_cast<char>(f[record + 8] | 1); },
       "entry fonts/Main.ttf cannot be opened (it is encrypted)"},
      {"larger than said", [&](std::string& f) { putLittleEndian(f, record + 24, static_cast<std::uint32_t>(font.size() + 1), 4); },
       "entry fonts/Main.ttf is damaged ("},
      {"no local header", [&](std::string& f) { f[localHeader] = 'X'; }, "entry fonts/Main.ttf is damaged (no local header)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case begins with no bundle held over from the one before.
    releaseAllNow();
    log.clear();
    std::string file = good;
    c.damage(file);
    auto bundle = load(raw(std::string("damaged-") + c.name, file));
    // Damage to one entry shows only when that entry is read, so the bundle itself must load.
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->asset("Main", AssetType::Font), std::nullopt);
    EXPECT_TRUE(log.contains("asset Main || " + std::string(c.reason)));
    EXPECT_EQ(bundle->asset("S-1", AssetType::Sprite)->text(), "png bytes of S-1");
  }
  releaseAllNow();
  // The control: the same archive without damage gives back the whole font, so the failures above
  // come from the edits.
  auto intact = load(raw("intact", good));
  ASSERT_NE(intact, nullptr);
  EXPECT_EQ(intact->asset("Main", AssetType::Font)->text(), font);
}

TEST_F(BundleFiles, ADirectoryPointingOutsideTheFileIsRefused) {
  std::string file;
  {
    std::ifstream in(zip("good", testing::sceneBundle()), std::ios::binary);
    file.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Replaces the local header's offset with one near 2 GiB, far past the end of this small file.
  // Unlike the damaged entries above, this is caught at the load and refuses the whole archive,
  // whichever entry it concerns.
  putLittleEndian(file, centralRecordOf(file, "sprites/S-1.png") + 42, 0x7ffffff0u, 4);
  std::string error;
  EXPECT_EQ(load(raw("outside", file), &error), nullptr);
  EXPECT_THAT(error, HasSubstr("not a readable zip archive"));
}

TEST_F(BundleFiles, TheSameFileIsLoadedOnce) {
  std::string path = zip("chessresources", testing::resourceBundle());
  auto first = load(path);
  // Another spelling of the same path; it must lead to the bundle already loaded and not to a
  // second one.
  auto again = load(folder.file("./chessresources"));
  EXPECT_EQ(first, again);
  EXPECT_EQ(loadedBundles().size(), 1u);
}

TEST(BundleLocations, ResourceBundlesAreInThePlatformFolder) {
  // The asset path brings its own leading slash, which must not double the one after the platform
  // folder.
  EXPECT_EQ(resourceBundlePath("/opt/tolvi/data", "/chessresources"), "/opt/tolvi/data/Android/chessresources");
}

}  // namespace
}  // namespace tolvi::bundle
