#pragma once
// The payload of the connection's error event: the Socket.IO client's error text and the data the
// server's middleware gave with it.

#include <optional>
#include <string>

#include "tolvi/json/json.h"

namespace tolvi::socketio {
struct ConnectError;
}

namespace CallBreak_Socketmanager {

struct CallBreakErrorData {
  int code = 0;
  tolvi::json::Text content;
  TOLVI_JSON_FIELDS(CallBreakErrorData, code, content)
};

struct CallBreakCustomError {
  std::string message;
  std::optional<CallBreakErrorData> data;

  // The server's "data" is read like a message record; data that is no object is left out.
  static CallBreakCustomError from(const tolvi::socketio::ConnectError& error);
  // "[CustomError {message}, {code}, {content}]", the code empty without data.
  std::string ToString() const;
};

}  // namespace CallBreak_Socketmanager
