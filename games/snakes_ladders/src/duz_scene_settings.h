#pragma once
// The values set in the Snakes and Ladders scene, from its settings document (the bundle's
// settings/DUZ.json): the switches, the developer server, the heartbeat's values, the log file, the
// board (cell order and tilts, and per board its ladders and snakes), and the texts. The scripted
// server reads the same document for its boards.

#include <optional>
#include <string>
#include <vector>

#include "tolvi/json/json.h"

namespace DUZ_MARLO_TOLVI {

struct LadderData {
  int from = 0;
  int to = 0;
  TOLVI_JSON_FIELDS(LadderData, from, to)
};

// A snake: head and tail cells, its body from head to tail in board pixels (origin at the board's
// lower-left corner, 100 pixels a cell) and the seconds a swallow takes.
struct SnakeData {
  int head = 0;
  int tail = 0;
  std::vector<std::vector<float>> body;
  float time = 1;
  TOLVI_JSON_FIELDS(SnakeData, head, tail, body, time)
};

struct BoardData {
  tolvi::json::Text name;
  std::vector<LadderData> ladders;
  std::vector<SnakeData> snakes;
  TOLVI_JSON_FIELDS(BoardData, name, ladders, snakes)
};

// The 100 cells: `path[n - 1]` is the grid slot (row by row from the top left) of cell n, and
// `tokenRotateSide[n - 1]` its tilt (0 none, 1 left, 2 right).
struct CellData {
  std::vector<int> path;
  std::vector<int> tokenRotateSide;
  TOLVI_JSON_FIELDS(CellData, path, tokenRotateSide)
};

struct TutorialPage {
  tolvi::json::Text title;
  tolvi::json::Text text;
  TOLVI_JSON_FIELDS(TutorialPage, title, text)
};

struct SceneTexts {
  tolvi::json::Text waitForPlayer = "Waiting for other players...";
  tolvi::json::Text gameStartsIn = "Game starts in";
  tolvi::json::Text lastMove = "LAST MOVE!";
  tolvi::json::Text extraMove = "EXTRA MOVE!";
  tolvi::json::Text movesLeft = "MOVES LEFT";
  tolvi::json::Text diceLabel = "Dice";
  tolvi::json::Text leaveTitle = "Leave the game?";
  tolvi::json::Text leaveMessage = "You will lose your entry fee.";
  tolvi::json::Text helpTitle = "How to play";
  tolvi::json::Text helpText;
  tolvi::json::Text noInternet = "No internet connection";
  tolvi::json::Text modeMoves = "Move mode";
  tolvi::json::Text modeNumber = "Number mode";
  TOLVI_JSON_FIELDS(SceneTexts, waitForPlayer, gameStartsIn, lastMove, extraMove, movesLeft, diceLabel, leaveTitle,
                    leaveMessage, helpTitle, helpText, noInternet, modeMoves, modeNumber)
};

struct DUZ_SceneSettings {
  bool gameRunOnSDK = true;
  bool isGameLogsEnable = true;
  tolvi::json::Text socketURL;
  bool checkInternetWithHeartBeat = true;
  int PING_INTERVAL = 1;
  double firstRequestDelay = 2;
  int totalErrorCounter = 6;
  int totalbadDelayCounter = 6;
  std::vector<int> pongTimer;
  int networkPingTime = 2;
  int maxPingCounter = 5;
  tolvi::json::Text logFileName = "SnakesAndLaddersLog.txt";
  CellData cells;
  std::vector<BoardData> boards;
  SceneTexts texts;
  std::vector<TutorialPage> tutorial;
  TOLVI_JSON_FIELDS(DUZ_SceneSettings, gameRunOnSDK, isGameLogsEnable, socketURL, checkInternetWithHeartBeat,
                    PING_INTERVAL, firstRequestDelay, totalErrorCounter, totalbadDelayCounter, pongTimer,
                    networkPingTime, maxPingCounter, logFileName, cells, boards, texts, tutorial)

  // A document that is missing or does not read is logged; the defaults apply then. Cells the
  // document does not give take the serpentine order.
  static DUZ_SceneSettings read(const std::optional<std::string>& document);
  // The grid slot of cell n in the serpentine order (cell 1 at the lower left).
  static int serpentineSlot(int cell);
};

}  // namespace DUZ_MARLO_TOLVI
