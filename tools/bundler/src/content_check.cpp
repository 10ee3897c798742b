/*
 * Judges whether the bytes of one planned asset suit its type, and returns the first problem as
 * text or nothing when they pass. contentProblem() applies the size limit, then picks the check by
 * type: fonts and audio go by signature bytes, pictures also by their declared size, and the JSON
 * types by parsing. No state is kept between calls, so the caller must already have the bundle's
 * picture names when a material is checked.
 */
#include "tolvi/bundler/content_check.h"

#include "tolvi/image/image.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstring>

namespace tolvi::bundler {
namespace {

using nlohmann::json;

// The length test comes first, so memcmp never reads past the end of a short or empty file.
bool startsWith(std::span<const std::uint8_t> bytes, std::string_view prefix, std::size_t at = 0) {
  return bytes.size() >= at + prefix.size() && std::memcmp(bytes.data() + at, prefix.data(), prefix.size()) == 0;
}

std::optional<std::string> pictureProblem(const PlannedAsset& asset, std::span<const std::uint8_t> bytes) {
  auto format = image::sniff(bytes);
  bool accepted = format == image::Format::Png || (asset.type == AssetType::Texture && format == image::Format::Jpeg);
  if (!accepted) return asset.type == AssetType::Sprite ? "a sprite must be a PNG picture" : "a texture must be a PNG or JPEG picture";
  auto size = image::declaredSize(bytes);
  // Sizes of zero or less stop here, so the border check works with positive sides only.
  if (!size || size->first <= 0 || size->second <= 0) return "the picture header is damaged";
  return geometryProblem(asset.geometry, size->first, size->second);
}

std::optional<std::string> fontProblem(std::span<const std::uint8_t> bytes) {
  // Compared as raw bytes because the tag starts with a zero byte: passed as a string literal it
  // would become an empty prefix, which startsWith() finds in any file.
  static const std::uint8_t trueType[4] = {0x00, 0x01, 0x00, 0x00};
  bool known = (bytes.size() >= 4 && std::memcmp(bytes.data(), trueType, 4) == 0) || startsWith(bytes, "OTTO") ||
               startsWith(bytes, "true") || startsWith(bytes, "ttcf");
  if (!known) return "a font must be a TrueType or OpenType file";
  return std::nullopt;
}

std::optional<std::string> audioProblem(std::span<const std::uint8_t> bytes) {
  bool wav = startsWith(bytes, "RIFF") && startsWith(bytes, "WAVE", 8);
  bool ogg = startsWith(bytes, "OggS");
  // An MP3 without an ID3 tag starts with a frame sync of eleven set bits: FF, then a byte whose
  // top three bits are set. FB passes, since FB & E0 is E0.
  bool mp3 = startsWith(bytes, "ID3") || (bytes.size() >= 2 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0);
  if (!wav && !ogg && !mp3) return "audio must be a WAV, Ogg or MP3 file";
  return std::nullopt;
}

bool isColour(const std::string& text) {
  // Seven characters are "#" and six digits, nine add the alpha pair; "#FFFFF" has six and is
  // refused.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

std::optional<std::string> materialProblem(const json& doc, const std::set<std::string>& pictureNames) {
  if (!doc.is_object()) return "a material must be a JSON object";
  // No key is required, so an empty object passes, but a misspelt key is reported instead of being
  // ignored.
  for (const auto& [key, value] : doc.items()) {
    if (key == "tint") {
      if (!value.is_string() || !isColour(value.get<std::string>())) return "\"tint\" must be \"#RRGGBBAA\" or \"#RRGGBB\"";
    } else if (key == "grey") {
      if (!value.is_boolean()) return "\"grey\" must be true or false";
    } else if (key == "texture") {
      if (!value.is_string()) return "\"texture\" must name a picture";
      if (!pictureNames.contains(value.get<std::string>())) {
        return "\"texture\" names \"" + value.get<std::string>() + "\", which is no picture of this bundle";
      }
    } else {
      return "unknown material key \"" + key + "\"";
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> contentProblem(const PlannedAsset& asset, std::span<const std::uint8_t> bytes,
                                          const std::set<std::string>& pictureNames) {
  if (bytes.size() > kMaxEntryBytes) return "larger than the 64 MiB a reader takes";
  switch (asset.type) {
    case AssetType::Sprite:
    case AssetType::Texture: return pictureProblem(asset, bytes);
    case AssetType::Font: return fontProblem(bytes);
    case AssetType::Audio: return audioProblem(bytes);
    case AssetType::Settings:
    case AssetType::Template:
    case AssetType::Material: {
      // With exceptions switched off, broken text gives a discarded value, which has to be tested
      // before the document is used.
      json doc = json::parse(bytes.begin(), bytes.end(), nullptr, false);
      if (doc.is_discarded()) return "not valid JSON";
      if (asset.type == AssetType::Material) return materialProblem(doc, pictureNames);
      if (!doc.is_object()) return std::string("a ") + std::string(bundle::assetTypeName(asset.type)) + " document must be a JSON object";
      return std::nullopt;
    }
    case AssetType::Data: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace tolvi::bundler
