#include "tolvi/host/host_bridge.h"

#include <cstdio>

#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"

namespace tolvi::host {
namespace {
HostBridge* gCurrent = nullptr;

void appendJsonString(std::string& out, std::string_view text) {
  out.push_back('"');
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out.push_back(c);
        }
    }
  }
  out.push_back('"');
}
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
  ending_ = ending;
  core::logInfo(ending == Ending::Finished ? "HostBridge || finish" : "HostBridge || quit application");
  if (core::Engine* engine = core::Engine::currentOrNull()) engine->requestStop();
  if (onEnd) onEnd(ending_, result_);
}

std::string resultLine(Ending ending, const ActivityResult& result) {
  if (ending == Ending::QuitApplication) return R"({"quit":true})";
  std::string out = "{\"resultCode\":" + std::to_string(result.code) + ",\"extras\":{";
  bool first = true;
  for (const auto& [name, text] : result.extras) {
    if (!first) out.push_back(',');
    first = false;
    appendJsonString(out, name);
    out.push_back(':');
    appendJsonString(out, text);
  }
  out += "}}";
  return out;
}

}  // namespace tolvi::host
