/*
 * Maps event names to handlers once, in the constructor, and then dispatches each incoming message
 * by its trimmed name. Many handlers pass the unchanged text to the attached table, some look up a
 * HUD, popup or connection component, and sign-up and join parse the text first and then drive the
 * table. The rebuy flag is kept in a member because router handlers receive only text; it has to
 * be stored before routing. A sign-up answer that reports a reconnection enters the dispatcher a
 * second time from inside its own handler.
 */
#include "tcp_socket_event_receiver.h"

#include "tcp_alert_timer.h"
#include "tcp_common_error.h"
#include "tcp_custom_events.h"
#include "tcp_game_play_ui.h"
#include "tcp_on_player_left.h"
#include "tcp_rejoin_manager.h"
#include "tcp_signal_manager.h"
#include "tcp_sit_in_or_out.h"
#include "tcp_socket_connection.h"
#include "tcp_table.h"
#include "tcp_tool_tip_viewer.h"
#include "tcp_utils.h"
#include "tolvi/core/log.h"

namespace TeenPatti {

namespace core = tolvi::core;

// One shared checker behind the static CheckFailureEvent, so acknowledgement callbacks can test an
// answer without having a receiver instance.
const TCP_AcknowledgementfailureEvent TCP_SocketEventReceiver::tcp_AcknowledgementfailureEvent{};

namespace {
constexpr const char* kPrefix = "TCP_SocketEventReceiver || ";
// Event names that get a handler which only logs. Registering them keeps them from being reported
// as unknown events, which are logged as errors.
constexpr const char* kDropped[] = {"None", "APP_MINORMAX", "CONNECTION_SUCCESS", "FTUE_BOOT_COLLECTION", "FTUE_MATCH",
                                    "FTUE_RAISE", "SIDEPOT", "CREDIT_SIDEPOT", "GET_REBUY_INFO", "SWITCH_TABLE",
                                    "MULTIPLE_LAST_HAND", "REMATCH", "CANCEL_BATTLE", "LEAVE_LOBBY", "RE_DEAL",
                                    "RE_DEAL_BUTTON"};
}  // namespace

// Falls back to the do-nothing table, so handlers can call t() without a null check. The pointer
// is read again for each message, which lets a table be attached after construction; it is not
// owned, so it must be reset before that table is destroyed.
TCP_Table& TCP_SocketEventReceiver::t() const { return table ? *table : TCP_Table::none(); }

void TCP_SocketEventReceiver::route(std::string_view name, void (TCP_Table::*handler)(std::string_view)) {
  // The table is resolved when the message arrives, not at registration, and the call through a
  // pointer to a virtual member runs the attached table's override.
  router_.add(std::string(name), [this, handler](std::string_view text) { (t().*handler)(text); });
}

// Registers every handler before the first message can arrive. Components are looked up inside the
// handlers, at message time, so they may be created later than the receiver; if one is absent its
// step is skipped.
TCP_SocketEventReceiver::TCP_SocketEventReceiver() {
  using E = Enum_CustomEvents;
  auto n = [](E e) { return std::string(eventName(e)); };
  router_.add(n(E::HEART_BEAT), [](std::string_view) {
    if (auto* signal = TCP_SignalManager::instance()) signal->OnReceiveHB();
  });
  // Accepted with nothing to do; the empty handler keeps the name from reaching the unknown-event
  // path.
  router_.add(n(E::CHECK_AVAILABILITY), [](std::string_view) {});
  route(eventName(E::SELECT_AVAILABLE_CHIP), &TCP_Table::SelectChipsSlider);
  router_.add(n(E::SIGN_UP), [this](std::string_view text) { tcp_Signup.ReceiveDataFromServerEnd(text, isReBuyInfo_, t()); });
  router_.add(n(E::JOIN_LOBBY), [this](std::string_view text) { tcp_JoinTable.ReceiveDataFromServerEnd(text, t()); });
  route(eventName(E::INACTIVE), &TCP_Table::GetInActiveOrNotData);
  route(eventName(E::RESTART_ROUND), &TCP_Table::OnRestartRounEvent);
  route(eventName(E::COLLECT_BOOT), &TCP_Table::SetPlayerBootAmount);
  route(eventName(E::DEALER), &TCP_Table::SetDealerFromServer);
  route(eventName(E::SEE_CARD), &TCP_Table::SeeCardResponse);
  route(eventName(E::COMMUNITY_CARD), &TCP_Table::SetCommunityCard);
  route(eventName(E::BEST_HAND), &TCP_Table::highlightCommunityAndPlayerBestHandCards);
  route(eventName(E::OPEN_ONE_CARD), &TCP_Table::GetOneCardEventResponse);
  route(eventName(E::USER_TURN_STARTED), &TCP_Table::UserTurnChanged);
  // Extra time uses the same handler as a turn start. The event name is not passed along, so the
  // table can tell the two apart only by the text.
  route(eventName(E::USER_EXTRA_TIME_START), &TCP_Table::UserTurnChanged);
  route(eventName(E::UPDATE_ACTION_BUTTON), &TCP_Table::UpdateCurrentActionButton);
  router_.add(n(E::WAITING_FOR_OTHER), [this](std::string_view text) {
    auto waiting = TCP_Utils::ConvertStringToModelClass<WaitingForOther>(text, "TCP_SocketEventReceiver || WAITING_FOR_OTHER");
    // Parsing comes first so that an unreadable text leaves the table's winner state as it was.
    if (!waiting) return;
    t().ResetDataAfterWinner();
    t().CheckCanWeOpenSitoutOrLeaveBTN();
    if (auto* hud = TCP_GamePlayUI::instance()) hud->SetWaitingForOthers(waiting->message);
  });
  // Pairs each event with the action word the table expects; they differ for FOLD, which is passed
  // on as "PACK".
  const std::pair<E, const char*> actions[] = {{E::MATCH, "MATCH"}, {E::FOLD, "PACK"}, {E::ALLIN, "ALLIN"}, {E::RAISE, "RAISE"}};
  for (const auto& [event, action] : actions) {
    // The captured view points to a string literal, so it stays valid after this local array is
    // gone; a word built at run time would not.
    router_.add(n(event), [this, action = std::string_view(action)](std::string_view text) { t().ShowActionButtonMSG(text, action); });
  }
  route(eventName(E::SITIN), &TCP_Table::SitIn);
  route(eventName(E::SITOUT), &TCP_Table::SitOut);
  router_.add(n(E::WINNER), [this](std::string_view text) { t().WinnerInfo(text, true); });
  router_.add(n(E::WINNER_STARTED), [this](std::string_view) { t().OnWinnerHideButton(); });
  route(eventName(E::SOD), &TCP_Table::Sidepot);
  route(eventName(E::SIDE_SHOW), &TCP_Table::SideShow);
  route(eventName(E::SIDESHOW_TIMER_STARTED), &TCP_Table::SideShow_Timer);
  route(eventName(E::SIDESHOW_ACCEPTED), &TCP_Table::SideShow_Confirmation);
  route(eventName(E::SIDESHOW_REJECTED), &TCP_Table::SideShowRejected);
  route(eventName(E::SIDESHOW_WINNER), &TCP_Table::SideShowAnimOver);
  route(eventName(E::REBUY), &TCP_Table::SetPlayerAmountAfterSmallBuyChips);
  route(eventName(E::REBUY_UI_BUTTON), &TCP_Table::SetReBuyUiButtonFromServer);
  // Opens the small buy-in panel and then fills it through GetDataOfReBuy, which parses the text
  // itself and marks the data as a rebuy.
  router_.add(n(E::LOW_BALANCE_ALERT), [this](std::string_view text) {
    if (auto* sit = TCP_SitInOrOut::instance()) sit->ActiveOrDeSitOutButton(false);
    t().ShowSmallBuyInPanel();
    tcp_Signup.GetDataOfReBuy(text, t());
  });
  route(eventName(E::LAST_HAND), &TCP_Table::LastHandDataFromServer);
  route(eventName(E::RESULT_SCREEN), &TCP_Table::ResultScreen);
  route(eventName(E::REMATCH_ACCEPTED), &TCP_Table::RematchAccepted);
  route(eventName(E::REMATCH_DATA), &TCP_Table::Ack_RestartGame);
  route(eventName(E::RESTART_GAME), &TCP_Table::Ack_RestartGame);
  router_.add(n(E::LEAVED), [this](std::string_view text) {
    // The exit component takes the message when it exists; the table gets it only otherwise, so
    // one departure is not handled twice.
    if (auto* leave = TCP_OnPlayerLeft::instance()) leave->OnPlayerLeft(text);
    else t().OnPlayerLeft(text);
  });
  router_.add(n(E::FORCE_EXIT), [](std::string_view) {
    if (auto* connection = TCP_SocketConnection::instance()) connection->DisconnectBySelf("FORCE_EXIT");
  });
  router_.add(n(E::COMMON_ERROR), [](std::string_view text) {
    if (auto* popup = TCP_Common_Error::instance()) popup->ReceiveDataFromServerEnd(text);
  });
  router_.add(n(E::TOOL_TIP), [](std::string_view text) {
    if (auto* tip = TCP_ToolTipViewer::instance()) tip->ReceiveDataFromServerEnd(text);
  });
  router_.add(n(E::UI_ALERT), [](std::string_view text) {
    if (auto* alert = TCP_AlertTimer::instance()) alert->Alert_Timer_Data_FromServer(text);
  });
  router_.add(n(E::START_GAME_TIMER_INFO), [](std::string_view text) {
    if (auto* hud = TCP_GamePlayUI::instance()) hud->StartRoundTimer(text);
  });
  // Each lambda keeps just the pointer, which is enough because the names are literals that live
  // as long as the program.
  for (const char* name : kDropped) {
    router_.add(name, [name](std::string_view) { core::logInfo(std::string(kPrefix) + name + " || no handler: dropped"); });
  }
  // Also called directly by ReceiveDataFromServerEnd for names outside the enum, so it must be set
  // before any message arrives. The name is cut to 80 characters to keep a malformed one from
  // filling the log.
  router_.on_unknown = [](std::string_view name, std::string_view) {
    core::logError(std::string(kPrefix) + "unknown event " + std::string(name.substr(0, 80)) + ": dropped");
  };
}

// Trims the name, rejects it if it is not a known event, stores the rebuy flag and routes. Calls
// may nest: the reconnection path of sign-up calls this again with the flag defaulting to false,
// which does not disturb the outer call because that handler already received its flag by value.
void TCP_SocketEventReceiver::ReceiveDataFromServerEnd(std::string_view eventName, std::string_view data, bool isReBuyInfo) {
  const std::string name = TCP_Utils::TrimString(eventName);
  if (!eventFromName(name)) {
    router_.on_unknown(name, data);
    return;
  }
  core::logInfo("EventNameEnum =>" + name);
  isReBuyInfo_ = isReBuyInfo;
  router_.route(name, data);
}

// ---- sign-up and join ----

void TCP_Signup::ReceiveDataFromServerEnd(std::string_view text, bool isReBuyInfo, TCP_Table& table) {
  auto answer = TCP_Utils::ConvertStringToModelClass<TCP_Signup_Model>(text, "TCP_Signup");
  if (!answer) return;
  auto* rejoin = TCP_RejoinManager::instance();
  // Cleared for every answer that parses and set again only on the reconnection path below, so a
  // fresh seat does not inherit the flag from an earlier rejoin.
  if (rejoin) rejoin->isRejoin = false;
  auto* hud = TCP_GamePlayUI::instance();
  if (hud) hud->ShowHeaderButtons(true);
  if (!answer->data) {
    core::logError("TCP_Signup || the answer has no data");
    return;
  }
  const SignupData& data = *answer->data;
  // Tutorial answers take back the header buttons shown just above and return here, so neither the
  // exit texts nor the buy-in data are applied. The tutorial gets the whole answer text and not
  // only its data.
  if (data.FTUEDATA) {
    if (hud) hud->ShowHeaderButtons(false);
    table.HideBuyPanels();
    table.StartFTUE(text);
    return;
  }
  // Optional block: when it is absent, the exit and sit-out panels keep the texts they already
  // have.
  if (data.configMessages) {
    const ConfigMessages& m = *data.configMessages;
    if (auto* leave = TCP_OnPlayerLeft::instance()) {
      leave->SetExitPanelMsg(m.leaveConfirmation);
      leave->SetExitMesage(m.leaveConfirmation);
      leave->SetExitMesageForDoubleUp(m.leaveConfirmationFromDoubleup);
    }
    if (auto* sit = TCP_SitInOrOut::instance()) {
      sit->SetSitOutPanelMsg(m.sitOutConfirmation);
      sit->SetSitOutMsg(m.sitOutConfirmation, m.sitoutAndPackConfirmation);
    }
  }
  table.HideAllCanvasOrderComponent();
  // A fresh seat ends here with the buy-in panel; only a reconnection goes on to restore a running
  // table.
  if (!data.reconnection) {
    table.SetBuyInPanelData(data, isReBuyInfo);
    return;
  }
  // Set before the dispatch below so that the flag is already true while the snapshot is being
  // applied.
  if (rejoin) rejoin->isRejoin = true;
  table.HideBuyPanels();
  // Goes back through the receiver with the full sign-up text, so the snapshot takes the same
  // route as a SELECT_AVAILABLE_CHIP sent by the server.
  if (auto* receiver = TCP_SocketEventReceiver::instance()) receiver->ReceiveDataFromServerEnd("SELECT_AVAILABLE_CHIP", text);
}

// Here the text is the sign-up data itself, not an answer with a data member around it. The
// literal true tells the buy-in panel that this is a rebuy.
void TCP_Signup::GetDataOfReBuy(std::string_view text, TCP_Table& table) {
  auto data = TCP_Utils::ConvertStringToModelClass<SignupData>(text, "TCP_Signup || GetDataOfReBuy");
  if (!data) return;
  core::logInfo("getSignUp Done");
  if (auto* rejoin = TCP_RejoinManager::instance()) rejoin->isRejoin = false;
  table.SetBuyInPanelData(*data, true);
}

void TCP_JoinTable::ReceiveDataFromServerEnd(std::string_view text, TCP_Table& table) {
  auto player = TCP_Utils::ConvertStringToModelClass<PlayerList>(text, "TCP_JoinTable");
  if (!player) return;
  table.SetJoinTableDataForPlayer(*player, player->isBootCollected);
  // The timer detail is optional; without it the player is seated and no countdown is started.
  if (player->timerDetail) {
    if (auto* hud = TCP_GamePlayUI::instance()) hud->StartTimerAnimation(*player->timerDetail);
  }
}

}  // namespace TeenPatti
