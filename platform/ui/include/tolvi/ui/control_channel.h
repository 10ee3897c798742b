#pragma once
// The player's control channel (`tolvi-player --control`): line commands from a file descriptor
// (standard input) or a local (Unix) socket, one answer line each. docs/driver.md lists the
// commands.
//
// Rules:
// - A reader thread takes lines and posts each to the main loop; the command runs there, between
//   frames of the live loop, and answers exactly once: "ok ..." or "error ...". Commands that need
//   frames (input, step) answer after those frames have run. Answers come in command order for
//   commands that answer at once; input commands queue behind each other.
// - While the frames are suspended (the application in the background) the engine's queue stands,
//   so the live loop runs the channel's commands itself (`runPending`): "foreground" and the
//   commands that only read still answer; those that need frames are refused until the return.
// - Other layers add their commands (`ControlCommands::add`), e.g. the device layer's "network".
// - A line longer than 64 KiB is refused; a client that goes away is dropped (the socket takes
//   the next one); nothing a client sends can stop the player except "quit".

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tolvi/core/engine.h"
#include "tolvi/core/lifeline.h"
#include "tolvi/ui/input_script.h"

namespace tolvi::ui {

class UiSystem;

class ControlCommands {
 public:
  using Reply = std::function<void(std::string)>;
  using Handler = std::function<void(const std::vector<std::string>& args, Reply reply)>;

  explicit ControlCommands(UiSystem& ui);
  ~ControlCommands();
  ControlCommands(const ControlCommands&) = delete;
  ControlCommands& operator=(const ControlCommands&) = delete;

  void add(std::string name, std::string usage, Handler handler);
  // Runs one command line on the main loop; `reply` is called once, now or after some frames.
  void run(const std::string& line, Reply reply);
  static std::vector<std::string> split(const std::string& line);
  // A "background" or "foreground" waits for the frame that delivers it: the lines behind it run
  // after that, so that they find the player gone or back.
  bool holding() const { return holding_ > 0; }

 private:
  struct Command {
    std::string usage;
    Handler handler;
  };
  void addBuiltins();
  void afterFrames(int frames, std::function<void()> fn);
  // Commands that need frames answer an error while the frames are suspended.
  bool refusedInBackground(const Reply& reply) const;
  void holdUntilDelivered(Reply reply);

  UiSystem& ui_;
  InputScript script_;
  std::map<std::string, Command> commands_;
  struct Waiter {
    std::uint64_t frame;
    std::function<void()> fn;
  };
  std::vector<Waiter> waiters_;
  int holding_ = 0;
  core::Engine::HookId hook_ = 0;
};

class ControlChannel {
 public:
  ~ControlChannel();
  ControlChannel(const ControlChannel&) = delete;
  ControlChannel& operator=(const ControlChannel&) = delete;

  // Reads `inFd`, answers on `outFd` (the descriptors stay open; the caller owns them).
  static std::unique_ptr<ControlChannel> fromFd(core::Engine& engine, ControlCommands& commands, int inFd, int outFd);
  // Listens on a Unix socket at `path` (an old socket file there is replaced); nullptr with an
  // error log when it cannot.
  static std::unique_ptr<ControlChannel> listen(core::Engine& engine, ControlCommands& commands, const std::string& path);

  // Main loop: runs the commands that have come in, in order. Every line also posts a run to the
  // engine's queue; the live loop calls this itself while the frames are suspended.
  void runPending();

 private:
  struct Connection;
  struct Pending {
    std::string line;
    std::shared_ptr<Connection> conn;
  };
  ControlChannel(core::Engine& engine, ControlCommands& commands);
  void readLoop(int inFd, int outFd, bool ownFd);
  void acceptLoop();
  void submit(const std::string& line, const std::shared_ptr<Connection>& conn);

  core::Engine& engine_;
  ControlCommands& commands_;
  core::Lifeline lifeline_;
  std::mutex pendingMutex_;
  std::deque<Pending> pending_;
  bool retryPosted_ = false;  // main loop: a run waits in the engine's queue for a held line
  int wake_[2] = {-1, -1};
  int listenFd_ = -1;
  std::string socketPath_;
  std::thread thread_;
};

}  // namespace tolvi::ui
