#pragma once
// The manifest.json of a planned bundle, as docs/bundles.md describes it. Asset keys come out
// sorted, so the same plan always gives the same bytes.

#include "tolvi/bundler/plan.h"

#include <nlohmann/json.hpp>

#include <string>

namespace tolvi::bundler {

nlohmann::json manifestOf(const Plan& plan);
std::string manifestText(const Plan& plan);

}  // namespace tolvi::bundler
