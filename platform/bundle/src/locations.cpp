/*
 * Joins the parts unchanged; the suffix must bring its own leading slash.
 */
#include "tolvi/bundle/locations.h"

namespace tolvi::bundle {

std::string resourceBundlePath(std::string_view dataFolder, std::string_view suffix) {
  return std::string(dataFolder) + std::string(kPlatformFolder) + std::string(suffix);
}

}  // namespace tolvi::bundle
