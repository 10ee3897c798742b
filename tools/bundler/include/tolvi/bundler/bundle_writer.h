#pragma once
// Writes a planned bundle as a zip archive: manifest.json first, then every asset in entry order,
// each checked by content_check.h. The archive is reproducible: the same inputs give the same
// bytes (fixed entry times and attributes, fixed compression), so rebuilds do not churn. Pictures,
// fonts and compressed audio are stored (the player reads stored entries in place, from a mapping
// of the file that every process shares), everything else deflated. Nothing is left at `output`
// when writing fails.

#include "tolvi/bundler/plan.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tolvi::bundler {

bool writeBundle(const Plan& plan, const std::filesystem::path& output, std::vector<std::string>& problems);

}  // namespace tolvi::bundler
