/*
 * Turns the text of a server message into changes of the game state and calls on the table.
 * ReceiveDataFromServerEnd reads the message name and the router passes the whole text to the
 * handler the constructor added for it from kRoutes; most handlers parse it into a typed record
 * before touching CallBreak_GS or `table`. Handlers lean on what earlier ones left: the sign-up
 * stores the user id and the own seat that later comparisons use, the deal record is kept until
 * SetUserHandCards fills the card row, and a turn message arms the delayed AutoThrowCard, which a
 * later throw message can make void.
 */
#include "callbreak_socket_event_receiver.h"

#include <array>
#include <exception>
#include <optional>
#include <stdexcept>

#include "callbreak_card_code.h"
#include "callbreak_connection_recipe.h"
#include "callbreak_decimal_text.h"
#include "callbreak_gs.h"
#include "callbreak_internet_handler.h"
#include "callbreak_socket_connection.h"
#include "callbreak_socket_event_manager.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/prefs/store.h"
#include "tolvi/shell/tolvi_game_manager.h"

namespace CallBreak_Socketmanager {

namespace core = tolvi::core;
namespace json = tolvi::json;
using MarloGamesCallBreak::CallBreak_GS;
using MarloGamesCallBreak::CallBreak_InternetHandler;
using MarloGamesCallBreak::CardCode;
using MarloGamesCallBreak::CurrentTableState;
using MarloGamesCallBreak::decimalField;
using MarloGamesCallBreak::integerField;
using MarloGamesCallBreak::kHandCards;
using Receiver = CallBreak_SocketEventReceiver;

namespace {

constexpr const char* kPrefix = "CallBreak_SocketEventReceiver || ";

// Ties a message name to the member function that takes its text. `guarded` becomes the router's
// Guard::On or Guard::Off when the constructor adds the route.
struct Route {
  std::string_view name;
  void (Receiver::*handler)(std::string_view);
  bool guarded;
};

// A new message needs a row here and the array size raised with it: a size larger than the list
// would leave rows with a null handler, a smaller one does not compile. Handler names do not
// always follow the message name, for example WIN_OF_ROUND goes to SetUserHandCollectData and
// WINNER_DECLARE to SetRoundWinnerData. The last six rows run without the guard.
constexpr std::array<Route, 22> kRoutes = {{
    {"SIGNUP", &Receiver::SetSignUpdata, true},
    {"JOIN_TABLE", &Receiver::SetJoinTableData, true},
    {"ROUND_TIMER_STARTED", &Receiver::SetRoundTimerStartData, true},
    {"COLLECT_BOOT_VALUE", &Receiver::SetCollectBootvalue, true},
    {"SHOW_MY_CARDS", &Receiver::SetShowMyCardsData, true},
    {"USER_BID_TURN_STARTED", &Receiver::SetUserBidTurnStartedData, true},
    {"USER_BID_SHOW", &Receiver::SetUserBidData, true},
    {"USER_TURN_STARTED", &Receiver::SetUserTurnStartedData, true},
    {"USER_THROW_CARD_SHOW", &Receiver::SetUserThrowCardShowData, true},
    {"WIN_OF_ROUND", &Receiver::SetUserHandCollectData, true},
    {"WINNER_DECLARE", &Receiver::SetRoundWinnerData, true},
    {"SHOW_SCORE_BOARD", &Receiver::SetShowScoreBoardData, true},
    {"LEAVE_TABLE", &Receiver::SetLeaveTableData, true},
    {"TIME_OUT_LEAVE_TABLE_POPUP", &Receiver::SetLeaveTableTimeOutData, true},
    {"REJOIN", &Receiver::SetReJoinData, true},
    {"LOCK_IN_PERIOD", &Receiver::SetLockINPeriodData, true},
    {"BACK_IN_GAME_PLAYING", &Receiver::SetBackInGamePlayingData, false},
    {"SHOW_POPUP", &Receiver::SHOW_POPUP, false},
    {"GTI_INFO", &Receiver::SetTableInfoData, false},
    {"REJOIN_POPUP", &Receiver::SetRejoinPopupData, false},
    {"HELP", &Receiver::ShowHelp, false},
    {"HEART_BEAT", &Receiver::HeartBeat, false},
}};

// The record of a message, its wrong-typed fields logged; none (with an error line) when the
// text does not read at all.
template <class T>
std::optional<T> readMessage(std::string_view text, std::string_view name) {
  auto read = json::read<T>(text, kMessageReadOptions);
  // Warnings are logged before the result is tested, so they show up for a text that fails to read
  // as well.
  for (const std::string& warning : read.warnings()) {
    core::logWarning(std::string(kPrefix) + std::string(name) + " || field kept its default: " + warning);
  }
  if (!read) {
    core::logError(std::string(kPrefix) + std::string(name) + " || the message does not read: " + read.error());
    return std::nullopt;
  }
  return std::move(*read);
}

// The sign-up answer's table information as it stands, for the rejoin snapshot it carries.
struct SignUpTableInfoText {
  // Keeps GAME_TABLE_INFO as JSON text instead of parsed fields, because SetReJoinData takes text
  // and does its own parsing.
  struct Inner {
    json::JsonText GAME_TABLE_INFO;
    TOLVI_JSON_FIELDS(Inner, GAME_TABLE_INFO)
  };
  Inner data;
  TOLVI_JSON_FIELDS(SignUpTableInfoText, data)
};

// May be null, so callers test the pointer before reading or writing a preference.
tolvi::prefs::Store* store() { return tolvi::prefs::Store::current(); }

// Answers an empty string when there is no store.
std::string preference(std::string_view key) {
  auto* s = store();
  return s != nullptr ? s->getString(key) : std::string();
}

// A text that does not parse becomes an absent value, so the popups that take it are still opened.
json::Value messageObject(std::string_view text) {
  auto value = json::Value::parse(text);
  return value ? *value : json::Value::absentValue();
}

// An own bid or turn puts away whatever covers the table.
void clearForOwnTurn(MarloGamesCallBreak::CallBreak_Table& table) {
  table.CloseSideMenu();
  table.CloseInfo();
  table.CloseHelpInfo();
  table.CloseExitPopup();
  table.Close_Score_Board(0.5f);
}

}  // namespace

CallBreak_SocketEventReceiver::CallBreak_SocketEventReceiver()
    : envelope_(callBreakEnvelope()), router_("CallBreak_SocketEventReceiver") {
  for (const Route& r : kRoutes) {
    // The member pointer is copied into the lambda, while `this` is captured as a pointer: the
    // routes are bound to this very object.
    router_.add(std::string(r.name), [this, handler = r.handler](std::string_view message) { (this->*handler)(message); },
                r.guarded ? tolvi::gamenet::MessageRouter::Guard::On : tolvi::gamenet::MessageRouter::Guard::Off);
  }
  router_.ignore("DONE");
  router_.on_unknown = [](std::string_view, std::string_view message) {
    core::logError("  THIS Type Event Not Define in Your Game " + std::string(message));
  };
  // Besides logging, this hook keeps CardOrder, so the count does not depend on whether the
  // handler can read its record. Four USER_THROW_CARD_SHOW messages after a reset take it from 0
  // to 4, and WIN_OF_ROUND puts it back to 0. HELP is left out of the log.
  router_.on_route = [this](std::string_view en, std::string_view message) {
    if (en == "JOIN_TABLE") {
      core::logInfo("<color=Green>Class :- SocketEventReceiver || Method : ReceiveData -> || JOIN_TABLE Event </color>" +
                    std::string(message));
    } else if (en != "HELP") {
      core::logInfo("<color=Green>Class :-SocketEventReceiver || Method : ReceiveData -> || " + std::string(en) +
                    " Event </color>" + std::string(message));
    }
    if (en == "USER_THROW_CARD_SHOW") ++CardOrder;
    if (en == "WIN_OF_ROUND") CardOrder = 0;
  };
  router_.on_failure = [](std::string_view en, std::string_view what) {
    core::logError(std::string(kPrefix) + std::string(en) + " || " + std::string(what));
  };
}

// Registers the two operations under their names. "AutoThrowCard" must stay the same text as in
// the callLater call of SetUserTurnStartedData, which finds the operation by that name.
void CallBreak_SocketEventReceiver::onWake() {
  claimRecords(watch());
  if (auto* gs = CallBreak_GS::Inst()) gs->CurrentTableState = CurrentTableState::none;
  registerOperation("AutoThrowCard", [this] { AutoThrowCard(); });
  registerOperation("SetUserHandCards", [this] { SetUserHandCards(); });
}

// With kMaxSeats at 4, seats 0 to 3 pass, while -1 and 4 are logged under the given field name and
// refused. Callers skip the seat's table calls on false, and some still carry on with the rest of
// the message.
bool CallBreak_SocketEventReceiver::seatOnTable(int seat, std::string_view field) const {
  if (seat >= 0 && seat < kMaxSeats) return true;
  core::logError(std::string(kPrefix) + std::string(field) + " " + std::to_string(seat) + " is no seat of the table");
  return false;
}

// The handler gets the complete text with its envelope, not just the data part, so the record
// types describe the whole message.
void CallBreak_SocketEventReceiver::ReceiveDataFromServerEnd(std::string_view text) {
  const std::optional<std::string> en = envelope_.name(text);
  if (!en) {
    core::logError(" Event Name not Found in json string => " + std::string(text));
    return;
  }
  router_.route(*en, text);
}

// Takes one of two ways after storing the user: a rejoin hands the table information carried in
// the same message to SetReJoinData, a fresh sign-up fills the game state from it and seats the
// players.
void CallBreak_SocketEventReceiver::SetSignUpdata(std::string_view message) {
  auto record = readMessage<SignUpResponseHandler>(message, "SIGNUP");
  if (!record) return;
  signUpResponseHandler = std::move(*record);
  const SIGNUP& user = signUpResponseHandler.data.SIGNUP;
  const GAMETABLEINFO& info = signUpResponseHandler.data.GAME_TABLE_INFO;
  CallBreak_GS& gs = CallBreak_GS::Required();
  // SetCollectBootvalue and SetReJoinData read "UID" back from the preferences, so it has to be
  // written before either of them runs, including the rejoin call further down.
  if (auto* s = store()) {
    s->setString("UID", user.userId.str());
    s->setString("UN", user.username.str());
  }
  gs.userWalletBalance = user.balance;
  gs.userinfo.ID = user.userId.str();

  if (info.isRejoin) {
    gs.isRejoinOrNot = true;
    gs.CurrentTableState = CurrentTableState::GameStarted;
    // The message is read a second time to get the table information as text. If that read fails,
    // SetReJoinData gets an empty view and falls back to its default record.
    auto snapshot = json::read<SignUpTableInfoText>(message, kMessageReadOptions);
    SetReJoinData(snapshot ? std::string_view(snapshot->data.GAME_TABLE_INFO.text.str()) : std::string_view());
    // Nothing below runs for a rejoin: SetReJoinData sets seat, table id, player count and amounts
    // from the snapshot itself.
    return;
  }

  gs.CurrentTableState = CurrentTableState::Waiting;
  gs.isRejoinOrNot = false;
  gs.roundTableId = info.roundTableId.str();
  gs.gameinfo.tabelId = info.tableId.str();
  gs.userinfo.Current_Table_ID = info.tableId.str();
  // The player count arrives as text and goes through integerField, whereas totalPlayers is
  // already a number. SetRoundTimerStartData later compares the two values.
  gs.MaxPlayer = integerField(info.noOfPlayer, "GAME_TABLE_INFO.noOfPlayer");
  gs.ActivePlayer = info.totalPlayers;
  // Later handlers decide whether a message concerns the own player by comparing its seat with
  // Player_Seat.
  gs.userinfo.Player_Seat = info.seatIndex;
  if (auto* s = store()) s->setInt("CallBreakUserSeatIndex", info.seatIndex);
  gs.gameinfo.potValue = info.potValue;
  gs.userTurnTimer = info.userTurnTimer;
  gs.SetWinningScores(info.winningScores, "SIGNUP");
  gs.bootData.bootValue = decimalField(info.bootValue, "GAME_TABLE_INFO.bootValue");
  gs.MaxRound = info.totalRound;
  gs.gameinfo.WinAmount = decimalField(info.winnningAmonut, "GAME_TABLE_INFO.winnningAmonut");

  table->SetPlayingHeader(info.currentRound);
  table->RemovePlayerToPlayerList(gs.MaxPlayer);
  table->StopTimerAndMakePlayerINWatingState(gs.MaxPlayer);
  for (const Seat& seat : info.seats) {
    // The test for an empty id matters: a seat without a user would otherwise match an own id that
    // is empty too. The seat is passed to setseatindex ahead of SitUserOnExistingTable.
    if (!seat.userId.empty() && seat.userId == gs.userinfo.ID && seatOnTable(seat.seatIndex, "seats.seatIndex")) {
      table->setseatindex(seat.seatIndex);
    }
  }
  table->SitUserOnExistingTable();
}

void CallBreak_SocketEventReceiver::SetJoinTableData(std::string_view message) {
  auto record = readMessage<JOIN_TABLE>(message, "JOIN_TABLE");
  if (!record) return;
  // The player count is taken over even when the seat is refused, because SetRoundTimerStartData
  // relies on it to tell a full table.
  CallBreak_GS::Required().ActivePlayer = record->data.totalPlayers;
  if (seatOnTable(record->data.playarDetail.seatIndex, "playarDetail.seatIndex")) {
    table->SetAndSitPlayerOnJoinTable(record->data.playarDetail);
  }
}

// Marks the game as started in any case, but shows the countdown just for a full table: with
// MaxPlayer 4 and ActivePlayer 3 the state changes and no timer starts. Clearing isGameEnded also
// stops SHOW_POPUP from resetting the thrown cards.
void CallBreak_SocketEventReceiver::SetRoundTimerStartData(std::string_view message) {
  auto record = readMessage<ROUND_TIMER_STARTED>(message, "ROUND_TIMER_STARTED");
  if (!record) return;
  CallBreak_GS& gs = CallBreak_GS::Required();
  gs.CurrentTableState = CurrentTableState::GameStarted;
  gs.isGameEnded = false;
  if (gs.MaxPlayer == gs.ActivePlayer) table->StartRTSTimer(record->data.timer, " New Round Start in ");
}

void CallBreak_SocketEventReceiver::SetCollectBootvalue(std::string_view message) {
  auto record = readMessage<COLLECT_BOOT_VALUE>(message, "COLLECT_BOOT_VALUE");
  if (!record) return;
  getCollectBootvalue = std::move(*record);
  CallBreak_GS& gs = CallBreak_GS::Required();
  // Own entries are found by the id the sign-up saved. The loop does not stop at the first match,
  // so of two entries for the same user the later one sets the balance.
  const std::string uid = preference("UID");
  for (const RemainWalletBalance& entry : getCollectBootvalue.data.balance) {
    if (entry.userId != uid) continue;
    gs.userWalletBalance = entry.balance;
    table->SetWalletAmountText(" " + std::string(core::kRupeeSign) + " " + core::formatGeneral(entry.balance));
  }
  gs.bootData.bootValue = decimalField(getCollectBootvalue.data.bootValue, "COLLECT_BOOT_VALUE.bootValue");
  gs.isBootCollected = true;
  table->BootCollectAnimation();
}

void CallBreak_SocketEventReceiver::SetShowMyCardsData(std::string_view message) {
  auto record = readMessage<SHOW_MY_CARDS>(message, "SHOW_MY_CARDS");
  if (!record) return;
  // A deal would replace the own hand with blank cards.
  if (record->data.cards.empty()) {
    core::logError(std::string(kPrefix) + "SHOW_MY_CARDS || the deal holds no card; the hand stays as it is");
    return;
  }
  // Kept as a member because the cards are not placed here: SetUserHandCards reads them from this
  // record once the deal routine calls it. The empty hand is refused above so that it cannot
  // replace a good one.
  getShowMyCards = std::move(*record);
  if (auto* device = tolvi::device::Device::current()) {
    device->collectGarbage();
    device->releaseUnusedAssets();
  }
  const SHOW_MY_CARDSData& hand = getShowMyCards.data;
  // Undoes what SetLockINPeriodData did, which switched the buttons off and opened the big toast
  // that is closed a few lines down.
  table->SetTableButtonsInteractable(true);
  table->StopRtstimer();
  table->CloseExitPopup();
  table->Close_Score_Board(0);
  table->CloseBigTopMsgToast();
  if (seatOnTable(hand.dealer, "dealer")) table->ShowDealerIcon(hand.dealer);
  table->StartCardDeal(hand.dealer);
  CallBreak_GS& gs = CallBreak_GS::Required();
  // SetUserHandCards reads CurrentRound to decide whether the table has to be reset before the new
  // hand is placed.
  gs.CurrentRound = hand.currentRound;
  table->SetPlayingHeader(hand.currentRound);
}

// Fills the card row from the last SHOW_MY_CARDS record, index by index. A bad entry is logged and
// skipped without moving the others, so cards[i] always belongs to element i.
void CallBreak_SocketEventReceiver::SetUserHandCards() {
  CallBreak_GS& gs = CallBreak_GS::Required();
  if (gs.CurrentRound > 1) table->GamePlayReset(false);
  table->NewMyCardList();
  // The count is taken once. If the row is empty the table is reset and the loop below has nothing
  // to do, since its bound is 0.
  const int children = table->MyCardsRowCount();
  if (children == 0) table->GamePlayReset(false);
  const std::vector<std::string>& cards = getShowMyCards.data.cards;
  for (int i = 0; i < std::min(children, kHandCards); ++i) {
    // A hand of 12 codes fills elements 0 to 11; element 12, if the row has one, is logged and
    // left alone. The loop goes on so that every unfilled element gets its own line.
    if (static_cast<std::size_t>(i) >= cards.size()) {
      core::logError("error in card sprite set::card " + std::to_string(i) + " is outside the dealt hand of " +
                     std::to_string(cards.size()) + " cards");
      continue;
    }
    auto card = CardCode::parse(cards[i]);
    if (!card || !card->inPack()) {
      core::logError("error in card sprite set::not a card code: " + cards[i]);
      continue;
    }
    // The deal routine calls this method directly, outside the router and its guard. Catching per
    // card also lets the remaining cards be placed when one fails.
    try {
      table->SetMyCard(i, cards[i], card->power(), card->suit);
    } catch (const std::exception& e) {
      core::logError(std::string("error in card sprite set::") + e.what());
    }
  }
  if (cards.size() > static_cast<std::size_t>(kHandCards)) {
    core::logError("error in card sprite set::the dealt hand holds " + std::to_string(cards.size()) + " cards; the first " +
                   std::to_string(kHandCards) + " are shown");
  }
  // Writes one line per surplus element; the removal itself is the single call after it.
  for (int i = kHandCards; i < children; ++i) core::logInfo("<color=yellow>Remove Extra Card::</color>");
  if (children > kHandCards) table->RemoveExtraMyCards(kHandCards);
}

// Opens the bidding for the seats in the list. The turn time is stored before the timers start,
// and the old turn timer is stopped first.
void CallBreak_SocketEventReceiver::SetUserBidTurnStartedData(std::string_view message) {
  auto record = readMessage<USER_BID_TURN_STARTED>(message, "USER_BID_TURN_STARTED");
  if (!record) return;
  getUserBidTurnStarted = std::move(*record);
  CallBreak_GS& gs = CallBreak_GS::Required();
  table->StopTurnTimer();
  gs.userTurnTimer = getUserBidTurnStarted.data.time;
  // The flag is down while the bid buttons are updated and the popup opens, and goes up after
  // that.
  table->SetItsMyBidTurn(false);
  table->Bid_Button_Update(13, false);
  table->OpenBidPopup();
  gs.StopBidTurnTimer = false;
  table->SetItsMyBidTurn(true);
  table->Vibrate();
  table->PlaySFX("UserTurn");
  clearForOwnTurn(*table);
  // The message names a list of seats, so several players can have their timers running at once. A
  // bad seat is skipped and the others still start.
  for (int seat : getUserBidTurnStarted.data.seatIndexList) {
    if (seatOnTable(seat, "seatIndexList")) table->StartTurnTimer(seat);
  }
}

void CallBreak_SocketEventReceiver::SetUserBidData(std::string_view message) {
  auto record = readMessage<USER_BID_SHOW>(message, "USER_BID_SHOW");
  if (!record) return;
  CallBreak_GS& gs = CallBreak_GS::Required();
  const int seat = record->data.seatIndex;
  gs.StopBidTurnTimer = false;
  // The own popup closes by comparing seats, ahead of the range check that protects the timer and
  // bid calls.
  if (seat == gs.userinfo.Player_Seat) table->CloseBidPopup();
  if (seatOnTable(seat, "seatIndex")) {
    table->HideTimerAndOverlay(seat);
    table->ShowBid(seat, record->data.bid);
  }
  table->CloseCenterMsgToast();
}

// Starts a player's turn: clears the previous one, works out the power the own cards are measured
// against, then starts the timer and either opens or closes the own hand. In the own turn with one
// card left it arranges the automatic throw.
void CallBreak_SocketEventReceiver::SetUserTurnStartedData(std::string_view message) {
  auto record = readMessage<USER_TURN_STARTED>(message, "USER_TURN_STARTED");
  if (!record) return;
  const USER_TURN_STARTEDData& turn = record->data;
  CallBreak_GS& gs = CallBreak_GS::Required();
  // Cleared at every turn so that the special case of an earlier trick does not carry over.
  table->SetSpeacialCase(false);
  table->ResetAllCardPosition();
  table->StopTurnTimer();
  table->HideAllPlayerBidToolTip();
  gs.userTurnTimer = turn.time;
  const std::string& led = turn.cardSequence.str();
  // The power to beat is normally the highest card of the led suit. In a trick led in hearts and
  // trumped, holding the heart king and the spade 4, a player with hearts is still measured
  // against the king, while a player without hearts is measured against the spade 4.
  int power = MarloGamesCallBreak::highestPowerOfSuit(turn.card, led);
  if (MarloGamesCallBreak::isTrumpedTrick(turn.card, led)) {
    table->SetSpeacialCase(true);
    if (!table->HasMyCardOfSuit(led)) power = MarloGamesCallBreak::highestPowerOfSuit(turn.card, MarloGamesCallBreak::kSpades);
  }
  table->HideAllTimerBackgrounds();
  table->SetItsMyBidTurn(false);
  if (seatOnTable(turn.seatIndex, "seatIndex")) table->StartTurnTimer(turn.seatIndex);
  const bool ownTurn = turn.seatIndex == gs.userinfo.Player_Seat;
  if (ownTurn) {
    gs.isMyTurn = true;
    // Lets AutoThrowCard send again; it sets this flag itself and refuses a second throw within
    // the same turn.
    gs.throwSentThisTurn = false;
    table->CloseTopMsgToast();
    // The last card does not get its trigger here, since the automatic throw takes it over when
    // the player is active.
    if (table->MyCardsRowCount() != 1) gs.EnableAllMyCardTrigger();
    table->Vibrate();
    table->PlaySFX("UserTurn");
    table->HighlightCurrentSuitGroup(led, power);
    clearForOwnTurn(*table);
  } else {
    gs.isMyTurn = false;
    table->HighlightCurrentSuitGroup("N", power);
  }
  // An inactive player is left out, so no card is thrown in their name from here. The triggers are
  // disabled so that the card cannot be touched during the delay before AutoThrowCard.
  if (ownTurn && table->MyCardsRowCount() == 1 && !gs.isSelfUserInactive) {
    gs.DisableAllMyCardTrigger();
    callLater("AutoThrowCard", 0.8);
  }
}

void CallBreak_SocketEventReceiver::AutoThrowCard() {
  auto* gs = CallBreak_GS::Inst();
  // Everything is tested again because the call comes after a delay: a throw message or a rejoin
  // may have cleared isMyTurn meanwhile, or the card may already be sent.
  if (gs == nullptr || !gs->isMyTurn || gs->throwSentThisTurn) return;
  core::logInfo("<color=Red>Auto Throw Last Card from Client</color>");
  auto code = table->FirstMyCardCode();
  auto* connection = CallBreak_SocketConnection::intance();
  if (!code || connection == nullptr) {
    core::logError(std::string(kPrefix) + "AutoThrowCard || no card to throw");
    return;
  }
  // Set before the sending, so a repeated call stops at the first test. isMyTurn stays true here,
  // and SetUserThrowCardShowData needs it to move the own card when the server's message arrives.
  gs->throwSentThisTurn = true;
  connection->SendData(CallBreak_SocketEventManager::ThrowCard(*code),
                       [this](const std::string& ack) { ThrowCardAcknowledgement(ack); },
                       CallBreak_CustomEvents::USER_THROW_CARD);
}

void CallBreak_SocketEventReceiver::ThrowCardAcknowledgement(const std::string& ackData) {
  core::logInfo("CallBreak_SocketEventReceiver->ThrowCard Acknowledged || ackData : " + ackData);
}

// Shows a thrown card. Another player's card is always moved if its seat is valid; the own card is
// moved just while isMyTurn is still set.
void CallBreak_SocketEventReceiver::SetUserThrowCardShowData(std::string_view message) {
  auto record = readMessage<USER_THROW_CARD_SHOW>(message, "USER_THROW_CARD_SHOW");
  if (!record) return;
  const USER_THROW_CARD_SHOWData& shown = record->data;
  CallBreak_GS& gs = CallBreak_GS::Required();
  table->SetAllMyCardsNotRaised();
  table->Activate_Gold_Border();
  table->ResetAllCardPosition();
  table->PlaySFX("ThrowCard");
  table->SetMyCardsLayout(true);
  const int seat = shown.seatIndex;
  const bool own = seat == gs.userinfo.Player_Seat;
  if (seatOnTable(seat, "seatIndex")) {
    if (shown.turnTimeout) {
      if (!own) {
        table->OpenTopMsgToast(table->PlayerName(seat) + " has timed out!");
      } else if (gs.isMyTurn) {
        // Clearing the flag before the throw keeps the own card from being thrown twice. For an
        // own timeout in turn, this branch throws once, then the condition below finds neither
        // another player's seat nor isMyTurn and skips its throw.
        gs.isMyTurn = false;
        table->OpenTopMsgToast("You have timed out!");
        table->UserCardThrow(shown.card.str(), seat, false);
      }
    }
    if (!own || gs.isMyTurn) table->UserCardThrow(shown.card.str(), seat, false);
  }
  // Ends the own turn whoever threw, which also stops an AutoThrowCard still waiting.
  gs.isMyTurn = false;
}

// The sound plays before the seat is checked, so a bad seat still gives the sound but no animation
// or count.
void CallBreak_SocketEventReceiver::SetUserHandCollectData(std::string_view message) {
  auto record = readMessage<WIN_OF_ROUND>(message, "WIN_OF_ROUND");
  if (!record) return;
  const WIN_OF_ROUNDData& won = record->data;
  table->PlaySFX("HandCollect");
  if (!seatOnTable(won.seatIndex, "seatIndex")) return;
  table->HandCollectAnim(won.seatIndex);
  if (table->IsOwnPanel(won.seatIndex)) CallBreak_GS::Required().HandCollectCountFTUE = won.handCount;
  table->SetHandCollect(won.seatIndex, won.handCount);
}

// Shares getRoundWinnerData with SetShowScoreBoardData, and the later message replaces the earlier
// one's record. The record is stored before the table is called. With score board rows already
// present the board is closed for the winner; otherwise the winner data is shown with its timer.
void CallBreak_SocketEventReceiver::SetRoundWinnerData(std::string_view message) {
  auto record = readMessage<WINNER_DECLARE>(message, "WINNER_DECLARE");
  if (!record) return;
  getRoundWinnerData = std::move(*record);
  CallBreak_GS& gs = CallBreak_GS::Required();
  gs.RoundNo += 1;
  if (table->ScoreBoardRowCount() > 0) {
    table->CloseScoreBoardForWinner();
  } else {
    gs.canDisplayRoundTimerinScoreBoard = true;
    table->SetRoundData("WinnerData", getRoundWinnerData.data.timer);
  }
}

// Reads the same record type as WINNER_DECLARE but passes "RoundData", keeps the round timer off
// the board and leaves RoundNo unchanged.
void CallBreak_SocketEventReceiver::SetShowScoreBoardData(std::string_view message) {
  auto record = readMessage<WINNER_DECLARE>(message, "SHOW_SCORE_BOARD");
  if (!record) return;
  getRoundWinnerData = std::move(*record);
  CallBreak_GS::Required().canDisplayRoundTimerinScoreBoard = false;
  table->SetRoundData("RoundData", getRoundWinnerData.data.timer);
}

// Handles two different events: with playerLeave the seat is emptied, without it the player keeps
// the seat and is marked inactive until SetBackInGamePlayingData calls MakeActive.
void CallBreak_SocketEventReceiver::SetLeaveTableData(std::string_view message) {
  auto record = readMessage<LEAVE_TABLE>(message, "LEAVE_TABLE");
  if (!record) return;
  const LEAVE_TABLEData& leave = record->data;
  CallBreak_GS& gs = CallBreak_GS::Required();
  const int seat = leave.seatIndex;
  if (seatOnTable(seat, "seatIndex")) {
    if (leave.playerLeave) {
      table->PlayerLeft(seat);
      table->MakeSeatEmpty(seat);
      table->RemoveFromActivePlayerList(seat);
      // Counted after the removal, so the order matters: with MaxPlayer 4 and four active players,
      // the list now holds 3 and the table goes back to waiting.
      if (table->ActivePlayerCount() != gs.MaxPlayer) {
        table->CloseBigTopMsgToast();
        table->StopTimerAndMakePlayerINWatingState(gs.MaxPlayer);
      }
      table->StopPlayerTurnTimer(seat);
      table->MakeEmptyUserdata(seat);
    } else {
      table->MakeInActive(seat, leave.msg.str());
    }
  }
  // Leaving the game takes both the own seat and the text "LEFT" in capitals in the message; an
  // own message without it changes just the seat.
  if (seat == gs.userinfo.Player_Seat && leave.msg.str().find("LEFT") != std::string::npos) {
    core::logInfo("<color=red>Self Player Quit</color>");
    if (auto* bridge = TolviSDK::TolviGameManager::instance()) bridge->OnClickQuite(false);
  }
}

void CallBreak_SocketEventReceiver::SetLeaveTableTimeOutData(std::string_view message) {
  // No record is read: the popup gets the message as a JSON object. It is the offline popup that
  // SetBackInGamePlayingData closes for the own seat.
  table->OpenOfflineCommonPopup("IAmBack", messageObject(message));
}

// Restores a table from a snapshot, reached by a REJOIN message or from SetSignUpdata with the
// table information alone. It ends in one of four ways: a refused seat, a set statusFlag, a table
// that is not full, or a full table that is reset for play.
void CallBreak_SocketEventReceiver::SetReJoinData(std::string_view message) {
  // An unreadable text gives a default record instead of an early return, so the seat check below
  // still decides how to go on.
  REJOIN snapshot = readMessage<REJOIN>(message, "REJOIN").value_or(REJOIN{});
  CallBreak_GS& gs = CallBreak_GS::Required();
  // Nothing of a snapshot places without the own seat: the table stays as it was.
  if (!seatOnTable(snapshot.seatIndex, "REJOIN.seatIndex")) {
    table->SetReconnectionPanel(false);
    return;
  }
  // Stored after the seat check, so a refused snapshot does not overwrite the last good one.
  getRejoinData = std::move(snapshot);
  const REJOIN& rejoin = getRejoinData;
  gs.userinfo.ID = preference("UID");
  gs.userinfo.Player_Seat = rejoin.seatIndex;
  gs.roundTableId = rejoin.roundTableId.str();
  gs.MaxPlayer = rejoin.noOfPlayer;
  gs.gameinfo.tabelId = rejoin.tableId.str();
  gs.bootData.bootValue = decimalField(rejoin.bootValue, "REJOIN.bootValue");
  gs.gameinfo.WinAmount = decimalField(rejoin.winnningAmonut, "REJOIN.winnningAmonut");
  gs.userWalletBalance = decimalField(rejoin.userBalance, "REJOIN.userBalance");
  gs.MaxRound = rejoin.totalRound;

  // A round beyond the planned number is a tie-breaker: totalRound 5 with currentRound 6 switches
  // it on. Nothing here switches it off again.
  if (gs.MaxRound < rejoin.currentRound) table->SetTieBreakerRound(true);
  table->SetPlayingHeader(rejoin.currentRound);
  if (rejoin.tableState == "WAITING_FOR_PLAYERS") table->StopTimerAndMakePlayerINWatingState(gs.MaxPlayer);
  // Tested before the player count, so the disconnect popup wins over rebuilding the seats.
  if (rejoin.statusFlag) {
    table->ResetPreviousThrowsCards();
    table->SetReconnectionPanel(false);
    table->CloseCenterMsgToast();
    table->OpenOfflineCommonPopup("DisconnectOnWaitingState", messageObject(message));
    return;
  }
  // With 3 of 4 players there is no running trick to restore: the seats are filled, the thrown
  // cards cleared and the game reset is skipped.
  if (rejoin.totalPlayers != rejoin.noOfPlayer) {
    table->SetPlayerDataAfterAppKillRejoin();
    table->ResetPreviousThrowsCards();
    table->SetReconnectionPanel(false);
    return;
  }
  // The own turn stays closed until the next USER_TURN_STARTED opens it.
  gs.isMyTurn = false;
  table->HideAllTimerAndOverlay();
  // A deal that was still running is stopped and its flag cleared before the table is reset, so
  // that it does not go on over the restored hand.
  if (table->CardDealAnimOnGoing()) {
    table->KillCardDealAnimation();
    table->CloseCenterMsgToast();
    table->ClearCardDealAnimOnGoing();
  }
  table->ReJoinGameReset();
}

// The buttons stay off and the toast stays open until SetShowMyCardsData reverses both.
void CallBreak_SocketEventReceiver::SetLockINPeriodData(std::string_view message) {
  auto record = readMessage<LOCK_IN_PERIOD>(message, "LOCK_IN_PERIOD");
  if (!record) return;
  table->SetTableButtonsInteractable(false);
  table->CloseSideMenu();
  table->CloseExitPopup();
  table->OpenBigTopMsgToast(record->data.msg.str());
}

void CallBreak_SocketEventReceiver::SetBackInGamePlayingData(std::string_view message) {
  auto record = readMessage<BACK_IN_GAME_PLAYING>(message, "BACK_IN_GAME_PLAYING");
  if (!record) return;
  const int seat = record->data.seatIndex;
  if (seatOnTable(seat, "seatIndex")) table->MakeActive(seat);
  // Runs without the router's guard and tests for a missing game state. Clearing
  // isSelfUserInactive allows the automatic throw of the last card again.
  auto* gs = CallBreak_GS::Inst();
  if (gs != nullptr && seat == gs->userinfo.Player_Seat) {
    gs->isSelfUserInactive = false;
    table->CloseOfflineCommomPopup();
  }
}

void CallBreak_SocketEventReceiver::SHOW_POPUP(std::string_view message) {
  auto record = readMessage<CallBreak_Server_Popup>(message, "SHOW_POPUP");
  if (!record) return;
  getShowPopupData = std::move(*record);
  auto* gs = CallBreak_GS::Inst();
  // After the game has ended the thrown cards are cleared for every popup type except
  // "scoreBoardPopup". The popup itself is shown in either case.
  if (gs != nullptr && gs->isGameEnded) {
    if (getShowPopupData.data.popupType != "scoreBoardPopup") table->ResetPreviousThrowsCards();
    table->SetReconnectionPanel(false);
    table->CloseCenterMsgToast();
  }
  table->Show_Server_Popup(getShowPopupData);
}

void CallBreak_SocketEventReceiver::SetTableInfoData(std::string_view message) {
  auto record = readMessage<TABLE_INFO>(message, "GTI_INFO");
  if (!record) return;
  // Stored first because Show_TableInfoData takes no argument.
  GetTABLE_INFO = std::move(*record);
  table->Show_TableInfoData();
}

void CallBreak_SocketEventReceiver::SetRejoinPopupData(std::string_view message) {
  auto record = readMessage<RejoinResponseHandler>(message, "REJOIN_POPUP");
  if (!record) return;
  rejoinResponseHandler = std::move(*record);
  // Counts as the answer to the sign-up for the connection, although no SIGNUP record was read.
  if (auto* connection = CallBreak_SocketConnection::intance()) connection->isSignupRecived = true;
  table->SetReconnectionPanel(false);
  table->ShowRejoinToOldGamePopup(rejoinResponseHandler);
}

void CallBreak_SocketEventReceiver::ShowHelp(std::string_view) { table->ShowHelpInfoData(); }

// The text is not read: its arrival alone marks the pong as received and puts an existing
// connection back to Running.
void CallBreak_SocketEventReceiver::HeartBeat(std::string_view) {
  CallBreak_InternetHandler::isPongReceived = true;
  if (auto* connection = CallBreak_SocketConnection::intance()) connection->socketState = SocketState::Running;
}

}  // namespace CallBreak_Socketmanager
