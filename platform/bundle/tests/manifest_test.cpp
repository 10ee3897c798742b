// The manifest's fields and the names a bundle may use.

#include <gtest/gtest.h>

#include "tolvi/bundle/manifest.h"
#include "tolvi/bundle/material.h"

namespace tolvi::bundle {
namespace {

// Dots and spaces within a name are fine, but ".." is refused wherever it occurs, even inside
// "a..b" where it is no path step. The empty name, a leading slash, a drive prefix with or without
// a slash, backslashes and control characters are refused too.
TEST(BundleNames, UnsafeNamesAreRefused) {
  struct Case {
    const char* name;
    bool safe;
  };
  for (Case c : {Case{"sprites/S-1.png", true}, Case{"S-1", true}, Case{"a.b/c.d", true}, Case{"Panel 2", true},
                 Case{"", false}, Case{"/etc/passwd", false}, Case{"C:/x.png", false}, Case{"c:x", false},
                 Case{"..", false}, Case{"../x", false}, Case{"a/../b", false}, Case{"a/..", false},
                 Case{"a..b", false}, Case{"a\\b", false}, Case{"a\nb", false}, Case{"tab\there", false}}) {
    EXPECT_EQ(safeName(c.name), c.safe) << c.name;
  }
}

// `fields` goes straight after the entry's value, so it must be empty or begin with a comma. The
// three braces close the asset, the assets object and the manifest.
std::string withAsset(const std::string& fields) {
  return R"({"format": 1, "kind": "resource", "assets": {"A": {"type": "sprite", "entry": "a.png")" + fields + "}}}";
}

TEST(BundleManifest, FieldsAreCheckedAndDefaulted) {
  struct Case {
    std::string text;
    // Only a part of the message, enough to tell which check refused the text.
    const char* error;  // null: accepted
  };
  // The first four rows are accepted; a resource manifest needs neither scenes nor assets. In the
  // rest a value of the wrong type is refused and not converted (format "1" is not 1), and a bad
  // optional field is an error, never a reason to use its default. The last two rows are not JSON
  // at all.
  const Case cases[] = {
      {R"({"format": 1, "kind": "scene", "scenes": ["A", "B"]})", nullptr},
      {R"({"format": 1, "kind": "resource"})", nullptr},
      {withAsset(""), nullptr},
      {withAsset(R"(, "pivot": [0, 1], "pixelsPerUnit": 64, "border": [1, 2, 3, 4])"), nullptr},
      {R"({"kind": "scene"})", "has no \"format\""},
      {R"({"format": 2, "kind": "scene"})", "format is not 1"},
      {R"({"format": "1", "kind": "scene"})", "format is not 1"},
      {R"({"format": 1})", "has no \"kind\""},
      {R"({"format": 1, "kind": "level"})", "neither scene nor resource"},
      {R"({"format": 1, "kind": "scene", "scenes": "A"})", "scenes is not a list"},
      {R"({"format": 1, "kind": "scene", "scenes": [1]})", "a scene name is not a string"},
      {R"({"format": 1, "kind": "scene", "scenes": [""]})", "a scene name is empty"},
      {R"({"format": 1, "kind": "scene", "assets": []})", "assets is not an object"},
      {R"({"format": 1, "kind": "scene", "assets": {"A": "a.png"}})", "asset \"A\" is not an object"},
      {R"({"format": 1, "kind": "scene", "assets": {"A": {"entry": "a.png"}}})", "has no \"type\""},
      {R"({"format": 1, "kind": "scene", "assets": {"A": {"type": "sprite"}}})", "has no \"entry\""},
      {R"({"format": 1, "kind": "scene", "assets": {"A": {"type": "shader", "entry": "a"}}})", "unknown type \"shader\""},
      {R"({"format": 1, "kind": "scene", "assets": {"A": {"type": "sprite", "entry": 3}}})", "entry is not a string"},
      {withAsset(R"(, "pivot": [0.5])"), "pivot is not [x, y]"},
      {withAsset(R"(, "pivot": ["a", 1])"), "pivot is not a number"},
      {withAsset(R"(, "pixelsPerUnit": 0)"), "pixelsPerUnit is not positive"},
      {withAsset(R"(, "pixelsPerUnit": -5)"), "pixelsPerUnit is not positive"},
      {withAsset(R"(, "border": [1, 2, 3])"), "border is not"},
      {withAsset(R"(, "border": [1, 2, 3, -4])"), "border holds"},
      {withAsset(R"(, "border": [1, 2, 3, 4.5])"), "border holds"},
      {"", "malformed"},
      {"{\"format\": 1, \"kind\": \"scene\"", "malformed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    auto manifest = parseManifest(c.text, &error);
    // On a mismatch the parser's own message is printed, which tells why a text meant to pass did
    // not.
    EXPECT_EQ(manifest.has_value(), c.error == nullptr) << error;
    if (c.error) {
      // Every refusal names the document first, whether the text is no JSON or one field is wrong.
      EXPECT_NE(error.find("manifest.json is malformed"), std::string::npos) << error;
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
  auto plain = parseManifest(withAsset(""));
  // A reference into `plain`, which therefore has to stay alive for the checks below.
  const AssetEntry& a = plain->assets.at("A");
  EXPECT_EQ(a.type, AssetType::Sprite);
  // The defaults for a sprite that gives only its type and entry: pivot in the middle, 100 pixels
  // per unit, and no border, which is an empty optional and not four zeros.
  EXPECT_EQ(a.pivot, (std::array<double, 2>{0.5, 0.5}));
  EXPECT_EQ(a.pixelsPerUnit, 100);
  EXPECT_FALSE(a.border);
  EXPECT_EQ(plain->kind, BundleKind::Resource);
  auto scene = parseManifest(R"({"format": 1, "kind": "scene", "scenes": ["A", "B"]})");
  EXPECT_EQ(scene->kind, BundleKind::Scene);
  EXPECT_EQ(scene->scenes, (std::vector<std::string>{"A", "B"}));
}

TEST(BundleManifest, EveryTypeNameRoundTrips) {
  // Listed by hand, so a new asset type is covered only once it is added here.
  for (AssetType t : {AssetType::Sprite, AssetType::Texture, AssetType::Font, AssetType::Audio, AssetType::Material,
                      AssetType::Settings, AssetType::Template, AssetType::Data}) {
    EXPECT_EQ(assetTypeFromName(assetTypeName(t)), t);
  }
  // Differs from a known name in its capital alone, and must not be matched.
  EXPECT_EQ(assetTypeFromName("Sprite"), std::nullopt) << "type names are exact";
}

TEST(BundleMaterial, DescriptorsAreReadWithDefaults) {
  struct Case {
    const char* json;
    std::optional<MaterialDescriptor> expected;
  };
  // Six hex digits leave the alpha at 255, eight give it: "#0000FF80" ends in 0x80, which is 128.
  // Digits may be in either case. Seven or three digits, a missing "#" and colour names are
  // refused. An empty object is a valid material with all defaults, but a field of the wrong type
  // refuses the whole descriptor.
  const Case cases[] = {
      {"{}", MaterialDescriptor{}},
      {R"({"tint": "#00ff7f"})", MaterialDescriptor{{0, 255, 127, 255}, false, ""}},
      {R"({"tint": "#0000FF80", "grey": true, "texture": "Panel"})", MaterialDescriptor{{0, 0, 255, 128}, true, "Panel"}},
      {R"({"tint": "#0000FF8"})", std::nullopt},
      {R"({"tint": "00FF00FF"})", std::nullopt},
      {R"({"tint": "#GG0000"})", std::nullopt},
      {R"({"tint": "#F00"})", std::nullopt},
      {R"({"tint": "magenta"})", std::nullopt},
      {R"({"tint": "lightblue"})", std::nullopt},
      {R"({"tint": 255})", std::nullopt},
      {R"({"grey": "yes"})", std::nullopt},
      {R"({"texture": 1})", std::nullopt},
      {"[]", std::nullopt},
      {"not json", std::nullopt},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(parseMaterial(c.json, &error), c.expected) << c.json;
    // The error must be set exactly when nothing is returned, so that callers can rely on either
    // sign.
    EXPECT_EQ(error.empty(), c.expected.has_value()) << c.json;
  }
}

}  // namespace
}  // namespace tolvi::bundle
