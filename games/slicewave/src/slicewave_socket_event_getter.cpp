/*
 * Decodes incoming server messages and passes them on to the screens, the matchmaking handler, the
 * game master and the play. The constructor fills the router, so the handlers are in place before
 * onEnable joins the response hub and the first text can arrive. Handlers look up their target
 * when a message comes in and skip the work if it does not exist. The sign-up answer is kept
 * because JOIN_TABLE needs its user id to tell the player from the opponent. Result and rejoin
 * messages start routines whose handles are kept so they can be stopped together.
 */
#include "slicewave_socket_event_getter.h"

#include "slicewave_all_action.h"
#include "slicewave_events_name.h"
#include "slicewave_game_master.h"
#include "slicewave_matchmaking_handler.h"
#include "slicewave_play.h"
#include "slicewave_socket_master.h"
#include "slicewave_ui_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/gamenet/envelope.h"

namespace Slicewave {

namespace core = tolvi::core;
namespace E = EventsName;

namespace {

// Built on first use and then shared, so the settings are not set up again for each message.
const tolvi::gamenet::Envelope& envelope() {
  static const tolvi::gamenet::Envelope e(tolvi::gamenet::EnvelopeSettings{.keyName = "EVENT"});
  return e;
}

// Reads a message into its record. A text that does not read gives a default record instead of an
// error, so callers carry on with default values and must check for themselves any field whose
// absence matters.
template <class Record>
Record readMessage(std::string_view text) {
  auto read = tolvi::json::read<Record>(text, kMessageReadOptions);
  if (!read) return Record{};
  for (const std::string& warning : read.warnings()) core::logWarning("SocketEventGetter || kept a default || " + warning);
  return std::move(*read);
}

// Shortens an id for display: "abcdefghij" becomes "cdefghij". Ids of eight characters or fewer
// come back whole, which also keeps the unsigned subtraction from wrapping around.
std::string lastEight(const std::string& id) { return id.size() <= 8 ? id : id.substr(id.size() - 8); }

UIManager* screens() { return UIManager::instance(); }

// The play is reached through the UIManager, so it is null when there is no manager as well as
// when none was set.
SlicewavePlay* play() {
  UIManager* s = screens();
  return s != nullptr ? s->play : nullptr;
}

void setAll(const std::vector<tolvi::ui::Text*>& texts, const std::string& value) {
  for (tolvi::ui::Text* t : texts) {
    if (t != nullptr) t->setText(value, true);
  }
}

}  // namespace

SocketEventGetter::SocketEventGetter() {
  router_.on_unknown = [](std::string_view, std::string_view) {};
  route();
}

// The callback captures this, so leaving the hub in onDisable is what keeps it from being called
// on a disabled component.
void SocketEventGetter::onEnable() {
  AllAction::SocketResponseGetter().join(this, [this](const std::string& text) { ReceiveDataFromServer(text); });
}

void SocketEventGetter::onDisable() { AllAction::SocketResponseGetter().leave(this); }

void SocketEventGetter::startSequence(core::Routine routine) {
  // Handles of finished routines are dropped first, so the list does not grow from match to match.
  std::erase_if(sequences_, [this](const core::RoutineHandle& h) { return !isRunning(h); });
  core::RoutineHandle handle = startRoutine(std::move(routine));
  // A routine that did not start gives an empty handle, which is not worth tracking.
  if (handle) sequences_.push_back(handle);
}

void SocketEventGetter::StopSequences() {
  for (auto& handle : sequences_) stopRoutine(handle);
  sequences_.clear();
}

// Not const, because it removes finished handles before counting.
std::size_t SocketEventGetter::runningSequences() {
  std::erase_if(sequences_, [this](const core::RoutineHandle& h) { return !isRunning(h); });
  return sequences_.size();
}

// Registers one handler per event name. Handlers that touch this component's own state capture
// this; the others work through the current instances alone.
void SocketEventGetter::route() {
  router_.add(std::string(E::SIGNUP), [this](std::string_view text) { SignUp(text); });
  router_.add(std::string(E::JOIN_TABLE), [this](std::string_view text) { JoinTable(text); });
  router_.add(std::string(E::WAITING_PLAYER_TIMER), [](std::string_view text) {
    const auto message = readMessage<PlayertimerMain>(text);
    if (auto* s = screens()) s->OnlyOnePanelOn(GamePanels::MatchcMaking);
    if (auto* m = MatchmakingHandler::instance()) m->ChangeProfile();
    if (auto* s = screens()) s->MatchmakingTimerStart(message.data.timer);
  });
  router_.add(std::string(E::GAME_START_COUNT_DOWN), [](std::string_view text) {
    const auto message = readMessage<GameCountDown>(text);
    // The changing profile pictures are stopped before the screen switches to the game, so they do
    // not run on behind it.
    if (auto* m = MatchmakingHandler::instance()) m->StopProfilePicture();
    if (auto* s = screens()) s->OnlyOnePanelOn(GamePanels::Gameplay);
    if (auto* g = GameMaster::instance()) g->GameCountDownStart(message.data.time);
  });
  router_.add(std::string(E::DEFAULT_FRUITS), [](std::string_view text) {
    const auto message = readMessage<FruitStoreMain>(text);
    if (auto* p = play()) p->CopyFruits(message.data.defaultFruits);
  });
  // Both launch events carry the same record, so a single handler is registered under the two
  // names.
  auto launch = [](std::string_view text) {
    const auto message = readMessage<FruitDetailDataMain>(text);
    if (auto* p = play()) p->SpawnServerFruit(message.data.Fruits, message.data.Spawn_point);
  };
  router_.add(std::string(E::RANDOM_FRUITS), launch);
  router_.add(std::string(E::RANDOM_FRUITS_SINGLE), launch);
  router_.add(std::string(E::REMOVE_FRUITS), [](std::string_view text) {
    const auto message = readMessage<RemoveFruitMain>(text);
    // The score shown comes from the server's answer and is not worked out here.
    if (auto* s = screens()) s->UpdatePlayerScore(message.data.score, message.data.combo.str());
  });
  router_.add(std::string(E::OPPONENT_SCORE), [](std::string_view text) {
    const auto message = readMessage<OpponentScoreResMain>(text);
    if (auto* s = screens()) s->UpdateOpponentScore(message.data.opponent_Score);
  });
  router_.add(std::string(E::MISS_FRUIT), [](std::string_view text) {
    const auto message = readMessage<MissFruitMain>(text);
    // The count is optional so that a missing value can be told apart from a real 0, which would
    // otherwise look like the last life being lost.
    if (!message.data.life) {
      core::logWarning("SocketEventGetter || MISS_FRUIT without a life count: dropped");
      return;
    }
    AllAction::WrongImageShow()(*message.data.life);
  });
  router_.add(std::string(E::HEART_BEATS), [](std::string_view) {
    if (auto* master = SocketMaster::Instance()) master->OnHeartBeatCallback();
  });
  router_.add(std::string(E::LEAVE_TABLE_RESPONSE), [](std::string_view text) {
    const auto message = readMessage<LeaveTableResponse>(text);
    if (auto* s = screens()) s->LeaveResToLobbyThrow(message);
  });
  router_.add(std::string(E::GAMEOVER), [this](std::string_view text) {
    // With no play the message is dropped unread. Otherwise the routine is tracked through
    // startSequence, as it is for the other result events, so that StopSequences can reach it.
    if (auto* p = play()) startSequence(p->GameOverDataSet(readMessage<GameOverMain>(text)));
  });
  router_.add(std::string(E::TIE_GAME), [this](std::string_view text) {
    if (auto* p = play()) startSequence(p->TieDataSet(readMessage<TieResMain>(text)));
  });
  router_.add(std::string(E::WINNER), [this](std::string_view text) {
    if (auto* p = play()) startSequence(p->WinningDataSet(readMessage<WinningRootMain>(text)));
  });
  router_.add(std::string(E::SINGLE_WINNER), [this](std::string_view text) {
    if (auto* p = play()) startSequence(p->SingleWinningDataSet(readMessage<SingleWinnerMain>(text)));
  });
  router_.add(std::string(E::USER_GAME_REJOINED), [this](std::string_view text) {
    auto message = readMessage<RejoinMain>(text);
    // The stored table id is replaced only by a non-empty one, so a rejoin answer without an id
    // keeps the table known so far. The leave request reads this value.
    if (!message.data.rejoinData.tableId.empty()) tableIDStore = message.data.rejoinData.tableId.str();
    if (auto* p = play()) startSequence(p->RejoinDataSet(std::move(message)));
  });
  router_.add(std::string(E::MATCH_NOT_FOUND), [](std::string_view) {
    if (auto* m = MatchmakingHandler::instance()) m->MatchNotFoundOn();
  });
  router_.add(std::string(E::SHOW_POPUP_SOCKET_EVENT), [](std::string_view text) {
    if (auto* s = screens()) s->LowInternetPopupSHow(readMessage<ShowPopupMain>(text));
  });
}

void SocketEventGetter::ReceiveDataFromServer(const std::string& text) {
  const std::optional<std::string> name = envelope().name(text);
  if (!name) {
    core::logWarning("SocketEventGetter || ReceiveDataFromServer || no JSON object with an \"EVENT\": dropped");
    return;
  }
  responseString = *name;
  if (*name != E::HEART_BEATS) {
    core::logInfo("SocketEventGetter || EventResponse =====> <color=cyan><b>" + name->substr(0, 80) + "</b></color>");
    // The log shows at most 80 characters of the name and 4096 of the text; the router still gets
    // the full message.
    core::logInfo("SocketEventGetter || ReceiveDataFromServer <color=yellow><b>" + text.substr(0, 4096) +
                  "</b></color>");
  }
  router_.route(*name, text);
}

// Stores the answer and publishes the player's id. A fresh sign-up then clears what is left of an
// earlier match: objects in the air and the old fruit and bomb lists.
void SocketEventGetter::SignUp(std::string_view text) {
  signupResponse = readMessage<SignupResponse>(text);
  hasSignupResponse = true;
  const SignResponseData& d = signupResponse.data;
  if (auto* s = screens()) s->userOwnId = d.id.str();
  core::logError("== |SIGNUP   userOwnId | == " + d.id.str() + " || reJoin " + (d.reJoin ? "True" : "False"));
  // A rejoin continues a running match, so everything already in play has to stay.
  if (d.reJoin) return;
  core::logInfo("=============================================  Sign Up || Rejoin = False ");
  if (auto* p = play()) p->DestroyAllInAir();
  if (auto* s = screens()) {
    s->oldFruitList.clear();
    s->oldBombList.clear();
  }
}

// Fills both player slots from the server's list of joined users. Slot 0 is the local player and
// slot 1 anyone else, whatever order the entries come in.
void SocketEventGetter::JoinTable(std::string_view text) {
  // Without the sign-up answer there is no own id to compare with, and the local player could not
  // be told from the opponent.
  if (!hasSignupResponse) {
    core::logWarning("SocketEventGetter || JOIN_TABLE before any sign-up answer: ignored");
    return;
  }
  const auto message = readMessage<JointableResponseMain>(text);
  GameMaster::playerID = signupResponse.data.id.str();
  core::logError("SocketEventGetter || JOIN_TABLE || playerID " + GameMaster::playerID);
  const std::string tableId = message.data.tableId.str();
  UIManager* s = screens();
  if (s != nullptr && s->tebleID != nullptr) s->tebleID->setText("#" + lastEight(tableId), true);
  tableIDStore = tableId;
  for (const UserJoinDatum& entry : message.data.userJoinData) {
    // With playerID "A", an entry for "A" goes to slot 0 and one for "B" to slot 1.
    const bool own = entry.userId.str() == GameMaster::playerID;
    // The flag is false for the player and true for the opponent, matching slots 0 and 1. It is
    // sent even when there is no UIManager.
    AllAction::SetProfileTexture()(!own, entry.profilePic.str());
    if (s != nullptr) {
      PlayerData& slot = s->playerDetails[own ? 0 : 1];
      setAll(slot.playerNameText, entry.username.str());
      for (tolvi::ui::Text* t : slot.playerScoreText) {
        if (t != nullptr) t->setText(std::to_string(entry.score));
      }
    }
    if (own) {
      GameMaster::playername = entry.username.str();
      core::logInfo("FIRST PLAYER JOINED");
    } else {
      core::logInfo("SECOND PLAYER JOINED");
      if (auto* m = MatchmakingHandler::instance()) {
        // Once an opponent has a seat, the search can no longer be left with this button.
        if (m->cancleButton != nullptr) m->cancleButton->setInteractable(false);
      }
    }
  }
  // Has to come after the loop, which wrote the username to every label of the slot. Just the
  // first label changes back to "You"; the others keep the name.
  if (s != nullptr && !s->playerDetails[0].playerNameText.empty() && s->playerDetails[0].playerNameText[0] != nullptr) {
    s->playerDetails[0].playerNameText[0]->setText("You");
  }
}

}  // namespace Slicewave
