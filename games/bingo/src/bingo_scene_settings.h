#pragma once
// The values set in the Bingo scene, read from its settings document. A key that is missing
// keeps the component's default; a value of the wrong type is logged and keeps it too.

#include <optional>
#include <string>
#include <vector>

#include "bingo_socket_connection.h"
#include "tolvi/json/json.h"

namespace Bingo {

struct BingoSceneSettings {
  // Connection.
  std::optional<bool> isGameRunOnSDK, isFirstPlay;
  std::vector<std::string> allSocketURl;
  std::optional<SocketConnectionState> socketState;
  // Heartbeat and probe.
  std::optional<bool> checkInternetWithAPI, checkInternetWithHeartBeat;
  tolvi::json::Text pingUrlForInternet;
  std::optional<int> pingInterval, firstRequestDelay, totalErrorCounter, totalBadDelayCounter;
  std::vector<int> pongTimer;
  // Entry log.
  tolvi::json::Text logFileName;
  std::optional<bool> writeLogToFile;
  // Popups and the start countdown.
  std::optional<int> popupButtons;
  std::vector<std::string> gameTimerSpriteList, game123TimerClip;
  tolvi::json::Text goSoundClip, noInternetText, exitText;
  // The table.
  std::vector<std::string> howToPlayPages;
  // The sound controller's switches (1 plays) and the clips of the ball calls, effects and music.
  std::optional<int> allOtherSound, timeUp, ballGenerate;
  std::vector<std::string> allBingoBallAudioClip;
  tolvi::json::Text bingoSoundClip, last30SecondsSoundClip, daubMatchClip, wrongDaubClip, timeUpSound, winningClip, backgroundClip;
  TOLVI_JSON_FIELDS(BingoSceneSettings, isGameRunOnSDK, isFirstPlay, allSocketURl, socketState, checkInternetWithAPI,
                    checkInternetWithHeartBeat, pingUrlForInternet, pingInterval, firstRequestDelay, totalErrorCounter,
                    totalBadDelayCounter, pongTimer, logFileName, writeLogToFile, popupButtons, gameTimerSpriteList,
                    game123TimerClip, goSoundClip, noInternetText, exitText, howToPlayPages, allOtherSound, timeUp, ballGenerate,
                    allBingoBallAudioClip, bingoSoundClip, last30SecondsSoundClip, daubMatchClip, wrongDaubClip, timeUpSound,
                    winningClip, backgroundClip)

  // A document that is missing or does not read is logged; the defaults apply then.
  static BingoSceneSettings read(const std::optional<std::string>& document);
};

}  // namespace Bingo
