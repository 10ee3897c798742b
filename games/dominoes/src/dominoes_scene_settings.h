#pragma once
// The values set in the Dominoes scene, from the scene's settings document
// (assets/dominoes/settings/Dominoes.json). A missing key keeps the default written beside it; a
// key of the wrong type keeps it too and is logged.

#include <optional>
#include <string>
#include <vector>

#include "dominoes_socket_event_manger.h"
#include "tolvi/json/json.h"

namespace Dominoes {

struct DominoesSceneSettings {
  bool isGameRunOnSDK = true;
  std::string SocketUrl = "http://127.0.0.1:3000";  // developer mode's server
  int SocketTimeout = 0;                             // seconds; 0 or less: 20
  double signUpAnswerSeconds = 5;                    // real seconds
  std::string tovik = "123";                         // heartbeat text and developer token
  std::string developerGameId = "64a7c1e2f0b3d4a5c6e7f809";
  std::string developerDeviceId = "3f2a9c4e-7b1d-4e8a-9c6f-2d5b8e1a7c30";
  std::vector<int> PongTimer = {0, 200, 400, 600, 900};  // milliseconds
  int PING_INTERVAL = 1;
  int firstRequestDelay = 2;
  int totalErrorCounter = 6;
  int totalbadDelayCounter = 6;
  std::string logFileName = "DominoesLog";
  bool writeLogFile = true;  // off on developer devices
  std::string soundToggleName = "SoundEffect";
  std::string vibrationToggleName = "VibrationEffect";
  float Speed = 0.3f;        // seconds of every layout move, turn and scale
  float boardUnit = 100;     // canvas units per layout step of 1: the tile template's native height
  int pileCount = 28;        // tile copies (a double-six set)
  int emptyPileCount = 16;   // plain pictures for the flights and tallies
  int extraPileCount = 14;   // boneyard buttons
  std::vector<int> bonusAmounts = {5, 10, 15, 20, 25, 30};  // each shown with the picture "Bonus<value>"
  TOLVI_JSON_FIELDS(DominoesSceneSettings, isGameRunOnSDK, SocketUrl, SocketTimeout, signUpAnswerSeconds, tovik,
                    developerGameId, developerDeviceId, PongTimer, PING_INTERVAL, firstRequestDelay, totalErrorCounter,
                    totalbadDelayCounter, logFileName, writeLogFile, soundToggleName, vibrationToggleName, Speed,
                    boardUnit, pileCount, emptyPileCount, extraPileCount, bonusAmounts)

  // A document that is missing or does not read is logged; the defaults apply then.
  static DominoesSceneSettings read(const std::optional<std::string>& document);
};

}  // namespace Dominoes
