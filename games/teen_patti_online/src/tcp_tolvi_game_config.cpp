/*
 * Turns the scene's settings text into a record ready for use. Each way out of the read passes
 * through withDefaults, because an empty PongTimer or winnerRule stands for its default list, even
 * in a document that read well.
 */
#include "tcp_tolvi_game_config.h"

#include "tolvi/core/log.h"

namespace TeenPatti {

namespace {
// A member of the wrong type falls back to its own default and is reported as a warning, so one
// bad entry does not discard the whole document.
constexpr tolvi::json::RecordOptions kSettingsReadOptions{.wrongType = tolvi::json::WrongType::FieldDefault};

TrivellaSceneSettings withDefaults(TrivellaSceneSettings s) {
  if (s.gameConfig.PongTimer.empty()) s.gameConfig.PongTimer = kDefaultPongTimer;
  if (s.winnerRule.empty()) s.winnerRule = kDefaultWinnerRule;
  return s;
}
}  // namespace

TrivellaSceneSettings TrivellaSceneSettings::read(const std::optional<std::string>& document) {
  TrivellaSceneSettings settings;
  if (!document) {
    tolvi::core::logWarning("Trivella || the scene has no settings; the defaults apply");
    return withDefaults(std::move(settings));
  }
  auto read = tolvi::json::read<TrivellaSceneSettings>(*document, kSettingsReadOptions);
  for (const std::string& warning : read.warnings()) {
    tolvi::core::logWarning("Trivella || scene setting kept its default: " + warning);
  }
  if (!read) {
    tolvi::core::logError("Trivella || the scene's settings do not read: " + read.error());
    return withDefaults(std::move(settings));
  }
  return withDefaults(std::move(*read));
}

}  // namespace TeenPatti
