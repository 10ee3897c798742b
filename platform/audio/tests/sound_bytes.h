/*
 * Builds small WAV and Ogg byte streams in memory, so the tests need no sound files. The put
 * helpers append little-endian numbers and tags, wav() and oggPage() lay out the containers with
 * them, and oggStream() joins three pages into a stream. The WAV holds real samples, while the Ogg
 * pages after the first carry filler that can't be decoded.
 */
#pragma once
// Encoded sound files made in the test: PCM WAV and the headers of an Ogg Vorbis stream.

#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tolvi::audio::testing {

// Lowest byte first: 8000, or 0x1F40, becomes 40 1F 00 00.
inline void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
inline void put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void putTag(std::vector<std::uint8_t>& b, std::string_view tag) { b.insert(b.end(), tag.begin(), tag.end()); }

// A 16-bit PCM tone; `extraChunk` adds an odd-sized chunk before the data.
inline std::vector<std::uint8_t> wav(double seconds, std::uint32_t rate = 22050,
                                     std::uint16_t channels = 1, bool extraChunk = false,
                                     std::uint16_t format = 1) {
  // Fractions of a frame are cut off. 0.25 seconds at 44100 is 11025 frames, or 44100 bytes in
  // stereo.
  auto frames = static_cast<std::uint32_t>(seconds * rate);
  std::uint32_t dataSize = frames * channels * 2;
  std::vector<std::uint8_t> b;
  putTag(b, "RIFF");
  // Holds the place of the RIFF size, filled in at the end when the total is known.
  put32(b, 0);
  putTag(b, "WAVE");
  putTag(b, "fmt ");
  put32(b, 16);
  put16(b, format);
  put16(b, channels);
  put32(b, rate);
  put32(b, rate * channels * 2);
  put16(b, static_cast<std::uint16_t>(channels * 2));
  put16(b, 16);
  if (extraChunk) {
    putTag(b, "LIST");
    put32(b, 3);
    putTag(b, "abc");
    // RIFF chunks start at even offsets. The pad byte is not counted in the chunk's size of 3, so
    // a reader must skip it by itself.
    b.push_back(0);  // pad byte
  }
  putTag(b, "data");
  put32(b, dataSize);
  for (std::uint32_t f = 0; f < frames; ++f) {
    auto s = static_cast<std::int16_t>(8000 * std::sin(f * 0.05));
    for (std::uint16_t c = 0; c < channels; ++c) put16(b, static_cast<std::uint16_t>(s));
  }
  // The size leaves out the 8 bytes of the RIFF tag and the size field itself.
  std::uint32_t riff = static_cast<std::uint32_t>(b.size() - 8);
  for (int i = 0; i < 4; ++i) b[4 + i] = static_cast<std::uint8_t>(riff >> (8 * i));
  return b;
}

// An Ogg page (checksum left 0: only the headers are read).
inline void oggPage(std::vector<std::uint8_t>& b, std::uint64_t granule,
                    const std::vector<std::uint8_t>& packet) {
  putTag(b, "OggS");
  b.push_back(0);
  b.push_back(0);
  put32(b, static_cast<std::uint32_t>(granule));
  put32(b, static_cast<std::uint32_t>(granule >> 32));
  put32(b, 1);
  put32(b, 0);
  put32(b, 0);
  b.push_back(1);
  // A single length byte describes the packet, so it must stay below 255 bytes; those made here
  // have 30 or 40.
  b.push_back(static_cast<std::uint8_t>(packet.size()));
  b.insert(b.end(), packet.begin(), packet.end());
}

inline std::vector<std::uint8_t> oggStream(std::string_view codec, std::uint32_t rate,
                                           std::uint64_t samples) {
  std::vector<std::uint8_t> id;
  id.push_back(1);
  putTag(id, codec);
  put32(id, 0);
  id.push_back(2);
  put32(id, rate);
  put32(id, 0);
  put32(id, 128000);
  put32(id, 0);
  id.push_back(0xB8);
  id.push_back(1);
  std::vector<std::uint8_t> b;
  oggPage(b, 0, id);
  oggPage(b, samples / 2, std::vector<std::uint8_t>(40, 7));
  // The last page's granule is the total sample count, which over the rate gives the length. The
  // page before it carries half, so reading the wrong page would show as half the length.
  oggPage(b, samples, std::vector<std::uint8_t>(40, 9));
  return b;
}

}  // namespace tolvi::audio::testing
