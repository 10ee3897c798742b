#pragma once
// The payload of the connection's error event: the Socket.IO client's error text and the data the
// server's middleware gave with it. The connection only logs it.

#include <optional>
#include <string>

#include "tolvi/json/json.h"

namespace tolvi::socketio {
struct ConnectError;
}

namespace Quick_Classic {

struct ChessSocketErrorData {
  int code = 0;
  tolvi::json::Text content;
  TOLVI_JSON_FIELDS(ChessSocketErrorData, code, content)
};

struct ChessSocketError {
  std::string message;
  // None when the server gave no data object.
  std::optional<ChessSocketErrorData> data;

  static ChessSocketError from(const tolvi::socketio::ConnectError& error);
  // "<message> || code <code> || <content>", the code empty without data.
  std::string text() const;
};

}  // namespace Quick_Classic
