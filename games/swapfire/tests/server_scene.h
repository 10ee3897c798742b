#pragma once
// The scene against its scripted server, with a recording table: the helpers the connection,
// heartbeat and match tests share. Waits for the server hold real time and game time still
// (frames of dt 0), so the client's own timers move only by the spans a test steps.

#include <string>
#include <vector>

#include "recording_table.h"
#include "scripted_server.h"
#include "messages.h"
#include "swapfire_world.h"

namespace Swapfire::testing {

struct ServerScene {
  explicit ServerScene(std::vector<std::string> args = {},
                       tolvi::testkit::WorldOptions options = {.reachability = tolvi::device::Reachability::LAN})
      : server(std::move(args)), world(server.port(), options) {}

  // The heartbeat is off unless a test turns it on: its real-time pings would measure the manual
  // clock's frames.
  void load(const std::function<void(json&)>& edit = {}) {
    world.load(&table, [&](json& s) {
      s["checkInternetWithHeartBeat"] = false;
      if (edit) edit(s);
    });
  }
  bool waitFor(std::string_view event, std::string_view name, std::size_t n) {
    return world.waitStill([&] { return server.count(event, name) >= n; });
  }
  bool connected(std::size_t n = 1) { return waitFor("connection", {}, n); }
  bool state(SocketState s) {
    return world.waitStill([&] { return world.connection().socketState == s; });
  }
  // The sign-up's acknowledgement has arrived.
  bool signedUp() {
    return waitFor("ack", "SIGNUP", 1) && world.waitStill([] { return Swapfire_SocketConnection::isSignupRecived; });
  }
  bool called(const std::string& call) {
    return world.waitStill([&] { return table.has(call); });
  }

  ScriptedServer server;
  SwapfireWorld world;
  RecordingTable table;
};

}  // namespace Swapfire::testing
