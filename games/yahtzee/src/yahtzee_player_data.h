#pragma once
// A profile holder: the five values of one seated player, as the set-up gives them.

#include <string>

namespace Yahtzee {

struct Yahtzee_PlayerData {
  std::string UserId;
  int SeatIndex = 0;
  std::string PlayerName;
  int Score = 0;
  std::string Profile_Pic;

  void SetPlayerData(std::string userid, std::string name, int seatindex, int score, std::string profile_pic) {
    UserId = std::move(userid);
    PlayerName = std::move(name);
    SeatIndex = seatindex;
    Score = score;
    Profile_Pic = std::move(profile_pic);
  }
};

}  // namespace Yahtzee
