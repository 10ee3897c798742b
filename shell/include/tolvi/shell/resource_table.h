#pragma once
// The shell's resource table: which shared resource bundle belongs to a game scene. Scene names
// match exactly, letter case included. The file is the read-only data folder + "/Android" + the
// suffix.

#include <optional>
#include <span>
#include <string_view>

namespace TolviSDK {

struct ResourceRow {
  std::string_view sceneName;
  std::string_view suffix;  // empty: the scene has a row but no bundle
  double timeScale = 0;     // set after starting the load when non-zero
};

std::span<const ResourceRow> resourceTable();
// The row of a scene name, when it has one.
std::optional<ResourceRow> findResourceRow(std::string_view sceneName);

}  // namespace TolviSDK
