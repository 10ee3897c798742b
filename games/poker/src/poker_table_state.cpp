/*
 * Keeps the visible state of the poker table as plain fields and changes it as server records
 * arrive. Immediate operations write the fields at once, while deals, chip flights, the card flip
 * and the showdown run as coroutines that wait on game time and write their result on landing.
 * Running movements are listed in motions, from which a progress value can be computed. Server
 * seat numbers are turned into positions through the game manager, with position 0 the local
 * player. The showdown ends by raising ResetAll, which brings control back here to stop the
 * routines and clear the hand.
 */
#include "poker_table_state.h"

#include <algorithm>

#include "poker_event_manager.h"
#include "poker_game_manager.h"
#include "poker_gs.h"
#include "poker_money.h"
#include "poker_socket_connection.h"
#include "poker_socket_event_receiver.h"
#include "poker_ui_manager.h"
#include "tolvi/core/format.h"
#include "tolvi/core/frame_time.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/prefs/store.h"

namespace Merge_Poker {

namespace core = tolvi::core;

namespace {

constexpr const char* kPrefix = "Poker_Table || ";

Poker_SocketEventReceiver* receiver() { return Poker_SocketEventReceiver::instance(); }
Poker_GameManager* manager() { return Poker_GameManager::instance(); }

// Throws when no game state exists, so callers need no null check. Inside the seating code's try
// blocks the exception is logged there; elsewhere it leaves the operation and reaches its caller.
Poker_GS& gs() {
  Poker_GS* state = Poker_GS::instance();
  if (state == nullptr) throw std::runtime_error("no game state");
  return *state;
}

// Hole cards dealt to a player in this mode. The return after the switch covers an enum value
// outside the three names, which is treated like texas.
int cardsOfMode(Mode mode) {
  switch (mode) {
    case Mode::texas: return 2;
    case Mode::omaha: return 4;
    case Mode::omahaFive: return 5;
  }
  return 2;
}

std::vector<std::string> texts(const std::vector<json::Text>& list) {
  std::vector<std::string> out;
  out.reserve(list.size());
  for (const json::Text& t : list) out.push_back(t.str());
  return out;
}

// "F2" when the plain text has more than one digit after the point.
std::string potAmountText(double amount) {
  // The amount is narrowed to float for the plain text, yet the two-digit form is made from the
  // full double. 12.5 has one digit after the point and stays "12.5"; 12.345 has more than one and
  // is cut to two.
  const std::string plain = core::formatGeneral(static_cast<float>(amount));
  const std::size_t dot = plain.find('.');
  if (dot != std::string::npos && plain.size() - dot - 1 > 1) return core::formatFixed(amount, 2);
  return plain;
}

// "F2" when the plain text has two or more digits after the point.
std::string winChipText(float amount) {
  // Same threshold as potAmountText, but the rupee sign is part of the result, so callers must not
  // add it again.
  const std::string plain = core::formatGeneral(amount);
  const std::size_t dot = plain.find('.');
  if (dot != std::string::npos && plain.size() - dot - 1 >= 2) return kRupee + core::formatFixed(amount, 2);
  return kRupee + plain;
}

}  // namespace

// Connects the footer, panels, automatic-turn and emoji helpers to this table. The helpers know
// neither the table nor the connection; they reach both through these callbacks. The sound
// callbacks capture this, so they must not be called once the table is gone.
Poker_TableState::Poker_TableState() {
  footer.playSound = [this](int index) { PlaySound(index); };
  panels.playSound = [this](int index) { PlaySound(index); };
  // OnReceiveWinner schedules this operation by its name, so the text here and the one passed to
  // callLater must stay identical.
  registerOperation("TurnActionDataReset", [this] { TurnActionDataReset(); });
  autoTurn.playSound = [this](int index) { PlaySound(index); };
  // The connection is looked up at each send, not captured, so one that is replaced later is still
  // found. Without a connection the text is dropped silently.
  autoTurn.send = [](const std::string& text) {
    Poker_SocketConnection* connection = Poker_SocketConnection::instance();
    if (connection == nullptr) return;
    connection->SendData(
        text, [](const std::string& ack) { core::logInfo("Poker_FooterButtons || AUTO_CHECKMARK ACK || " + ack); },
        Poker_CustomEvents::AUTO_CHECKMARK);
  };
  emojiController.send = [](const std::string& text) {
    Poker_SocketConnection* connection = Poker_SocketConnection::instance();
    if (connection == nullptr) return;
    connection->SendData(
        text, [](const std::string& ack) { core::logInfo("EmojiController ||  Emoji ACK => " + ack); },
        Poker_CustomEvents::SEND_MESSAGE_TABLE);
  };
}

// Joins the three events under this as the key; onDisable leaves with the same key. While the
// component is disabled the resets and the ring reset do not reach it through these events, so a
// new event joined here needs its leave there.
void Poker_TableState::onEnable() {
  Poker_EventManager::ResetAll.join(this, [this] { ResetAllAfterNewGame(); });
  Poker_EventManager::newGame.join(this, [this] { ResetNewGame(); });
  Poker_EventManager::action_ResetPlayerTurn.join(this, [this] { resetRings(); });
}

void Poker_TableState::onDisable() {
  Poker_EventManager::ResetAll.leave(this);
  Poker_EventManager::newGame.leave(this);
  Poker_EventManager::action_ResetPlayerTurn.leave(this);
}

void Poker_TableState::onDestroy() {
  if (onGone) onGone();
}

// Turn rings advance by game time, the same clock that motionNow reads.
void Poker_TableState::onUpdate(const core::FrameTime& time) {
  for (Poker_Users& user : playerList) user.ring.Tick(static_cast<float>(time.deltaGame));
}

double Poker_TableState::motionNow() const { return object().engine().gameTime(); }

float Poker_TableState::motionProgress(const TableMotion& motion) const {
  if (motion.duration <= 0) return 1;
  return static_cast<float>(std::clamp((motionNow() - motion.start) / motion.duration, 0.0, 1.0));
}

// Lists a movement and returns the guard that takes it off again. The caller must keep the guard
// in a named variable for as long as the movement lasts; a discarded result would remove the entry
// at once.
Poker_TableState::MotionGuard Poker_TableState::beginMotion(TableMotion::Kind kind, int position, int index, double duration,
                                                            std::string text) {
  const std::uint64_t id = ++nextMotion_;
  motions.push_back({.kind = kind, .position = position, .index = index, .start = motionNow(), .duration = duration, .id = id,
                     .text = std::move(text)});
  return {this, id};
}

// Removes by id because positions in the vector shift as other movements end. If a reset has
// already emptied the list, nothing matches and nothing happens.
Poker_TableState::MotionGuard::~MotionGuard() {
  std::erase_if(table->motions, [this](const TableMotion& m) { return m.id == id; });
}

// Turns a position into a seat, or null when it lies outside the list. The seat operations below
// rely on this check and ignore a bad position.
Poker_Users* Poker_TableState::seat(int position) {
  if (position < 0 || position >= kSeats) return nullptr;
  return &playerList[static_cast<std::size_t>(position)];
}

// Maps a server seat number to the seat that shows it. Null means that there is no game manager,
// that the manager knows no such seat, or that its position is out of range; callers have to
// handle it.
Poker_Users* Poker_TableState::seatOfServer(int seatIndex) {
  Poker_GameManager* gm = manager();
  if (gm == nullptr) return nullptr;
  const std::optional<int> p = gm->GetPlayerSeatIndex(seatIndex);
  return p ? seat(*p) : nullptr;
}

// ---- furniture ----

void Poker_TableState::SetPreloader(bool shown, const std::string& text) {
  preloaderShown = shown;
  preloaderText = text;
}

void Poker_TableState::SetRoundStartObject(bool shown, const std::string& text) {
  startTimeObjectShown = shown;
  startTimerText = text;
}

void Poker_TableState::SetBestCombination(const std::vector<std::string>& cards, const std::string& type) {
  bestCombinationCards = cards;
  bestCombinationType = type;
}

void Poker_TableState::ClearBestCombination() {
  bestCombinationCards.clear();
  bestCombinationType.clear();
}

void Poker_TableState::SetUserNamePanel(bool shown, const std::string& hint) {
  userNamePanel = shown;
  userNameHint = hint;
}

// Hiding the panel also drops its rows, so showing it again needs a new ShowHistory call to fill
// it.
void Poker_TableState::SetHistoryPanel(bool shown) {
  historyPanelShown = shown;
  if (!shown) historyRows.clear();
}

// Rebuilds the rows from nothing: for each past hand a prize-pool row, then winners, losers,
// folded players and players who left.
void Poker_TableState::ShowHistory(const PREVIOUS_GAME_HISTORY& history) {
  historyRows.clear();
  // A non-empty label replaces the hand type: folded and departed players read "FOLD" or "LEFT"
  // and carry no cards, while winners and losers show their own winning type and cards.
  auto rows = [this](const std::vector<PlayerData>& players, const std::string& result, const std::string& label,
                     bool cards) {
    for (const PlayerData& p : players) {
      HistoryRow row;
      row.text = p.userName.str();
      row.result = result;
      row.handType = label.empty() ? p.winningType.str() : label;
      if (row.handType.empty()) row.handType = p.winningType.str();
      if (cards) row.cards = texts(p.winningCards);
      row.chips = winChipText(p.amount);
      historyRows.push_back(std::move(row));
    }
  };
  for (const PREVIOUS_GAME_HISTORY_DATA& hand : history.data) {
    historyRows.push_back({.prizePool = true, .text = "PRIZE POOL : " + core::formatGeneral(hand.potAmount)});
    rows(hand.winnerPlayers, "win", "", true);
    rows(hand.lostPlayers, "lose", "", true);
    rows(hand.foldPlayers, "fold", "FOLD", false);
    rows(hand.leftPlayers, "lose", "LEFT", false);
  }
}

void Poker_TableState::SetDefaultSpriteToProfile(int startPosition) {
  // A negative start counts as 0 and a start past the last seat changes nothing. Starting at 1
  // spares the local player's picture.
  for (int p = std::max(0, startPosition); p < kSeats; ++p) playerList[static_cast<std::size_t>(p)].defaultPicture = true;
}

// The autoHide wish is not used here: no timer is started, and the toast stays marked as shown
// until something hides it.
void Poker_TableState::ShowTopToast(const std::string& message, bool /*autoHide*/) {
  topToast = message;
  topToastShown = true;
}

void Poker_TableState::ShowCenterToast(const std::string& message, bool /*autoHide*/) {
  centerToast = message;
  centerToastShown = true;
}

void Poker_TableState::ShowCommonPopup(const std::string& title, const std::string& message,
                                       const tolvi::gamenet::PopupButtonPlan& buttons) {
  commonPopupShown = true;
  commonPopupTitle = title;
  commonPopupMessage = message;
  commonPopupButtons = buttons;
}

void Poker_TableState::PanelsCloseAfterNewRound() {
  sidePanelsOpen = false;
  panels.PanelsCloseAfterNewRound();
  // The emoji buttons are given back only if the emoji panel was open; otherwise their state is
  // left as it was.
  if (emojiController.panelShown) {
    emojiController.HidePanel();
    for (int p = 0; p < kSeats; ++p) SetEmojiButtonInteractable(p, true);
  }
}

void Poker_TableState::PlaySound(int index) {
  // A missing preference counts as sound on, and so does a missing store. When muted, the sound is
  // neither recorded in soundsPlayed nor passed to onSound.
  const auto* store = tolvi::prefs::Store::current();
  if (store != nullptr && store->getInt("isMusicPlay", 1) != 1) return;
  soundsPlayed.push_back(index);
  if (onSound) onSound(index);
}

// ---- seats ----

void Poker_TableState::SitUserOnExistingTable() {
  // Seats the whole table again from a snapshot in three steps: empty the active seats, give each
  // a server seat number so that the local player lands at position 0, then place the players.
  // gs() sits outside the try, so a missing game state goes to the caller instead of the log
  // below.
  Poker_GS& state = gs();
  Poker_GameManager* gm = manager();
  Poker_SocketEventReceiver* r = receiver();
  if (gm == nullptr || r == nullptr) return;
  try {
    // seatPlayer sets the default-picture flag only while this is true, so it has to come before
    // the players are placed.
    state.canLoadProfile = true;
    // seatPlayer accepts only seats marked Empty. Without this pass the seats taken by an earlier
    // snapshot would refuse their players.
    for (Poker_Users& user : playerList) {
      if (!user.active) continue;
      user.isSitIndexProvided = false;
      user.SeatStatus = Poker_SeatStatus::Empty;
    }
    // The rejoin snapshot's players (ACTIVE_PLAYER_LIST keeps its list there) or the table's.
    const bool fromList = state.isAppKillRejoin;
    if (fromList) gm->SetMyRejoinSeatIndex();
    else gm->SetMySeatIndex();
    const int n = kSeats;
    // Clamped so that a bad seat number still gives a valid rotation.
    const int s = std::clamp(state.userinfo.UserSeatIndex, 0, n - 1);
    int counter = 0;
    // Numbers the seats as a rotation. With six active seats and s = 2, positions 4 and 5 get
    // server seats 0 and 1 here, and the next loop gives positions 0 to 3 the seats 2 to 5, so
    // position 0 shows seat 2. With s = 0 this loop matches nothing and positions equal server
    // seats.
    for (int p = 0; p < n; ++p) {
      if (p >= n - s && playerList[static_cast<std::size_t>(p)].active) {
        playerList[static_cast<std::size_t>(p)].playerSitedWithIndex = counter++;
        playerList[static_cast<std::size_t>(p)].isSitIndexProvided = true;
      }
    }
    // Goes on with the same counter over the seats not numbered yet, so active seats get distinct
    // numbers without gaps.
    for (int p = 0; p < n; ++p) {
      Poker_Users& user = playerList[static_cast<std::size_t>(p)];
      if (user.active && !user.isSitIndexProvided) {
        user.playerSitedWithIndex = counter++;
        user.isSitIndexProvided = true;
      }
    }
    // An entry with an empty user id is a free chair and is skipped, which leaves its seat Empty
    // for a later joiner.
    if (fromList) {
      for (const PlayarDetailRejoin& p : r->rejoinData.playarDetail) {
        if (p.userId.empty()) continue;
        seatPlayer(1, p.seatIndex, p.userId.str(), p.username.str(), p.profilePicture.str(), p.balance,
                   p.userStatus.str());
      }
    } else {
      for (const Seat& p : r->getGameTableInfo.seats) {
        if (p.userId.empty()) continue;
        seatPlayer(0, p.seatIndex, p.userId.str(), p.username.str(), p.profilePicture.str(), p.balance,
                   p.userStatus.str());
      }
    }
  } catch (const std::exception& e) {
    core::logError(std::string("Sit on existing Table Error>>>>>>") + e.what());
  }
}

void Poker_TableState::SetAndSitPlayerOnJoinTable(const PlayarDetail& player) {
  seatPlayer(2, player.seatIndex, player.userId.str(), player.username.str(), player.profilePicture.str(),
             player.balance, player.userStatus.str());
}

// mode 0: the table snapshot, 1: the rejoin snapshot or active list, 2: one joining player.
void Poker_TableState::seatPlayer(int mode, int seatIndex, const std::string& userId, const std::string& username,
                                  const std::string& profilePicture, float balance, const std::string& userStatus) {
  // Puts one player on the Empty seat that carries the given server number. The numbers come from
  // SitUserOnExistingTable, so that must have run before a single player can join.
  Poker_GS& state = gs();
  Poker_GameManager* gm = manager();
  int position = -1;
  for (int p = 0; p < kSeats; ++p) {
    const Poker_Users& u = playerList[static_cast<std::size_t>(p)];
    if (u.active && u.SeatStatus == Poker_SeatStatus::Empty && u.playerSitedWithIndex == seatIndex) position = p;
  }
  // Also reached when the seat is numbered but already occupied: the player there is kept and the
  // newcomer is not shown.
  if (position < 0) {
    core::logWarning(std::string(kPrefix) + "no empty seat for server seat " + std::to_string(seatIndex));
    return;
  }
  Poker_Users& user = playerList[static_cast<std::size_t>(position)];
  // Errors are caught for each player, so one bad entry does not stop the snapshot loop from
  // seating the others. Fields written before the error keep their new values.
  try {
    user.playerID = userId;
    user.chipsText = rupees(balance);
    user.Name = username;
    user.ProfilePic = profilePicture;
    user.Chips = balance;
    user.playerNameText = username;
    // The game manager holds its own copy of the user id for each position; it is written together
    // with the seat's so that the two agree.
    if (gm != nullptr && position < static_cast<int>(gm->seats.size())) {
      gm->seats[static_cast<std::size_t>(position)].playerID = userId;
    }
    if (position != 0) {
      user.emojiButtonShown = true;
      user.emojiButtonInteractable = true;
    }
    // In the rejoin snapshot a player who has left stays on an Empty seat: still visible as
    // "LEFT", but a later joiner may take the place.
    if (mode == 2 || (mode == 1 && userStatus != "left")) user.SeatStatus = Poker_SeatStatus::Allowed;
    if (state.canLoadProfile) user.defaultPicture = profilePicture.empty();
    // The status must be the name of a MyPlayingState value; anything else throws and is logged
    // below. The server's text is cut to 40 characters to keep the log line short.
    const std::optional<MyPlayingState> status = json::enumFromName<MyPlayingState>(userStatus);
    if (!status) throw std::runtime_error("no playing status \"" + userStatus.substr(0, 40) + "\"");
    user.playingStatus = *status;
    user.isLeft = false;
    // Compares server seat numbers, not positions, so it does not depend on the rotation. Only the
    // player's own entry may change myPlayingState.
    const bool own = seatIndex == state.userinfo.Player_Seat;
    // A departed player stays at half opacity with the emoji button disabled. The dealer and blind
    // marks are removed only for the rejoin snapshot.
    if (userStatus == "left") {
      if (own) state.myPlayingState = MyPlayingState::left;
      user.alpha = 0.5f;
      user.statusText = "LEFT";
      user.emojiButtonInteractable = false;
      user.lastActionShown = false;
      user.lastActionSprite.clear();
      if (mode == 1) {
        user.dealerShown = false;
        user.blindSprite.clear();
      }
    } else if (userStatus != "playing") {
      // Any other accepted status ends here and is shown as "watching", without cards or marks.
      if (own) state.myPlayingState = MyPlayingState::watching;
      user.alpha = 0.5f;
      user.statusText = "watching";
      // For a single joiner the switch button appears only if the joiner is the local player. For
      // a snapshot the local player's state decides, even while another player's entry is being
      // placed.
      const bool showSwitch = mode == 2 ? own : state.myPlayingState == MyPlayingState::watching;
      if (showSwitch && gm != nullptr) gm->SwitchButtonOnOff(true, "SetAndSitPlayer");
      user.dealerShown = false;
      user.blindSprite.clear();
      user.actionStatusShown = false;
      for (HoleCard& c : user.card) c.shown = false;
    } else {
      if (own) state.myPlayingState = MyPlayingState::playing;
      user.statusText.clear();
      user.alpha = 1;
      // Duplicates are kept out because PlayerCardLoader multiplies the length of this list to
      // size the pile of card backs.
      if (gm != nullptr && !gm->IsActive(position)) gm->ActivePlayerList.push_back(position);
    }
    // Set last for the table snapshot, so a status that throws above leaves the seat Empty.
    if (mode == 0) user.SeatStatus = Poker_SeatStatus::Allowed;
  } catch (const std::exception& e) {
    core::logError(std::string("JT Error>>>>>>>>>") + e.what());
  }
}

std::string Poker_TableState::SeatStatusText(int position) {
  const Poker_Users* u = seat(position);
  return u != nullptr ? u->statusText : std::string();
}

float Poker_TableState::SeatChips(int position) {
  const Poker_Users* u = seat(position);
  return u != nullptr ? u->Chips : 0;
}

void Poker_TableState::HideActionStatusMarks() {
  for (Poker_Users& u : playerList) u.actionStatusShown = false;
}

void Poker_TableState::ShowDealerMark(int position) {
  if (Poker_Users* u = seat(position)) u->dealerShown = true;
}

void Poker_TableState::SetBigBlindSprite(int position) {
  if (Poker_Users* u = seat(position)) u->blindSprite = "BigBlind";
}

void Poker_TableState::SetSmallBlindSprite(int position) {
  if (Poker_Users* u = seat(position)) u->blindSprite = "SmallBlind";
}

void Poker_TableState::ChipsCollectAnimation(int position, double amount, Poker_TurnAction action,
                                             bool /*isBlindAction*/, double totalAmount) {
  // Here amount is the text on the flying chip and totalAmount the sum shown beside the seat
  // afterwards. A check, a fold or an empty chip supply skips the flight and applies the action at
  // once.
  if (seat(position) == nullptr) return;
  if (action == Poker_TurnAction::CHECK || action == Poker_TurnAction::FOLD || freeChips() <= 0) {
    TurnActionSetter(action, position, totalAmount);
    return;
  }
  // Handles of started flights are collected so that ResetAllAfterNewGame can stop those still in
  // the air.
  flights_.push_back(startRoutine(ChipFlight(position, action, amount, totalAmount)));
}

core::Routine Poker_TableState::ChipFlight(int position, Poker_TurnAction action, double chipAmount, double addedChips) {
  // The count goes up on take-off, and the local object's destructor lowers it when the routine
  // ends, also if the step after the wait throws. That keeps freeChips from losing a chip.
  ++chipsInFlight;
  struct Land {
    int& count;
    ~Land() { --count; }
  } land{chipsInFlight};
  const MotionGuard flight = beginMotion(TableMotion::Kind::Bet, position, 0, 0.4, amountText(chipAmount));
  co_await core::wait::seconds(0.4);
  TurnActionSetter(action, position, addedChips);
}

// Shows the outcome of an action at a seat, right away or when its chip lands. Call, raise and
// all-in also refresh the main pot; a check shows only its mark, and the blinds only their chips.
void Poker_TableState::TurnActionSetter(Poker_TurnAction action, int position, double addedChips) {
  Poker_Users* u = seat(position);
  if (u == nullptr) return;
  u->actionStatusShown = true;
  u->PotAddChipsText = (u->actionImgShown ? std::string() : std::string(kRupee)) + amountText(addedChips);
  const bool zero = u->PotAddChipsText == std::string(kRupee) + "0";
  if (zero && action != Poker_TurnAction::CHECK) u->potAddChipsShown = false;
  // A zero sum hides the whole status mark. The comparison is made on the text with its rupee
  // sign, so it cannot match while actionImgShown leaves that sign out.
  if (zero) u->actionStatusShown = false;
  const auto* r = receiver();
  // Read at landing, so it is the pot of the latest SHOW_MY_PLAY_ACTION record, not necessarily of
  // the action that started the chip. Zero, also used when no receiver exists, makes
  // MainPotAmountSet keep the old text.
  const float temp = r != nullptr ? r->showMyPlayAction.tempCollectedAmount : 0;
  switch (action) {
    case Poker_TurnAction::CALL:
      u->potAddChipsShown = true;
      AllPastActionSet(*u, "CALL", "Call");
      MainPotAmountSet(temp);
      break;
    case Poker_TurnAction::RAISE:
      autoTurn.OnRaiseShown();
      u->potAddChipsShown = true;
      AllPastActionSet(*u, "RAISE", "Call");
      MainPotAmountSet(temp);
      break;
    case Poker_TurnAction::CHECK:
      AllPastActionSet(*u, "CHECK", "Check");
      break;
    // Chips already bet stay visible after a fold. When the local player folds, the game state
    // follows and the best-hand display is emptied, since it no longer applies.
    case Poker_TurnAction::FOLD:
      u->potAddChipsShown = addedChips != 0;
      AllPastActionSet(*u, "FOLD", "Fold");
      if (position == 0) {
        gs().myPlayingState = MyPlayingState::fold;
        ClearBestCombination();
      }
      u->FoldPlayer();
      break;
    case Poker_TurnAction::ALLIN:
      u->potAddChipsShown = true;
      AllPastActionSet(*u, "ALLIN", "AllIn");
      MainPotAmountSet(temp);
      break;
    case Poker_TurnAction::SMALLBLIND:
    case Poker_TurnAction::BIGBLIND:
      u->potAddChipsShown = true;
      break;
  }
}

// The sprite name is more than a picture: AllPastActionReset and ShowAutoButtons test for "Fold"
// to recognise a folded seat, so renaming it means changing them too.
void Poker_TableState::AllPastActionSet(Poker_Users& user, const std::string& lastAction, const std::string& sprite) {
  user.lastActionShown = true;
  user.lastActionSprite = sprite;
  user.lastActionText = lastAction == "ALLIN" ? "ALL IN" : lastAction;
}

void Poker_TableState::AllPastActionReset() {
  for (Poker_Users& u : playerList) {
    // Folded seats keep their mark when the others are cleared between betting rounds;
    // ResetAllAfterNewGame removes it with the hand.
    if (u.lastActionSprite == "Fold") continue;
    u.lastActionShown = false;
    u.lastActionSprite.clear();
  }
}

void Poker_TableState::UpdateMyBalance(int position, double balance) {
  if (Poker_Users* u = seat(position)) u->UpdateMyBalance(static_cast<float>(balance));
}

void Poker_TableState::StartTurnTimer(int position, float left, float full) {
  Poker_Users* u = seat(position);
  if (u == nullptr) return;
  backButtonInteractable = true;
  // The event stops the rings of all seats through resetRings, this one included, so it must come
  // before StartTimer or the new turn would be cancelled at once. Note that StartTimer takes the
  // full time first, the reverse of this method's order.
  Poker_EventManager::action_ResetPlayerTurn();
  u->ring.StartTimer(full, left);
}

void Poker_TableState::resetRings() {
  for (Poker_Users& u : playerList) u.ring.ResetPlayerTurnTimer();
}

void Poker_TableState::EndTurnRing(int position) {
  if (Poker_Users* u = seat(position)) u->ring.ResetPlayerTurnTimer();
}

void Poker_TableState::ClearSeatMarksAndCards(int position) {
  Poker_Users* u = seat(position);
  if (u == nullptr) return;
  u->dealerShown = false;
  u->blindSprite.clear();
  u->actionStatusShown = false;
  for (HoleCard& c : u->card) c.shown = false;
}

void Poker_TableState::SetPlayerStatus(int position, const std::string& status) {
  if (Poker_Users* u = seat(position)) u->SetPlayerStatus(status);
}

bool Poker_TableState::LastActionShowing(int position) {
  const Poker_Users* u = seat(position);
  return u != nullptr && u->lastActionShown;
}

void Poker_TableState::HideLastAction(int position) {
  if (Poker_Users* u = seat(position)) {
    u->lastActionShown = false;
    u->lastActionSprite.clear();
  }
}

void Poker_TableState::SetEmojiButtonInteractable(int position, bool interactable) {
  if (Poker_Users* u = seat(position)) u->emojiButtonInteractable = interactable;
}

void Poker_TableState::MakeSeatEmpty(int position) {
  Poker_Users* u = seat(position);
  if (u == nullptr) return;
  u->MakeSeatEmpty();
  // Clears the game manager's copy of the user id as well, so that it does not keep naming a
  // player who is gone.
  if (Poker_GameManager* gm = manager(); gm != nullptr && position < static_cast<int>(gm->seats.size())) {
    gm->seats[static_cast<std::size_t>(position)].playerID.clear();
  }
  SetDefaultSpriteToProfile(1);
}

void Poker_TableState::DisplayMessage(int position, const SEND_MESSAGE_TABLE& message) {
  emojiController.DisplayMessage(position, message);
}

// ---- the deal ----

void Poker_TableState::PlayerCardLoader() {
  if (Poker_GameManager* gm = manager()) cardCount = cardsOfMode(gm->gamePlayMode);
  // Stops a deal still under way, so that two deals do not draw from the same pile.
  stopRoutine(dealRoutine_);
  const Poker_GameManager* gm = manager();
  // One back per hole card and active player: four players in omaha give 16. Without a game
  // manager the pile is 0, and DealRoutine then deals nothing.
  cardBacksOnPile = gm != nullptr ? static_cast<int>(gm->ActivePlayerList.size()) * cardCount : 0;
  dealRoutine_ = startRoutine(DealRoutine());
}

core::Routine Poker_TableState::DealRoutine() {
  // Round the table once per card index, one card per playing seat 0.2 s apart, each flight 0.5 s.
  std::vector<int> playing;
  // The list of receivers is fixed at the start, so a player seated during the deal gets no card
  // from it.
  for (int p = 0; p < kSeats; ++p) {
    const Poker_Users& u = playerList[static_cast<std::size_t>(p)];
    if (u.active && !u.playerID.empty() && u.playingStatus == MyPlayingState::playing) playing.push_back(p);
  }
  // Copied so that a change of cardCount during the waits cannot alter a running deal.
  const int count = cardCount;
  for (int i = 0; i < count; ++i) {
    for (int p : playing) {
      // Leaves only the inner loop; later rounds find the pile empty too and pass without waiting.
      if (cardBacksOnPile <= 0) break;
      --cardBacksOnPile;
      // Marks the final card for the last playing seat, whose landing starts the flip of the local
      // player's cards. With four players and two cards it leaves about 1.4 s after the start and
      // lands at about 1.9 s.
      const bool last = i == count - 1 && p == playing.back();
      // The lambda captures nothing and gets its values as parameters, because a coroutine copies
      // parameters into its own frame. Captures would live in the temporary lambda object, which
      // is gone when the routine resumes after the wait.
      flights_.push_back(startRoutine([](Poker_TableState* self, int position, int index, bool lastCard) -> core::Routine {
        self->PlaySound(8);
        {
          const MotionGuard flight = self->beginMotion(TableMotion::Kind::Deal, position, index, 0.5);
          co_await core::wait::seconds(0.5);
        }
        Poker_Users& u = self->playerList[static_cast<std::size_t>(position)];
        if (index == 1) u.card[0].shown = true;
        if (index < Poker_Users::kCards) u.card[static_cast<std::size_t>(index)].shown = true;
        // Someone who only watches or has folded has no own cards to turn over, so the flip starts
        // only while the local player is playing.
        if (lastCard && gs().myPlayingState == MyPlayingState::playing) {
          self->stopRoutine(self->flipRoutine_);
          self->flipRoutine_ = self->startRoutine(self->FlipOwnCards());
        }
      }(this, p, i, last)));
      co_await core::wait::seconds(0.2);
    }
  }
  // Backs the active list counted for seats that no longer play stay no more on the pile.
  cardBacksOnPile = 0;
  // Keeps the deal routine alive until the last flight, 0.5 s long, has landed.
  co_await core::wait::seconds(0.5);
}

core::Routine Poker_TableState::FlipOwnCards() {
  const Poker_SocketEventReceiver* r = receiver();
  // Copied before the first wait, since a new SHOW_MY_CARDS record could replace the receiver's
  // while the cards turn.
  const std::vector<std::string> cards = r != nullptr ? texts(r->showMyCardData.cards) : std::vector<std::string>{};
  Poker_Users& own = playerList[0];
  {
    // The backs shrink to nothing in the first half, the faces grow back in the second.
    const MotionGuard flip = beginMotion(TableMotion::Kind::Flip, 0, 0, 0.4);
    co_await core::wait::seconds(0.2);
    // The faces are set at the midpoint of the 0.4 s flip, when the card is at its narrowest. If
    // the server sent fewer cards than the mode needs, the remaining ones get an empty face.
    for (int i = 0; i < cardCount && i < Poker_Users::kCards; ++i) {
      own.card[static_cast<std::size_t>(i)].face =
          static_cast<std::size_t>(i) < cards.size() ? cards[static_cast<std::size_t>(i)] : std::string();
    }
    co_await core::wait::seconds(0.2);
  }
  for (int i = 0; i < cardCount && i < Poker_Users::kCards; ++i) own.card[static_cast<std::size_t>(i)].faceUp = true;
  co_await core::wait::seconds(0.1);
  for (int i = 0; i < cardCount && i < Poker_Users::kCards; ++i) own.card[static_cast<std::size_t>(i)].shown = true;
}

// ---- turns ----

void Poker_TableState::CurrentPlayerTurnOver() {
  footer.RaisePopupShown = false;
  deskInView = false;
}

void Poker_TableState::GetCurrentPlayerTurnData(const USER_TURN_STARTED& turn) {
  // Prepares the footer for the local player's turn. Its amounts and buttons are set first because
  // the automatic choice is then carried out on this same footer.
  footer.playButtonActive();
  footer.AllButtonEnableDisable(true);
  footer.RaiseInititalAmount = turn.raiseStartWith;
  footer.RaiseAmount = 0;
  footer.sliderValue = 0;
  footer.BetAmount = turn.needToCallAmount;
  footer.RaisePopupShown = false;
  // True means that an automatic choice has settled the turn, so the desk with the buttons does
  // not slide in. Vibration and sound follow in both cases.
  if (!autoTurn.MoveTurnOnBasedAutoTurnSelection(turn, footer)) {
    deskInView = true;
    ++deskSlides;
  }
  const auto* store = tolvi::prefs::Store::current();
  // Vibration is on unless the preference says otherwise, but unlike sound it needs a store. The
  // counter rises even when no device is present.
  if (store != nullptr && store->getInt("isVibrate", 1) == 1) {
    ++vibrations;
    if (auto* device = tolvi::device::Device::current()) device->vibrate();
  }
  PlaySound(2);
  if (turn.playButtonActive.call) footer.callButtonText = "Call " + core::formatGeneral(turn.needToCallAmount);
}

void Poker_TableState::OnPointerDown(bool onRaise) {
  // A touch anywhere but on the raise control closes the raise popup.
  if (!onRaise) footer.RaisePopupClose();
}

// ---- the board ----

void Poker_TableState::DeskCardLoader(bool animate) {
  // Adds the record's cards to boardCard and brings them onto the board, either in flight or,
  // without animation, directly in place as after a rejoin.
  Poker_SocketEventReceiver* r = receiver();
  if (r == nullptr) return;
  const SHOW_COMMUNITY_CARD& m = r->showCommunityCard;
  for (const json::Text& c : m.boardCard) boardCard.push_back(c.str());
  std::vector<std::string> cards = texts(m.boardCard);
  std::vector<int> slots(m.boardCardIndex.begin(), m.boardCardIndex.end());
  if (animate) {
    stopRoutine(boardRoutine_);
    boardRoutine_ = startRoutine(CommunityCards(std::move(cards), std::move(slots)));
    return;
  }
  const std::vector<int>& index = r->rejoinData.boardCardIndex;
  // Computed before the loop because CardDealing lengthens CardsPlaced. With four board cards and
  // one placed, three are still to come; with none missing the loop does not run.
  const int toDeal = static_cast<int>(cards.size()) - static_cast<int>(CardsPlaced.size());
  for (int k = 0; k < toDeal && !index.empty(); ++k) {
    // The counter, not k, picks the card, so dealing goes on where the last call stopped. The
    // slots come from the rejoin snapshot, and the range check ends the loop when either list is
    // too short.
    const std::size_t at = static_cast<std::size_t>(cardNeedToGenerateCounter);
    if (at >= index.size() || at >= cards.size()) break;
    CardDealing(cards[at], 0, index[at]);
  }
}

// Takes the lists by value, so the coroutine owns them across its waits. Surplus entries of the
// longer list are ignored.
core::Routine Poker_TableState::CommunityCards(std::vector<std::string> cards, std::vector<int> slots) {
  const std::size_t count = std::min(cards.size(), slots.size());
  std::size_t deal = 1;
  // Three cards are the flop: the blind marks go and the board starts empty. Five are dealt
  // together only onto an empty board, two are dealt as a pair, and other counts deal just the
  // first card.
  if (count == 3) {
    for (Poker_Users& u : playerList) u.blindSprite.clear();
    CardsPlaced.clear();
    deal = 3;
  } else if (count == 5) {
    if (CardsPlaced.empty()) deal = 5;
  } else if (count == 2) {
    deal = 2;
  }
  if (count == 0) co_return;
  for (std::size_t i = 0; i < deal && i < count; ++i) {
    CardDealing(cards[i], 0.2f, slots[i]);
    if (deal > 1) co_await core::wait::seconds(0.03);
  }
}

// Places one card in slots 0 to 4. A positive duration starts it at scale 0 and leaves growing and
// landing to CardFlight; zero puts it down finished.
void Poker_TableState::CardDealing(const std::string& card, float duration, int slot) {
  if (slot < 0 || slot > 4) {
    core::logWarning(std::string(kPrefix) + "CardDealing || no board slot " + std::to_string(slot));
    return;
  }
  CardsPlaced.push_back({.face = card, .slot = slot, .scale = duration > 0 ? 0.f : 1.f, .landed = duration <= 0});
  ++cardNeedToGenerateCounter;
  if (duration > 0) {
    // The flight gets the card's index, not a reference, because a later push_back may move the
    // vector's elements.
    flights_.push_back(startRoutine(CardFlight(static_cast<int>(CardsPlaced.size()) - 1, duration)));
  }
}

core::Routine Poker_TableState::CardFlight(int slotIndex, float duration) {
  {
    const int slot = CardsPlaced[static_cast<std::size_t>(slotIndex)].slot;
    const MotionGuard flight = beginMotion(TableMotion::Kind::BoardCard, -1, slot, duration);
    co_await core::wait::seconds(duration);
  }
  // Checked again after the wait, because a flop or a reset can empty the board while the card is
  // in the air.
  if (slotIndex < static_cast<int>(CardsPlaced.size())) {
    CardsPlaced[static_cast<std::size_t>(slotIndex)].scale = 1;
    CardsPlaced[static_cast<std::size_t>(slotIndex)].landed = true;
  }
}

// ---- chips and pots ----

void Poker_TableState::MainPotAmountSet(double amount) {
  // Zero means no new figure, not an empty pot: the earlier text stays until ResetAllAfterNewGame
  // clears it.
  if (amount == 0) return;
  mainPotShown = true;
  totalChipsText = std::string("Total Pot\n") + kRupee + "<color=yellow> " + potAmountText(amount) + "</color>";
}

void Poker_TableState::CollectAddPotAmountFromUsers() {
  Poker_SocketEventReceiver* r = receiver();
  if (r == nullptr) return;
  const COLLECT_POT& pot = r->collectPotData;
  // Taken before the markers are rebuilt below: two markers give 1, none gives -1.
  const int lastMarker = static_cast<int>(sidePots.size()) - 1;  // where the copies fly, -1: the holder
  for (const SidePotPlayerList& entry : pot.playerList) {
    Poker_Users* u = seatOfServer(entry.seatIndex);
    if (u == nullptr) {
      core::logWarning(std::string(kPrefix) + "COLLECT_POT || no seat shows server seat " +
                       std::to_string(entry.seatIndex));
      continue;
    }
    // Sends off a copy only where a bet is visible; the text is passed by value, so later changes
    // at the seat do not affect it.
    if (u->statusText != "FOLD" && u->potAddChipsShown) {
      const int position = static_cast<int>(u - playerList.data());
      // The copy of the bet place carries its amount.
      flights_.push_back(startRoutine([](Poker_TableState* self, int from, int to, std::string text) -> core::Routine {
        ++self->potCopiesInFlight;
        {
          const MotionGuard copy = self->beginMotion(TableMotion::Kind::Collect, from, to, 1.0, std::move(text));
          co_await core::wait::seconds(1.0);
        }
        --self->potCopiesInFlight;
      }(this, position, lastMarker, u->PotAddChipsText)));
    }
  }
  for (const SidePotPlayerList& entry : pot.playerList) {
    if (Poker_Users* u = seatOfServer(entry.seatIndex)) u->actionStatusShown = false;
  }
  // The pot markers: one marker and one pot only rewrite it, else they are made anew by id.
  if (sidePots.size() == 1 && pot.sidePotList.size() == 1) {
    // The lone marker keeps its id and takes the total pot, not the side pot's own amount.
    // Showdown later finds markers by this text, so its format matters beyond display.
    sidePots[0].text = kRupee + core::formatGeneral(pot.totalPot);
  } else {
    sidePots.clear();
    for (const SidePotList& s : pot.sidePotList) sidePots.push_back({s.id.str(), rupees(s.amount)});
  }
  AllPastActionReset();
}

// ---- the showdown ----

void Poker_TableState::ShowAutoButtons() {
  // A local player without chips or with a folded hand gets no automatic buttons. The test reads
  // the displayed chip text, so it depends on the exact form of that text, and it does not hide
  // buttons already shown.
  const Poker_Users& own = playerList.front();
  if (own.chipsText == "\u20B9 0" || own.lastActionSprite == "Fold") return;
  autoTurn.holderShown = true;
}

// Passes the player's displayed state and the last AUTO_TURN record to the helper, which works on
// the footer given to it. Does nothing without a receiver or game manager.
void Poker_TableState::SetAutoTurnData() {
  Poker_SocketEventReceiver* r = receiver();
  Poker_GameManager* gm = manager();
  if (r == nullptr || gm == nullptr) return;
  const Poker_Users& own = playerList.front();
  autoTurn.SetAutoTurnData(r->autoTurnData, own.statusText, own.chipsText, own.Chips, gs().userinfo.Player_Seat,
                           gm->gameVariant == GameVariant::AIF, footer);
}

void Poker_TableState::TurnActionDataReset() {
  for (Poker_Users& u : playerList) {
    u.actionStatusShown = false;
    u.actionImgShown = false;
    u.potAddChipsShown = false;
    u.PotAddChipsText.clear();
    u.PotAddedExistAmount = 0;
  }
}

// Clears the visible highlights but does not stop the Showdown routine, which may set them again
// for its next winner.
void Poker_TableState::WinningAnimationReset() {
  for (Poker_Users& u : playerList) u.winnerHighlight = false;
  starShown = false;
  cardGroupTypeText.clear();
}

void Poker_TableState::OnReceiveWinner() {
  // Tells the next ResetAllAfterNewGame that the hand ended with a winner, so it leaves the
  // profile pictures alone.
  isWinnerReceived = true;
  // Stays false for the length of the showdown; Showdown sets it to true once pots and returned
  // amounts have been handed out.
  gs().isWinnerDeclared = false;
  autoTurn.holderShown = false;
  footerTooltip = true;
  switchTableShown = false;
  CurrentPlayerTurnOver();
  // Delayed by a second, so the last bets remain readable for a moment before they are cleared.
  callLater("TurnActionDataReset", 1.0);
  stopRoutine(showdownRoutine_);
  showdownRoutine_ = startRoutine(Showdown());
  AllPastActionReset();
}

// Plays the end of the hand: cards are revealed for 1.5 s, each winner of each pot takes 4 s in
// turn, then returned amounts fly and 1.1 s later the table resets. One pot with two winners lasts
// about 1.5 + 8 + 1.1 = 10.6 s.
core::Routine Poker_TableState::Showdown() {
  Poker_SocketEventReceiver* r = receiver();
  if (r == nullptr) co_return;
  // A copy, because the loops below run across many waits and a new record must not change the
  // lists under them.
  const WINNER_DECLARE winner = r->winnerData;
  if (preloaderShown) SetPreloader(false, "");
  for (const AllPlayerCard& entry : winner.allPlayerCard) {
    if (Poker_Users* u = seatOfServer(entry.seatIndex)) u->SetMyCardSprite(texts(entry.currentCards));
  }
  co_await core::wait::seconds(1.5);
  int potOrigin = -1;  // the pot marker the last chip left from, -1 for the main pot
  for (const WinnerObject& pot : winner.winnerObject) {
    for (std::size_t n = 0; n < pot.winner.size(); ++n) {
      const Winner& w = pot.winner[n];
      Poker_Users* u = seatOfServer(w.seatIndex);
      starShown = true;
      if (u != nullptr) {
        cardGroupTypeText = w.type.str();
        u->winnerHighlight = true;
        // Dims the winner's hole cards, then lights those whose face is in the winning hand; the
        // board below is treated the same way. The tints are restored after this winner's turn.
        for (HoleCard& c : u->card) c.enabledTint = false;
        for (const json::Text& card : w.winningCardAll) {
          for (HoleCard& c : u->card) {
            if (c.face == card.str()) c.enabledTint = true;
          }
        }
      }
      for (PlacedCard& c : CardsPlaced) {
        c.enabledTint = std::any_of(w.communityCard.begin(), w.communityCard.end(),
                                    [&](const json::Text& t) { return t.str() == c.face; });
      }
      PlaySound(7);
      if (u != nullptr) {
        flights_.push_back(startRoutine([](Poker_TableState* self, int position) -> core::Routine {
          const MotionGuard pulse = self->beginMotion(TableMotion::Kind::Pulse, position, 0, kPulseTime * kPulseLoops);
          co_await core::wait::seconds(kPulseTime * kPulseLoops);
        }(this, static_cast<int>(u - playerList.data()))));
      }
      co_await core::wait::seconds(1.0);
      // Counts the shares still to leave this pot's marker. With two winners it goes from 2 to 1,
      // which keeps the marker, then to 0, which erases it; the next pot finds 0 and starts again.
      if (WinnerAmountCount == 0) WinnerAmountCount = static_cast<int>(pot.winner.size());
      // Winners and payments are matched by their place in the two lists. A winner without a
      // payment entry is highlighted but receives no chip.
      if (n < pot.winnerAmmount.size()) {
        const WinnerAmmount& paid = pot.winnerAmmount[n];
        const std::string chip = kRupee + core::formatGeneral(paid.animateAmount);
        // Looks for a marker that shows the share itself, then for one that shows the whole pot.
        // For 300 split into two shares of 150, the second search applies when no marker reads
        // 150. If neither fits, potOrigin keeps its last value.
        auto marker = std::find_if(sidePots.begin(), sidePots.end(), [&](const PotMarker& m) { return m.text == chip; });
        if (marker == sidePots.end()) {
          const std::string main = kRupee + core::formatGeneral(pot.potAmount);
          marker = std::find_if(sidePots.begin(), sidePots.end(), [&](const PotMarker& m) { return m.text == main; });
        }
        if (marker != sidePots.end()) {
          // The index is taken before the erase, which invalidates the iterator.
          potOrigin = static_cast<int>(marker - sidePots.begin());
          if (--WinnerAmountCount <= 0) sidePots.erase(marker);
        }
        if (Poker_Users* payee = seatOfServer(paid.seatIndex)) {
          // The balance rises at once, but the displayed text follows only when WinnerChip lands,
          // so a further win in between adds to the right sum.
          payee->Chips += paid.animateAmount;
          flights_.push_back(
              startRoutine(WinnerChip(static_cast<int>(payee - playerList.data()), payee->Chips, 0.8f, potOrigin,
                                      winChipText(paid.animateAmount))));
        } else {
          core::logWarning(std::string(kPrefix) + "WINNER_DECLARE || no seat shows server seat " +
                           std::to_string(paid.seatIndex));
        }
      }
      co_await core::wait::seconds(2.0);
      starShown = false;
      cardGroupTypeText.clear();
      if (u != nullptr) {
        u->winnerHighlight = false;
        for (HoleCard& c : u->card) c.enabledTint = true;
      }
      for (PlacedCard& c : CardsPlaced) c.enabledTint = true;
      co_await core::wait::seconds(1.0);
    }
  }
  // Gives back unmatched amounts without a wait between them, so these chips fly together. Their
  // 0.7 s fits within the 1.1 s pause before the reset.
  for (const ReturnAmount& back : winner.returnAmount) {
    Poker_Users* u = seatOfServer(back.seatIndex);
    if (u == nullptr) {
      core::logWarning(std::string(kPrefix) + "returnAmount || no seat shows server seat " +
                       std::to_string(back.seatIndex));
      continue;
    }
    const std::string chip = kRupee + core::formatGeneral(back.amount);
    const auto marker = std::find_if(sidePots.begin(), sidePots.end(), [&](const PotMarker& m) { return m.text == chip; });
    if (marker != sidePots.end()) potOrigin = static_cast<int>(marker - sidePots.begin());
    std::erase_if(sidePots, [&](const PotMarker& m) { return m.text == chip; });
    // For a player who has left, the marker is removed but no chip flies and the balance stays as
    // it is.
    if (u->statusText != "LEFT") {
      const float balance = back.amount + u->Chips;
      flights_.push_back(startRoutine(
          WinnerChip(static_cast<int>(u - playerList.data()), balance, 0.7f, potOrigin, winChipText(back.amount))));
      u->Chips = balance;
    }
  }
  gs().isWinnerDeclared = true;
  co_await core::wait::seconds(1.1);
  mainWinnerSeat = -1;
  // Must stay the last step: while the table is enabled this event leads to ResetAllAfterNewGame,
  // which stops this very routine and clears the state it used.
  Poker_EventManager::ResetAll();
}

// The amount is the complete new balance, not the sum won; the sum travels as chipText. The
// position must be valid, which callers ensure by deriving it from a seat they found.
core::Routine Poker_TableState::WinnerChip(int position, float amount, float delay, int origin, std::string chipText) {
  ++winnerChipsInFlight;
  {
    const MotionGuard flight = beginMotion(TableMotion::Kind::WinnerChip, position, origin, delay, std::move(chipText));
    co_await core::wait::seconds(delay);
  }
  // A routine stopped in mid-flight does not get here, so ResetAllAfterNewGame sets the counter to
  // zero itself.
  --winnerChipsInFlight;
  Poker_Users& u = playerList[static_cast<std::size_t>(position)];
  u.playerChipsAtCurentUsed = amount;
  u.chipsText = rupees(amount);
}

void Poker_TableState::Rejoin() {
  // No deal runs on a rejoin, so the card count that PlayerCardLoader would set is taken from the
  // mode here.
  if (Poker_GameManager* gm = manager()) cardCount = cardsOfMode(gm->gamePlayMode);
  SitUserOnExistingTable();
}

void Poker_TableState::RestoreAutoActions() {
  if (Poker_SocketEventReceiver* r = receiver()) autoTurn.Restore(r->rejoinData.autoActionData, r->rejoinData.needToCallAmount);
}

// ---- resets ----

void Poker_TableState::ResetAllAfterNewGame() {
  // Routines are stopped before anything is cleared; one that resumed later would write cards,
  // chips or balances into the next hand.
  stopRoutine(dealRoutine_);
  stopRoutine(boardRoutine_);
  stopRoutine(flipRoutine_);
  stopRoutine(showdownRoutine_);
  for (core::RoutineHandle& h : flights_) stopRoutine(h);
  flights_.clear();
  motions.clear();
  // Set to zero directly, because stopped flights may not have lowered their counters.
  chipsInFlight = 0;
  potCopiesInFlight = 0;
  winnerChipsInFlight = 0;
  cancelAll();
  cardBacksOnPile = 0;
  CardsPlaced.clear();
  boardCard.clear();
  cardNeedToGenerateCounter = 0;
  autoTurn.holderShown = false;
  mainPotShown = false;
  totalChipsText.clear();
  sidePots.clear();
  footer.ResetAllAfterNewGame();
  autoTurn.ResetAllAfterNewGame();
  emojiController.ResetAll();
  for (Poker_Users& u : playerList) {
    u.alpha = 1;
    u.lastActionShown = false;
    u.lastActionSprite.clear();
    u.ResetAllAfterNewGame();
    // Reads isWinnerReceived, which is cleared further down, so the order matters. Without a
    // winner, the default picture returns where the user id or the picture is missing.
    if (!isWinnerReceived) u.defaultPicture = u.playerID.empty() || u.ProfilePic.empty();
  }
  // Brings the game manager's list back in line: a position without a player here must not keep a
  // user id there.
  for (int p = 0; p < kSeats; ++p) {
    if (playerList[static_cast<std::size_t>(p)].playerID.empty()) {
      if (Poker_GameManager* gm = manager(); gm != nullptr && p < static_cast<int>(gm->seats.size())) {
        gm->seats[static_cast<std::size_t>(p)].playerID.clear();
      }
    }
  }
  isWinnerReceived = false;
  starShown = false;
  cardGroupTypeText.clear();
  WinnerAmountCount = 0;
  sidePanelsOpen = false;
  panels.PanelsCloseAfterNewRound();
  exitPanelShown = false;
}

// Goes further than ResetAllAfterNewGame: the game manager's user ids are cleared for all seats,
// occupied or not, so the players have to be seated again.
void Poker_TableState::ResetNewGame() {
  for (std::size_t p = 0; p < playerList.size(); ++p) {
    playerList[p].ResetNewGame();
    if (Poker_GameManager* gm = manager(); gm != nullptr && p < gm->seats.size()) gm->seats[p].playerID.clear();
  }
}

}  // namespace Merge_Poker
