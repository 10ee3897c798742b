// The side features of the Chess scene, headless and in process: the log file, the sound
// controller with its music switch, the vibration switch and the tutorial.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "chess_exit_panel.h"
#include "chess_internet_handler.h"
#include "chess_log_saver.h"
#include "chess_messages.h"
#include "chess_setting_panel_handler.h"
#include "chess_sound_controller.h"
#include "scripted_table.h"
#include "table_world.h"
#include "tolvi/core/log.h"

namespace Quick_Classic::testing {
namespace {

// Binary mode keeps the bytes as they are on disk, which the newline-exact patterns below depend
// on. A path that cannot be opened gives an empty string, on which a search for any text returns
// npos, so a check for absence needs a check for presence beside it.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Looks the component up on each call, so after a second load it does not hand out a reference
// kept from the first. The result is dereferenced unchecked: call it after load().
Chess_Log_Saver& saver(TableWorld& w) { return *w.engine.findComponent<Chess_Log_Saver>(true); }

TEST(ChessLogFile, EntriesOfEveryThreadInTheirFormatFromTwoTenthsOfASecondOn) {
  TableWorld w;
  w.load(false);
  tolvi::core::logInfo("before the log started");
  EXPECT_FALSE(saver(w).logging());
  w.run(0.25);
  ASSERT_TRUE(saver(w).logging());
  const std::string path = saver(w).filePath();
  EXPECT_EQ(std::filesystem::path(path), w.scope.data() / "ChessLog.txt");

  // The join comes before the file is read, so the worker's entry has been handed over by then.
  // Nothing flushes the file in between: an entry must be readable on disk once its log call has
  // returned.
  std::thread worker([] { tolvi::core::logWarning("a warning of a worker thread"); });
  worker.join();
  tolvi::core::logInfo("first line\nsecond line\n  third, indented");
  const std::string file = readFile(path);
  EXPECT_EQ(file.find("before the log started"), std::string::npos);
  // An entry is a header line with the time to the millisecond and the level, then the text, then
  // an empty line. The leading group ties the header to the start of a line, wherever the entry
  // stands in the file.
  const std::regex warning(R"((^|\n)## \d\d:\d\d:\d\d\.\d\d\d Warning\na warning of a worker thread\n\n)");
  EXPECT_TRUE(std::regex_search(file, warning)) << file;
  // A text of several lines stays one entry: one header, the inner newlines and the two spaces of
  // indentation kept, and a single empty line at the end.
  const std::regex several(R"((^|\n)## \d\d:\d\d:\d\d\.\d\d\d Log\nfirst line\nsecond line\n  third, indented\n\n)");
  EXPECT_TRUE(std::regex_search(file, several)) << file;
}

TEST(ChessLogFile, ASecondSceneStartKeepsOnlyItsOwnEntries) {
  TableWorld w;
  w.load(false);
  w.run(0.25);
  tolvi::core::logInfo("an entry of the first start");
  const std::string path = saver(w).filePath();
  // Shows that the entry did reach the file; without this its absence after the second start would
  // prove nothing.
  ASSERT_NE(readFile(path).find("an entry of the first start"), std::string::npos);
  // The same world loads again, so the data directory stays the same and the path taken above is
  // read once more.
  w.load(false);
  w.run(0.25);
  tolvi::core::logInfo("an entry of the second start");
  const std::string file = readFile(path);
  EXPECT_EQ(file.find("an entry of the first start"), std::string::npos);
  EXPECT_NE(file.find("an entry of the second start"), std::string::npos);
}

TEST(ChessLogFile, TheExportIsACopyAndTheLiveFileGoesOn) {
  TableWorld w;
  w.load(false);
  w.run(0.25);
  tolvi::core::logInfo("an entry before the export");
  // This goes straight to the saver instead of through the log functions, and has to turn up in
  // the exported copy as well.
  saver(w).Enqueue("a buffered message");
  const std::string live = saver(w).filePath();
  // The scene's button runs the export.
  w.gm().settingPanel->SettingButtonClick();
  w.run(0.6);
  ASSERT_TRUE(w.driver.tap(w.gm().settingPanel->settingPopUp->path() + "/ExportLog"));
  const std::filesystem::path copy = w.scope.data() / "ChessLog_export.txt";
  ASSERT_TRUE(std::filesystem::exists(copy));
  const std::string exported = readFile(copy.string());
  EXPECT_NE(exported.find("an entry before the export"), std::string::npos);
  EXPECT_NE(exported.find("a buffered message\n"), std::string::npos);
  tolvi::core::logInfo("an entry after the export");
  // The live file is read again after the export: the old entry shows it was neither moved nor
  // emptied, the new one that logging still writes to it.
  const std::string after = readFile(live);
  EXPECT_NE(after.find("an entry before the export"), std::string::npos);
  EXPECT_NE(after.find("an entry after the export"), std::string::npos);
}

TEST(ChessLogFile, AWholeGameLeavesNoTokenInTheFile) {
  ScriptedServer server({"--set", "moves=2,colour=white"});
  ASSERT_TRUE(server.node.started());
  TableWorld w(server.port());
  // The connection opens once the log has started, so that the sign-up (with the token) and its
  // answer (the server echoes it) are in the file.
  w.load(false);
  w.run(0.25);
  ASSERT_TRUE(saver(w).logging());
  w.connection().StartConnection();
  OwnSide own(w, server);
  ASSERT_TRUE(own.playUntil([&] { return !server.sent("WINNING").empty(); }));
  // The server's record of having sent WINNING does not show that the client has handled it. The
  // client's own WINRES request does, so the file is read after that.
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("WINRES") == 1; }));
  const std::string file = readFile(saver(w).filePath());
  // These three finds prove that the sign-up, its echoed answer and the end of the game were
  // logged. That gives the missing token below its meaning: the messages that carry it are in the
  // file.
  EXPECT_NE(file.find("SendToSocket || SIGN_UP"), std::string::npos);
  EXPECT_NE(file.find("{\"en\":\"SIGN_UP\",\"data\""), std::string::npos);
  EXPECT_NE(file.find("WINNING"), std::string::npos);
  EXPECT_EQ(file.find(kAccessToken), std::string::npos);
  EXPECT_TRUE(w.log.clean(kAccessToken));
}

// ---- sound ----

struct Sources {
  // Holds plain pointers taken from the controller's owners, so a Sources must not outlive the
  // controller it was built from.
  explicit Sources(SoundController& c)
      : all{c.allChangeAudioClipSource.get(), c.lastTimerAudioSource.get(), c.backgroundAudioSource.get(), c.emojiSoundAudio.get()} {}
  // True when each of the four sources has the given state. With a mixed state both allMuted(true)
  // and allMuted(false) are false, so a source left out by the switch fails the check either way.
  bool allMuted(bool muted) const {
    for (auto* source : all) {
      if (source->mute() != muted) return false;
    }
    return true;
  }
  tolvi::audio::AudioSource* all[4];
};

TEST(ChessSound, TheMusicSwitchMutesAllFourSourcesAndWritesBGSound) {
  TableWorld w;
  w.load(false);
  SoundController& sound = *SoundController::instance();
  // The test starts with no stored value, and the sources are expected to play unmuted: an absent
  // key counts as music on.
  ASSERT_FALSE(w.store.has("BGSound"));
  sound.BgAudioPlay();
  Sources sources(sound);
  EXPECT_TRUE(sound.backgroundAudioSource->isPlaying());
  EXPECT_FLOAT_EQ(sound.backgroundAudioSource->volume(), 0.05f);
  EXPECT_TRUE(sources.allMuted(false));

  w.gm().settingPanel->SettingButtonClick();
  w.run(0.6);
  const std::string music = w.gm().settingPanel->settingPopUp->path() + "/Music";
  ASSERT_TRUE(w.driver.tap(music));
  // The fallback of -1 tells a key that was not written from a stored 0.
  EXPECT_EQ(w.store.getInt("BGSound", -1), 0);
  EXPECT_TRUE(sources.allMuted(true));
  EXPECT_FALSE(sound.backgroundAudioSource->isPlaying());
  EXPECT_TRUE(w.shown(music + "/Off"));
  EXPECT_FALSE(w.shown(music + "/On"));
  // Muted, an effect plays into a muted source.
  SoundController::PlayEffect(SoundController::Effect::Click);
  EXPECT_TRUE(sound.allChangeAudioClipSource->mute());

  ASSERT_TRUE(w.driver.tap(music));
  EXPECT_EQ(w.store.getInt("BGSound", -1), 1);
  EXPECT_TRUE(sources.allMuted(false));
  EXPECT_TRUE(sound.backgroundAudioSource->isPlaying());
  EXPECT_FLOAT_EQ(sound.backgroundAudioSource->volume(), 0.05f);
  EXPECT_TRUE(w.shown(music + "/On"));

  // A stored 0 keeps the music off at the next start of the music.
  w.store.setInt("BGSound", 0);
  sound.BgAudioPlay();
  EXPECT_FALSE(sound.backgroundAudioSource->isPlaying());
  EXPECT_TRUE(sources.allMuted(true));
  EXPECT_FALSE(sound.isMusicOn);
}

TEST(ChessSound, TheSwitchesSetInTheSceneSilenceTheirSources) {
  TableWorld w;
  // The callback changes the scene document before the scene is built from it, so the controller
  // starts with these two switches off.
  w.load(false, [](nlohmann::json& document) {
    document["lastTimer"] = 0;
    document["allOtherSound"] = 0;
  });
  SoundController& sound = *SoundController::instance();
  ASSERT_TRUE(sound.lastTimerSoundClip);
  // With its switch off, the play call must leave the source both stopped and muted.
  sound.LastTimerClipPlay(sound.lastTimerSoundClip);
  EXPECT_FALSE(sound.lastTimerAudioSource->isPlaying());
  EXPECT_TRUE(sound.lastTimerAudioSource->mute());
  sound.AllOthersAudioClip(sound.moveClip);
  EXPECT_FALSE(sound.allChangeAudioClipSource->isPlaying());
  EXPECT_TRUE(sound.allChangeAudioClipSource->mute());
  // The emoji sound's switch is still on.
  ASSERT_FALSE(sound.emojiSoundClip.empty());
  sound.EmojiSoundPlay(sound.emojiSoundClip, 0);
  EXPECT_TRUE(sound.emojiSoundAudio->isPlaying());
  sound.EmojiSoundPlay(sound.emojiSoundClip, 99);  // an index from outside: logged, nothing played
  EXPECT_TRUE(w.log.contains("EmojiSoundPlay || no sound 99"));
}

TEST(ChessSound, OneControllerLivesAcrossSceneLoads) {
  TableWorld w;
  w.load(false);
  // The pointer is kept across the second load to show that the first controller survives and a
  // newcomer does not take its place.
  SoundController* first = SoundController::instance();
  ASSERT_NE(first, nullptr);
  w.load(false);
  w.frame();
  EXPECT_EQ(SoundController::instance(), first);
  int controllers = 0;
  for (tolvi::core::Object* root : w.engine.roots()) {
    // A destroyed controller can still hang on its root object, so those marked destroyed are left
    // out of the count.
    if (root->getComponent<SoundController>() != nullptr && !root->getComponent<SoundController>()->destroyed()) ++controllers;
  }
  EXPECT_EQ(controllers, 1);
  // The live controller took the new scene's music icons.
  const std::string music = w.gm().settingPanel->settingPopUp->path() + "/Music";
  // The surviving controller must point at the icon of the newly loaded scene; the icon it held
  // before belonged to the scene that was replaced.
  EXPECT_EQ(first->musicOn.get(), w.driver.find(music + "/On"));
}

// ---- vibration ----

TEST(ChessVibration, OnlyAStoredOnVibratesAndAnotherGamesTrueCountsAsOff) {
  TableWorld w;
  // Stored by another game under the same key. It is not the text ON, so it counts as off and the
  // first tap below turns vibration on.
  w.store.setString("Vibrate", "True");
  w.load(false);
  w.receive(signUp(kUserId, "quick"));
  w.receive(turnInfo(kUserId, "WHITE"));
  EXPECT_EQ(w.device.vibrations().pulses, 0);

  w.gm().settingPanel->SettingButtonClick();
  w.run(0.6);
  const std::string vibration = w.gm().settingPanel->settingPopUp->path() + "/Vibration";
  ASSERT_TRUE(w.driver.tap(vibration));
  EXPECT_EQ(w.store.getString("Vibrate"), "ON");
  EXPECT_TRUE(w.shown(vibration + "/On"));
  EXPECT_FALSE(w.shown(vibration + "/Off"));
  w.receive(turnInfo(kUserId, "WHITE"));
  // The pulse count is a running total: it rises to 1 here and must still be 1 after the
  // opponent's turn and after the switch is off.
  EXPECT_EQ(w.device.vibrations().pulses, 1);
  // The opponent's turn never vibrates.
  w.receive(turnInfo("bot-kabir", "BLACK"));
  EXPECT_EQ(w.device.vibrations().pulses, 1);

  ASSERT_TRUE(w.driver.tap(vibration));
  EXPECT_EQ(w.store.getString("Vibrate"), "OFF");
  EXPECT_TRUE(w.shown(vibration + "/Off"));
  w.receive(turnInfo(kUserId, "WHITE"));
  EXPECT_EQ(w.device.vibrations().pulses, 1);
}

TEST(ChessVibration, AbsentTheFirstTapWritesOn) {
  TableWorld w;
  w.load(false);
  // With no stored value the switch counts as off, so one tap leads to ON and not to OFF.
  ASSERT_FALSE(w.store.has("Vibrate"));
  w.gm().settingPanel->SettingButtonClick();
  w.run(0.6);
  ASSERT_TRUE(w.driver.tap(w.gm().settingPanel->settingPopUp->path() + "/Vibration"));
  EXPECT_EQ(w.store.getString("Vibrate"), "ON");
}

// ---- tutorial ----

TEST(ChessTutorial, NothingConnectsUntilTheSkipAndTheGameRunsAfterIt) {
  ScriptedServer server({"--set", "moves=2,colour=white"});
  ASSERT_TRUE(server.node.started());
  TableWorld w(server.port());
  // Set before load(), because the connection attempts that begin with the scene already look at
  // it.
  w.config().lobbyData.IsFTUE = true;
  w.load();
  const std::string tutorial = w.gm().ftuePanelParent->path();
  EXPECT_TRUE(w.shown(tutorial));
  // Attempts every 2 s keep showing it.
  w.run(5.0);
  EXPECT_TRUE(w.shown(tutorial));
  // With attempts 2 s apart, 5 s hold at least three when the first comes at the start: at 0, 2
  // and 4 s.
  EXPECT_GE(w.log.count("StartConnection || the tutorial comes first"), 3u);

  // The back key opens no exit panel; a trip to the background opens and closes nothing.
  w.driver.back();
  w.frame();
  EXPECT_FALSE(w.gm().exitPanel->shown());
  w.engine.background();
  w.frame();
  w.engine.foreground();
  w.frame();
  EXPECT_TRUE(w.shown(tutorial));
  EXPECT_FALSE(w.connection().isFirstBackground);

  // Closing the no-internet popup starts no connection either.
  Chess_InternetHandler::Inst()->ShowNoInternetPopUp();
  w.frame();
  Chess_InternetHandler::Inst()->CloseNoInternetPopUp();
  w.run(0.5);
  // Asked of the server and not of the client's state: no handshake has arrived by now, whatever
  // the client believes.
  EXPECT_TRUE(server.lines("connection").empty());

  ASSERT_TRUE(w.driver.tap(tutorial + "/Skip"));
  EXPECT_FALSE(w.shown(tutorial));
  EXPECT_TRUE(w.connection().IsFtueFinished);
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("SIGN_UP") == 1; }));
  // The skip and the repeated attempts together must lead to one connection, not to one each.
  EXPECT_EQ(server.lines("connection").size(), 1u);
  OwnSide own(w, server);
  ASSERT_TRUE(own.playUntil([&] { return !server.sent("WINNING").empty(); }));
}

}  // namespace
}  // namespace Quick_Classic::testing
