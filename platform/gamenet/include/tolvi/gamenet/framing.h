#pragma once
// Which Socket.IO events carry a game's messages.
//
// - EventPerName: every message name is an event of its own. The connection listens on each of
//   `names`, and a request goes out on the event named by the request.
// - SingleChannel: every request goes out on `requestEvent` ("req", or Chowka Bara's scene
//   setting) and every message comes in on `responseEvent` ("res"); the name travels inside the
//   envelope.

#include <string>
#include <vector>

namespace tolvi::gamenet {

struct Framing {
  enum class Kind { EventPerName, SingleChannel };
  Kind kind = Kind::EventPerName;
  std::vector<std::string> names;     // EventPerName: the inbound event names
  std::string requestEvent = "req";   // SingleChannel
  std::string responseEvent = "res";  // SingleChannel

  static Framing perName(std::vector<std::string> names) { return Framing{Kind::EventPerName, std::move(names)}; }
  static Framing singleChannel(std::string requestEvent = "req", std::string responseEvent = "res") {
    return Framing{Kind::SingleChannel, {}, std::move(requestEvent), std::move(responseEvent)};
  }
};

}  // namespace tolvi::gamenet
