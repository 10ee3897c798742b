#pragma once
// The file a log saver is about to start: its full path, or "" when nothing is to be written
// (writing is off, or there is no folder or name, which is logged naming the saver).

#include <filesystem>
#include <string>

#include "tolvi/core/data_files.h"
#include "tolvi/core/log.h"

namespace tolvi::core {

inline std::string logSaverFile(const std::string& owner, const std::filesystem::path& folder,
                                const std::string& fileName, bool writeToFile) {
  if (!writeToFile) return {};
  if (folder.empty() || fileName.empty()) {
    logError(owner + " || no data folder: the log file is not written");
    return {};
  }
  return DataFiles(folder).resolve(fileName).string();
}

}  // namespace tolvi::core
