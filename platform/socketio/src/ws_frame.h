#pragma once
// The client side of WebSocket framing (RFC 6455): our frames are masked, the server's are not.
// Framing is done here rather than by a library stream so that every packet queued since the
// last write leaves in one socket write, and so that sizes are checked from the frame header
// before any payload is buffered.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tolvi::socketio {

enum class WsOpcode : std::uint8_t { Continuation = 0, Text = 1, Binary = 2, Close = 8, Ping = 9, Pong = 10 };

// Appends one masked frame with FIN set.
void appendFrame(std::string& out, WsOpcode opcode, std::string_view payload, std::uint32_t mask);

class FrameDecoder {
 public:
  enum class Status { NeedMore, Message, Control, Error };
  struct Item {
    WsOpcode opcode = WsOpcode::Text;  // Text for a whole message; Close/Ping/Pong for controls
    std::string payload;
  };
  // The same without a copy: `payload` points into the data given to `read`, or, for a message
  // that came in fragments, into the decoder; it is valid until the next call or until that data
  // is consumed.
  struct Frame {
    WsOpcode opcode = WsOpcode::Text;
    std::string_view payload;
  };

  explicit FrameDecoder(std::size_t maxMessage) : maxMessage_(maxMessage) {}
  void setMaxMessage(std::size_t bytes) { maxMessage_ = bytes; }

  // Looks at the start of `data`. On Message/Control `item` is filled; `consumed` bytes of `data`
  // are used up (also for a fragment that completes no message, with Status NeedMore).
  Status next(std::string_view data, std::size_t& consumed, Item& item, std::string& error);
  Status read(std::string_view data, std::size_t& consumed, Frame& frame, std::string& error);

 private:
  std::size_t maxMessage_;
  std::string fragments_;
  std::string assembled_;  // the last message made of fragments
  bool inFragments_ = false;
};

}  // namespace tolvi::socketio
