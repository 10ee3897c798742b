#include "duz_log_export_button.h"

#include <filesystem>
#include <fstream>

#include "duz_game_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"

namespace DUZ_MARLO_TOLVI {

namespace core = tolvi::core;

// Stand-in until the kit's entry log lands: see LogFileSaver.
struct DUZ_MARLO_TOLVI_LogExportButton::Saver {};

void DUZ_MARLO_TOLVI_LogExportButton::onWake() {
  registerOperation("LogFileSaver", [this] { LogFileSaver(); });
  callLater("LogFileSaver", 0.2);
}

void DUZ_MARLO_TOLVI_LogExportButton::onDestroy() { saver_.reset(); }

void DUZ_MARLO_TOLVI_LogExportButton::LogFileSaver() {}

void DUZ_MARLO_TOLVI_LogExportButton::Queue(std::string text) {
  std::lock_guard lock(queueMutex_);
  _newestThreadSafeMessages.push_back(std::move(text));
}

std::string DUZ_MARLO_TOLVI_LogExportButton::ExportLogFile() { return {}; }

}  // namespace DUZ_MARLO_TOLVI
