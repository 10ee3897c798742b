#pragma once
// The values set in the Chess scene that the table reads (the connection's are in
// chess_scene_settings.h): texts of the chat, the searching pictures, the sound switches, the
// vibration icon's first state and the log file.

#include <optional>
#include <string>
#include <vector>

#include "tolvi/json/json.h"

namespace Quick_Classic {

struct ChessTableSettings {
  std::vector<std::string> chatPhrases = {"Good luck!", "Well played!", "Nice move!", "Hurry up!", "Good game!"};
  int emojiCount = 6;
  std::vector<std::string> searchingPictures = {"DefaultAvatar", "SearchAvatar", "SearchAvatarAlt"};
  std::string emojiMsgText;
  bool vibrationIconOn = false;
  int allOtherSound = 1;
  int lastTimer = 1;
  int emojiSound = 1;
  std::string logFileName = "ChessLog.txt";
  TOLVI_JSON_FIELDS(ChessTableSettings, chatPhrases, emojiCount, searchingPictures, emojiMsgText, vibrationIconOn,
                    allOtherSound, lastTimer, emojiSound, logFileName)

  static ChessTableSettings read(const std::optional<std::string>& document);
};

}  // namespace Quick_Classic
