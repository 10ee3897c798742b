#pragma once
// Zip files for tests (bundle files above all), written with libzip.
//
// Rules:
// - Entries are stored in the given order under the given names, as raw bytes; a name given
//   twice keeps the later bytes. Names are not checked, so a test can write a hostile archive
//   ("../evil", "/etc/evil").
// - An existing file at the path is replaced. Any failure throws std::runtime_error naming the
//   path or the entry.

#include <string>
#include <utility>
#include <vector>

namespace tolvi::testkit {

using ZipEntries = std::vector<std::pair<std::string, std::string>>;  // name, bytes

void writeZip(const std::string& path, const ZipEntries& entries);

}  // namespace tolvi::testkit
