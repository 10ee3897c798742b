/*
 * Runs a program with pipes in place of its standard streams and gathers what it prints until a
 * caller finds the text it waits for. The readers share one poll loop, which fills both output
 * texts whichever stream was asked for. A descriptor of -1 marks a closed stream, and reads,
 * writes and closes pass over it. The child is reaped once and its exit code kept for later calls.
 */
#include "player_child.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace tolvi::player::testing {

PlayerChild::PlayerChild(const std::string& player, const std::vector<std::string>& args,
                         const std::vector<std::string>& env) {
  std::vector<std::string> all{player};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers reach into `all`, so it must be complete before the first is taken: growing it
  // could move the strings. `envText` is filled before `envp` for the same reason.
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> envText(env.begin(), env.end());
  for (char** e = environ; *e != nullptr; ++e) envText.emplace_back(*e);
  std::vector<char*> envp;
  for (auto& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);

  int in[2], out[2], err[2];
  if (::pipe(in) != 0 || ::pipe(out) != 0 || ::pipe(err) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  // A copy of in[1] left open in the child would keep its own input from ever reaching the end.
  for (int fd : {in[1], out[0], err[0], in[0], out[1], err[1]}) posix_spawn_file_actions_addclose(&actions, fd);
  if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  inFd_ = in[1];
  outFd_ = out[0];
  errFd_ = err[0];
  ::signal(SIGPIPE, SIG_IGN);
}

PlayerChild::~PlayerChild() {
  wait(true);
  for (int fd : {inFd_, outFd_, errFd_}) {
    if (fd >= 0) ::close(fd);
  }
}

// The constructor ignores SIGPIPE, so writing to a child that has gone comes back as an error,
// which closes the input, instead of ending the test process.
void PlayerChild::write(const std::string& text) {
  if (inFd_ >= 0 && ::write(inFd_, text.data(), text.size()) < 0) closeInput();
}

void PlayerChild::closeInput() {
  if (inFd_ >= 0) ::close(inFd_);
  inFd_ = -1;
}

bool PlayerChild::readMore(int fd) {
  if (fd < 0) return false;
  for (;;) {
    // poll skips negative descriptors, so a stream that has ended can keep its place in the array.
    pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bool wanted = false;
    for (pollfd& p : fds) {
      if (p.fd < 0 || p.revents == 0) continue;
      char buffer[4096];
      const ssize_t n = ::read(p.fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        // At its end: closed here, so poll stops reporting it.
        ::close(p.fd);
        (p.fd == outFd_ ? outFd_ : errFd_) = -1;
        if (p.fd == fd) return false;
        continue;
      }
      (p.fd == outFd_ ? out_ : err_).append(buffer, static_cast<std::size_t>(n));
      wanted = wanted || p.fd == fd;
    }
    if (wanted) return true;
  }
}

// Text kept from earlier reads counts too: a marker already seen returns true at once.
bool PlayerChild::readUntil(int fd, std::string& text, const std::string& marker) {
  while (text.find(marker) == std::string::npos) {
    if (!readMore(fd)) return text.find(marker) != std::string::npos;
  }
  return true;
}

bool PlayerChild::readOutLineAfter(std::size_t from) {
  while (out_.find('\n', from) == std::string::npos) {
    if (!readMore(outFd_)) return out_.find('\n', from) != std::string::npos;
  }
  return true;
}

std::string PlayerChild::ask(const std::string& line) {
  // With "ok\n" already kept (3 characters) and "ok frame=6\n" arriving, the search from 3 finds
  // the break at 13 and returns the 10 characters between. Output still due from an earlier
  // command would be taken for the answer.
  const std::size_t from = out_.size();
  write(line + "\n");
  if (!readOutLineAfter(from)) return "<no answer>";
  return out_.substr(from, out_.find('\n', from) - from);
}

int PlayerChild::wait(bool stop) {
  if (waited_ || pid_ <= 0) return exitCode_;
  if (stop) ::kill(pid_, SIGTERM);
  closeInput();
  int status = 0;
  ::waitpid(pid_, &status, 0);
  waited_ = true;
  exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return exitCode_;
}

}  // namespace tolvi::player::testing
