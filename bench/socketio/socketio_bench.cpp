// Our Socket.IO client against the local server, compared in the same run with the reference JS
// client (js_client.js, npm socket.io-client) on the same server, for WebSocket and long polling:
// - emit-with-ack round trip, p50 and p99 over sequential requests;
// - CPU time (user + system) of the client process per message, over small events sent on one
//   connection and over small events received;
// - the resident memory a connected idle client adds to the process.
// Usage: socketio_bench [--rtt N] [--events N] [--no-js] [--only websocket|polling]
//                       [--phases rtt,send,receive] [--memory-detail]
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/socketio/manager.h"
#include "tolvi/testkit/node_server.h"

namespace {

using tolvi::core::Engine;
using tolvi::socketio::Manager;
using tolvi::socketio::Options;
using tolvi::socketio::Reply;
using tolvi::socketio::Transport;

struct Figures {
  double p50 = 0, p99 = 0;                        // microseconds
  double sendCpu = 0, receiveCpu = 0;             // microseconds per message
  double receiveMain = -1, receiveSystem = -1;    // of receiveCpu: the main loop's, the kernel's
  double idleBytes = 0;                           // resident bytes added by a connected idle client
  double idlePrivate = -1;                        // of which anonymous (heap, stacks): not code
  double processBytes = 0;                        // resident bytes of the whole process
};

double cpuMicros() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto us = [](const timeval& t) { return t.tv_sec * 1e6 + static_cast<double>(t.tv_usec); };
  return us(usage.ru_utime) + us(usage.ru_stime);
}

double systemMicros() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_stime.tv_sec * 1e6 + static_cast<double>(usage.ru_stime.tv_usec);
}

// The calling thread's CPU: on the main loop, the hop from the I/O thread and the dispatch.
double threadMicros() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  auto us = [](const timeval& t) { return t.tv_sec * 1e6 + static_cast<double>(t.tv_usec); };
  return us(usage.ru_utime) + us(usage.ru_stime);
}

// A field of smaps_rollup, in bytes. Its figures come from the page tables; statm's resident count
// is the kernel's running counter, which on a machine of many processors can be off by hundreds
// of kilobytes (per-processor batches), more than what a connected client adds.
double rollupBytes(const char* field) {
  std::ifstream rollup("/proc/self/smaps_rollup");
  std::string line;
  std::size_t length = std::strlen(field);
  while (std::getline(rollup, line)) {
    if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':') {
      return std::stod(line.substr(length + 1)) * 1024;
    }
  }
  return 0;
}

double residentBytes() { return rollupBytes("Rss"); }

// Resident anonymous memory (heap, thread stacks and arenas): the rest of the resident memory is
// mapped files, chiefly code, which every process running the executable shares.
double anonymousBytes() { return rollupBytes("Anonymous"); }

// Resident kilobytes per mapped file (anonymous memory under "[anonymous]"), from smaps.
std::map<std::string, long> residentByMapping() {
  std::ifstream smaps("/proc/self/smaps");
  std::map<std::string, long> out;
  std::string line, name;
  while (std::getline(smaps, line)) {
    if (line.empty()) continue;
    if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') != std::string::npos &&
        line.find(':') > line.find('-')) {
      std::istringstream fields(line);
      std::string range, perms, offset, device, inode;
      fields >> range >> perms >> offset >> device >> inode;
      name.clear();
      std::getline(fields >> std::ws, name);
      if (name.empty()) name = "[anonymous]";
      name += perms.find('x') != std::string::npos ? " (code)" : "";
    } else if (line.rfind("Rss:", 0) == 0) {
      out[name] += std::stol(line.substr(4));
    }
  }
  return out;
}

bool memoryDetail = false;

// The main loop either without pauses (latency), or as a game's frame loop runs it (CPU): a frame,
// then a sleep until the next one, 60 a second, so that what the I/O thread posts meanwhile waits
// in the queue for the next frame and the main loop never wakes for it.
constexpr auto kFrame = std::chrono::microseconds(16667);

template <class Done>
bool run(Engine& engine, Done done, bool frameLoop, std::chrono::seconds limit = std::chrono::seconds(60)) {
  auto now = std::chrono::steady_clock::now();
  auto deadline = now + limit;
  auto next = now;
  while (!done()) {
    now = std::chrono::steady_clock::now();
    if (now > deadline) return false;
    engine.tick();
    if (!frameLoop) continue;
    next = std::max(next + kFrame, now);
    std::this_thread::sleep_until(next);
  }
  return true;
}

struct Phases {
  bool rtt = true, send = true, receive = true;
};

std::optional<Figures> runOurs(Engine& engine, const std::string& url, Transport transport, int rttCount, int eventCount,
                               Phases phases) {
  Figures f;
  Options options;
  options.transports = {transport};
  options.reconnection = false;
  // The server sends the events received in one burst, far more than a game's server ever does
  // between two frames: the inbound queue must hold it.
  options.maxQueuedPackets = static_cast<std::size_t>(eventCount) + 1000;
  double before = residentBytes();
  double anonymousBefore = anonymousBytes();
  auto mappingsBefore = memoryDetail ? residentByMapping() : std::map<std::string, long>{};
  auto manager = std::make_unique<Manager>(url, options);
  auto& socket = manager->socket();
  bool connected = false;
  socket.onConnect([&] { connected = true; });
  if (!run(engine, [&] { return connected; }, true, std::chrono::seconds(10))) return std::nullopt;
  auto idleUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
  run(engine, [&] { return std::chrono::steady_clock::now() > idleUntil; }, true);
  f.idleBytes = residentBytes() - before;
  f.idlePrivate = anonymousBytes() - anonymousBefore;
  if (memoryDetail) {
    std::printf("resident KiB a connected client added, by mapping:\n");
    for (const auto& [name, kib] : residentByMapping()) {
      auto it = mappingsBefore.find(name);
      long added = kib - (it == mappingsBefore.end() ? 0 : it->second);
      if (added != 0) std::printf("  %6ld  %s\n", added, name.c_str());
    }
  }

  auto roundTrip = [&](const std::string& text) {
    bool answered = false;
    socket.emit("rtt", text, [&](const Reply&) { answered = true; });
    return run(engine, [&] { return answered; }, false, std::chrono::seconds(10));
  };
  for (int i = 0; i < 200; ++i) roundTrip("warm");
  if (!phases.rtt) rttCount = 1;
  std::vector<double> samples;
  samples.reserve(static_cast<std::size_t>(rttCount));
  for (int i = 0; i < rttCount; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    if (!roundTrip("ping " + std::to_string(i))) return std::nullopt;
    samples.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(samples.begin(), samples.end());
  f.p50 = samples[samples.size() / 2];
  f.p99 = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];

  double cpu = cpuMicros();
  for (int i = 0; i < (phases.send ? eventCount : 0); i += 1000) {
    for (int k = 0; k < 1000; ++k) socket.emit("e", "small event");
    engine.tick();
  }
  std::string total;
  socket.emit("total", "", [&](const Reply& r) { total = r.argText(0).value_or("?"); });
  if (!run(engine, [&] { return !total.empty(); }, true)) return std::nullopt;
  f.sendCpu = (cpuMicros() - cpu) / eventCount;
  if (phases.send && total != std::to_string(eventCount)) {
    std::cerr << "server counted " << total << " of " << eventCount << " events\n";
    return std::nullopt;
  }

  int received = 0;
  // Each event's argument is read, as a game's handler reads its message.
  std::size_t receivedBytes = 0;
  socket.on("e", [&](const tolvi::socketio::Event& e) {
    receivedBytes += e.argText(0).value_or("").size();
    ++received;
  });
  cpu = cpuMicros();
  double mainCpu = threadMicros(), systemCpu = systemMicros();
  socket.emit("send", std::to_string(phases.receive ? eventCount : 0));
  if (!run(engine, [&] { return received == (phases.receive ? eventCount : 0); }, true)) return std::nullopt;
  f.receiveCpu = (cpuMicros() - cpu) / eventCount;
  f.receiveMain = (threadMicros() - mainCpu) / eventCount;
  f.receiveSystem = (systemMicros() - systemCpu) / eventCount;
  f.processBytes = residentBytes();
  socket.disconnect();
  return f;
}

std::optional<Figures> runJs(const std::string& url, const char* transport, int rttCount, int eventCount) {
  std::string command = "node " + std::string(TOLVI_SOURCE_DIR) + "/bench/socketio/js_client.js --url " + url +
                        " --transport " + transport + " --rtt " + std::to_string(rttCount) + " --events " +
                        std::to_string(eventCount);
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string out;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  if (pclose(pipe) != 0) return std::nullopt;
  auto json = nlohmann::json::parse(out, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  Figures f;
  f.p50 = json["p50"];
  f.p99 = json["p99"];
  f.sendCpu = json["sendCpuPerMessage"];
  f.receiveCpu = json["receiveCpuPerMessage"];
  f.idleBytes = json["idleRssBytes"];
  f.processBytes = json["processRssBytes"];
  return f;
}

void report(const char* transport, const Figures& ours, const std::optional<Figures>& js) {
  auto ratio = [&](double a, double b) { return b > 0 ? a / b : 0.0; };
  std::printf("\n%s\n", transport);
  std::printf("  %-34s %12s %12s %8s %8s\n", "", "ours", "JS client", "ratio", "target");
  auto row = [&](const char* name, double a, std::optional<double> b, const char* target) {
    if (b) std::printf("  %-34s %12.2f %12.2f %8.3f %8s\n", name, a, *b, ratio(a, *b), target);
    else std::printf("  %-34s %12.2f %12s\n", name, a, "-");
  };
  row("ack round trip p50 (us)", ours.p50, js ? std::optional(js->p50) : std::nullopt, "<= 0.6");
  row("ack round trip p99 (us)", ours.p99, js ? std::optional(js->p99) : std::nullopt, "");
  row("CPU per event sent (us)", ours.sendCpu, js ? std::optional(js->sendCpu) : std::nullopt, "<= 0.2");
  row("CPU per event received (us)", ours.receiveCpu, js ? std::optional(js->receiveCpu) : std::nullopt, "");
  if (ours.receiveMain >= 0) {
    row("  of which the main loop (us)", ours.receiveMain, std::nullopt, "");
    row("  of which the kernel (us)", ours.receiveSystem, std::nullopt, "");
  }
  row("idle connected client (KiB)", ours.idleBytes / 1024, js ? std::optional(js->idleBytes / 1024) : std::nullopt, "< 512");
  row("  of which not code (KiB)", ours.idlePrivate / 1024, std::nullopt, "");
  row("whole process resident (MiB)", ours.processBytes / 1048576, js ? std::optional(js->processBytes / 1048576) : std::nullopt, "");
}

}  // namespace

int main(int argc, char** argv) {
  int rttCount = 10000, eventCount = 100000;
  bool withJs = true;
  std::string only;
  Phases phases;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--rtt") && i + 1 < argc) rttCount = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--events") && i + 1 < argc) eventCount = std::max(1000, std::atoi(argv[++i]) / 1000 * 1000);
    else if (!std::strcmp(argv[i], "--no-js")) withJs = false;
    else if (!std::strcmp(argv[i], "--memory-detail")) memoryDetail = true;
    else if (!std::strcmp(argv[i], "--only") && i + 1 < argc) only = argv[++i];
    else if (!std::strcmp(argv[i], "--phases") && i + 1 < argc) {
      std::string list = argv[++i];
      phases = {list.find("rtt") != std::string::npos, list.find("send") != std::string::npos,
                list.find("receive") != std::string::npos};
    }
  }
  setenv("TOLVI_SERVERS_DIR", (std::string(TOLVI_SOURCE_DIR) + "/servers").c_str(), 0);
  tolvi::core::Log::setStderrLevel(static_cast<int>(tolvi::core::LogLevel::Warning));
  Engine engine(Engine::Options{.manualClock = false});
  std::printf("Socket.IO client: %d sequential ack round trips, %d small events each way\n", rttCount, eventCount);
  int failures = 0;
  for (auto [transport, name] : {std::pair{Transport::WebSocket, "websocket"}, std::pair{Transport::Polling, "polling"}}) {
    if (!only.empty() && only != name) continue;
    tolvi::testkit::NodeServer server("socketio/bench_peer.js", {"--transports", name});
    if (!server.started()) return 2;
    auto ours = runOurs(engine, server.url(), transport, rttCount, eventCount, phases);
    if (!ours) {
      std::fprintf(stderr, "%s: our client failed\n", name);
      ++failures;
      continue;
    }
    std::optional<Figures> js;
    if (withJs) {
      js = runJs(server.url(), name, rttCount, eventCount);
      if (!js) std::fprintf(stderr, "%s: the JS client failed\n", name);
    }
    report(name, *ours, js);
  }
  return failures == 0 ? 0 : 1;
}
