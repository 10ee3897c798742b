/*
 * Gives outcomes their log names and holds the process settings, built once at first use and
 * constant afterwards, so the main loop and the curl worker read them without a lock.
 */
#include "tolvi/http/outcome.h"

#include "tolvi/http/settings.h"

namespace tolvi::http {

std::string_view outcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::Pending: return "pending";
    case Outcome::Success: return "success";
    case Outcome::ConnectionError: return "connection error";
    case Outcome::HttpError: return "HTTP error";
    case Outcome::DataProcessingError: return "data-processing error";
  }
  return "unknown";
}

const Settings& processSettings() {
  static const Settings settings;
  return settings;
}

}  // namespace tolvi::http
