/*
 * Builds the contents of two sample bundles in memory, as lists of entry names and bytes that a
 * test hands to writeZip. The manifest comes first and maps asset names to the entries after it.
 * The media bytes are plain text, enough for comparing but not for decoding.
 */
#include "sample_bundles.h"

namespace tolvi::bundle::testing {

Entries sceneBundle() {
  // Each "entry" path in the manifest must match a pair below it, and Glow's texture names the
  // asset "S-1", so rename them together.
  return {
      {"manifest.json", R"({
        "format": 1, "kind": "scene", "name": "callbreak", "scenes": ["CallBreak"],
        "assets": {
          "S-1": {"type": "sprite", "entry": "sprites/S-1.png", "pivot": [0.25, 0.75], "pixelsPerUnit": 50},
          "Panel": {"type": "sprite", "entry": "sprites/Panel.png", "border": [24, 12, 24, 12]},
          "Main": {"type": "font", "entry": "fonts/Main.ttf"},
          "CardThrow": {"type": "audio", "entry": "sounds/CardThrow.wav"},
          "Glow": {"type": "material", "entry": "materials/Glow.json"},
          "CallBreak": {"type": "settings", "entry": "settings/CallBreak.json"}
        }})"},
      {"sprites/S-1.png", "png bytes of S-1"},
      {"sprites/Panel.png", "png bytes of Panel"},
      {"fonts/Main.ttf", "ttf bytes"},
      {"sounds/CardThrow.wav", "wav bytes"},
      {"materials/Glow.json", R"({"tint": "#FF800040", "grey": true, "texture": "S-1"})"},
      {"settings/CallBreak.json", R"({"turnSeconds": 20, "botNames": ["A", "B"]})"},
  };
}

// The name is pasted into the JSON unescaped, so it must hold no quote or backslash. It also ends
// the font's bytes, which tells bundles apart.
Entries resourceBundle(const std::string& name) {
  return {
      {"manifest.json", R"({"format": 1, "kind": "resource", "name": ")" + name + R"(",
        "assets": {
          "Main": {"type": "font", "entry": "fonts/Main.ttf"},
          "Shine": {"type": "material", "entry": "materials/Shine.json"}
        }})"},
      {"fonts/Main.ttf", "ttf bytes of " + name},
      {"materials/Shine.json", R"({"tint": "#10203040"})"},
  };
}

}  // namespace tolvi::bundle::testing
