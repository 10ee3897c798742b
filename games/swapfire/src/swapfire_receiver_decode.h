#pragma once
// The receiver's reading of a message into its record, shared by its handler files.

#include <string>
#include <string_view>

#include "swapfire_message_records.h"
#include "tolvi/core/log.h"

namespace Swapfire::receiver {

inline constexpr const char* kPrefix = "Swapfire_SocketEventReceiver || ";

// The message's record; false (logged) when the text does not read at all.
template <class R>
bool decode(std::string_view name, std::string_view text, R& out) {
  auto read = tolvi::json::read<R>(text, kMessageReadOptions);
  for (const std::string& warning : read.warnings()) {
    tolvi::core::logWarning(std::string(kPrefix) + std::string(name) + " || kept its default: " + warning);
  }
  if (!read) {
    tolvi::core::logError(std::string(kPrefix) + std::string(name) + " || the record does not read: " + read.error());
    return false;
  }
  out = std::move(*read);
  return true;
}

}  // namespace Swapfire::receiver
