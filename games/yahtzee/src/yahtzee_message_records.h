#pragma once
// The records of the Yahtzee wire: every request body the client writes and every message body it
// reads. Messages are {"EVENT", "data"} envelopes; the handlers read only "data". Members match
// by exact name; a missing member keeps its default, and so does a value of the wrong type (the
// read lists a warning). A JSON number read into a text member becomes its decimal text. Null
// keeps the default everywhere except in the records of "SIGNUP", "JOIN_TABLE",
// "MATCH_NOT_FOUND", "DEFAULT_DICE" and "ONE_MINUTE_ALERT", where null leaves a text absent.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tolvi/json/json.h"

namespace Yahtzee {

using tolvi::json::Text;

inline constexpr tolvi::json::RecordOptions kMessageReadOptions{
    .keys = tolvi::json::KeyMatch::Exact, .wrongType = tolvi::json::WrongType::FieldDefault, .numberToText = true};
inline constexpr tolvi::json::RecordOptions kNullAbsentReadOptions{.keys = tolvi::json::KeyMatch::Exact,
                                                                   .wrongType = tolvi::json::WrongType::FieldDefault,
                                                                   .numberToText = true,
                                                                   .nullKeepsDefault = false};

// ---- requests ----

template <class Body>
struct Envelope {
  std::string EVENT;
  Body data;
  TOLVI_JSON_FIELDS(Envelope, EVENT, data)
};

// The host-mode sign-up: integers and doubles the host gives are sent as their decimal texts.
struct SignUpHostData {
  std::string accessToken, userId, lobbyId, gameId, minPlayer, noOfPlayer;
  bool isUseBot = false;
  std::string entryFee, moneyMode;
  int totalRound = 0;
  std::string userName, profilePic;
  bool isFTUE = false;
  std::string latitude, longitude, projectType, gameModeId;
  bool isPlay = false;
  std::string winAmount;
  int maximumSeat = 2;
  TOLVI_JSON_FIELDS(SignUpHostData, accessToken, userId, lobbyId, gameId, minPlayer, noOfPlayer, isUseBot, entryFee,
                    moneyMode, totalRound, userName, profilePic, isFTUE, latitude, longitude, projectType, gameModeId,
                    isPlay, winAmount, maximumSeat)
};

struct SignUpDeveloperData {
  std::string userId, username, lobbyId, gameId, profilePic;
  int entryFee = 10;
  int maximumSeat = 2;
  bool rejoin = false;
  TOLVI_JSON_FIELDS(SignUpDeveloperData, userId, username, lobbyId, gameId, profilePic, entryFee, maximumSeat, rejoin)
};

struct RollDieRequestData {
  std::vector<int> selected, unselected;
  TOLVI_JSON_FIELDS(RollDieRequestData, selected, unselected)
};

struct LeaveTableRequestData {
  std::string userId, tableId;
  int seatIndex = 2;
  TOLVI_JSON_FIELDS(LeaveTableRequestData, userId, tableId, seatIndex)
};

// ---- messages ----

namespace Signup_Serealize {
struct Data {
  Text id, username, profilePic, socketid, tableId, gameId, lobbyId, chips;
  bool isPlay = false, isRobot = false;
  Text latitude, longitude, entryFee, maximumSeat;
  bool rejoin = false;
  static constexpr tolvi::json::RecordOptions jsonOptions = kNullAbsentReadOptions;
  TOLVI_JSON_FIELDS(Data, id, username, profilePic, socketid, tableId, gameId, lobbyId, chips, isPlay, isRobot, latitude,
                    longitude, entryFee, maximumSeat, rejoin)
};
}  // namespace Signup_Serealize

struct UserJoinDatum {
  int seatIndex = 0;
  Text userId, username, profilePic;
  int score = 0;
  TOLVI_JSON_FIELDS(UserJoinDatum, seatIndex, userId, username, profilePic, score)
};
namespace Join_Table_Serialize {
struct Data {
  Text tableId;
  std::vector<UserJoinDatum> userJoinData;
  static constexpr tolvi::json::RecordOptions jsonOptions = kNullAbsentReadOptions;
  TOLVI_JSON_FIELDS(Data, tableId, userJoinData)
};
}  // namespace Join_Table_Serialize

namespace BootValue_Serialize {
struct Data {
  double bv = 0, tbv = 0;
  TOLVI_JSON_FIELDS(Data, bv, tbv)
};
}  // namespace BootValue_Serialize

namespace Waiting_PlayerTimer_Serialize {
struct Data {
  double timer = 0;
  Text message;
  TOLVI_JSON_FIELDS(Data, timer, message)
};
}  // namespace Waiting_PlayerTimer_Serialize

namespace MatchNotFound_Serialize {
struct Data {
  Text alert;
  static constexpr tolvi::json::RecordOptions jsonOptions = kNullAbsentReadOptions;
  TOLVI_JSON_FIELDS(Data, alert)
};
}  // namespace MatchNotFound_Serialize

namespace Game_Start_Serialize {
struct Data {
  Text tableId;
  double time = 0;
  TOLVI_JSON_FIELDS(Data, tableId, time)
};
}  // namespace Game_Start_Serialize

namespace Game_Timer_Serialize {
struct Data {
  double game_play_time = 0;
  TOLVI_JSON_FIELDS(Data, game_play_time)
};
}  // namespace Game_Timer_Serialize

struct Profile {
  Text userId, username, profilePic;
  TOLVI_JSON_FIELDS(Profile, userId, username, profilePic)
};
struct PlayersDetail {
  Profile profile;
  int seatIndex = 0;
  int score = 0;
  Text userStatus;
  TOLVI_JSON_FIELDS(PlayersDetail, profile, seatIndex, score, userStatus)
};
struct RejoinData {
  Text tableId;
  int seatIndex = 0;
  int activePlayers = 0;
  double remainingTimer = 0;
  Text tableState;
  std::vector<PlayersDetail> playersDetail;
  bool reconnect = false;
  TOLVI_JSON_FIELDS(RejoinData, tableId, seatIndex, activePlayers, remainingTimer, tableState, playersDetail, reconnect)
};
namespace Rejoined_Serialize {
struct Data {
  RejoinData rejoinData;
  TOLVI_JSON_FIELDS(Data, rejoinData)
};
}  // namespace Rejoined_Serialize

namespace DefaultDice_Serialize {
struct Data {
  std::vector<int> DEFAULT_DICES;
  static constexpr tolvi::json::RecordOptions jsonOptions = kNullAbsentReadOptions;
  TOLVI_JSON_FIELDS(Data, DEFAULT_DICES)
};
}  // namespace DefaultDice_Serialize

namespace RollDie_Serialize {
struct Data {
  std::vector<int> DICES, user_selected;
  int remainingTurn = 0;
  TOLVI_JSON_FIELDS(Data, DICES, user_selected, remainingTurn)
};
}  // namespace RollDie_Serialize

namespace Posibilities_Serialize {
struct Data {
  std::optional<std::vector<std::string>> ScoreBoard;
  TOLVI_JSON_FIELDS(Data, ScoreBoard)
};
}  // namespace Posibilities_Serialize

// One score sheet: the eighteen keys, all texts.
struct Score {
  Text ones, twos, threes, fours, fives, sixes, upperSectionTotal, bonus, threeOfAKind, fourOfAKind, fullHouse,
      smallStraight, largeStraight, yahtzee, chance, lowerSectionTotal, total, currentRound;
  TOLVI_JSON_FIELDS(Score, ones, twos, threes, fours, fives, sixes, upperSectionTotal, bonus, threeOfAKind, fourOfAKind,
                    fullHouse, smallStraight, largeStraight, yahtzee, chance, lowerSectionTotal, total, currentRound)
};
using OpponentScore = Score;

namespace Score_Serialize {
struct Data {
  std::optional<Score> score;
  TOLVI_JSON_FIELDS(Data, score)
};
}  // namespace Score_Serialize

namespace Opponent_Score_Serialize {
struct Data {
  std::optional<OpponentScore> opponent_Score;
  TOLVI_JSON_FIELDS(Data, opponent_Score)
};
}  // namespace Opponent_Score_Serialize

namespace NoTurnSerialize {
struct Data {
  Text Msg;
  TOLVI_JSON_FIELDS(Data, Msg)
};
}  // namespace NoTurnSerialize

namespace WarningTime_Serialize {
struct Data {
  Text warn_msg;
  static constexpr tolvi::json::RecordOptions jsonOptions = kNullAbsentReadOptions;
  TOLVI_JSON_FIELDS(Data, warn_msg)
};
}  // namespace WarningTime_Serialize

struct PlayerDetail {
  Text message, userId;
  int final_score = 0;
  bool isWinner = false;
  Text user_Name, user_profile_pic;
  double amount = 0;
  TOLVI_JSON_FIELDS(PlayerDetail, message, userId, final_score, isWinner, user_Name, user_profile_pic, amount)
};
namespace WinnerSerialize {
struct Data {
  Text message;
  // Absent until a result arrives, and again after the new-match reset.
  std::optional<std::vector<PlayerDetail>> playerDetails;
  TOLVI_JSON_FIELDS(Data, message, playerDetails)
};
}  // namespace WinnerSerialize

namespace LeaveTable_Serialize {
struct Data {
  Text tableId, userId, message;
  TOLVI_JSON_FIELDS(Data, tableId, userId, message)
};
}  // namespace LeaveTable_Serialize

namespace Popup_Serialize {
struct Data {
  bool isPopup = false;
  Text popupType, title, tableId, message;
  int buttonCounts = 0;
  std::vector<std::string> button_text, button_color, button_methods;
  TOLVI_JSON_FIELDS(Data, isPopup, popupType, title, tableId, message, buttonCounts, button_text, button_color,
                    button_methods)
};
}  // namespace Popup_Serialize

}  // namespace Yahtzee
