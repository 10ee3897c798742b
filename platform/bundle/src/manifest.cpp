/*
 * Turns the text of a bundle's manifest into a `Manifest`, or into one message that says what is
 * wrong. `read` walks the document and `readAsset` each asset; both rely on small helpers that
 * throw `Invalid` at the first fault, with the place named in the text. `parseManifest` catches
 * these along with the JSON library's own exceptions, so neither kind reaches its caller, and no
 * half-read manifest is returned. The name rules in `unsafeNameReason` are also applied by the
 * loader to the archive's entries.
 */
#include "tolvi/bundle/manifest.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace tolvi::bundle {

using nlohmann::json;

namespace {

// Both directions of the type lookup search this table, so a new `AssetType` needs a row here:
// without one, manifests cannot name it and `assetTypeName` answers "data".
constexpr std::pair<AssetType, std::string_view> kTypeNames[] = {
    {AssetType::Sprite, "sprite"},     {AssetType::Texture, "texture"}, {AssetType::Font, "font"},
    {AssetType::Audio, "audio"},       {AssetType::Material, "material"},
    {AssetType::Settings, "settings"}, {AssetType::Template, "template"}, {AssetType::Data, "data"},
};

// Carries a message up to `parseManifest` and is thrown only inside this file.
struct Invalid {
  std::string why;
};

// For required members. The reference points into `object`, which has to outlive it.
const json& member(const json& object, const char* key, const std::string& where) {
  auto it = object.find(key);
  if (it == object.end()) throw Invalid{where + " has no \"" + key + "\""};
  return *it;
}

std::string text(const json& value, const std::string& where) {
  if (!value.is_string()) throw Invalid{where + " is not a string"};
  return value.get<std::string>();
}

double finite(const json& value, const std::string& where) {
  if (!value.is_number() || !std::isfinite(value.get<double>())) throw Invalid{where + " is not a number"};
  return value.get<double>();
}

// `type` and `entry` are required; the other members keep the defaults of `AssetEntry` when
// absent. `where` grows with the position, giving messages like: asset "king" pivot is not a
// number.
AssetEntry readAsset(const std::string& name, const json& value) {
  std::string where = "asset \"" + name + "\"";
  if (!safeName(name)) throw Invalid{where + " has an unsafe name"};
  if (!value.is_object()) throw Invalid{where + " is not an object"};
  AssetEntry asset;
  std::string type = text(member(value, "type", where), where + " type");
  auto known = assetTypeFromName(type);
  if (!known) throw Invalid{where + " has the unknown type \"" + type + "\""};
  asset.type = *known;
  asset.entry = text(member(value, "entry", where), where + " entry");
  if (!safeName(asset.entry)) throw Invalid{where + " has the unsafe entry \"" + asset.entry + "\""};
  if (auto it = value.find("pivot"); it != value.end()) {
    if (!it->is_array() || it->size() != 2) throw Invalid{where + " pivot is not [x, y]"};
    asset.pivot = {finite((*it)[0], where + " pivot"), finite((*it)[1], where + " pivot")};
  }
  if (auto it = value.find("pixelsPerUnit"); it != value.end()) {
    asset.pixelsPerUnit = finite(*it, where + " pixelsPerUnit");
    // Zero is refused along with negative values.
    if (asset.pixelsPerUnit <= 0) throw Invalid{where + " pixelsPerUnit is not positive"};
  }
  if (auto it = value.find("border"); it != value.end()) {
    if (!it->is_array() || it->size() != 4) throw Invalid{where + " border is not [left, bottom, right, top]"};
    std::array<int, 4> border{};
    for (std::size_t i = 0; i < 4; ++i) {
      const json& side = (*it)[i];
      // Each side may be 0 to 65536 inclusive, since the shift binds tighter than the comparison.
      // A fraction such as 1.5 fails the integer test first. With the range checked, the narrowing
      // to `int` below loses nothing.
      if (!side.is_number_integer() || side.get<long long>() < 0 || side.get<long long>() > 1 << 16) {
        throw Invalid{where + " border holds something other than pixel counts"};
      }
      border[i] = side.get<int>();
    }
    asset.border = border;
  }
  return asset;
}

Manifest read(const json& doc) {
  if (!doc.is_object()) throw Invalid{"the manifest is not an object"};
  Manifest m;
  const json& format = member(doc, "format", "the manifest");
  // The number has to be written as an integer: 1 passes, 1.0 does not.
  if (!format.is_number_integer() || format.get<long long>() != kManifestFormat) {
    throw Invalid{"the manifest format is not " + std::to_string(kManifestFormat)};
  }
  std::string kind = text(member(doc, "kind", "the manifest"), "kind");
  if (kind == "scene") {
    m.kind = BundleKind::Scene;
  } else if (kind == "resource") {
    m.kind = BundleKind::Resource;
  } else {
    throw Invalid{"the kind \"" + kind + "\" is neither scene nor resource"};
  }
  // Optional: when it is missing the name stays empty, and the loader puts the file's stem there.
  if (auto it = doc.find("name"); it != doc.end()) m.name = text(*it, "name");
  if (auto it = doc.find("scenes"); it != doc.end()) {
    if (!it->is_array()) throw Invalid{"scenes is not a list"};
    for (const json& scene : *it) {
      std::string name = text(scene, "a scene name");
      if (name.empty()) throw Invalid{"a scene name is empty"};
      m.scenes.push_back(std::move(name));
    }
  }
  if (auto it = doc.find("assets"); it != doc.end()) {
    if (!it->is_object()) throw Invalid{"assets is not an object"};
    for (auto& [name, value] : it->items()) m.assets.emplace(name, readAsset(name, value));
  }
  return m;
}

}  // namespace

std::string_view assetTypeName(AssetType type) {
  for (auto& [t, name] : kTypeNames) {
    if (t == type) return name;
  }
  return "data";
}

std::optional<AssetType> assetTypeFromName(std::string_view name) {
  for (auto& [t, n] : kTypeNames) {
    if (n == name) return t;
  }
  return std::nullopt;
}

// The checks run in order and the first hit is reported. ".." is refused anywhere, so "a..b" fails
// as well as "../a".
std::optional<std::string> unsafeNameReason(std::string_view name) {
  if (name.empty()) return "the name is empty";
  if (name.front() == '/') return "the name is an absolute path";
  if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) {
    return "the name starts with a drive prefix";
  }
  if (name.find('\\') != std::string_view::npos) return "the name contains a backslash";
  if (name.find("..") != std::string_view::npos) return "the name contains \"..\"";
  for (char c : name) {
    // The cast matters where `char` is signed: a UTF-8 byte such as 0xC3 would be negative there
    // and count as a control character.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "the name contains a control character";
  }
  return std::nullopt;
}

// `error` is written only on failure and may be null.
std::optional<Manifest> parseManifest(std::string_view text, std::string* error) {
  try {
    return read(json::parse(text));
  } catch (const json::exception& e) {
    if (error) *error = std::string("manifest.json is malformed: ") + e.what();
  } catch (const Invalid& e) {
    if (error) *error = "manifest.json is malformed: " + e.why;
  }
  return std::nullopt;
}

}  // namespace tolvi::bundle
