#pragma once
// The values set in the Swapfire scene, read from its settings document. A key that is missing
// keeps the component's default; a value of the wrong type is logged and keeps it too.

#include <optional>
#include <string>
#include <vector>

#include "tolvi/json/json.h"

namespace Swapfire {

struct SwapfireSceneSettings {
  // Connection.
  std::optional<bool> gameRunOnSDK;
  std::optional<int> serverType;
  std::vector<std::string> ALLServerURL;
  std::optional<double> singUpRetryTime;
  std::optional<int> firstCheckConnectionDelay;
  // Heartbeat and probe.
  std::optional<bool> checkInternetWithAPI, checkInternetWithHeartBeat;
  tolvi::json::Text pingUrlForInternet;
  std::optional<int> firstRequestDelay, PING_INTERVAL, totalErrorCounter, totalbadDelayCounter;
  std::vector<int> PongTimer;
  // Line log.
  std::optional<bool> writeLogToFile;
  // Pictures: the countdown's digits (n seconds at n - 1), the round marks "1" to "5", the stars
  // (entry 0 for none).
  std::vector<std::string> timerImage, roundNoList, starSpritesList;
  // The board's pieces by value - 1, and the grid's spacing between cells.
  std::vector<std::string> allPieceSpriteList;
  std::optional<float> boxSpacing;
  // The largest board the scene lays out.
  std::optional<int> maxBoardSize;
  // The marks of a panel's booster charge.
  std::optional<int> boosterMarkCount;
  std::optional<bool> isclickOnSettingButton;
  // The tools: the hammer's strike (seconds; scales, degrees and anchored places as [x, y, z]),
  // the rockets' fixed waypoints ([x, y] on the game screen, one a rocket) and the reshuffle's
  // easing by name ("OutQuad").
  std::optional<double> hammerScaleDuration, hammerRotateDuration, hammerPosDuration;
  std::vector<float> hammerScaleStart, hammerScaleEnd, hammerRotateStart, hammerRotateEnd, hammerPosStart, hammerPosEnd;
  std::vector<std::vector<float>> rocketWaypoints;
  tolvi::json::Text ease;
  TOLVI_JSON_FIELDS(SwapfireSceneSettings, gameRunOnSDK, serverType, ALLServerURL, singUpRetryTime,
                    firstCheckConnectionDelay, checkInternetWithAPI, checkInternetWithHeartBeat, pingUrlForInternet,
                    firstRequestDelay, PING_INTERVAL, totalErrorCounter, totalbadDelayCounter, PongTimer, writeLogToFile,
                    timerImage, roundNoList, starSpritesList, allPieceSpriteList, boxSpacing, maxBoardSize,
                    boosterMarkCount, isclickOnSettingButton, hammerScaleDuration, hammerRotateDuration,
                    hammerPosDuration, hammerScaleStart, hammerScaleEnd, hammerRotateStart, hammerRotateEnd,
                    hammerPosStart, hammerPosEnd, rocketWaypoints, ease)

  // A document that is missing or does not read is logged; the defaults apply then.
  static SwapfireSceneSettings read(const std::optional<std::string>& document);
};

}  // namespace Swapfire
