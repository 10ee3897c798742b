/*
 * Builds and drives the shell for the tests: it writes bundles into the content folder, starts the
 * activity, loads the boot scene and steps the engine by hand. A test prepares its files first,
 * then calls boot once and run for as long as it needs, and reads the outcome from the splash, the
 * recorded log lines and the list of built scenes. Log lines are stamped with the engine's clocks,
 * which lets tests measure the time between two steps. The destructor resets the process-wide
 * state that the next world would otherwise inherit.
 */
#include "shell_world.h"

#include <fstream>

#include "tolvi/bundle/bundles.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/boot_scene.h"

namespace TolviSDK::testing {

namespace core = tolvi::core;
namespace fs = std::filesystem;

std::string configText(const std::function<void(nlohmann::json&)>& edit) {
  nlohmann::json config = {
      {"data",
       {{"accessToken", "token-for-the-shell-tests"},
        {"projectType", "tolvi"},
        {"lobbyData", {{"_id", "lobby-1"}, {"entryFee", 10}}},
        {"gameData",
         {{"assetsPath", "game.bundle"},
          {"game", "Chess"},
          {"gameId", "g-1"},
          {"isLandscapeGame", true},
          {"TokenColor", "green"}}},
        {"socketDetails", {{"hostURL", "http://127.0.0.1"}, {"portNumber", "0"}}}}}};
  // The edit works on the JSON tree before it becomes text, so a test can also erase keys or give
  // them a wrong type.
  if (edit) edit(config);
  return config.dump();
}

const std::vector<std::string>& ShellWorld::gameScenes() {
  // Static, so the returned reference stays valid for the whole run. PointRummy and pointrummy are
  // separate entries, as scene names are registered exactly as written.
  static const std::vector<std::string> names = {"CallBreak", "Chess",        "ChowkaBara", "EightBallPool",
                                                 "PointRummy", "pointrummy",  "Poker_Omaha5",
                                                 "Poker_Omaha_4Card", "Ludo"};
  return names;
}

ShellWorld::ShellWorld(bool withPictures) {
  fs::create_directories(content() / "Android");
  // The shell's own bundle of the build: the splash pictures and the boot scene's settings.
  const fs::path shell = fs::path(TOLVI_BINARY_DIR) / "content" / "shell.bundle";
  if (withPictures) fs::copy_file(shell, content() / "shell.bundle");
  // Subscribed before boot, so the lines of the first frame are recorded too.
  subscription_ = core::Log::subscribeMainLoop([this](const core::LogMessage& m) {
    lines_.push_back({m.text, m.level, engine.gameTime(), engine.realTime()});
  });
}

ShellWorld::~ShellWorld() {
  // The callback holds `this` and writes to lines_, so it has to go before the members are
  // destroyed.
  core::Log::unsubscribe(subscription_);
  tolvi::bundle::releaseAllNow();
  // A static string: left filled, it would reach the next world in the same process.
  TolviGameManager::sdkConfigJsonString.clear();
}

fs::path ShellWorld::content() const { return scope.content(); }

void ShellWorld::writeSceneBundle(const std::string& name, const std::vector<std::string>& scenes,
                                  const std::string& settings) {
  nlohmann::json manifest = {{"format", 1}, {"kind", "scene"}, {"scenes", scenes}, {"assets", nlohmann::json::object()}};
  tolvi::testkit::ZipEntries entries;
  // Without settings the manifest lists the scenes but no assets, and a scene built from it gets
  // none.
  if (!settings.empty()) {
    for (const std::string& scene : scenes) {
      manifest["assets"][scene] = {{"type", "settings"}, {"entry", "settings/" + scene + ".json"}};
      entries.emplace_back("settings/" + scene + ".json", settings);
    }
  }
  // The manifest is dumped only now, after the loop has filled its assets, yet is placed as the
  // first entry of the zip.
  entries.emplace(entries.begin(), "manifest.json", manifest.dump());
  tolvi::testkit::writeZip(file(name).string(), entries);
}

void ShellWorld::writeResourceBundle(const std::string& suffix) {
  fs::copy_file(fs::path(TOLVI_BINARY_DIR) / "content" / "Android" / suffix, file("Android/" + suffix),
                fs::copy_options::overwrite_existing);
}

void ShellWorld::writeFile(const std::string& name, const std::string& bytes) {
  std::ofstream(file(name), std::ios::binary) << bytes;
}

void ShellWorld::boot(std::optional<std::string> data) {
  // The activity has to exist before the boot scene is built, as it carries the configuration
  // text.
  activity = &scope.startActivity(std::move(data));
  auto& scenes = engine.scenes();
  installShellScenes(scenes, gameScenes());
  for (const std::string& name : gameScenes()) {
    scenes.registerScene(name, [this](core::SceneContext& context) {
      built.push_back(context.name);
      builtSettings = context.settings;
      core::Object::create(context.name);
    });
  }
  scenes.load(0);
  engine.stepFrame(0);
}

void ShellWorld::run(double seconds, double dt) {
  double elapsed = 0;
  // The tolerance absorbs the rounding of repeated additions; without it, 30 frames of 1/60 could
  // sum to just under 0.5 and cause one more tiny frame.
  while (elapsed + 1e-9 < seconds && !engine.finished()) {
    // The last frame is cut to what is left: 0.02 s at 1/60 gives steps of about 0.0167 and
    // 0.0033.
    const double step = std::min(dt, seconds - elapsed);
    engine.stepFrame(step);
    elapsed += step;
  }
}

std::string ShellWorld::loadingText() const {
  auto* s = splash();
  // A marker text replaces a missing splash, so a comparison fails readably instead of
  // dereferencing null.
  return s != nullptr && s->laodingText ? s->laodingText->text() : std::string("<no splash>");
}

std::optional<std::string> ShellWorld::warning() const {
  auto* s = splash();
  if (s == nullptr || !s->warningText || !s->warningText->object().activeSelf()) return std::nullopt;
  return s->warningText->text();
}

std::vector<std::string> ShellWorld::shownPictures() const {
  std::vector<std::string> shown;
  auto* s = splash();
  if (s == nullptr) return shown;
  if (s->MarloGameSpalshImage && s->MarloGameSpalshImage->activeSelf()) shown.push_back(s->MarloGameSpalshImage->name());
  for (const auto& picture : s->allGameSplashImageList) {
    if (picture && picture->activeSelf()) shown.push_back(picture->name());
  }
  return shown;
}

std::optional<LogLine> ShellWorld::line(std::string_view fragment) const {
  for (const LogLine& l : lines_) {
    if (l.text.find(fragment) != std::string::npos) return l;
  }
  return std::nullopt;
}

std::size_t ShellWorld::count(std::string_view fragment) const {
  std::size_t n = 0;
  // Adds 0 or 1 per line, so a line holding the fragment twice counts once.
  for (const LogLine& l : lines_) n += l.text.find(fragment) != std::string::npos;
  return n;
}

}  // namespace TolviSDK::testing
