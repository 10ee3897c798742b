/*
 * Turns a Socket.IO connect error into the game's own error record and renders that record as one
 * line.
 */
#include "callbreak_custom_error.h"

#include "callbreak_message_records.h"
#include "tolvi/socketio/args.h"

namespace CallBreak_Socketmanager {

CallBreakCustomError CallBreakCustomError::from(const tolvi::socketio::ConnectError& error) {
  CallBreakCustomError out;
  out.message = error.message;
  if (error.data.is_object()) {
    // Writing the object to text and reading it back applies the message records' read options; a
    // failed read leaves `data` empty and keeps the message.
    if (auto read = tolvi::json::read<CallBreakErrorData>(error.data.dump(), kMessageReadOptions)) out.data = *read;
  }
  return out;
}

std::string CallBreakCustomError::ToString() const {
  std::string code = data ? std::to_string(data->code) : std::string();
  std::string content = data ? data->content.str() : std::string();
  return "[CustomError " + message + ", " + code + ", " + content + "]";
}

}  // namespace CallBreak_Socketmanager
