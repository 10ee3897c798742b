/*
 * Ties a line log saver to the component's life: waking creates and starts it, enabling makes it
 * listen and disabling stops it.
 */
#include "callbreak_custom_log_saver.h"

#include "log_file.h"

namespace MarloGamesCallBreak {

void CallBreak_CustomLogSaver::onWake() {
  if (!writeToFile) return;
  tolvi::core::LineLogSettings settings;
  settings.owner = "CallBreak_CustomLogSaver";
  settings.fileName = kFileName;
  // Without a folder `saver_` stays empty, which turns `onEnable` and `onDisable` into no-ops.
  if (!persistentDataFolder(settings.owner, settings.folder)) return;
  saver_.emplace(std::move(settings));
  if (saver_->start()) filename = saver_->path();
}

void CallBreak_CustomLogSaver::onEnable() {
  if (saver_) saver_->listen();
}

void CallBreak_CustomLogSaver::onDisable() {
  if (saver_) saver_->stop();
}

}  // namespace MarloGamesCallBreak
