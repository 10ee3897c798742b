/*
 * Keeps the host's start data and the game's result, and moves the run to its ending once. Both
 * ways of ending go through `end`, which fixes the ending, asks the engine to stop and then hands
 * the result to `onEnd`. A result has to be set before that, as `setResult` does nothing
 * afterwards.
 */
#include "tolvi/host/host_bridge.h"

#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/json/writer.h"

namespace tolvi::host {
namespace {
// Borrowed, not owned: a bridge set here must stay alive until another or null replaces it.
HostBridge* gCurrent = nullptr;

}  // namespace

HostBridge::HostBridge(std::optional<std::string> dataExtra) : data_(std::move(dataExtra)) {}

HostBridge* HostBridge::current() { return gCurrent; }
void HostBridge::setCurrent(HostBridge* bridge) { gCurrent = bridge; }

bool HostBridge::hasExtra(std::string_view name) const { return name == "data" && data_.has_value(); }

std::string HostBridge::getStringExtra(std::string_view name) const {
  if (name == "data" && data_) return *data_;
  return {};
}

void HostBridge::setResult(int code, std::vector<std::pair<std::string, std::string>> extras) {
  if (ending_ != Ending::None) return;
  result_.code = code;
  result_.extras = std::move(extras);
}

void HostBridge::finish() { end(Ending::Finished); }
void HostBridge::quitApplication() { end(Ending::QuitApplication); }

void HostBridge::end(Ending ending) {
  if (ending_ != Ending::None) return;
  // Set before `onEnd` runs, so an ending requested from inside that callback returns at the check
  // above.
  ending_ = ending;
  core::logInfo(ending == Ending::Finished ? "HostBridge || finish" : "HostBridge || quit application");
  if (core::Engine* engine = core::Engine::currentOrNull()) engine->requestStop();
  if (onEnd) onEnd(ending_, result_);
}

std::string resultLine(Ending ending, const ActivityResult& result) {
  if (ending == Ending::QuitApplication) return R"({"quit":true})";
  json::ObjectWriter extras;
  for (const auto& [name, text] : result.extras) extras.add(name, text);
  json::ObjectWriter line;
  line.add("resultCode", result.code);
  // `extras` is already JSON text, so it goes in raw as a nested object, not as a quoted string.
  line.addRaw("extras", extras.finish());
  return line.finish();
}

}  // namespace tolvi::host
