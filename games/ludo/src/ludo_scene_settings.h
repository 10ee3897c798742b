#pragma once
// The values set in the Ludo scene, from its settings document (the bundle's
// settings/LudoClassicMode.json): the host-mode switch, the developer servers, the sign-up delay,
// the heartbeat and watchdog values and the texts of the connection's screens.

#include <optional>
#include <string>
#include <vector>

#include "tolvi/json/json.h"

namespace LudoClassic {

struct LudoConnectionTexts {
  tolvi::json::Text loading = "PLEASE WAIT";
  tolvi::json::Text reconnecting = "Reconnecting...";
  tolvi::json::Text noInternet = "No internet connection";
  tolvi::json::Text slowNetwork = "Your network is slow";
  tolvi::json::Text startError = "Something went wrong. Please try again.";
  tolvi::json::Text signUp = "Play";
  tolvi::json::Text exit = "Exit";
  tolvi::json::Text close = "Close";
  TOLVI_JSON_FIELDS(LudoConnectionTexts, loading, reconnecting, noInternet, slowNetwork, startError, signUp, exit, close)
};

// The table's look and timing: the board's square, a token step, the emoji animations and texts.
struct LudoTableLook {
  float cellSize = 64;
  // What lies over the board draws at this canvas order, above every token's own order.
  int overlayCanvasOrder = 1000;
  float jumpPower = 30;
  int jumpnumber = 1;
  double moveTime = 0.2;
  double movedelay = 0.15;
  int emojiCount = 12;
  std::string startText = "LET'S PLAY!";
  std::string waitingText = "Waiting for players...";
  std::string waitingResultText = "Please wait...";
  std::string leaveText = "Leave";
  std::string stayText = "Stay";
  std::string leaveQuestion = "Leave the table?";
  std::string exitText = "Exit";
  std::string playText = "Play";
  std::string settingsTitle = "Settings";
  std::string helpText = "Help";
  std::string closeText = "Close";
  std::string helpContent;
  std::vector<std::string> infoTexts;  // the colour info panels: green, yellow, blue, red
  TOLVI_JSON_FIELDS(LudoTableLook, cellSize, overlayCanvasOrder, jumpPower, jumpnumber, moveTime, movedelay, emojiCount, startText, waitingText,
                    waitingResultText, leaveText, stayText, leaveQuestion, exitText, playText, settingsTitle, helpText, closeText,
                    helpContent, infoTexts)
};

// The tutorial: its texts (entry i shown by step i, 1 to 7), the counter's start, the tie-breaker
// flag, the faces of its four dice (steps 1, 4, 5 and 6) and the demonstration board's squares,
// each a column and a row of the 15 x 15 grid.
struct LudoTutorialLook {
  std::vector<std::string> TutorialMessages, TutorialMessagesForNumberMode;
  int FTUECount = 1;
  bool isTieBreaker = true;
  std::vector<int> diceFaces{6, 3, 5, 2};
  std::vector<std::vector<int>> step2Path, step5Path, step5OpponentPath, step6Path, redPath, yellowPath;
  TOLVI_JSON_FIELDS(LudoTutorialLook, TutorialMessages, TutorialMessagesForNumberMode, FTUECount, isTieBreaker, diceFaces, step2Path,
                    step5Path, step5OpponentPath, step6Path, redPath, yellowPath)
};

struct LudoSceneSettings {
  bool gameRunOnSdk = true;
  int serverType = 0;
  std::vector<std::string> ALLServerURL;
  double signupRetryStartInterval = 2;
  bool showSignUpPopup = false;
  bool showDashboard = false;
  std::string lableText = "2";
  int NetworkPingTime = 2;
  int MaxPingCounter = 2;
  std::vector<int> PongTimer{0, 100, 200, 400, 800};
  std::vector<std::string> NetworkIndicatorColors{"#3FD16B", "#F2D43A", "#F28C28", "#E5484D"};
  bool isSlowNetPopupEnabled = true;
  bool internetPopupFlowEnabled = true;
  int firstTimeDelay = 4;
  int timeIntervalforHeartBeat = 1;
  LudoConnectionTexts texts;
  LudoTableLook table;
  LudoTutorialLook tutorial;
  std::string logFileName = "LudoClassicLog.txt";
  TOLVI_JSON_FIELDS(LudoSceneSettings, gameRunOnSdk, serverType, ALLServerURL, signupRetryStartInterval, showSignUpPopup, showDashboard,
                    lableText, NetworkPingTime, MaxPingCounter, PongTimer, NetworkIndicatorColors, isSlowNetPopupEnabled,
                    internetPopupFlowEnabled, firstTimeDelay, timeIntervalforHeartBeat, texts, table, tutorial, logFileName)

  // A document that is missing or does not read is logged; the defaults apply then.
  static LudoSceneSettings read(const std::optional<std::string>& document);
};

}  // namespace LudoClassic
