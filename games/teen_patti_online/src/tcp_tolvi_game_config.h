#pragma once
// The table's values set in the scene, read from the bundle's settings document
// (assets/teenpattionline/settings/Trivella.json): the network settings of `TCP_TolviGameConfig`,
// the connection's switches, the probe's URL, the log file, the HUD's texts and timings and the
// table's paces and places.
//
// Rules: keys as the fields are named; a missing key keeps the default below (an empty list of
// bounds or hand names takes the default list); a settings document that is missing or does not
// read is logged and the defaults apply.

#include <optional>
#include <string>
#include <vector>

#include "tcp_buy_in_amounts.h"
#include "tolvi/json/json.h"
#include "tolvi/json/value.h"

namespace TeenPatti {

inline const std::vector<int> kDefaultPongTimer{0, 150, 300, 600, 1200};
inline const std::vector<std::string> kDefaultWinnerRule{"High Card", "Pair", "Color", "Sequence", "Pure Sequence", "Trail"};

struct TCP_TolviGameConfig {
  bool Network = true;
  int PingPongCallingTime = 1;
  int NetworkPingTime = 3;
  int MaxPingCounter = 2;
  std::vector<int> PongTimer;  // empty: kDefaultPongTimer
  int SocketErrorTimeout = 3;
  bool isSignUpRetry = true;
  int RequestRetryCount = 3;
  int RequestRetryDelay = 1;
  TOLVI_JSON_FIELDS(TCP_TolviGameConfig, Network, PingPongCallingTime, NetworkPingTime, MaxPingCounter, PongTimer,
                    SocketErrorTimeout, isSignUpRetry, RequestRetryCount, RequestRetryDelay)
};

// The table's own values: the deal's pace, the chips' flights, the seats' places on the canvas (x, y
// from its centre, slot 0 first) and the side-show display's status texts.
struct TrivellaTableSettings {
  float animSpeed = 0.25f;
  float intervalBetweenCardDistrubtionAnim = 0.1f;
  int perPlayerCards = 3;
  float AnimDuration = 1;
  float winChipsAnimSpeed = 0.5f;
  std::vector<std::vector<float>> seatPositions;  // empty or short: the default places
  std::vector<std::string> sideShowStatusTexts;  // by status: requested, accepted, rejected, result, again, show-down
  // The second side-show presentation's texts by status (requested, accepted, rejected, result)
  // and how far (canvas units) and how fast they move in.
  std::vector<std::vector<std::string>> presentationTexts;
  float presentationMoveBy = 40;
  // The community cards: one half of a flip (s), a marked card's scale and the spread row's spacing.
  float communityFlipTime = 0.3f;
  float communityScaleUp = 1.15f;
  float communitySpread = 30;
  TOLVI_JSON_FIELDS(TrivellaTableSettings, animSpeed, intervalBetweenCardDistrubtionAnim, perPlayerCards, AnimDuration,
                    winChipsAnimSpeed, seatPositions, sideShowStatusTexts, presentationTexts, presentationMoveBy,
                    communityFlipTime, communityScaleUp, communitySpread)
};

// The buy-in and rebuy panels' values: the plus and minus step rows and the two popups' texts.
struct TrivellaBuyInSettings {
  std::vector<IncreaseOrDecreaseSnapSliderAmount> increaseOrDecreaseSnapSliderAmount{{500, 10}, {5000, 100}, {50000, 1000}};
  std::string rebuyAlertMSG = "You are in a hand. Rebuy for the next hand?";
  std::string lowBalanceExitMSG = "Your balance is too low to play on. Leave the table?";
  TOLVI_JSON_FIELDS(TrivellaBuyInSettings, increaseOrDecreaseSnapSliderAmount, rebuyAlertMSG, lowBalanceExitMSG)
};

// The tutorial's scene data: the recorded messages (28, in the order its steps replay them), the
// UPDATE_ACTION_BUTTON of the see step and the callouts (21).
struct TrivellaFtueSettings {
  std::vector<tolvi::json::Value> events;
  tolvi::json::Value updateAction;
  std::vector<std::string> callouts;
  TOLVI_JSON_FIELDS(TrivellaFtueSettings, events, updateAction, callouts)
};

// One entry of the scene-configured alert: its kind by name ("SITOUT", "NOINTERNET", "EXIT"), the
// background picture's name, the message and the two button texts.
struct TrivellaAlertSettings {
  std::string kind;
  std::string background;
  std::string description;
  std::vector<std::string> buttons;
  TOLVI_JSON_FIELDS(TrivellaAlertSettings, kind, background, description, buttons)
};

struct TrivellaSceneSettings {
  TCP_TolviGameConfig gameConfig;
  bool isGameRunningOnSDK = true;
  std::vector<std::string> serverURL;
  int urlIndexOfDropdown = 0;
  bool canRunInBG = false;
  int lobbyId = 0;  // developer-mode sign-up
  std::string pingUrl = "https://clients3.google.com/generate_204";
  std::string logFileName = "TrivellaLog";
  bool writeLogToFile = true;
  std::string versionName = "1.0.0";
  std::vector<std::string> winnerRule;  // empty: kDefaultWinnerRule
  float popupFadeDuration = 0.25f;
  std::string noInternetPopupMSG = "No internet connection. Please check your network.";
  std::string tolviServerTimeoutPopupMSG = "The server is not answering. Please reconnect.";
  TrivellaTableSettings table;
  std::vector<TrivellaAlertSettings> alerts;
  bool usVariant = false;  // the US labels: FOLD, CALL and the US hand-rank and rebuy pictures
  TrivellaBuyInSettings buyIn;
  TrivellaFtueSettings ftue;
  bool sitHereAuto = false;  // the sit-here button's automatic flag
  std::string switchTableMSG = "Move to another table?";
  TOLVI_JSON_FIELDS(TrivellaSceneSettings, gameConfig, isGameRunningOnSDK, serverURL, urlIndexOfDropdown, canRunInBG,
                    lobbyId, pingUrl, logFileName, writeLogToFile, versionName, winnerRule, popupFadeDuration,
                    noInternetPopupMSG, tolviServerTimeoutPopupMSG, table, alerts, usVariant, buyIn, sitHereAuto,
                    switchTableMSG, ftue)

  static TrivellaSceneSettings read(const std::optional<std::string>& document);
};

}  // namespace TeenPatti
