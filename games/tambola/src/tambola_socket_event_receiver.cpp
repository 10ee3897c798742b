/*
 * Turns inbound Socket.IO events into calls on the game's components. ReceiveEvent unwraps an
 * event to its JSON text and SocketResponse passes that text to the enabled receivers; in each,
 * SocketResponseData finds the dispatch name and router_ runs the handler the constructor
 * registered for it. A typical handler reads the text into its member record and, only if that
 * succeeds, hands the record's data to one component. The list joined_ is shared by all receivers
 * and changes only in onEnable and onDisable.
 */
#include "tambola_socket_event_receiver.h"

#include <algorithm>

#include "tambola_custom_events.h"
#include "tambola_game_manager.h"
#include "tambola_heart_beat.h"
#include "tambola_match_making_handler.h"
#include "tambola_pop_up_hendler.h"
#include "tambola_rejoin.h"
#include "tambola_res_hendler.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"

namespace Tambola {

namespace core = tolvi::core;
namespace gamenet = tolvi::gamenet;

namespace {

constexpr const char* kTag = "SocketEventReceiver || ";

// At most this much of a message that cannot be dispatched goes into its log line.
std::string shown(std::string_view text) {
  // Counted in bytes: a text of 1000 bytes is logged as its first 300 followed by "... (1000
  // bytes)", while one of exactly 300 is logged whole.
  constexpr std::size_t kMost = 300;
  if (text.size() <= kMost) return std::string(text);
  return std::string(text.substr(0, kMost)) + "... (" + std::to_string(text.size()) + " bytes)";
}

// ReceiveEvent and SocketResponseData use the one envelope made from these settings, so the
// message text and its dispatch name are found by the same rules.
gamenet::EnvelopeSettings envelopeSettings() {
  gamenet::EnvelopeSettings s;
  s.argument = gamenet::EnvelopeSettings::Argument::Message;
  s.key = gamenet::EnvelopeSettings::Key::Member;
  s.keyName = "en";
  s.keyCase = gamenet::EnvelopeSettings::KeyCase::AnyCase;
  return s;
}

// May be null, so callers test the result; GameManager::table() needs no such test, because
// without a play screen it is the table that does nothing.
GameManager* manager() { return GameManager::instance(); }

}  // namespace

// Parses into a separate result and moves it into the record only on success, so a message that
// fails halfway leaves the previous record whole. Handlers must return on false, or they would
// pass on the data of an earlier message.
template <class T>
bool SocketEventReceiver::read(std::string_view text, std::string_view name, T& record) {
  auto result = tolvi::json::read<T>(text, kMessageReadOptions);
  if (!result) {
    core::logError(std::string(kTag) + std::string(name) + " || the message does not read, dropped: " + result.error());
    return false;
  }
  record = std::move(*result);
  return true;
}

SocketEventReceiver::SocketEventReceiver() : envelope_(envelopeSettings()) {
  router_.on_unknown = [](std::string_view name, std::string_view text) {
    core::logError(std::string(kTag) + "no event " + shown(name) + " in CustomEvents; dropped: " + shown(text));
  };
  router_.on_route = [](std::string_view name, std::string_view text) {
    // Leaves before the time is formatted, so the frequent heartbeat costs no log work.
    if (name == eventName(CustomEvents::HB)) return;
    // One buffer for the line: a message is a few hundred bytes, and every one but "HB" is logged.
    const std::string time = core::formatTime24Millis(core::localNow());
    const std::string_view tag = kTag;
    constexpr std::string_view kWhere = "SocketResponseData || ";
    std::string line;
    // The 8 is the two " || " separators of four characters each that are appended below; the
    // other terms are the exact lengths of the parts, so the line grows without reallocating.
    // Adjust the sum when the format changes.
    line.reserve(tag.size() + kWhere.size() + name.size() + text.size() + time.size() + 8);
    line.append(tag).append(kWhere).append(name).append(" || ").append(text).append(" || ").append(time);
    core::logInfo(line);
  };
  // Registers a handler under the text eventName gives for the event, the same text on_route
  // compares for the heartbeat. The handlers capture this, so they write to the records of the
  // receiver that owns the router.
  auto add = [this](CustomEvents event, auto handler) {
    router_.add(std::string(eventName(event)), [handler](std::string_view text) { handler(text); });
  };

  add(CustomEvents::SIGN_UP, [this](std::string_view text) {
    if (!read(text, "SIGN_UP", signupResponse)) return;
    if (auto* gm = manager()) gm->myUserId = signupResponse.data.userId.str();
    if (auto* popups = PopUpHendler::instance()) popups->HideLoadingScreen();
  });
  // The state moves to WAITING before the waiting screen gets its data, so code run from there
  // already sees the new state.
  add(CustomEvents::JOIN_TABLE, [this](std::string_view text) {
    if (!read(text, "JOIN_TABLE", joinTableResponse)) return;
    if (auto* gm = manager()) gm->SetState(GameState::WAITING);
    if (auto* waiting = MatchMakingHandler::instance()) waiting->MatchMakingDataReceived(joinTableResponse.data);
  });
  add(CustomEvents::GAME_START, [this](std::string_view text) {
    if (!read(text, "GAME_START", gameStartResponse)) return;
    if (auto* screen = TambolaResHendler::instance()) screen->GameStartReceived(gameStartResponse.data);
  });
  add(CustomEvents::NO_PLAYER, [this](std::string_view text) {
    if (!read(text, "NO_PLAYER", noPlayerResponse)) return;
    if (auto* popups = PopUpHendler::instance()) popups->NoPlayerPopDataReceived(noPlayerResponse.data);
  });
  // RUN is set again with each ball, not only the first; the table expects the state to have moved
  // before BallGenerated is called.
  add(CustomEvents::RANDOM_BALL, [this](std::string_view text) {
    if (!read(text, "RANDOM_BALL", randomBallResponse)) return;
    if (auto* gm = manager()) gm->SetState(GameState::RUN);
    GameManager::table().BallGenerated(randomBallResponse.data);
  });
  // Goes to TambolaResHendler and not straight to the table, whose own SelectTableReceived is
  // meant to run after the reset and with the play screen shown. WINNING takes the same way round
  // for the same reason.
  add(CustomEvents::SELECT_TABLE, [this](std::string_view text) {
    if (!read(text, "SELECT_TABLE", selectTableResponse)) return;
    if (auto* screen = TambolaResHendler::instance()) screen->SelectTableReceived(selectTableResponse.data);
  });
  add(CustomEvents::LEAVE_TABLE, [this](std::string_view text) {
    if (!read(text, "LEAVE_TABLE", leavePlayerResponse)) return;
    if (auto* popups = PopUpHendler::instance()) popups->LeavePlayerPopDataReceived(leavePlayerResponse.data);
  });
  add(CustomEvents::USERLIST, [this](std::string_view text) {
    if (!read(text, "USERLIST", userListResponse)) return;
    GameManager::table().SetGamePlayUserProfile(userListResponse.data);
  });
  add(CustomEvents::PATTERN, [this](std::string_view text) {
    if (!read(text, "PATTERN", patternResponse)) return;
    GameManager::table().PatternResponseReceived(patternResponse.data);
  });
  add(CustomEvents::PLAYERLIST, [this](std::string_view text) {
    if (!read(text, "PLAYERLIST", playerListResponse)) return;
    GameManager::table().AllPlayerProfileAndDataSet(playerListResponse.data);
  });
  add(CustomEvents::SELECT_NUMBER, [this](std::string_view text) {
    if (!read(text, "SELECT_NUMBER", numberResponse)) return;
    GameManager::table().NumberDataResponseReceived(numberResponse.data);
  });
  add(CustomEvents::WINNING, [this](std::string_view text) {
    if (!read(text, "WINNING", winningResponse)) return;
    if (auto* screen = TambolaResHendler::instance()) screen->WinningDataReceived(winningResponse.data);
  });
  add(CustomEvents::RE_JOIN, [this](std::string_view text) {
    if (!read(text, "RE_JOIN", rejoinResponse)) return;
    if (auto* rejoin = Rejoin::instance()) rejoin->ReJoinDataReceived(rejoinResponse.data);
  });
  add(CustomEvents::ERROR_TICKET, [this](std::string_view text) {
    if (!read(text, "ERROR_TICKET", errorTicketResponse)) return;
    GameManager::table().ErrorPopUpReceived(errorTicketResponse.data);
  });
  add(CustomEvents::LAST_GAME, [this](std::string_view text) {
    if (!read(text, "LAST_GAME", lastGameResponse)) return;
    if (auto* popups = PopUpHendler::instance()) popups->LastGameDataReceived(lastGameResponse.data);
  });
  // Registered with an empty handler so that the router knows the name; without this entry the
  // message would end in on_unknown and be logged as an error.
  add(CustomEvents::CLAIM_TOUCH, [](std::string_view) {});
  add(CustomEvents::CLAIM_COUNT, [this](std::string_view text) {
    if (!read(text, "CLAIM_COUNT", claimCountResponse)) return;
    GameManager::table().ClaimCountResponseReceived(claimCountResponse.data);
  });
  add(CustomEvents::WINORLOSS, [this](std::string_view text) {
    if (!read(text, "WINORLOSS", winOrLossResponse)) return;
    if (auto* popups = PopUpHendler::instance()) popups->SetWinOrLossData(winOrLossResponse.data);
  });
  // The text is left unread, so a heartbeat counts whatever its body holds.
  add(CustomEvents::HB, [](std::string_view) {
    if (auto* heart = HeartBeat::instance()) heart->OnReceiveHB();
  });
  add(CustomEvents::ERROR_POPUP, [](std::string_view) {
    if (auto* popups = PopUpHendler::instance()) popups->ShowErrorPopUp();
  });
}

// The search keeps a receiver in the list once even if it is enabled twice; a second entry would
// make it handle each message twice.
void SocketEventReceiver::onEnable() {
  if (std::find(joined_.begin(), joined_.end(), this) == joined_.end()) joined_.push_back(this);
}

// Erases by value, so disabling a receiver that is not in the list does nothing. The list holds
// plain pointers and owns none of them.
void SocketEventReceiver::onDisable() { std::erase(joined_, this); }

void SocketEventReceiver::SocketResponse(std::string_view text) {
  // The scene has one receiver: it needs no copy of the list (which its handler may change).
  if (joined_.size() == 1) {
    // Nothing of the list is touched after this call, so the handler is free to enable or disable
    // receivers.
    joined_.front()->SocketResponseData(text);
    return;
  }
  // Iterates over a copy, since a handler that changes joined_ would invalidate the loop's
  // iterators. A receiver enabled during the loop is not in the copy and first gets the next
  // message.
  const std::vector<SocketEventReceiver*> receivers = joined_;
  for (SocketEventReceiver* receiver : receivers) {
    // A receiver that an earlier handler disabled is skipped. Only the pointer value is compared
    // before the call, so one that has left the list is not dereferenced.
    if (std::find(joined_.begin(), joined_.end(), receiver) != joined_.end()) receiver->SocketResponseData(text);
  }
}

// The Socket.IO name appears only in the log line. The text goes on through the static
// SocketResponse, so it reaches the other enabled receivers too, not just the one called here.
void SocketEventReceiver::ReceiveEvent(const tolvi::socketio::Event& event) {
  const auto unwrapped = envelope_.unwrap(event);
  if (!unwrapped.ok()) {
    core::logError(std::string(kTag) + "the event " + shown(event.name()) + " carries no message" +
                   (unwrapped.problem.empty() ? "" : ": " + unwrapped.problem));
    return;
  }
  SocketResponse(unwrapped.text);
}

// Handles the text for this receiver alone. The dispatch name is taken out first, because it
// decides which record type the handler reads the same text into.
void SocketEventReceiver::SocketResponseData(std::string_view text) {
  const auto name = envelope_.name(text);
  if (!name) {
    core::logError(std::string(kTag) + "a message without a readable \"en\" is dropped: " + shown(text));
    return;
  }
  router_.route(*name, text);
}

}  // namespace Tambola
