// Checks the bundles the build produced in content/: the files the shell's resource table names,
// the Call Break scene bundle with every card face, and the shell's splash bundle.

#include "tolvi/bundle/bundles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The path is fixed when the test is compiled: TOLVI_BINARY_DIR is a macro, so the tests look at
// that build's output and not at a folder chosen at run time.
const fs::path kContent = fs::path(TOLVI_BINARY_DIR) / "content";

// A whole bundle unpacked into memory: the parsed manifest.json, and the raw bytes of each entry
// keyed by its path in the zip. The manifest's own text stays among the entries too.
struct Archive {
  json manifest;
  std::map<std::string, std::string> entries;
};

// Reads a bundle with libzip directly, not through the runtime's loader, so the manifest checks
// don't depend on the code that the load test exercises. On failure it returns nullopt and puts
// the reason in `error`; on success `error` is left untouched.
std::optional<Archive> open(const fs::path& file, std::string& error) {
  int code = 0;
  // ZIP_CHECKCONS asks libzip for stricter consistency checks, so a damaged archive can be turned
  // down here instead of showing up later as odd entry bytes.
  zip_t* za = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (za == nullptr) {
    error = file.string() + " does not open as a zip (libzip error " + std::to_string(code) + ")";
    return std::nullopt;
  }
  Archive archive;
  for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
    zip_stat_t st;
    zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st);
    std::string bytes(st.size, '\0');
    if (zip_file_t* f = zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0)) {
      zip_fread(f, bytes.data(), st.size);
      zip_fclose(f);
    }
    archive.entries[st.name] = std::move(bytes);
  }
  // Nothing was changed, so the archive is discarded rather than closed; the entries were copied
  // out and outlive it.
  zip_discard(za);
  // Parsing runs with exceptions off. If the zip has no manifest.json, operator[] yields an empty
  // string, which parses to a discarded value; that is no object, so absent and malformed
  // manifests both end in the error below.
  archive.manifest = json::parse(archive.entries["manifest.json"], nullptr, false);
  if (!archive.manifest.is_object()) {
    error = file.string() + " has no readable manifest";
    return std::nullopt;
  }
  return archive;
}

// Every bundle file the build wrote, at least the 16 the shell and Call Break need.
std::vector<fs::path> builtBundles() {
  std::vector<fs::path> files;
  // The recursive iterator's constructor throws on a folder that doesn't exist; an empty list lets
  // the caller's count check report it instead.
  if (!fs::is_directory(kContent)) return files;
  for (const auto& item : fs::recursive_directory_iterator(kContent)) {
    if (item.is_regular_file()) files.push_back(item.path());
  }
  // Directory iteration has no specified order; sorting keeps the order of checks and failures the
  // same from run to run.
  std::sort(files.begin(), files.end());
  return files;
}

// Builds the 52 face names from the suit letter and rank, S-1 to S-13 first and D-1 to D-13 last.
// The ranks carry no leading zero, and the Call Break bundle must name its sprites in exactly this
// form.
std::vector<std::string> cardCodes() {
  std::vector<std::string> codes;
  for (char suit : {'S', 'H', 'C', 'D'}) {
    for (int rank = 1; rank <= 13; ++rank) codes.push_back(std::string(1, suit) + "-" + std::to_string(rank));
  }
  return codes;
}

// What one bundle must offer. `scenes` is compared as a whole, order included, while `assets` is a
// minimum: a bundle may hold more than is listed.
struct Expected {
  std::string file;
  std::string kind;
  std::vector<std::string> scenes;
  std::vector<std::pair<std::string, std::string>> assets;  // name, type
};

std::vector<Expected> expectedBundles() {
  const std::vector<std::pair<std::string, std::string>> shared = {
      {"Main", "font"},         {"MainBold", "font"}, {"Sprite", "material"}, {"SpriteGrey", "material"},
      {"Particle", "material"}, {"GlowTex", "sprite"},
  };
  std::vector<Expected> rows;
  // One file per row of the shell's resource table; the two Omaha rows share one.
  for (const char* suffix : {"trivellaresources", "pokerresourcebundle", "texasresources", "ludoclassicresources",
                             "chessresources", "chowkabararesources", "swapfireresources", "slicewaveresources",
                             "dominoesresources", "yahtzeeresources", "bingoresources", "tambolaresources",
                             "snlresourcebundle", "eightballpoolresource"}) {
    rows.push_back({std::string("Android/") + suffix, "resource", {}, shared});
  }
  Expected callBreak{"callbreak.bundle", "scene", {"CallBreak"}, {{"CallBreak", "settings"}, {"Main", "font"}, {"CardBack", "sprite"}}};
  // With the three assets above, these 52 faces, the 18 sprites and the 6 sounds below, Call Break
  // comes to 79 required assets.
  for (const auto& code : cardCodes()) callBreak.assets.emplace_back(code, "sprite");
  for (const char* name : {"TableBG", "emptyProfileImage", "timerImage", "redTimerImage", "greenDot", "redDot",
                           "menu", "backMenu", "selectSprite", "deselectSprite", "btn_Common_enable", "GreenBtn",
                           "RedBtn", "NormalBidButton", "GreenBidButton", "HandPointer", "goodSprite", "noInternetSprite"}) {
    callBreak.assets.emplace_back(name, "sprite");
  }
  for (const char* name : {"CardDealing", "HandCollect", "UserTurn", "ButtonClick", "ThrowCard", "backClip"}) {
    callBreak.assets.emplace_back(name, "audio");
  }
  rows.push_back(callBreak);
  Expected snakes{"snakes_ladders.bundle", "scene", {"DUZ"}, {{"DUZ", "settings"}, {"Main", "font"}, {"MainBold", "font"}}};
  for (const char* name : {"BoardClassic", "BoardJungle", "PawnYellow", "PawnGreen", "PawnRed", "PawnBlue", "LifeRed", "LifeGrey",
                           "Avatar", "ToggleOn", "ToggleOff", "SparkleTex"}) {
    snakes.assets.emplace_back(name, "sprite");
  }
  for (const char* name : {"tokenMovement", "snakeBite", "ladderClimb", "tokenKill", "timeOutTick", "backgroundMusic"}) {
    snakes.assets.emplace_back(name, "audio");
  }
  rows.push_back(snakes);
  Expected chowka{"chowkabara.bundle", "scene", {"ChowkaBara"}, {{"ChowkaBara", "settings"}, {"Main", "font"}, {"MainBold", "font"}}};
  for (const char* name : {"TokenRED", "TokenBLUE", "TokenYELLOW", "TokenGREEN", "Cowrie0", "Cowrie7", "Cowrie16", "Coin", "Chip",
                           "DiceButton"}) {
    chowka.assets.emplace_back(name, "sprite");
  }
  for (const char* name : {"diceClip", "moveClip", "safeZoneClip", "homeEnteringClip", "killSound", "turnPassSound", "winClip",
                           "lossClip", "BackgroundMusic"}) {
    chowka.assets.emplace_back(name, "audio");
  }
  rows.push_back(chowka);
  rows.push_back({"shell.bundle", "resource", {}, {{"Boot", "settings"}, {"Splash", "sprite"}, {"Main", "font"}}});
  return rows;
}

TEST(Content, TheBuildProducesEveryBundleWithWhatItsUsersLookUp) {
  for (const auto& want : expectedBundles()) {
    SCOPED_TRACE(want.file);
    std::string error;
    auto archive = open(kContent / want.file, error);
    ASSERT_TRUE(archive) << error;
    const json& m = archive->manifest;
    EXPECT_EQ(m.value("format", 0), 1);
    EXPECT_EQ(m.value("kind", ""), want.kind);
    EXPECT_EQ(m.value("scenes", std::vector<std::string>{}), want.scenes);
    for (const auto& [name, type] : want.assets) {
      // This has to stop the test, not just record a failure: `m` is const, and nlohmann's const
      // operator[] must not be used with a key that is absent, as the next line would do.
      ASSERT_TRUE(m["assets"].contains(name)) << name;
      EXPECT_EQ(m["assets"][name].value("type", ""), type) << name;
    }
  }
}

TEST(Content, EveryManifestEntryIsInItsArchiveAndEveryReferenceResolves) {
  const auto files = builtBundles();
  // The loop below passes trivially over an empty list, so this floor is what makes a missing or
  // nearly empty content folder fail.
  EXPECT_GE(files.size(), 16u);
  for (const auto& file : files) {
    SCOPED_TRACE(file.string());
    std::string error;
    auto archive = open(file, error);
    ASSERT_TRUE(archive) << error;
    for (const auto& [name, asset] : archive->manifest["assets"].items()) {
      const std::string entry = asset.value("entry", "");
      // An asset without an `entry` gives the empty string here and fails the same way as one
      // whose entry isn't in the zip.
      ASSERT_TRUE(archive->entries.contains(entry)) << name << " -> " << entry;
      const std::string& bytes = archive->entries[entry];
      if (asset["type"] == "sprite") {
        // A PNG file starts with the byte 0x89 and then the letters PNG, hence the offset of 1.
        EXPECT_EQ(bytes.substr(1, 3), "PNG") << name;
      }
      if (asset["type"] == "audio") {
        // In a WAV file bytes 0 to 3 are RIFF, 4 to 7 hold a size that varies, and 8 to 11 are
        // WAVE, so the size is skipped.
        EXPECT_TRUE(bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE") << name;
      }
      if (asset["type"] == "material") {
        json material = json::parse(bytes, nullptr, false);
        // The texture is optional. When given, it is the name of another asset in the same bundle,
        // not a path in the zip.
        if (material.contains("texture")) {
          EXPECT_TRUE(archive->manifest["assets"].contains(material["texture"])) << name;
        }
      }
    }
  }
}

TEST(Content, EveryBundleLoadsInTheRuntimeWithEveryAssetItNames) {
  for (const auto& file : builtBundles()) {
    SCOPED_TRACE(file.string());
    std::string error;
    auto loaded = tolvi::bundle::load(file.string(), &error);
    ASSERT_TRUE(loaded) << error;
    for (const auto& [name, entry] : loaded->manifest().assets) {
      // Each asset is asked for with the type its own manifest entry gives, so the name and type
      // pair must be one the loader accepts.
      auto asset = loaded->asset(name, entry.type);
      ASSERT_TRUE(asset) << name;
      EXPECT_FALSE(asset->bytes.empty()) << name;
      if (entry.type == tolvi::bundle::AssetType::Material) {
        EXPECT_TRUE(asset->material) << name;
      }
    }
  }
  auto callBreak = tolvi::bundle::load((kContent / "callbreak.bundle").string());
  ASSERT_TRUE(callBreak);
  EXPECT_TRUE(callBreak->isSceneBundle());
  EXPECT_TRUE(callBreak->sceneSettings("CallBreak"));
  tolvi::bundle::releaseAllNow();
}

TEST(Content, TheBootSplashListNamesAPictureForEveryEntry) {
  std::string error;
  auto shell = open(kContent / "shell.bundle", error);
  ASSERT_TRUE(shell) << error;
  // Two lookups lead to the settings: the manifest maps the asset name Boot to an entry path, and
  // that path gives the JSON text. Unlike in open(), a parse error throws here, which GoogleTest
  // reports as a failure.
  const json boot = json::parse(shell->entries[shell->manifest["assets"]["Boot"]["entry"].get<std::string>()]);
  const json& splash = boot["TolviSplashScreenManager"];
  const auto names = splash["allGameSceneNameList"].get<std::vector<std::string>>();
  const auto images = splash["allGameSplashImageList"].get<std::vector<std::string>>();
  EXPECT_EQ(names.size(), 17u);
  ASSERT_EQ(names.size(), images.size());
  for (const auto& image : images) EXPECT_TRUE(shell->manifest["assets"].contains(image)) << image;
  // This picture stands outside the two lists, so the loop above doesn't cover it.
  EXPECT_TRUE(shell->manifest["assets"].contains(splash["MarloGameSpalshImage"].get<std::string>()));
  // The first entry that holds the scene name (letter case ignored) wins, so no entry may hold the
  // name of a game that a later entry is for.
  auto upper = [](std::string s) {
    // The cast to unsigned char matters because std::toupper is undefined for negative values
    // other than EOF, which a plain char can hold.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  };
  for (std::size_t later = 0; later < names.size(); ++later) {
    // Only the text before the first space counts as the scene name; with no space, find gives
    // npos and substr keeps the whole entry.
    const std::string scene = upper(names[later].substr(0, names[later].find(' ')));
    for (std::size_t earlier = 0; earlier < later; ++earlier) {
      // The earlier entry is searched in full. For example, an entry "LudoPro x" placed before
      // "Ludo y" would fail, since LUDO is found in LUDOPRO X at position 0; in the reverse order
      // LUDOPRO isn't in LUDO Y and it passes.
      EXPECT_EQ(upper(names[earlier]).find(scene), std::string::npos) << names[earlier] << " takes " << scene;
    }
  }
}

}  // namespace
