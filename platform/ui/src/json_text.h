#pragma once
// The JSON text the driver and the control channel answer with.

#include <string>

#include <nlohmann/json.hpp>

namespace tolvi::ui {

// Compact; a text that is no valid UTF-8 is written with U+FFFD instead of failing.
inline std::string compactJson(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tolvi::ui
