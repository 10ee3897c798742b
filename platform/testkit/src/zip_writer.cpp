/*
 * Queues one libzip source per entry; zip_close then writes the file. The sources borrow the
 * entries' bytes, so these must stay unchanged until that call returns.
 */
#include "tolvi/testkit/zip_writer.h"

#include <zip.h>

#include <stdexcept>

namespace tolvi::testkit {

void writeZip(const std::string& path, const ZipEntries& entries) {
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) throw std::runtime_error("cannot create " + path);
  for (const auto& [name, bytes] : entries) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE) < 0) {
      // A failed add leaves the source with the caller; a successful one hands it to the archive.
      zip_source_free(source);
      zip_discard(archive);
      throw std::runtime_error("cannot add " + name);
    }
  }
  if (zip_close(archive) != 0) {
    zip_discard(archive);
    throw std::runtime_error("cannot write " + path);
  }
}

}  // namespace tolvi::testkit
