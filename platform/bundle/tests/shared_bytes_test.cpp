// Asset bytes shared instead of copied: stored entries as views of the mapped bundle file, deflated
// ones inflated once while held, and a file that shrinks under its mapping.

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "tolvi/bundle/bundles.h"
#include "tolvi/bundle/shared_bytes.h"
#include "tolvi/testkit/log_capture.h"
#include "sample_bundles.h"

namespace tolvi::bundle {
namespace {

// Bytes of no pattern, so that a test can find them in the file.
std::string noiseBytes(std::size_t count, unsigned seed) {
  // The standard fixes the output of mt19937, so the same seed gives the same bytes on every run
  // and a failure can be repeated.
  std::mt19937 random(seed);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xff);
  return bytes;
}

// The text repeats after 89 items, or 1592 bytes, so it compresses well; the whole is 53660 bytes.
// It is the same on every call, so tests compare against a fresh call instead of keeping a copy.
std::string deflatableBytes() {
  std::string bytes;
  for (int i = 0; i < 3000; ++i) bytes += "glyph outline " + std::to_string(i % 89) + "; ";
  return bytes;
}

// A scene bundle whose sprite "Big" (stored) is its last entry and whose font "Main" is deflated.
testing::Entries bundleWithBigSprite(const std::string& big) {
  // The order matters to the shrinking test: cutting the end of the file must hit "Big" and leave
  // the bytes of "S-1" in place.
  return {
      {"manifest.json", R"({"format": 1, "kind": "scene", "name": "shared", "scenes": [], "assets": {
          "S-1": {"type": "sprite", "entry": "sprites/S-1.png"},
          "Main": {"type": "font", "entry": "fonts/Main.ttf"},
          "Big": {"type": "sprite", "entry": "sprites/Big.png"}}})"},
      {"sprites/S-1.png", "png bytes of S-1"},
      {"fonts/Main.ttf", deflatableBytes()},
      {"sprites/Big.png", big},
  };
}

// Lowest byte first: the value 20 in 2 bytes gives 0x14 0x00. Higher bytes that do not fit are
// dropped, and bytes must not exceed 4, the width of the value.
void appendLittleEndian(std::string& to, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) to += static_cast<char>((value >> (8 * i)) & 0xff);
}

// A zip file as the bundler writes it: pictures stored, the rest deflated (the test kit's writer
// deflates every entry).
void writeBundleZip(const std::string& path, const testing::Entries& entries) {
  // Local records with their data collect in file and the matching central records in directory.
  // The directory is appended after the last entry, once every offset is known.
  std::string file, directory;
  for (const auto& entry : entries) {
    // Named, not bound: clang 14 cannot capture structured bindings in the lambda below.
    const std::string& name = entry.first;
    const std::string& bytes = entry.second;
    // The entry name alone decides the method, so a test picks stored or deflated by the folder it
    // uses.
    const bool stored = name.starts_with("sprites/");
    std::string data = bytes;
    if (!stored) {
      z_stream stream{};
      // Negative window bits make zlib write raw deflate data without its own header and trailer,
      // which is the form a zip entry holds.
      deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
      // deflateBound gives room for the worst case, so a single deflate call with Z_FINISH
      // completes the stream; the buffer is then cut to the bytes really written.
      data.assign(deflateBound(&stream, bytes.size()), '\0');
      stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
      stream.avail_in = static_cast<uInt>(bytes.size());
      stream.next_out = reinterpret_cast<Bytef*>(data.data());
      stream.avail_out = static_cast<uInt>(data.size());
      deflate(&stream, Z_FINISH);
      data.resize(stream.total_out);
      deflateEnd(&stream);
    }
    // Taken over the uncompressed bytes, whichever method is used, as zip requires.
    const auto crc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()),
                                                      static_cast<uInt>(bytes.size())));
    // Read before the local record is appended, so it is the position where that record starts;
    // the central record stores it.
    const auto offset = static_cast<std::uint32_t>(file.size());
    // These 26 bytes are the same in both records. With the signature, the two bytes before them
    // and the 14 after, a central record has 46 bytes ahead of the name, with the method at offset
    // 10 and the checksum at 16. methodOf and the checksum test count on these offsets.
    auto common = [&](std::string& to) {
      appendLittleEndian(to, 20, 2);               // version needed
      appendLittleEndian(to, 0, 2);                // flags
      appendLittleEndian(to, stored ? 0 : 8, 2);   // method
      appendLittleEndian(to, 0, 4);                // time, date
      appendLittleEndian(to, crc, 4);
      appendLittleEndian(to, static_cast<std::uint32_t>(data.size()), 4);
      appendLittleEndian(to, static_cast<std::uint32_t>(bytes.size()), 4);
      appendLittleEndian(to, static_cast<std::uint32_t>(name.size()), 2);
      appendLittleEndian(to, 0, 2);                // extra
    };
    file += "PK\x03\x04";
    common(file);
    file += name + data;
    directory += std::string("PK\x01\x02") + std::string("\x14\x03", 2);
    common(directory);
    appendLittleEndian(directory, 0, 2);  // comment
    appendLittleEndian(directory, 0, 4);  // disk, internal attributes
    appendLittleEndian(directory, 0, 4);  // external attributes
    appendLittleEndian(directory, offset, 4);
    directory += name;
  }
  const auto directoryOffset = static_cast<std::uint32_t>(file.size());
  file += directory + "PK\x05\x06";
  // Four zero bytes fill two disk number fields. The entry count then appears twice, for this disk
  // and for the whole archive, and being 2 bytes wide it ends at 65535.
  appendLittleEndian(file, 0, 4);
  appendLittleEndian(file, static_cast<std::uint32_t>(entries.size()), 2);
  appendLittleEndian(file, static_cast<std::uint32_t>(entries.size()), 2);
  appendLittleEndian(file, static_cast<std::uint32_t>(directory.size()), 4);
  appendLittleEndian(file, directoryOffset, 4);
  appendLittleEndian(file, 0, 2);
  // The temporary stream closes at the end of this statement, so the file is complete when a
  // caller loads it.
  std::ofstream(path, std::ios::binary) << file;
}

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The compression method of an entry, from its record in the central directory.
int methodOf(const std::string& file, const std::string& name) {
  // The name also stands in the local record, so a hit counts only when the central signature lies
  // exactly 46 bytes before it. The test at >= 46 keeps the unsigned subtraction from wrapping.
  // The result is 0 for stored, 8 for deflated and -1 when no central record has the name.
  for (std::size_t at = file.find(name); at != std::string::npos; at = file.find(name, at + 1)) {
    if (at >= 46 && file.compare(at - 46, 4, "PK\x01\x02") == 0) return static_cast<std::uint8_t>(file[at - 46 + 10]);
  }
  return -1;
}

// The path of the file mapped at `address` in this process, or empty.
std::string mappedFileAt(const void* address) {
  std::ifstream maps("/proc/self/maps");
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  for (std::string line; std::getline(maps, line);) {
    // A line holds the range, permissions, offset, device, inode and path. An anonymous mapping
    // has no path, so path stays empty and the answer equals that for an unmapped address. Reading
    // with >> ends a path at its first space.
    std::istringstream fields(line);
    std::string range, perms, offset, device, inode, path;
    fields >> range >> perms >> offset >> device >> inode >> path;
    const auto dash = range.find('-');
    const auto begin = std::stoull(range.substr(0, dash), nullptr, 16);
    const auto end = std::stoull(range.substr(dash + 1), nullptr, 16);
    // The end address is exclusive: it belongs to the next mapping, if there is one.
    if (at >= begin && at < end) return path;
  }
  return {};
}

struct SharedAssetBytes : ::testing::Test {
  testing::TempFolder folder;
  testkit::LogCapture log;
  // The destructor body runs before the members go, so bundles are released while their folder and
  // the log capture still exist.
  ~SharedAssetBytes() override { releaseAllNow(); }

  std::string write(const std::string& name, const testing::Entries& entries) {
    std::string path = folder.file(name);
    writeBundleZip(path, entries);
    return path;
  }
};

TEST_F(SharedAssetBytes, AStoredEntryIsAViewOfTheMappedFileThatOutlivesTheRelease) {
  const std::string big = noiseBytes(40000, 7);
  const std::string path = write("shared.bundle", bundleWithBigSprite(big));
  ASSERT_EQ(methodOf(fileText(path), "sprites/Big.png"), 0) << "the picture is stored";
  auto bundle = load(path);
  ASSERT_NE(bundle, nullptr);

  auto first = assetBytes(*bundle, "Big", AssetType::Sprite);
  auto second = assetBytes(*bundle, "Big", AssetType::Sprite);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->text(), big);
  // Equal addresses prove the sharing; equal contents alone would also fit two copies.
  EXPECT_EQ(first->bytes.data(), second->bytes.data()) << "one place for every holder";
  EXPECT_EQ(mappedFileAt(first->bytes.data()), path) << "the bytes are the file's pages, not a heap copy";
  EXPECT_EQ(bundle->asset("Big", AssetType::Sprite)->text(), big) << "the copying form reads the same bytes";

  // Wrong type or unknown name: none, as for the copying form.
  EXPECT_EQ(assetBytes(*bundle, "Big", AssetType::Font), std::nullopt);
  EXPECT_EQ(assetBytes(*bundle, "Nothing", AssetType::Sprite), std::nullopt);

  // Both views are still held here, so the mapping has to survive its bundle's release.
  bundle->unload(true);
  EXPECT_EQ(assetBytes(*bundle, "S-1", AssetType::Sprite), std::nullopt) << "a released bundle answers nothing";
  EXPECT_EQ(first->text(), big) << "what was handed out stays readable after the release";
  second.reset();
  // The address is saved before the reset because first is empty afterwards. It is only looked up
  // in the process map, never read through.
  const void* place = first->bytes.data();
  first.reset();
  EXPECT_EQ(mappedFileAt(place), "") << "the last holder unmaps the file";
}

TEST_F(SharedAssetBytes, ADeflatedEntryIsInflatedOnceWhileHeldAndDroppedAfter) {
  const std::string path = write("shared.bundle", bundleWithBigSprite(noiseBytes(5000, 3)));
  ASSERT_EQ(methodOf(fileText(path), "fonts/Main.ttf"), 8) << "the font is deflated";
  auto bundle = load(path);
  ASSERT_NE(bundle, nullptr);

  auto first = assetBytes(*bundle, "Main", AssetType::Font);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->text(), deflatableBytes());
  auto again = assetBytes(*bundle, "Main", AssetType::Font);
  EXPECT_EQ(again->bytes.data(), first->bytes.data()) << "asked again while held: the same inflated bytes";
  EXPECT_EQ(bundle->asset("Main", AssetType::Font)->text(), deflatableBytes());

  // A weak pointer watches the owner of the inflated bytes without keeping them alive. Both
  // holders must be reset before it can expire.
  std::weak_ptr<const void> inflated = first->owner;
  first.reset();
  again.reset();
  EXPECT_TRUE(inflated.expired()) << "the bundle keeps nobody's inflated bytes";
  auto later = assetBytes(*bundle, "Main", AssetType::Font);
  ASSERT_TRUE(later);
  EXPECT_EQ(later->text(), deflatableBytes()) << "inflated anew when asked for again";
}

TEST_F(SharedAssetBytes, DamagedEntriesAnswerNoneWithTheSameReasonAsTheCopyingForm) {
  const std::string good = fileText(write("good.bundle", bundleWithBigSprite(noiseBytes(5000, 11))));
  // The checksum byte of each entry's central record, flipped.
  auto flipCrc = [&](const std::string& entry) {
    // Works on a copy, so each case starts from the undamaged file and has one bad entry.
    std::string file = good;
    for (std::size_t at = file.find(entry); at != std::string::npos; at = file.find(entry, at + 1)) {
      // Offset 16 is the lowest checksum byte in the central record, and XOR with a nonzero value
      // is sure to change it. The local record keeps the right checksum, so the test relies on the
      // central one being checked.
      if (at >= 46 && file.compare(at - 46, 4, "PK\x01\x02") == 0) file[at - 46 + 16] ^= 0x5a;
    }
    return file;
  };
  struct Case {
    const char* asset;
    AssetType type;
    const char* entry;
  };
  const Case cases[] = {{"Big", AssetType::Sprite, "sprites/Big.png"}, {"Main", AssetType::Font, "fonts/Main.ttf"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asset);
    releaseAllNow();
    // Without clearing, a message left by the previous case could satisfy the check below.
    log.clear();
    const std::string path = folder.file(std::string("damaged-") + c.asset);
    std::ofstream(path, std::ios::binary) << flipCrc(c.entry);
    auto bundle = load(path);
    // The load succeeds because the manifest's own entry is intact; the damage shows only when the
    // asset is read.
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(assetBytes(*bundle, c.asset, c.type), std::nullopt);
    EXPECT_TRUE(log.contains("asset " + std::string(c.asset) + " || entry " + c.entry + " is damaged (CRC error)"));
    EXPECT_EQ(bundle->asset(c.asset, c.type), std::nullopt);
    EXPECT_EQ(assetBytes(*bundle, "S-1", AssetType::Sprite)->text(), "png bytes of S-1");
  }
}

TEST_F(SharedAssetBytes, AFileThatShrinksUnderItsMappingReadsZerosAndFailsItsChecksum) {
  const std::string big = noiseBytes(64 * 1024, 5);
  const std::string path = write("shrinking.bundle", bundleWithBigSprite(big));
  auto bundle = load(path);
  ASSERT_NE(bundle, nullptr);
  auto held = assetBytes(*bundle, "Big", AssetType::Sprite);
  ASSERT_TRUE(held);
  const std::string file = fileText(path);
  // A stored entry lies in the file as it is, so a plain search finds where the picture starts.
  const std::size_t data = file.find(big);
  ASSERT_NE(data, std::string::npos);
  // Cut the file at a page boundary half way through the picture: the pages after it are lost.
  const std::size_t cut = (data + big.size() / 2) / 4096 * 4096;
  ASSERT_GT(cut, data);
  // The cut also removes the central directory at the end of the file, yet "S-1" must still be
  // found afterwards.
  ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(cut)), 0);

  // Reading every byte of the view does not end the process: lost pages read as zeros.
  const std::string seen = held->text();
  const std::size_t kept = cut - data;
  EXPECT_EQ(seen.substr(0, kept), big.substr(0, kept));
  EXPECT_EQ(seen.substr(kept), std::string(big.size() - kept, '\0'));

  EXPECT_EQ(bundle->asset("Big", AssetType::Sprite), std::nullopt);
  EXPECT_TRUE(log.contains("asset Big || entry sprites/Big.png is damaged (the file shrank while it was loaded)"));
  EXPECT_EQ(assetBytes(*bundle, "Big", AssetType::Sprite), std::nullopt) << "a view checked before is checked again";
  EXPECT_EQ(bundle->asset("S-1", AssetType::Sprite)->text(), "png bytes of S-1") << "entries on pages kept still read";
}

TEST_F(SharedAssetBytes, MoreBundlesThanTheMappingsAllowStillServeTheirAssets) {
  // Past the mappings the guard keeps, a bundle is read from its file instead.
  std::vector<std::shared_ptr<Bundle>> bundles;
  std::vector<SharedBytes> held;
  const std::string big = noiseBytes(6000, 9);
  // The count must stay above the number of mappings the guard keeps, or the fallback is never
  // reached. Both vectors hold on to every bundle and view, so no mapping is freed for reuse
  // during the loop.
  for (int i = 0; i < 80; ++i) {
    auto bundle = load(write("many-" + std::to_string(i), bundleWithBigSprite(big)));
    ASSERT_NE(bundle, nullptr) << i;
    auto bytes = assetBytes(*bundle, "Big", AssetType::Sprite);
    ASSERT_TRUE(bytes) << i;
    EXPECT_EQ(bytes->text(), big) << i;
    EXPECT_EQ(assetBytes(*bundle, "Main", AssetType::Font)->text(), deflatableBytes()) << i;
    EXPECT_EQ(bundle->asset("Big", AssetType::Sprite)->text(), big) << i;
    held.push_back(std::move(*bytes));
    bundles.push_back(std::move(bundle));
  }
  EXPECT_EQ(mappedFileAt(held.back().bytes.data()), "") << "the last ones are read, not mapped";
  // Checks the early views again, after all later loads, so serving new bundles must not have
  // disturbed bytes already handed out.
  for (const SharedBytes& bytes : held) EXPECT_EQ(bytes.text(), big);
}

}  // namespace
}  // namespace tolvi::bundle
