/*
 * Applies the receiver's stored rejoin snapshot to the table state. The board goes first, because
 * the blind markers depend on whether cards are placed, and the players go before the turn and the
 * showdown. A running turn is turned back into a turn-started record, which for the local player
 * goes through the table's own turn handling. During a declared winner, folded seats are restored
 * separately and the preloader is left alone.
 */
#include "poker_reconnection.h"

#include <exception>
#include <string>

#include "poker_enums.h"
#include "poker_game_manager.h"
#include "poker_gs.h"
#include "poker_message_records.h"
#include "poker_money.h"
#include "poker_socket_event_receiver.h"
#include "poker_table_state.h"
#include "poker_ui_manager.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"

namespace Merge_Poker {

namespace core = tolvi::core;

namespace {

constexpr const char* kPrefix = "Poker_Reconnection || ";

// Seats with either status get no dealer or blind marker; the match is exact, including case.
bool awayOrWatching(const Poker_Users& u) { return u.statusText == "watching" || u.statusText == "LEFT"; }

// The blinds are matched here in two spellings each. Other text goes to the enum's name lookup,
// and an empty result makes the caller log it and set no action.
std::optional<Poker_TurnAction> actionOf(const std::string& status) {
  if (status == "SmallBlind" || status == "SMALLBLIND") return Poker_TurnAction::SMALLBLIND;
  if (status == "BigBlind" || status == "BIGBLIND") return Poker_TurnAction::BIGBLIND;
  return json::enumFromName<Poker_TurnAction>(status);
}

// "F2" when the plain text has more than one digit after the point.
std::string callCaption(float amount) {
  const std::string plain = core::formatGeneral(amount);
  const std::size_t dot = plain.find('.');
  // 12.5 has one digit after the point and stays "12.5"; 12.25 has two (5 - 2 - 1) and takes the
  // fixed form.
  if (dot != std::string::npos && plain.size() - dot - 1 > 1) return core::formatFixed(amount, 2);
  return plain;
}

// Cards in a hand: any mode other than texas and omaha counts as five.
int cardsOf(Mode mode) { return mode == Mode::texas ? 2 : mode == Mode::omaha ? 4 : 5; }

}  // namespace

void Poker_Reconnection::ReconnectionDataSet() {
  Poker_SocketEventReceiver* receiver = Poker_SocketEventReceiver::instance();
  Poker_GS* state = Poker_GS::instance();
  // Without the receiver or the game state nothing is restored, and the preloader stays as it is.
  if (receiver == nullptr || state == nullptr) return;
  Poker_TableState& t = table_;
  const REJOIN& r = receiver->rejoinData;
  // Read before the guarded steps, so the preloader check after the catch can still use it when a
  // step throws.
  const bool winner = state->gameState == GameState::WINNER_DECLARED;
  try {
    // The board, without movement.
    if (!r.communityCurrentCards.empty()) {
      // The loader is given only the movement flag, so the snapshot's board is put into the
      // receiver's record before the call.
      receiver->showCommunityCard.boardCard = r.communityCurrentCards;
      t.DeskCardLoader(false);
    }
    // Dealer and blinds; the blinds only while no community card is placed.
    if (r.dealerPlayer != -1) {
      // A dealer of -1 skips the blinds as well, even when their seats are set.
      if (Poker_Users* d = t.seatOfServer(r.dealerPlayer); d != nullptr && !awayOrWatching(*d)) d->dealerShown = true;
      if (t.CardsPlaced.empty()) {
        if (r.bigBlindPlayer >= 0) {
          if (Poker_Users* b = t.seatOfServer(r.bigBlindPlayer); b != nullptr && !awayOrWatching(*b)) b->blindSprite = "BigBlind";
        }
        if (r.smallBlindPlayer >= 0) {
          if (Poker_Users* s = t.seatOfServer(r.smallBlindPlayer); s != nullptr && !awayOrWatching(*s)) {
            s->blindSprite = "SmallBlind";
          }
        }
      }
    }
    t.MainPotAmountSet(r.tempCollectedAmount);
    // The snapshot names every pot: markers still up from before the drop are replaced.
    t.sidePots.clear();
    // Markers are numbered from 1, so entry 0 is labelled "1".
    for (std::size_t i = 0; i < r.sidePot.size(); ++i) t.sidePots.push_back({std::to_string(i + 1), rupees(r.sidePot[i])});

    const GameState g = state->gameState;
    // In other game states this loop is skipped, and with it the players' cards and last actions.
    if (g == GameState::LOCK_IN_PERIOD || g == GameState::START_DEALING_CARD || g == GameState::ROUND_STARTED) {
      for (const PlayarDetailRejoin& p : r.playarDetail) {
        if (p.userId.empty()) continue;
        Poker_Users* u = t.seatOfServer(p.seatIndex);
        if (u == nullptr) {
          core::logWarning(std::string(kPrefix) + "no seat shows server seat " + std::to_string(p.seatIndex) +
                           ": the player is skipped");
          continue;
        }
        // The seat pointer lies inside `playerList`, so its distance from the start is the table
        // position: the third element gives 2, and 0 is the local player.
        const int position = static_cast<int>(u - t.playerList.data());
        const std::string userStatus = p.userStatus.str();
        // During the lock-in period no cards are shown, but a last action is still restored below.
        if (g != GameState::LOCK_IN_PERIOD) {
          // Opponents who play or have folded get face-down cards. The local player gets real
          // faces, and only while playing.
          if (position != 0 && (userStatus == "playing" || userStatus == "fold")) {
            for (int c = 0; c < t.cardCount && c < Poker_Users::kCards; ++c) {
              HoleCard& card = u->card[static_cast<std::size_t>(c)];
              card.shown = true;
              card.faceUp = false;
            }
          } else if (position == 0 && userStatus == "playing") {
            std::vector<std::string> faces;
            for (const json::Text& c : p.currentCards) faces.push_back(c.str());
            u->SetMyCardSprite(faces);
          }
        }
        const std::string playing = p.playingStatus.str();
        // An empty or one-character status counts as no action and is passed over without a log
        // line.
        if (playing.size() > 1) {
          if (const std::optional<Poker_TurnAction> action = actionOf(playing)) {
            t.TurnActionSetter(*action, position, p.lastCallAmount);
          } else {
            core::logWarning(std::string(kPrefix) + "no action named \"" + playing.substr(0, 40) + "\"");
          }
          t.SetSwitchTableButton(true);
        }
      }
    }
    // Runs in whatever game state the snapshot finds; -1 means that nobody is on turn.
    if (r.currentTurn != -1) restoreTurn(r);
    if (winner) {
      if (!r.iswinningreceived) SetDataOfPlayerDuringWinner(r);
      // Checked after the folded seats are restored, because that step may just have set the local
      // seat to "FOLD".
      if (t.playerList.front().statusText != "FOLD") t.SetFooterTooltip(true);
    } else {
      t.SetFooterTooltip(false);
    }
  } catch (const std::exception& e) {
    core::logError(std::string(kPrefix) + "ReconnectionDataSet || " + e.what());
  }
  // Placed after the catch so that a failed step does not leave the preloader up.
  if (!winner) {
    if (auto* ui = Poker_UIManager::instance()) ui->ShowPreloader(false, "ReconnectionDataSet", "");
    else t.SetPreloader(false, "");
  }
}

void Poker_Reconnection::restoreTurn(const REJOIN& r) {
  Poker_TableState& t = table_;
  Poker_SocketEventReceiver* receiver = Poker_SocketEventReceiver::instance();
  Poker_GS* state = Poker_GS::instance();
  Poker_Users* u = t.seatOfServer(r.currentTurn);
  if (receiver == nullptr || state == nullptr) return;
  if (u == nullptr) {
    core::logWarning(std::string(kPrefix) + "no seat shows the turn's server seat " + std::to_string(r.currentTurn));
    return;
  }
  const int position = static_cast<int>(u - t.playerList.data());
  USER_TURN_STARTED turn;
  turn.seatIndex = r.currentTurn;
  // The balance comes from the seat and not the snapshot, so the seats must be filled before this
  // runs.
  turn.balance = u->Chips;
  turn.raiseStartWith = r.raiseStartWith;
  turn.maxRaiseAmount = r.maxRaiseAmount;
  turn.needToCallAmount = r.needToCallAmount;
  turn.playButtonActive = r.playButtonActive;
  receiver->userTurnData = turn;
  const PlayButtonActive& b = r.playButtonActive;
  if (position == 0) {
    t.HideAutoButtons();
    t.CurrentPlayerTurnOver();
    // The local player's turn takes the rebuilt record, after the automatic buttons are hidden and
    // the turn-over step has run.
    t.GetCurrentPlayerTurnData(receiver->userTurnData);
  } else if (state->myPlayingState == MyPlayingState::playing) {
    const Poker_GameManager* gm = Poker_GameManager::instance();
    if (gm == nullptr || gm->gameVariant != GameVariant::AIF) {
      t.AllButtonShowHide(false);
      t.ShowAutoButtons();
    }
    auto& buttons = t.autoTurn.autoTurnBtnList;  // check or fold, call, check, check or call any
    // An allowed move enables its button and keeps the tick; a move that is not allowed clears the
    // tick.
    if (b.fold || b.check) buttons[0].interactable = true;
    else buttons[0].tick = false;
    if (!b.call) {
      buttons[1].interactable = false;
      buttons[1].tick = false;
    } else {
      // A call with nothing to pay leaves the button disabled, though its tick is kept.
      buttons[1].interactable = r.needToCallAmount != 0;
    }
    if (b.check) buttons[2].interactable = true;
    else buttons[2].tick = false;
    if (b.check || b.call) buttons[3].interactable = true;
    else buttons[3].tick = false;
    t.footer.RaiseOKButton.shown = false;
    t.footer.RaiseInititalAmount = r.raiseStartWith;
    const bool calls = r.needToCallAmount != 0 && b.call;
    // With a legal call of 12.25 the caption is "Call 12.25" and the amount is remembered; with 0
    // to pay it is plain "Call" and 0.
    t.autoTurn.callButtonText = calls ? "Call " + callCaption(r.needToCallAmount) : "Call";
    t.autoTurn.shownCallAmount = calls ? r.needToCallAmount : 0;
  }
  // The timer starts for whichever seat is on turn, also when the local player is not playing.
  t.StartTurnTimer(position, static_cast<float>(r.currentTurnTimer), static_cast<float>(r.userTurnTimer));
}

void Poker_Reconnection::SetDataOfPlayerDuringWinner(const REJOIN& rejoinData) {
  Poker_TableState& t = table_;
  for (const PlayarDetailRejoin& p : rejoinData.playarDetail) {
    // Only entries marked exactly "FOLD" are handled, and none once the table has received the
    // winner.
    if (p.playingStatus.str() != "FOLD" || t.isWinnerReceived) continue;
    Poker_Users* u = t.seatOfServer(p.seatIndex);
    if (u == nullptr) {
      core::logWarning(std::string(kPrefix) + "SetDataOfPlayerDuringWinner || no seat shows server seat " +
                       std::to_string(p.seatIndex));
      continue;
    }
    // The entry's own status and cards (not those of the entry at the position of its seat index).
    u->alpha = 0.5f;
    u->statusText = p.playingStatus.str();
    if (!p.currentCards.empty()) {
      std::vector<std::string> faces;
      for (const json::Text& c : p.currentCards) faces.push_back(c.str());
      u->SetMyCardSprite(faces);
    } else {
      // Without card texts the hand size is taken from the game mode, and the cards are shown
      // without setting faces. With no game manager the earlier count stays.
      if (const Poker_GameManager* gm = Poker_GameManager::instance()) t.cardCount = cardsOf(gm->gamePlayMode);
      for (int c = 0; c < t.cardCount && c < Poker_Users::kCards; ++c) u->card[static_cast<std::size_t>(c)].shown = true;
    }
    for (HoleCard& c : u->card) c.enabledTint = false;
  }
}

// The table's entry point, which forwards to its reconnection member.
void Poker_TableState::ReconnectionDataSet() { reconnection.ReconnectionDataSet(); }

}  // namespace Merge_Poker
