/*
 * Builds real bundles in temporary workspaces and checks the archive, the depfile text and the
 * refusals. writeGoodTree() lays out a valid set of inputs which all the tests start from. The
 * first test compares the archive with a manifest written out by hand, the second builds twice and
 * compares the bytes, and the third spoils the good tree in one way per case and looks for the
 * matching message.
 */
#include "bundle_test_support.h"

#include "tolvi/bundler/depfile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tolvi::bundler {
namespace {

using nlohmann::json;
using testing::Workspace;
namespace fs = std::filesystem;

constexpr char kFontText[] = "\x00\x01\x00\x00 not really a font";
// The length comes from the array, less the closing zero. Taken from the pointer, the view would
// end at the first byte, which is zero, and the font would be empty.
constexpr std::string_view kFontBytes{kFontText, sizeof kFontText - 1};

// A scene bundle that takes from every root: three art sets (one filtered, one of sounds), a
// settings folder, a font and a shared description with materials and a hand-made sprite.
fs::path writeGoodTree(const Workspace& ws) {
  ws.write("art/cards/index.json",
           R"({"pictures": {"S-1": {"file": "S-1.png"}, "D-13": {"file": "D-13.png", "pivot": [0.5, 0]}}})");
  ws.writePng("art/cards/S-1.png", 15, 21);
  ws.writePng("art/cards/D-13.png", 15, 21);
  // "Other" is in the index but not in the bundle's "only" list, so it must appear in neither the
  // manifest nor the depfile. The border of "Panel" fits its 12x10 picture: 4 + 4 across and 3 + 3
  // down.
  ws.write("art/ui/index.json",
           R"({"pictures": {"Panel": {"file": "Panel.png", "border": [4, 3, 4, 3]}, "Other": {"file": "Other.png"}}})");
  ws.writePng("art/ui/Panel.png", 12, 10);
  ws.writePng("art/ui/Other.png", 2, 2);
  ws.write("art/game_sounds/index.json", R"({"sounds": {"Click": {"file": "Click.wav"}}})");
  // The explicit length of 16 keeps the zero bytes inside the text; without it the string would
  // end before "WAVE", which the audio check looks for at byte 8.
  ws.write("art/game_sounds/Click.wav", std::string("RIFF\x24\0\0\0WAVEfmt ", 16));
  ws.write("fonts/Sans.ttf", kFontBytes);
  ws.write("assets/game/settings/Game.json", R"({"oldLocalYPosition": 0})");
  // "materials" and "glow.png" are found beside this file, which shows that nested includes
  // resolve against their own folder and not that of the game's description.
  ws.write("assets/shared/shared.json", R"({"include": [
      {"dir": "materials", "type": "material"},
      {"file": "glow.png", "type": "sprite", "name": "Glow", "pixelsPerUnit": 50}]})");
  ws.writePng("assets/shared/glow.png", 8, 8);
  // The texture is the asset name "Glow", given in shared.json, and not the file name "glow.png".
  ws.write("assets/shared/materials/GlowMat.json", R"({"tint": "#FFFFFF80", "grey": false, "texture": "Glow"})");
  return ws.write("assets/game/bundle.json", R"({
      "kind": "scene", "name": "game", "output": "game.bundle", "scenes": ["Game"],
      "include": [
        {"art": "cards"}, {"art": "ui", "only": ["Panel"]}, {"art": "game_sounds"},
        {"dir": "settings", "type": "settings"},
        {"font": "Sans.ttf", "name": "Main"},
        {"include": "../shared/shared.json"}]})");
}

// Covers the whole path from description to archive, with an asset from each kind of source.
TEST(BundleBuild, SceneBundleCarriesItsManifestAndEveryEntry) {
  Workspace ws;
  fs::path description = writeGoodTree(ws);
  auto outcome = testing::build(description, ws.roots(), ws.path("out/game.bundle"));
  ASSERT_TRUE(outcome.ok) << outcome.problems;

  std::string error;
  auto entries = testing::readArchive(ws.path("out/game.bundle"), &error);
  ASSERT_TRUE(error.empty()) << error;
  // Has to stop the test when it fails, since front() on an empty list is undefined.
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries.front().name, "manifest.json");

  json manifest = json::parse(entries.front().bytes);
  // Written by hand and not derived from the plan, so that a mistake in planning cannot hide in
  // both sides. Eight assets are expected; the geometry keys appear only where the inputs set
  // them.
  json expected = {
      {"format", 1},
      {"kind", "scene"},
      {"name", "game"},
      {"scenes", {"Game"}},
      {"assets",
       {
           {"S-1", {{"type", "sprite"}, {"entry", "sprites/cards/S-1.png"}}},
           {"D-13", {{"type", "sprite"}, {"entry", "sprites/cards/D-13.png"}, {"pivot", {0.5, 0}}}},
           {"Panel", {{"type", "sprite"}, {"entry", "sprites/ui/Panel.png"}, {"border", {4, 3, 4, 3}}}},
           {"Click", {{"type", "audio"}, {"entry", "sounds/game_sounds/Click.wav"}}},
           {"Game", {{"type", "settings"}, {"entry", "settings/Game.json"}}},
           {"Main", {{"type", "font"}, {"entry", "fonts/Sans.ttf"}}},
           {"GlowMat", {{"type", "material"}, {"entry", "materials/GlowMat.json"}}},
           {"Glow", {{"type", "sprite"}, {"entry", "sprites/glow.png"}, {"pixelsPerUnit", 50}}},
       }},
  };
  // JSON equality ignores the order of keys and compares numbers by value, so a pivot of 0 here
  // equals the 0.0 that was read as a double.
  EXPECT_EQ(manifest, expected) << manifest.dump(2);

  // Every asset's entry holds its source's bytes, and nothing else is in the archive.
  std::map<std::string, std::string> byEntry;
  // Starts at 1 because the manifest, checked above to be first, is not an asset.
  for (std::size_t i = 1; i < entries.size(); ++i) byEntry[entries[i].name] = entries[i].bytes;
  // The counts have to agree as well, because the loop below would not notice an entry that
  // belongs to no asset.
  EXPECT_EQ(byEntry.size(), expected["assets"].size());
  for (const auto& asset : outcome.plan.assets) {
    ASSERT_TRUE(byEntry.contains(asset.entry)) << asset.entry;
    EXPECT_EQ(byEntry[asset.entry], testing::readText(asset.source)) << asset.entry;
  }
}

TEST(BundleBuild, SameInputsGiveTheSameBytesAndTheDepfileNamesWhatWasRead) {
  Workspace ws;
  fs::path description = writeGoodTree(ws);
  ASSERT_TRUE(testing::build(description, ws.roots(), ws.path("a.bundle")).ok);
  // Moves one input's time an hour ahead between the two builds. If file times reached the
  // archive, the two bundles would differ.
  fs::last_write_time(ws.path("assets/game/settings/Game.json"), fs::file_time_type::clock::now() + std::chrono::hours(1));
  auto outcome = testing::build(description, ws.roots(), ws.path("b.bundle"));
  ASSERT_TRUE(outcome.ok) << outcome.problems;
  EXPECT_EQ(testing::readText(ws.path("a.bundle")), testing::readText(ws.path("b.bundle")));
  // Entry times are fixed, not taken from the clock or the files: one time for all, in 2020.
  auto entries = testing::readArchive(ws.path("b.bundle"));
  ASSERT_FALSE(entries.empty());
  for (const auto& entry : entries) {
    EXPECT_EQ(entry.mtime, entries.front().mtime) << entry.name;
    EXPECT_LT(entry.mtime, 1609459200) << entry.name;
  }

  // Folders are looked for as well as files, because they are what reveals an added file. The
  // search uses the plain path, so it needs a workspace path without characters that the depfile
  // escapes.
  std::string deps = depfileText(ws.path("b.bundle"), outcome.plan.dependencies);
  for (const char* input : {"assets/game/bundle.json", "assets/shared/shared.json", "assets/game/settings",
                            "assets/shared/materials", "art/cards/index.json", "art/ui/Panel.png", "fonts/Sans.ttf"}) {
    EXPECT_NE(deps.find(ws.path(input).string()), std::string::npos) << input << "\n" << deps;
  }
  EXPECT_EQ(deps.find("Other.png"), std::string::npos) << "a picture left out by \"only\" is no input";
  // With no inputs the rule is just the target, a colon and a line end. The space gains a
  // backslash and the dollar sign is doubled.
  EXPECT_EQ(depfileText("out dir/x$.bundle", {}), "out\\ dir/x$$.bundle:\n");
}

struct BadCase {
  const char* label;
  std::vector<std::pair<const char*, std::string>> files;  // written over the good tree
  const char* problem;                                     // a fragment of the reported problem
};

// The cases fail at different stages: some in reading the description, some in planning the assets
// and some in checking their contents. All of them have to end in the same way, with a message and
// no bundle.
TEST(BundleBuild, RefusesUnsafeNamesBrokenContentAndBadDescriptions) {
  auto describe = [](const std::string& head, const std::string& includes) {
    return "{" + head + ", \"include\": [" + includes + "]}";
  };
  const std::string scene = R"("kind": "scene", "name": "game", "output": "game.bundle", "scenes": ["Game"])";
  // The cases keep pointers into this string, so it has to outlive them and must not change.
  const std::string desc = "assets/game/bundle.json";
  // Replaces the whole include list while keeping a valid head, so only the includes given in the
  // case can cause the failure.
  auto with = [&](const std::string& includes) { return describe(scene, includes); };
  // A few cases need tracing. "a..b.json" has the stem "a..b", so its asset name is refused before
  // its entry is looked at. Both "Game.json" files give the name "Game", and that clash is found
  // before entries are compared. In the cycle, shared.json is read eight times, at depths 0 to 7,
  // and refused at depth 8.
  const BadCase cases[] = {
      {"entry with ..", {{"assets/game/settings/a..b.json", "{}"}}, "contains \"..\""},
      {"asset name with a backslash",
       {{desc.c_str(), with(R"({"file": "settings/Game.json", "type": "settings", "name": "a\\b"})")}},
       "backslash"},
      {"absolute asset name",
       {{desc.c_str(), with(R"({"file": "settings/Game.json", "type": "settings", "name": "/abs"})")}},
       "absolute"},
      {"absolute output",
       {{desc.c_str(), describe(R"("kind": "resource", "name": "r", "output": "/tmp/r.bundle")", "")}},
       "\"output\": the name is an absolute path"},
      {"output outside the content folder",
       {{desc.c_str(), describe(R"("kind": "resource", "name": "r", "output": "../r.bundle")", "")}},
       "\"output\": the name contains \"..\""},
      {"absolute source folder", {{desc.c_str(), with(R"({"dir": "/etc", "type": "data"})")}}, "relative path"},
      {"art set outside the art folder", {{desc.c_str(), with(R"({"art": "../cards"})")}}, "\"art\" \"../cards\""},
      {"clashing asset names",
       {{"assets/game/more/Game.json", "{}"},
        {desc.c_str(), with(R"({"dir": "settings", "type": "settings"}, {"dir": "more", "type": "data"})")}},
       "asset \"Game\" comes from both"},
      {"unknown kind", {{desc.c_str(), describe(R"("kind": "movie", "name": "g", "output": "g.bundle")", "")}},
       "\"kind\" must be"},
      {"scene bundle without scenes",
       {{desc.c_str(), describe(R"("kind": "scene", "name": "g", "output": "g.bundle")", "")}},
       "names its \"scenes\""},
      {"resource bundle with scenes",
       {{desc.c_str(), describe(R"("kind": "resource", "name": "g", "output": "g.bundle", "scenes": ["X"])", "")}},
       "carries no \"scenes\""},
      {"unknown include key", {{desc.c_str(), with(R"({"dir": "settings", "type": "settings", "extra": 1})")}},
       "unknown key \"extra\""},
      {"two sources in one include", {{desc.c_str(), with(R"({"dir": "settings", "font": "Sans.ttf"})")}},
       "exactly one"},
      {"unknown type", {{desc.c_str(), with(R"({"dir": "settings", "type": "video"})")}}, "\"type\" must be"},
      {"missing file", {{desc.c_str(), with(R"({"file": "nothing.json", "type": "data"})")}}, "no such file"},
      {"missing folder", {{desc.c_str(), with(R"({"dir": "nothing", "type": "data"})")}}, "no such folder"},
      {"missing art set", {{desc.c_str(), with(R"({"art": "nothing"})")}}, "no readable picture index"},
      {"picture the set lacks", {{desc.c_str(), with(R"({"art": "ui", "only": ["Nope"]})")}},
       "has no picture \"Nope\""},
      {"border wider than the picture",
       {{"art/ui/index.json", R"({"pictures": {"Panel": {"file": "Panel.png", "border": [8, 0, 8, 0]}}})"}},
       "does not fit the 12x10 picture"},
      {"sprite that is no PNG", {{"art/cards/S-1.png", "GIF89a"}}, "must be a PNG"},
      {"generated sound that is no WAV", {{"art/game_sounds/Click.wav", "<html>"}}, "audio must be a WAV"},
      {"generated sound without a file", {{"art/game_sounds/index.json", R"({"sounds": {"Click": {}}})"}},
       "\"Click\" names no file"},
      {"font that is no font", {{"fonts/Sans.ttf", "<html>"}}, "TrueType or OpenType"},
      {"settings that are no JSON", {{"assets/game/settings/Game.json", "{oops"}}, "not valid JSON"},
      {"settings that are no object", {{"assets/game/settings/Game.json", "[1, 2]"}}, "must be a JSON object"},
      {"material naming a missing picture", {{"assets/shared/materials/GlowMat.json", R"({"texture": "Nope"})"}},
       "no picture of this bundle"},
      {"material with a bad tint", {{"assets/shared/materials/GlowMat.json", R"({"tint": "white"})"}}, "\"tint\""},
      {"material tint with five digits", {{"assets/shared/materials/GlowMat.json", R"({"tint": "#FFFFF"})"}}, "\"tint\""},
      {"template that is no object", {{"assets/game/templates/Row.json", "3"},
        {desc.c_str(), with(R"({"dir": "templates", "type": "template"})")}}, "a template document must be a JSON object"},
      {"material with an unknown key", {{"assets/shared/materials/GlowMat.json", R"({"shader": "x"})"}},
       "unknown material key"},
      {"include cycle", {{"assets/shared/shared.json", R"({"include": [{"include": "shared.json"}]})"}},
       "nest deeper"},
      {"description that is no JSON", {{desc.c_str(), "{\"kind\": "}}, "not valid JSON"},
  };
  for (const auto& c : cases) {
    // A new workspace for each case keeps the files of one from reaching the next.
    Workspace ws;
    fs::path description = writeGoodTree(ws);
    // Comes after the good tree, so a case's version of a file replaces the valid one.
    for (const auto& [file, content] : c.files) ws.write(file, content);
    // An older bundle is put in place first. Otherwise the last check would also pass for a build
    // that simply stops and leaves a stale file where there was one.
    const fs::path output = ws.write("out/game.bundle", "an older bundle");
    auto outcome = testing::build(description, ws.roots(), output);
    // These checks do not stop the loop, so one run shows all the cases that fail, each by its
    // label.
    EXPECT_FALSE(outcome.ok) << c.label;
    // Matching the message, and not just the failure, shows that the build was refused for the
    // reason the case is about.
    EXPECT_NE(outcome.problems.find(c.problem), std::string::npos) << c.label << ":\n" << outcome.problems;
    EXPECT_FALSE(fs::exists(output)) << c.label << ": a failed build leaves no bundle behind";
  }
}

}  // namespace
}  // namespace tolvi::bundler
