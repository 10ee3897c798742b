/*
 * Turns payloads into masked client frames and server bytes back into control frames and whole
 * text messages. The decoder takes one frame per call from the front of the data, and the caller
 * drops the consumed bytes before calling again. A frame cut short uses no bytes and is parsed
 * afresh once more have arrived, so the only state between calls is the fragments of an unfinished
 * message.
 */
#include "ws_frame.h"

#include <cstring>

namespace tolvi::socketio {
namespace {

// Masks eight bytes at a time with the key written twice. The tail starts at a multiple of 8, so
// key[i & 3] carries on in step: with n = 11, bytes 8 to 10 use key[0] to key[2].
void maskInto(char* out, const char* in, std::size_t n, std::uint32_t mask) {
  unsigned char key[4];
  std::memcpy(key, &mask, 4);
  std::uint64_t wide;
  unsigned char wideKey[8] = {key[0], key[1], key[2], key[3], key[0], key[1], key[2], key[3]};
  std::memcpy(&wide, wideKey, 8);
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t chunk;
    std::memcpy(&chunk, in + i, 8);
    chunk ^= wide;
    std::memcpy(out + i, &chunk, 8);
  }
  for (; i < n; ++i) out[i] = static_cast<char>(in[i] ^ key[i & 3]);
}

}  // namespace

void appendFrame(std::string& out, WsOpcode opcode, std::string_view payload, std::uint32_t mask) {
  std::size_t n = payload.size();
  out.push_back(static_cast<char>(0x80 | static_cast<std::uint8_t>(opcode)));
  if (n < 126) {
    out.push_back(static_cast<char>(0x80 | n));
  } else if (n <= 0xffff) {
    // The length goes high byte first: 300 becomes 126, 0x01, 0x2c.
    out.push_back(static_cast<char>(0x80 | 126));
    out.push_back(static_cast<char>(n >> 8));
    out.push_back(static_cast<char>(n & 0xff));
  } else {
    out.push_back(static_cast<char>(0x80 | 127));
    for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<char>((static_cast<std::uint64_t>(n) >> shift) & 0xff));
  }
  char key[4];
  std::memcpy(key, &mask, 4);
  out.append(key, 4);
  std::size_t at = out.size();
  out.resize(at + n);
  maskInto(out.data() + at, payload.data(), n, mask);
}

FrameDecoder::Status FrameDecoder::next(std::string_view data, std::size_t& consumed, Item& item, std::string& error) {
  Frame frame;
  Status status = read(data, consumed, frame, error);
  if (status == Status::Message || status == Status::Control) {
    item.opcode = frame.opcode;
    item.payload.assign(frame.payload);
  }
  return status;
}

FrameDecoder::Status FrameDecoder::read(std::string_view data, std::size_t& consumed, Frame& frame, std::string& error) {
  consumed = 0;
  if (data.size() < 2) return Status::NeedMore;
  auto b0 = static_cast<std::uint8_t>(data[0]);
  auto b1 = static_cast<std::uint8_t>(data[1]);
  bool fin = (b0 & 0x80) != 0;
  auto opcode = static_cast<WsOpcode>(b0 & 0x0f);
  if ((b0 & 0x70) != 0) {
    error = "WebSocket frame with reserved bits set";
    return Status::Error;
  }
  if ((b1 & 0x80) != 0) {
    error = "masked WebSocket frame from the server";
    return Status::Error;
  }
  std::uint64_t length = b1 & 0x7f;
  std::size_t header = 2;
  if (length == 126) {
    if (data.size() < 4) return Status::NeedMore;
    length = (static_cast<std::uint64_t>(static_cast<std::uint8_t>(data[2])) << 8) | static_cast<std::uint8_t>(data[3]);
    header = 4;
  } else if (length == 127) {
    if (data.size() < 10) return Status::NeedMore;
    length = 0;
    for (int k = 2; k < 10; ++k) length = (length << 8) | static_cast<std::uint8_t>(data[static_cast<std::size_t>(k)]);
    header = 10;
  }
  bool control = (static_cast<std::uint8_t>(opcode) & 0x08) != 0;
  switch (opcode) {
    case WsOpcode::Binary:
      error = "binary packets are not supported";
      return Status::Error;
    case WsOpcode::Text:
    case WsOpcode::Continuation:
      // Text may only start a message and a continuation may only extend one, so either is refused
      // in the other's place.
      if ((opcode == WsOpcode::Text) == inFragments_) {
        error = "WebSocket fragments out of order";
        return Status::Error;
      }
      // The length is tested alone first, because a huge 64-bit value could wrap the sum and pass.
      // With a limit of 1000 and 600 bytes held, a fragment of 500 is refused.
      if (length > maxMessage_ || fragments_.size() + length > maxMessage_) {
        error = "packet larger than maxPayload (" + std::to_string(maxMessage_) + " bytes)";
        return Status::Error;
      }
      break;
    case WsOpcode::Close:
    case WsOpcode::Ping:
    case WsOpcode::Pong:
      if (!fin || length > 125) {
        error = "invalid WebSocket control frame";
        return Status::Error;
      }
      break;
    default:
      error = "unknown WebSocket opcode " + std::to_string(static_cast<int>(opcode));
      return Status::Error;
  }
  // The header checks above guarantee data.size() >= header, so the subtraction cannot go below
  // zero.
  if (data.size() - header < length) return Status::NeedMore;
  std::string_view payload = data.substr(header, static_cast<std::size_t>(length));
  consumed = header + static_cast<std::size_t>(length);
  // Returns without touching fragments_, so a ping may arrive between the fragments of a message.
  if (control) {
    frame.opcode = opcode;
    frame.payload = payload;
    return Status::Control;
  }
  if (!fin) {
    inFragments_ = true;
    fragments_.append(payload);
    // Here consumed is not zero, which tells the caller to go on with the next frame.
    return Status::NeedMore;
  }
  frame.opcode = WsOpcode::Text;
  if (inFragments_) {
    fragments_.append(payload);
    // The swap lets the payload view outlive the clearing of fragments_, which is then ready for
    // the next message.
    assembled_.swap(fragments_);
    fragments_.clear();
    inFragments_ = false;
    frame.payload = assembled_;
  } else {
    frame.payload = payload;
  }
  return Status::Message;
}

}  // namespace tolvi::socketio
