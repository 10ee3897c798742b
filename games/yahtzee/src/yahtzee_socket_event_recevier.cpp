/*
 * Turns one received text into one handler call. ReceiveText parses the envelope, drops what has
 * no event name, and hands name and body to ReceiveData, which trims the name and lets `router_`
 * pick the entry. The table is filled once, in the constructor, but each entry looks up its target
 * through data() when a message arrives, so handlers replaced by a scene load are picked up
 * without registering again.
 */
#include "yahtzee_socket_event_recevier.h"

#include "yahtzee_serialize_data.h"
#include "yahtzee_static_string.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/core/text_format.h"
#include "tolvi/json/json.h"

namespace Yahtzee {

namespace core = tolvi::core;
namespace S = Yahtzee_Static_String;

namespace {

// The envelope as the receiver reads it: the name and the body, each as JSON text.
struct Root {
  // Still JSON text, so a string keeps its quotes: {"EVENT":"WINNER"} gives "WINNER" with both
  // quote marks, which ReceiveData trims before the lookup.
  tolvi::json::JsonText EVENT;
  tolvi::json::JsonText data;
  TOLVI_JSON_FIELDS(Root, EVENT, data)
};

// Strips every leading and trailing `c`, not just one, and leaves those inside alone; a text made
// only of `c` ends empty. The result points into the caller's buffer and must not outlive it.
std::string_view trimmed(std::string_view text, char c) {
  while (!text.empty() && text.front() == c) text.remove_prefix(1);
  while (!text.empty() && text.back() == c) text.remove_suffix(1);
  return text;
}

}  // namespace

Yahtzee_Socket_EventRecevier::Yahtzee_Socket_EventRecevier() {
  // An empty callback, so a name without an entry passes silently.
  router_.on_unknown = [](std::string_view, std::string_view) {};
  router_.on_failure = [](std::string_view name, std::string_view what) {
    core::logError("Yahtzee_Socket_EventRecevier || " + std::string(name.substr(0, 80)) + " || the handler failed: " +
                   std::string(what));
  };
  route();
}

// The weak link wins while its object lives; otherwise the current instance is used, which may be
// null.
Yahtzee_Serialize_Data* Yahtzee_Socket_EventRecevier::data() const {
  return handlers ? handlers.get() : Yahtzee_Serialize_Data::instance();
}

void Yahtzee_Socket_EventRecevier::route() {
  using H = void (Yahtzee_Serialize_Data::*)(std::string_view);
  auto add = [this](std::string_view name, H handler) {
    router_.add(std::string(name), [this, handler](std::string_view text) {
      // With no handler object in place the message is dropped.
      if (auto* d = data()) (d->*handler)(text);
    });
  };
  add(S::SIGN_UP, &Yahtzee_Serialize_Data::SerializeSign_Up);
  add(S::JOIN_TABLE, &Yahtzee_Serialize_Data::Serialize_JoinTable);
  add(S::COLLECT_BOOT_VALUE, &Yahtzee_Serialize_Data::Serialize_BootValue);
  add(S::WAITING_PLAYER_TIMER, &Yahtzee_Serialize_Data::Serialize_Waiting_Player);
  add(S::MATCH_NOT_FOUND, &Yahtzee_Serialize_Data::Serialize_MatchNotFound);
  add(S::GAME_START_COUNT_DOWN, &Yahtzee_Serialize_Data::Serialize_Game_Start);
  add(S::GAME_TIME, &Yahtzee_Serialize_Data::Serialize_GameTimer);
  add(S::USER_GAME_REJOINED, &Yahtzee_Serialize_Data::Serialize_Rejoined);
  add(S::DEFAULT_DICE, &Yahtzee_Serialize_Data::SerializeDeafult_Dice);
  add(S::ROLL_DIE, &Yahtzee_Serialize_Data::Serialize_Roll_Die);
  add(S::POSSIBILITIES_EVENT, &Yahtzee_Serialize_Data::Serialize_Score_Posibilities);
  add(S::CHECK_SCORE, &Yahtzee_Serialize_Data::Serialize_Check_Score);
  add(S::OPPONENT_SCORE, &Yahtzee_Serialize_Data::Serialize_Opponent_Score);
  add(S::NO_TURN, &Yahtzee_Serialize_Data::Serialize_NoTurn);
  add(S::ONE_MINUTE_ALERT, &Yahtzee_Serialize_Data::Warning_Time_Serialize);
  add(S::WINNER, &Yahtzee_Serialize_Data::Serialize_Winner_Data);
  // Shares the handler of WINNER, so both bodies are read the same way.
  add(S::SINGLE_WINNER, &Yahtzee_Serialize_Data::Serialize_Winner_Data);
  add(S::LEAVE_TABLE_RESPONSE, &Yahtzee_Serialize_Data::Serialize_LeaveTableResponse);
  // Mind the pairing: this name goes to Serialize_LeaveTable, while LEAVE_TABLE_RESPONSE goes to
  // Serialize_LeaveTableResponse.
  add(S::DISCONNECTED_PLAYER, &Yahtzee_Serialize_Data::Serialize_LeaveTable);
  add(S::POPUP_CLIENT, &Yahtzee_Serialize_Data::Serialize_PopUp);
  router_.ignore(std::string(S::HEART_BEAT_SOCKET_EVENT));
}

void Yahtzee_Socket_EventRecevier::ReceiveText(std::string_view text) {
  auto root = tolvi::json::read<Root>(text, {.wrongType = tolvi::json::WrongType::FieldDefault});
  if (!root) return;  // not a JSON object: dropped
  // Tested before the log line, so an object without a name leaves no trace in the log.
  if (!root->EVENT.text.present()) return;
  // The cut at 4096 characters is for the log only; the handler gets the whole body.
  core::logInfo(core::formatTime12(core::localNow()) + " res ==> " + std::string(text.substr(0, 4096)));
  ReceiveData(root->EVENT.text.str(), root->data.text.str());
}

void Yahtzee_Socket_EventRecevier::ReceiveData(std::string_view eventName, std::string_view data) {
  const std::string_view name = trimmed(eventName, trim_char_arry);
  if (name == S::DEFAULT_DICE) core::logInfo("ReceiveData data ==> " + std::string(data.substr(0, 4096)));
  router_.route(name, data);
}

}  // namespace Yahtzee
