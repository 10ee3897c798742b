#pragma once
// tolvi-player as a child process with pipes to its standard input, output and error, for the
// process tests and the start-up benchmark.

#include <sys/types.h>

#include <string>
#include <vector>

namespace tolvi::player::testing {

class PlayerChild {
 public:
  // Starts `player` with `args`; `env` entries ("NAME=value") are added to the environment.
  PlayerChild(const std::string& player, const std::vector<std::string>& args,
              const std::vector<std::string>& env = {});
  ~PlayerChild();
  PlayerChild(const PlayerChild&) = delete;
  PlayerChild& operator=(const PlayerChild&) = delete;

  bool started() const { return pid_ > 0; }
  void write(const std::string& text);
  void closeInput();
  // Reads standard output (or error) until what was read holds `marker`; false at the end of the
  // stream. Everything read is kept in out() / err().
  bool readOutUntil(const std::string& marker) { return readUntil(outFd_, out_, marker); }
  bool readErrUntil(const std::string& marker) { return readUntil(errFd_, err_, marker); }
  // Reads standard output until it holds a line break at or after `from` (a line answered).
  bool readOutLineAfter(std::size_t from);
  // Sends one control command and returns its answer line ("<no answer>" at the end of output).
  std::string ask(const std::string& line);
  const std::string& out() const { return out_; }
  const std::string& err() const { return err_; }
  // Ends the child (SIGTERM when `stop`) and returns its exit code, -1 when a signal ended it.
  int wait(bool stop = false);

 private:
  bool readUntil(int fd, std::string& text, const std::string& marker);
  // Waits for more on `fd`, keeping whatever the other stream brings meanwhile: a child blocked on
  // a full pipe the test is not reading would never answer on this one. False at `fd`'s end.
  bool readMore(int fd);
  pid_t pid_ = -1;
  int inFd_ = -1, outFd_ = -1, errFd_ = -1;
  std::string out_, err_;
  int exitCode_ = -1;
  bool waited_ = false;
};

}  // namespace tolvi::player::testing
