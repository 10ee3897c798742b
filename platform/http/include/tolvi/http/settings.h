#pragma once
// The process-wide HTTP settings. Every request of this layer uses them, and so does the
// Socket.IO client's long-polling transport, so that all HTTP traffic of the process looks alike.

#include <string>

namespace tolvi::http {

struct Settings {
  int maxConnectionsPerHost = 10;
  bool keepAlive = false;    // every request on a fresh connection, closed after the answer
  bool cookies = false;      // no cookie is stored or sent
  bool httpCache = false;    // requests ask every cache on the way not to answer from it
  double connectTimeout = 120;  // seconds; the ceiling for any request's connect phase
  double requestTimeout = 120;  // seconds; the ceiling for any request's own timeout
  std::string userAgent;     // empty: no User-Agent header is sent
};

const Settings& processSettings();

}  // namespace tolvi::http
