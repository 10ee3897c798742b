/*
 * Runs a node script as a child process and talks to it through two pipes: sent lines go to its
 * stdin, and its stdout is split into lines kept for the queries. launch forks, starts a reader
 * thread and waits for the script to report its port; kill must come before another launch, as
 * restart does. The reader thread and the queries both pull from the pipe, so readMutex_
 * serialises reading and pending_, while mutex_ guards lines_ and eof_.
 */
#include "tolvi/testkit/node_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "tolvi/core/log.h"

namespace tolvi::testkit {

std::string serversDirectory() {
  if (const char* dir = std::getenv("TOLVI_SERVERS_DIR")) return dir;
#ifdef TOLVI_SOURCE_DIR_FOR_TESTKIT
  return std::string(TOLVI_SOURCE_DIR_FOR_TESTKIT) + "/servers";
#else
  return "servers";
#endif
}

NodeServer::NodeServer(std::string script, std::vector<std::string> args)
    : script_(std::move(script)), args_(std::move(args)) {
  launch({"--port", "0"});
}

NodeServer::~NodeServer() { kill(); }

bool NodeServer::launch(const std::vector<std::string>& extra) {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) return false;
  std::string dir = serversDirectory();
  std::string path = dir + "/" + script_;
  std::vector<std::string> argv = {"node", path};
  for (const auto& a : extra) argv.push_back(a);
  for (const auto& a : args_) argv.push_back(a);
  std::vector<char*> cargv;
  // These pointers reach into argv's strings, so argv must not change between here and execvp.
  for (auto& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  // With SIGPIPE ignored, writing to a child that has died makes write fail instead of ending the
  // test process. The setting is process-wide.
  signal(SIGPIPE, SIG_IGN);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    close(in[0]);
    close(in[1]);
    close(out[0]);
    close(out[1]);
    if (chdir(dir.c_str()) != 0) _exit(127);
    execvp("node", cargv.data());
    _exit(127);
  }
  // The parent must drop its copy of the child's stdout end, or the reader would see no end of
  // file after the child dies.
  close(in[0]);
  close(out[1]);
  pid_ = pid;
  stdinFd_ = in[1];
  stdoutFd_ = out[0];
  // drain reads until the pipe is empty; a blocking read would stall there with readMutex_ held.
  fcntl(stdoutFd_, F_SETFL, fcntl(stdoutFd_, F_GETFL) | O_NONBLOCK);
  pending_.clear();
  std::size_t from;
  {
    std::lock_guard lock(mutex_);
    eof_ = false;
    from = lines_.size();  // a restart must not take the previous run's line
  }
  reader_ = std::thread([this] { reader(); });
  auto line = waitForLineFrom(from, [](const std::string& l) { return l.rfind("LISTENING ", 0) == 0; },
                              std::chrono::seconds(20));
  if (!line) {
    core::logError("NodeServer || " + script_ + " did not start");
    return false;
  }
  // The prefix is 10 characters long, so "LISTENING 8080" gives 8080. Text that is no number gives
  // 0, which counts as a failed launch.
  port_ = std::atoi(line->c_str() + 10);
  return port_ != 0;
}

void NodeServer::reader() {
  while (true) {
    pollfd ready{stdoutFd_, POLLIN, 0};
    if (poll(&ready, 1, 100) < 0 && errno != EINTR) break;
    if (!drain()) break;
  }
  std::lock_guard lock(mutex_);
  eof_ = true;
  changed_.notify_all();
}

bool NodeServer::drain() const {
  // The lock order is readMutex_, then mutex_; callers therefore drain before they lock mutex_.
  std::lock_guard reading(readMutex_);
  if (stdoutFd_ < 0) return false;
  char buffer[4096];
  while (true) {
    ssize_t n = read(stdoutFd_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
    if (n <= 0) return false;
    pending_.append(buffer, static_cast<std::size_t>(n));
    std::size_t at;
    // An unfinished line stays in pending_ for the next read: "a\nb" followed by "c\n" yields "a"
    // and then "bc".
    while ((at = pending_.find('\n')) != std::string::npos) {
      std::string line = pending_.substr(0, at);
      pending_.erase(0, at + 1);
      std::lock_guard lock(mutex_);
      lines_.push_back(std::move(line));
      changed_.notify_all();
    }
  }
}

std::string NodeServer::url(std::string_view scheme) const {
  return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_);
}

void NodeServer::send(std::string_view line) {
  if (stdinFd_ < 0) return;
  std::string text(line);
  text.push_back('\n');
  ssize_t ignored = write(stdinFd_, text.data(), text.size());
  (void)ignored;
}

std::vector<std::string> NodeServer::lines() const {
  drain();
  std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<std::string> NodeServer::linesFrom(std::size_t from) const {
  drain();
  std::lock_guard lock(mutex_);
  if (from >= lines_.size()) return {};
  return {lines_.begin() + static_cast<std::ptrdiff_t>(from), lines_.end()};
}

std::optional<std::string> NodeServer::waitForLine(
    const std::function<bool(const std::string&)>& match, std::chrono::milliseconds limit) {
  return waitForLineFrom(0, match, limit);
}

// Checks each line once, moving seen forward between waits. match runs with mutex_ held, so it
// must not call this server's queries.
std::optional<std::string> NodeServer::waitForLineFrom(
    std::size_t seen, const std::function<bool(const std::string&)>& match, std::chrono::milliseconds limit) {
  drain();
  std::unique_lock lock(mutex_);
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (true) {
    for (; seen < lines_.size(); ++seen) {
      if (match(lines_[seen])) return lines_[seen];
    }
    // Checked after the scan, so the last lines of a child that has exited can still match.
    if (eof_) return std::nullopt;
    if (changed_.wait_until(lock, deadline) == std::cv_status::timeout) {
      // A line may have arrived just as the wait ran out, so the new ones get a last look.
      for (; seen < lines_.size(); ++seen) {
        if (match(lines_[seen])) return lines_[seen];
      }
      return std::nullopt;
    }
  }
}

std::optional<std::string> NodeServer::waitForLine(std::string_view fragment,
                                                   std::chrono::milliseconds limit) {
  std::string f(fragment);
  return waitForLine([&](const std::string& l) { return l.find(f) != std::string::npos; }, limit);
}

std::size_t NodeServer::countLines(std::string_view fragment) const {
  drain();
  std::lock_guard lock(mutex_);
  std::size_t n = 0;
  for (const auto& l : lines_) n += l.find(fragment) != std::string::npos ? 1 : 0;
  return n;
}

// Killing the child closes its end of stdout, which lets the reader reach end of file and be
// joined; only then is the descriptor closed, since the reader polls it. Resetting pid_ and both
// descriptors to -1 makes a second call harmless.
void NodeServer::kill() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }
  if (stdinFd_ >= 0) close(stdinFd_);
  stdinFd_ = -1;
  if (reader_.joinable()) reader_.join();
  std::lock_guard reading(readMutex_);
  if (stdoutFd_ >= 0) close(stdoutFd_);
  stdoutFd_ = -1;
}

// Asks for the previous port again, so URLs handed out earlier stay valid, and fails if the script
// reports another. Earlier lines are kept.
bool NodeServer::restart() {
  int port = port_;
  kill();
  return launch({"--port", std::to_string(port)}) && port_ == port;
}

}  // namespace tolvi::testkit
