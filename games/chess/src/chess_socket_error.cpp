/*
 * Builds the error record that the connection logs: the message is kept in every case, the data
 * only when it is a JSON object that can be read as ChessSocketErrorData.
 */
#include "chess_socket_error.h"

#include "chess_message_records.h"
#include "tolvi/socketio/args.h"

namespace Quick_Classic {

ChessSocketError ChessSocketError::from(const tolvi::socketio::ConnectError& error) {
  ChessSocketError out{error.message, std::nullopt};
  if (!error.data.is_object()) return out;
  if (auto read = tolvi::json::read<ChessSocketErrorData>(error.data.dump(), kMessageReadOptions)) out.data = *read;
  return out;
}

std::string ChessSocketError::text() const {
  return message + " || code " + (data ? std::to_string(data->code) : std::string()) + " || " +
         (data ? data->content.str() : std::string());
}

}  // namespace Quick_Classic
