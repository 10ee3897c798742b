#include "zip_archive.h"

#include <zip.h>

namespace tolvi::bundle {

namespace {
void setError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}
}  // namespace

std::unique_ptr<ZipArchive> ZipArchive::open(const std::string& path, std::string* error) {
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!archive) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    setError(error, std::string("not a readable zip archive (") + zip_error_strerror(&e) + ")");
    zip_error_fini(&e);
    return nullptr;
  }
  return std::unique_ptr<ZipArchive>(new ZipArchive(archive));
}

ZipArchive::~ZipArchive() { zip_discard(zip_); }

std::vector<std::string> ZipArchive::names() const {
  std::vector<std::string> out;
  zip_int64_t count = zip_get_num_entries(zip_, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(zip_, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
    out.emplace_back(name ? name : "");
  }
  return out;
}

bool ZipArchive::contains(const std::string& name) const {
  return zip_name_locate(zip_, name.c_str(), ZIP_FL_ENC_RAW) >= 0;
}

std::optional<std::vector<std::uint8_t>> ZipArchive::read(const std::string& name, std::size_t maxBytes,
                                                          std::string* error) const {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat(zip_, name.c_str(), ZIP_FL_ENC_RAW, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
    setError(error, "no entry " + name);
    return std::nullopt;
  }
  if (st.size > maxBytes) {
    setError(error, "entry " + name + " is " + std::to_string(st.size) + " bytes, over the limit of " +
                        std::to_string(maxBytes));
    return std::nullopt;
  }
  zip_file_t* file = zip_fopen(zip_, name.c_str(), ZIP_FL_ENC_RAW);
  if (!file) {
    setError(error, "entry " + name + " cannot be opened (" + zip_strerror(zip_) + ")");
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.size));
  std::size_t got = 0;
  bool failed = false;
  while (got < bytes.size()) {
    zip_int64_t n = zip_fread(file, bytes.data() + got, bytes.size() - got);
    if (n <= 0) {
      failed = true;
      break;
    }
    got += static_cast<std::size_t>(n);
  }
  // One more read reaches the end of the entry, where the checksum is verified.
  std::uint8_t extra;
  if (!failed && zip_fread(file, &extra, 1) != 0) failed = true;
  std::string why = failed ? zip_file_strerror(file) : "";
  zip_fclose(file);
  if (failed) {
    setError(error, "entry " + name + " is damaged (" + why + ")");
    return std::nullopt;
  }
  return bytes;
}

}  // namespace tolvi::bundle
