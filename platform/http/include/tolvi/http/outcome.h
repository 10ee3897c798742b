#pragma once
// How a request ended. Every finished request has exactly one outcome; an aborted request has
// none (it never finishes).

#include <string_view>

namespace tolvi::http {

enum class Outcome {
  Pending,              // not finished (yet), or aborted
  Success,              // a 2xx answer (and, for pictures, a picture that decoded within the caps)
  ConnectionError,      // no HTTP answer: DNS, refused, TLS, timeout, too many redirects, bad URL
  HttpError,            // an answer outside 2xx; the status is kept
  DataProcessingError,  // an answer whose body could not be used: over the size cap, not a picture
};

std::string_view outcomeName(Outcome outcome);

}  // namespace tolvi::http
