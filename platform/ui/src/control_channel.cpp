/*
 * Takes text commands line by line, from given descriptors or from clients of a Unix socket, and
 * writes each answer back as one line. A reader thread cuts the input into lines and queues them
 * with submit; runPending, posted to the engine, hands them to ControlCommands in the order they
 * came. Every queued line shares its Connection, so an answer may come frames later, and is
 * dropped if the connection is no longer open.
 */
#include "tolvi/ui/control_channel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tolvi/core/log.h"

namespace tolvi::ui {
namespace {
constexpr std::size_t kMaxLine = 64 * 1024;
}

// Shared by the reader thread and by answers still to come. The mutex keeps close() from giving up
// the descriptor in the middle of a write.
struct ControlChannel::Connection {
  std::mutex mutex;
  int fd = -1;
  bool owned = false;
  bool open = true;

  void write(const std::string& answer) {
    std::lock_guard lock(mutex);
    if (!open) return;
    std::string line = answer;
    // A line break inside an answer would look like the end of it to the client, so "a\nb" goes
    // out as "a b".
    for (char& c : line) {
      if (c == '\n' || c == '\r') c = ' ';
    }
    line += '\n';
    std::size_t sent = 0;
    while (sent < line.size()) {
      ssize_t n = ::send(fd, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
      // send() works on sockets only; a pipe or terminal given to fromFd fails with ENOTSOCK and
      // is written with write() instead.
      if (n < 0 && errno == ENOTSOCK) n = ::write(fd, line.data() + sent, line.size() - sent);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        open = false;
        return;
      }
      sent += static_cast<std::size_t>(n);
    }
  }
  void close() {
    std::lock_guard lock(mutex);
    if (open && owned) ::close(fd);
    open = false;
  }
};

ControlChannel::ControlChannel(core::Engine& engine, ControlCommands& commands) : engine_(engine), commands_(commands) {
  if (::pipe(wake_) != 0) wake_[0] = wake_[1] = -1;
}

// The wake byte is never read, so it stays visible to whichever poll the thread reaches next. The
// join must come before the descriptors are closed, because the thread still polls them.
ControlChannel::~ControlChannel() {
  lifeline_.cut();
  if (wake_[1] >= 0) {
    char b = 1;
    [[maybe_unused]] ssize_t n = ::write(wake_[1], &b, 1);
  }
  if (thread_.joinable()) thread_.join();
  if (listenFd_ >= 0) ::close(listenFd_);
  if (!socketPath_.empty()) ::unlink(socketPath_.c_str());
  for (int fd : wake_) {
    if (fd >= 0) ::close(fd);
  }
}

std::unique_ptr<ControlChannel> ControlChannel::fromFd(core::Engine& engine, ControlCommands& commands, int inFd, int outFd) {
  std::unique_ptr<ControlChannel> ch(new ControlChannel(engine, commands));
  ch->thread_ = std::thread([c = ch.get(), inFd, outFd] { c->readLoop(inFd, outFd, false); });
  return ch;
}

std::unique_ptr<ControlChannel> ControlChannel::listen(core::Engine& engine, ControlCommands& commands, const std::string& path) {
  sockaddr_un addr{};
  // sun_path must also hold the closing zero, hence >= and the copy of size() + 1 bytes below.
  if (path.empty() || path.size() >= sizeof(addr.sun_path)) {
    core::logError("ControlChannel || listen || bad socket path \"" + path + "\"");
    return nullptr;
  }
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    core::logError(std::string("ControlChannel || listen || socket: ") + std::strerror(errno));
    return nullptr;
  }
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  ::unlink(path.c_str());
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || ::listen(fd, 4) != 0) {
    core::logError("ControlChannel || listen || " + path + ": " + std::strerror(errno));
    ::close(fd);
    return nullptr;
  }
  std::unique_ptr<ControlChannel> ch(new ControlChannel(engine, commands));
  // Set before the thread starts, since acceptLoop polls it straight away.
  ch->listenFd_ = fd;
  ch->socketPath_ = path;
  ch->thread_ = std::thread([c = ch.get()] { c->acceptLoop(); });
  core::logInfo("ControlChannel || listen || " + path);
  return ch;
}

void ControlChannel::acceptLoop() {
  for (;;) {
    pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    int r = ::poll(fds, 2, -1);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0 || (fds[1].revents & POLLIN) != 0) return;
    if ((fds[0].revents & POLLIN) == 0) continue;
    int client = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    // Serves one client at a time on this thread; others wait in the listen queue until this one
    // is done.
    readLoop(client, client, true);
    if (lifeline_.cutOff()) return;
  }
}

void ControlChannel::readLoop(int inFd, int outFd, bool ownFd) {
  auto conn = std::make_shared<Connection>();
  conn->fd = outFd;
  conn->owned = ownFd;
  std::string buffer;
  bool skipping = false;
  char chunk[4096];
  for (;;) {
    pollfd fds[2] = {{inFd, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    int r = ::poll(fds, 2, -1);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0 || (fds[1].revents & POLLIN) != 0) break;
    // A hang-up goes on to read() too, which yields what is left and then 0, ending the loop.
    if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
    ssize_t n = ::read(inFd, chunk, sizeof(chunk));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    buffer.append(chunk, static_cast<std::size_t>(n));
    std::size_t nl;
    while ((nl = buffer.find('\n')) != std::string::npos) {
      std::string line = buffer.substr(0, nl);
      buffer.erase(0, nl + 1);
      if (skipping) {
        skipping = false;
        continue;
      }
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) submit(line, conn);
    }
    // Only an unfinished line is left here. Once it passes 65536 bytes it is dropped with one
    // error, and skipping discards the rest up to the next newline.
    if (buffer.size() > kMaxLine) {
      buffer.clear();
      if (!skipping) conn->write("error line longer than 64 KiB");
      skipping = true;
    }
  }
  conn->close();
}

void ControlChannel::submit(const std::string& line, const std::shared_ptr<Connection>& conn) {
  {
    std::lock_guard lock(pendingMutex_);
    pending_.push_back({line, conn});
  }
  engine_.post(lifeline_.watch(), [this] { runPending(); });
}

void ControlChannel::runPending() {
  for (;;) {
    Pending next;
    {
      std::lock_guard lock(pendingMutex_);
      if (pending_.empty()) return;
      // The line stays queued while a command holds the others back. retryPosted_ allows one retry
      // at a time; otherwise every new line would start its own chain of them.
      if (commands_.holding()) {
        if (!retryPosted_) {
          retryPosted_ = true;
          engine_.post(lifeline_.watch(), [this] {
            retryPosted_ = false;
            runPending();
          });
        }
        return;
      }
      next = std::move(pending_.front());
      pending_.pop_front();
    }
    // Runs without the lock, so a slow command does not block the reader in submit.
    commands_.run(next.line, [conn = std::move(next.conn)](std::string answer) { conn->write(answer); });
  }
}

}  // namespace tolvi::ui
