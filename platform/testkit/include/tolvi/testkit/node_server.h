#pragma once
// A scripted Node.js server for a test: `node servers/<script> [args]` on a loopback port chosen
// at run time. The script prints "LISTENING <port>" on stdout once it listens; every later stdout
// line is kept for the test to inspect (scripts print what the client sent as JSON lines). Lines
// written with `send` reach the script's stdin (fault injection and script control). The process
// is killed when the object is destroyed.
// Reading the lines first takes in whatever the script has already written: a line the script
// printed before it sent a message is there once the client has that message.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tolvi::testkit {

class NodeServer {
 public:
  // `script` is relative to the repository's servers/ folder.
  explicit NodeServer(std::string script, std::vector<std::string> args = {});
  ~NodeServer();
  NodeServer(const NodeServer&) = delete;
  NodeServer& operator=(const NodeServer&) = delete;

  bool started() const { return port_ != 0; }
  int port() const { return port_; }
  std::string url(std::string_view scheme = "http") const;

  void send(std::string_view line);
  std::vector<std::string> lines() const;
  // The lines from index `from` on (a reader that keeps its place copies only what is new).
  std::vector<std::string> linesFrom(std::size_t from) const;
  // Waits (for server I/O, bounded by `limit`) until a line satisfies `match`; returns it.
  std::optional<std::string> waitForLine(const std::function<bool(const std::string&)>& match,
                                         std::chrono::milliseconds limit = std::chrono::seconds(10));
  std::optional<std::string> waitForLine(std::string_view fragment,
                                         std::chrono::milliseconds limit = std::chrono::seconds(10));
  std::size_t countLines(std::string_view fragment) const;
  // Kills the process (a server crash); `restart` starts the same script on the same port.
  void kill();
  bool restart();

 private:
  bool launch(const std::vector<std::string>& extra);
  std::optional<std::string> waitForLineFrom(std::size_t from,
                                             const std::function<bool(const std::string&)>& match,
                                             std::chrono::milliseconds limit);
  void reader();
  // Takes in what the pipe holds now; false at its end.
  bool drain() const;

  std::string script_;
  std::vector<std::string> args_;
  int pid_ = -1;
  int stdinFd_ = -1;
  int stdoutFd_ = -1;
  int port_ = 0;
  std::thread reader_;
  mutable std::mutex readMutex_;  // held while reading the pipe, before mutex_
  mutable std::string pending_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  mutable std::vector<std::string> lines_;
  bool eof_ = false;
};

std::string serversDirectory();

}  // namespace tolvi::testkit
