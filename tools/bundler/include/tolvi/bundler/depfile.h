#pragma once
// A make-style dependency file ("output: input input ..."), so the build re-runs the bundler when
// any file or folder it read has changed. Folders are listed too: adding a file changes them.

#include <filesystem>
#include <string>
#include <vector>

namespace tolvi::bundler {

std::string depfileText(const std::filesystem::path& output, const std::vector<std::filesystem::path>& inputs);
bool writeDepfile(const std::filesystem::path& depfile, const std::filesystem::path& output,
                  const std::vector<std::filesystem::path>& inputs);

}  // namespace tolvi::bundler
