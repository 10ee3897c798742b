#pragma once
// The values set in the Chowka Bara scene, read from its settings document
// (assets/chowkabara/settings/ChowkaBara.json). A missing key keeps the default written here; a
// document that is missing or does not read is logged and the defaults apply.

#include <optional>
#include <string>
#include <vector>

#include "tolvi/json/json.h"

namespace Quelvar::Chowka_Bara {

struct LayoutEntrySetting {
  std::vector<std::vector<float>> vectors;
  std::vector<float> size;
  TOLVI_JSON_FIELDS(LayoutEntrySetting, vectors, size)
};

struct TutorialSettings {
  std::vector<int> diceList{8, 3};
  std::vector<std::string> allStrings;
  int opponentTile = 11;
  int tokens = 2;
  int cowries = 4;
  TOLVI_JSON_FIELDS(TutorialSettings, diceList, allStrings, opponentTile, tokens, cowries)
};

struct ChowkaBaraSettings {
  std::string req = "req";
  bool isGameRunOnSDK = true;
  std::vector<std::string> serverUrl;
  int serverType = 0;
  int playerCount = 4;
  std::string logFileName = "ChowkaBaraLog";
  bool writeToFile = true;
  int cowriesPerRow = 4;
  float tileSize = 164;
  float tileGap = 6;
  std::vector<float> boardCentre{0, 40};
  std::vector<std::vector<float>> posVector;
  std::vector<LayoutEntrySetting> layout;
  std::vector<std::string> moveDropColors;
  std::vector<std::string> tokenColours;
  std::vector<std::string> infoPages;
  TutorialSettings tutorial;
  TOLVI_JSON_FIELDS(ChowkaBaraSettings, req, isGameRunOnSDK, serverUrl, serverType, playerCount, logFileName, writeToFile,
                    cowriesPerRow, tileSize, tileGap, boardCentre, posVector, layout, moveDropColors, tokenColours, infoPages,
                    tutorial)

  static ChowkaBaraSettings read(const std::optional<std::string>& document);
};

}  // namespace Quelvar::Chowka_Bara
