#pragma once
// The host configuration: the JSON text the host app hands over in the intent extra "data",
// read once by the host bridge and then shared by every game module through
// `TolviGameManager::instance()->sdkConfig`.
//
// Rules:
// - The JSON key of each member is the field's name as written, letter case included. A key is
//   matched to a field exactly first, otherwise regardless of letter case; keys without a field
//   are ignored.
// - A missing key, or a null, leaves the field at its default: texts absent (they read as ""),
//   records at their defaults, booleans false, numbers 0, lists empty.
// - Texts take JSON strings, booleans true or false, `int` fields integers that fit 32 bits,
//   `float` and `double` fields any number in their range, lists arrays. A value of another JSON
//   type fails the whole read: the text yields no record and the shell stops loading.
// - The record is one shared mutable value, read and written on the main loop only; a write by a
//   game is seen by every later reader of the same run.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tolvi/json/json.h"

namespace TolviSDK {

using tolvi::json::Text;

// The container of the configuration records.
struct SDKConfiguration {
  struct GameData {
    Text assetsPath;  // the game's scene bundle file; a relative path is in the read-only data folder
    Text game;        // the scene to open; the key of the resource table and the splash list
    Text gameId;
    bool isLandscapeGame = false;
    bool isPlay = false;
    Text TokenColor;
    TOLVI_JSON_FIELDS(GameData, assetsPath, game, gameId, isLandscapeGame, isPlay, TokenColor)
  };

  struct LobbyData {
    bool isSplit = false;
    float platformCommission = 0;
    int minPlayer = 0;
    int noOfPlayer = 0;
    int noOfRounds = 0;
    Text _id;
    Text moneyMode;
    bool isUseBot = false;
    bool IsFTUE = false;
    double entryFee = 0;
    double winningAmount = 0;
    float minEntryFee = 0;
    float maxEntryFee = 0;
    Text gameModeId;
    Text subMode;
    Text gameModeName;
    TOLVI_JSON_FIELDS(LobbyData, isSplit, platformCommission, minPlayer, noOfPlayer, noOfRounds,
                      _id, moneyMode, isUseBot, IsFTUE, entryFee, winningAmount, minEntryFee,
                      maxEntryFee, gameModeId, subMode, gameModeName)
  };

  struct PlayerDetails {
    Text name;
    Text userId;
    Text profilPic;
    TOLVI_JSON_FIELDS(PlayerDetails, name, userId, profilPic)
  };

  struct SelfUserDetails {
    Text userID;
    Text mobileNumber;
    Text displayName;
    Text avatar;
    // "userID: {0}, mobileNumber: {1}, displayName: {2}, avatar: {3}"
    std::string ToString() const;
    TOLVI_JSON_FIELDS(SelfUserDetails, userID, mobileNumber, displayName, avatar)
  };

  struct SocketDetails {
    Text hostURL;
    Text portNumber;  // decimal text; 0 means no port
    int socketTimeOut = 0;
    TOLVI_JSON_FIELDS(SocketDetails, hostURL, portNumber, socketTimeOut)
  };

  struct Location {
    double latitude = 0;
    double longitude = 0;
    TOLVI_JSON_FIELDS(Location, latitude, longitude)
  };

  struct SDKConfigData {
    Text accessToken;
    Text projectType;
    LobbyData lobbyData;
    GameData gameData;
    std::vector<PlayerDetails> playerData;
    SelfUserDetails selfUserDetails;
    SocketDetails socketDetails;
    Location location;
    TOLVI_JSON_FIELDS(SDKConfigData, accessToken, projectType, lobbyData, gameData, playerData,
                      selfUserDetails, socketDetails, location)
  };

  struct SDKConfig {
    SDKConfigData data;
    TOLVI_JSON_FIELDS(SDKConfig, data)
  };
};

using SDKConfig = SDKConfiguration::SDKConfig;
using SDKConfigData = SDKConfiguration::SDKConfigData;
using GameData = SDKConfiguration::GameData;
using LobbyData = SDKConfiguration::LobbyData;
using PlayerDetails = SDKConfiguration::PlayerDetails;
using SelfUserDetails = SDKConfiguration::SelfUserDetails;
using SocketDetails = SDKConfiguration::SocketDetails;
using Location = SDKConfiguration::Location;

// The options every read and write of the configuration uses.
inline constexpr tolvi::json::RecordOptions kConfigOptions{
    .keys = tolvi::json::KeyMatch::ExactThenCaseInsensitive};

// Why a configuration text yields no usable record.
enum class ConfigProblem {
  None,
  EmptyText,   // no text (the host gave no extra)
  NotRead,     // not JSON, not an object, or a value of the wrong type
  NoData,      // no "data" member: nothing to load
  NoGameData,  // no "data.gameData" member: no game to load
};

struct ConfigRead {
  std::optional<SDKConfig> config;  // set when the text was read, even with a problem below
  ConfigProblem problem = ConfigProblem::None;
  std::string error;  // the reader's reason for NotRead; never quotes the text
  bool usable() const { return problem == ConfigProblem::None; }
};

// Reads the configuration text; the access token, when there is one, is registered as a log
// secret at once.
ConfigRead readSDKConfig(std::string_view text);

// The port of the server address: the decimal text as a 32-bit integer, or none when it is not
// one.
std::optional<int> portNumberValue(const SocketDetails& socket);
// The host URL followed by ":" and the port text when the port is a non-zero integer.
std::string hostWithPort(const SocketDetails& socket);

}  // namespace TolviSDK
