#pragma once
// A sound clip: the encoded bytes of a WAV or OGG Vorbis file (content bundles hand them over),
// its name for logs and its length, read from the headers without decoding.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tolvi::audio {

class AudioClip {
 public:
  enum class Format { Wav, OggVorbis };

  // Null, with an error log naming the clip, when the bytes are neither WAV nor OGG Vorbis.
  static std::shared_ptr<const AudioClip> fromBytes(std::string name, std::vector<std::uint8_t> bytes);
  // The same for bytes held by `owner` (a bundle's shared view), kept rather than copied.
  static std::shared_ptr<const AudioClip> fromShared(std::string name, std::shared_ptr<const void> owner,
                                                     std::span<const std::uint8_t> bytes);

  const std::string& name() const { return name_; }
  Format format() const { return format_; }
  // Seconds at pitch 1; 0 when the headers do not tell.
  double length() const { return length_; }
  std::span<const std::uint8_t> bytes() const { return bytes_; }
  // Unique per clip for the process (backends key their decoded data on it).
  std::uint64_t id() const { return id_; }

  AudioClip(std::string name, Format format, double length, std::shared_ptr<const void> owner,
            std::span<const std::uint8_t> bytes);

 private:
  std::string name_;
  Format format_;
  double length_;
  std::shared_ptr<const void> owner_;  // holds `bytes_`
  std::span<const std::uint8_t> bytes_;
  std::uint64_t id_;
};

}  // namespace tolvi::audio
