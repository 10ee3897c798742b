/*
 * Writes name and byte pairs to a zip file through libzip, and makes temporary folders to put such
 * files in. It also builds the contents of a scene bundle and a resource bundle for writeZip to
 * store. Failures while writing are thrown as runtime_error, so a test stops there.
 */
#include "zip_writer.h"

#include <zip.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>

namespace tolvi::bundle::testing {

void writeZip(const std::string& path, const Entries& entries) {
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) throw std::runtime_error("cannot create " + path);
  for (const auto& [name, bytes] : entries) {
    // The final 0 leaves the bytes with the caller. libzip reads them only in zip_close, so
    // entries must stay unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    // A repeated name replaces the earlier entry. The archive takes over the source only on
    // success, so the failure path frees it here.
    if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE) < 0) {
      zip_source_free(source);
      zip_discard(archive);
      throw std::runtime_error("cannot add " + name);
    }
  }
  if (zip_close(archive) != 0) throw std::runtime_error("cannot write " + path);
}

TempFolder::TempFolder() {
  // The process id separates test processes running at once, and the counter separates folders
  // within one process.
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("tolvi-bundle-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // The error_code form reports instead of throwing, which matters in a destructor; a folder that
  // cannot be removed is left behind.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

Entries sceneBundle() {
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

// The name enters the JSON unescaped, so quotes and backslashes would break the manifest.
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
