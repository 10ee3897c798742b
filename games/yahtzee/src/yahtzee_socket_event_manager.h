#pragma once
// The request builder: builds the sign-up, roll, score and leave requests and the keepalive, and
// sends each through the game connection. Holds the rejoin flag.
//
// Rules:
// - Every request is {"EVENT", "data"} with "EVENT" first; the keepalive is the bare
//   {"name":"HeartBeat"}.
// - Host-mode sign-up: the twenty keys from the host's configuration, integers and doubles as
//   their invariant decimal texts ("2", "12.5"), "totalRound" and "maximumSeat" as numbers.
//   Developer mode: the eight keys ("Mobile" + 0 to 99, the rejoin flag).
// - The sign-up's logged copy leaves the access token out.

#include <map>
#include <string>
#include <vector>

#include "tolvi/core/single_component.h"

namespace Yahtzee {

class Yahtzee_Socket_Handler;

class Yahtzee_Socket_EventManager
    : public tolvi::core::SingleComponent<Yahtzee_Socket_EventManager, tolvi::core::InstancePolicy::SetIfEmpty> {
 public:
  static constexpr const char* kSampleLobbyId = "64b7f2c1a9e3d45f6b8c0e12";

  static Yahtzee_Socket_EventManager* instance() { return current(); }

  bool Rejoined = false;
  std::string Profile_Pic;
  // Set from the scene: the game connection it sends through.
  Yahtzee_Socket_Handler* socketHandler = nullptr;

  // The request texts.
  std::string SINGUP() const;
  std::string SENDROLLDIE(const std::vector<int>& selected, const std::vector<int>& unselected) const;
  std::string SENDCHECKSCORE(const std::string& category, int score) const;
  std::string SENDLEAVETABLE(const std::string& userId, const std::string& tableId) const;
  static std::string HeartBeatJson();

  void SendSignUp();
  void SendRollDie(const std::vector<int>& selected, const std::vector<int>& unselected);
  void SendCheckScore(const std::string& category, int score);
  void SendLeaveTable();
  void HeartBeatAck();

 private:
  void send(const std::string& text, std::string_view name, std::string_view shown = {});
  Yahtzee_Socket_Handler* handler() const;
};

}  // namespace Yahtzee
