#pragma once
// The host app's side of the activity: the start extras, the activity result, finish and the
// application quit. Only the shell calls it.
//
// Rules:
// - `finish` and `quitApplication` end the run: the engine's stop rule applies (engine.h), so
//   nothing of the game runs after the current callback. The first of the two calls wins; later
//   calls are ignored.
// - `onEnd` is told once, with the ending and the result (the command-line stand-in prints the
//   result line there).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvi::host {

enum class Ending { None, Finished, QuitApplication };

struct ActivityResult {
  int code = 0;
  std::vector<std::pair<std::string, std::string>> extras;
};

class HostBridge {
 public:
  // `dataExtra`: the intent extra "data", when the host gave one.
  explicit HostBridge(std::optional<std::string> dataExtra = std::nullopt);
  virtual ~HostBridge() = default;

  static HostBridge* current();
  static void setCurrent(HostBridge* bridge);

  bool hasExtra(std::string_view name) const;
  std::string getStringExtra(std::string_view name) const;

  void setResult(int code, std::vector<std::pair<std::string, std::string>> extras);
  void finish();
  void quitApplication();

  Ending ending() const { return ending_; }
  const ActivityResult& result() const { return result_; }

  std::function<void(Ending, const ActivityResult&)> onEnd;

 private:
  void end(Ending ending);
  std::optional<std::string> data_;
  ActivityResult result_;
  Ending ending_ = Ending::None;
};

// The result line the stand-in prints: {"resultCode":-1,"extras":{"name":"text"}} or {"quit":true}.
std::string resultLine(Ending ending, const ActivityResult& result);

}  // namespace tolvi::host
