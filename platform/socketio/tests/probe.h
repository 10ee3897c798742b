#pragma once
// Test support: a recorder of every callback of a socket, and helpers around the test peer.

#include <algorithm>
#include <set>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tolvi/core/engine.h"
#include "tolvi/socketio/manager.h"
#include "tolvi/testkit/frames.h"
#include "tolvi/testkit/node_server.h"

namespace tolvi::socketio::testing {

// Records callbacks as lines: "connect <id>", "disconnect <reason>", "error <message> <data>",
// "event <name> <args>", "attempt <n>", "reconnect <n>", "failed", each with the real time.
struct Probe {
  struct Line {
    std::string text;
    double at;
  };
  std::vector<Line> lines;
  core::Engine* engine = nullptr;
  std::thread::id mainThread = std::this_thread::get_id();

  void add(std::string text) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread) << "callback off the main loop: " << text;
    lines.push_back({std::move(text), engine ? engine->realTime() : 0});
  }
  std::size_t count(const std::string& prefix) const {
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(),
                                                  [&](const Line& l) { return l.text.rfind(prefix, 0) == 0; }));
  }
  std::vector<std::string> texts(const std::string& prefix = "") const {
    std::vector<std::string> out;
    for (const auto& l : lines) {
      if (l.text.rfind(prefix, 0) == 0) out.push_back(l.text);
    }
    return out;
  }
  const Line* last(const std::string& prefix) const {
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
      if (it->text.rfind(prefix, 0) == 0) return &*it;
    }
    return nullptr;
  }

  void attach(Manager& manager, const std::vector<std::string>& events = {}) {
    engine = &core::Engine::current();
    Socket& socket = manager.socket();
    // The id and the open flag already answer inside the connect event.
    socket.onConnect([this, &socket] {
      add(socket.connected() && !socket.id().empty() ? "connect " + socket.id() : "connect-without-id");
    });
    socket.onDisconnect([this](const std::string& reason) { add("disconnect " + reason); });
    socket.onConnectError([this](const ConnectError& e) { add("error " + e.message + " " + e.data.dump()); });
    for (const auto& name : events) {
      socket.on(name, [this](const Event& e) { add("event " + e.name() + " " + e.values().dump()); });
    }
    manager.onReconnectAttempt([this](int n) { add("attempt " + std::to_string(n)); });
    manager.onReconnect([this](int n) { add("reconnect " + std::to_string(n)); });
    manager.onReconnectFailed([this] { add("failed"); });
  }
};

// Options for tests: no randomisation, so the backoff delays are exact.
inline Options exactOptions() {
  Options options;
  options.random = [] { return 0.0; };
  return options;
}

inline bool waitFor(core::Engine& engine, const std::function<bool()>& done) {
  return testkit::runUntil(engine, done, std::chrono::seconds(10));
}

// A manager on a test peer, with a probe attached. The probe lives on the heap so that a test can
// free it right after the manager: a late callback is then a use after free.
struct SceneSetup {
  std::vector<std::string> serverArgs;
  Options options = exactOptions();
  std::string path;  // appended to the peer's URL
  const char* script = "socketio/peer.js";
  std::vector<std::string> events;  // recorded as "event <name> <args>"
  bool waitConnect = false;
};

struct Scene {
  core::Engine engine;
  std::unique_ptr<testkit::NodeServer> server;
  std::unique_ptr<Manager> manager;
  std::unique_ptr<Probe> probe = std::make_unique<Probe>();

  explicit Scene(SceneSetup setup = {}) {
    server = std::make_unique<testkit::NodeServer>(setup.script, std::move(setup.serverArgs));
    manager = std::make_unique<Manager>(server->url() + setup.path, std::move(setup.options));
    probe->attach(*manager, setup.events);
    if (setup.waitConnect) {
      EXPECT_TRUE(waitCount("connect ", 1));
    }
  }
  Socket& socket() { return manager->socket(); }
  bool waitCount(const std::string& prefix, std::size_t n) {
    return waitFor(engine, [&] { return probe->count(prefix) >= n; });
  }
};

// The JSON of the peer's first line with `prefix` after position `from` (in the line list).
inline nlohmann::json peerJson(testkit::NodeServer& server, const std::string& prefix,
                               const std::function<bool(const nlohmann::json&)>& match = {}) {
  auto line = server.waitForLine([&](const std::string& l) {
    if (l.rfind(prefix + " ", 0) != 0) return false;
    auto json = nlohmann::json::parse(l.substr(prefix.size() + 1), nullptr, false);
    return !json.is_discarded() && (!match || match(json));
  });
  return line ? nlohmann::json::parse(line->substr(prefix.size() + 1)) : nlohmann::json();
}

}  // namespace tolvi::socketio::testing
