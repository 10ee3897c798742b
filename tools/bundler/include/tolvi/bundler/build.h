#pragma once
// One bundle from its description: read, plan, check and write. On any failure the problems are
// reported and no file is left at `output`, not even an older bundle, so a broken source never
// ships a stale bundle.

#include "tolvi/bundler/plan.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tolvi::bundler {

bool buildBundle(const std::filesystem::path& description, const Roots& roots, const std::filesystem::path& output,
                 Plan& plan, std::vector<std::string>& problems);

}  // namespace tolvi::bundler
