// The game state's seating and restore: JOIN_TABLE's header, seats and waiting toast; a rejoin
// snapshot's seats, tokens, turn view, clocks, marks and left seats; the mode view.

#include "game_manager.h"
#include "ludo_host_config.h"
#include "ludo_board_rules.h"
#include "ludo_number_gs_new.h"
#include "ludo_number_ui_manager.h"
#include "ludo_numbers_acknowledgement_handler.h"
#include "ludo_table_rules.h"
#include "socket_number_evnet_receiver.h"
#include "sound_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/rect_transform.h"

namespace LudoClassic {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

namespace {

constexpr const char* kTag = "LudoNumberGsNew || ";
// The ring colour of a normal turn restored from a snapshot; extra time replaces it with red.
const core::Color kGreen(0, 1, 0, 1);

SocketNumberEvnetReceiver* receiver() { return SocketNumberEvnetReceiver::instance(); }

void show(core::Object* object, bool on) {
  if (object != nullptr) object->setActive(on);
}

// Gives an empty string while the handler does not exist; callers compare it like any other id.
std::string ownId() {
  auto* answers = LudoNumbersAcknowledgementHandler::instance();
  return answers != nullptr ? answers->playerOwnId() : std::string();
}

// The set in use shown, each token in its base place; the other set hidden.
void showTokens(LudoNumberPlayerControl& view, bool classic) {
  for (bool set : {false, true}) {
    for (CoockieMovement* token : view.tokens(set)) {
      if (token == nullptr) continue;
      // The flag chooses between the two token sets of a seat: true is the CLASSIC set, false the
      // one DICE and NUMBER use. Running through both hides what another mode may have left
      // visible.
      token->object().setActive(set == classic);
      if (set == classic && token->tokenParent != nullptr) {
        // The offset is meant relative to the base place, so the parent is set first. A token
        // without a base place is shown where it is.
        token->object().setParent(token->tokenParent, false);
        tolvi::ui::rectOf(&token->object())->setAnchoredPosition({0, -20});
      }
    }
  }
}

}  // namespace

// Each view is set on or off, so nothing remains from an earlier mode. CLASSIC hides all three.
void LudoNumberGsNew::SetModeView() {
  show(MoveLeftView, numberMode());
  show(timerView, diceMode());
  show(numberViewScreen, numberMode());
}

void LudoNumberGsNew::SetHeaderGameMode() {
  auto* r = receiver();
  if (r == nullptr) return;
  // The escape is the rupee sign.
  if (winAmt != nullptr) winAmt->setText("\u20B9" + r->joinTableResponce.data.winningAmount, true);
  if (headerText != nullptr) {
    if (numberMode()) headerText->setText("NUMBER");
    if (diceMode()) headerText->setText("DICE");
    // Compares the configured text itself rather than calling classicMode, which is also true for
    // unknown mode names. With such a name the header keeps its text.
    if (hostConfig().lobbyData.gameModeName == kClassic) headerText->setText("CLASSIC");
  }
}

void LudoNumberGsNew::JoinTableAcknowledged() {
  auto* r = receiver();
  if (r == nullptr) return;
  const JoinTableData& data = r->joinTableResponce.data;
  SetModeView();
  SetHeaderGameMode();
  ArrangePlayer(data);
  const int count = static_cast<int>(data.playerInfo.size());
  // The table may be acknowledged before it is full: with 2 of 4 players the waiting toast shows,
  // and with 4 of 4 the leave panel closes instead.
  if (count < data.maxPlayerCount && tostMessage != nullptr) tostMessage->ShowToastMessages(ToastMessage::WAITFORPLAYER);
  if (count == data.maxPlayerCount) {
    if (auto* screens = LudoNumberUiManager::instance(); screens != nullptr && screens->leavePanel != nullptr) {
      screens->leavePanel->setActive(false);
    }
  }
}

// Turns the table so that the own player is at view 0 and the others follow from the own seat.
// When the own id is not in the list, the last known seat, 0 at first, still decides the order,
// and view 0 is left as it is.
void LudoNumberGsNew::ArrangePlayer(const JoinTableData& data) {
  const std::string own = ownId();
  int seat = mySeatIndex_;
  bool found = false;
  for (const JoinPlayerInfo& player : data.playerInfo) {
    if (player.userId == own) {
      seat = player.playerSeatIndex;
      found = true;
      break;
    }
  }
  if (found) {
    mySeatIndex_ = seat;
    PlayerDataSet(seat, 0);
  }
  // seatOfView returns an optional that is dereferenced below, so a seat outside 0 to 3 must not
  // get that far. It is logged if this message named it.
  if (seat < 0 || seat > 3) {
    if (found) core::logError(std::string(kTag) + "JOIN_TABLE || the own seat " + std::to_string(seat) + " is no seat");
    return;
  }
  // The namespace is needed: inside the class the plain name would find the member seatOfView,
  // which takes a view alone and hides the free function.
  for (int view = 1; view < kMaxSeats; ++view) PlayerDataSet(*LudoClassic::seatOfView(seat, view), view);
}

// Looks the seat up in the receiver's stored JOIN_TABLE answer. If nobody sits there the view
// keeps its look, so a table can fill up over several answers. viewIndex is used as an array index
// unchecked, so it must be 0 to 3.
void LudoNumberGsNew::PlayerDataSet(int seatIndex, int viewIndex) {
  auto* r = receiver();
  LudoNumberPlayerControl* view = ludoNumberPlayerControl[static_cast<std::size_t>(viewIndex)];
  if (r == nullptr || view == nullptr) return;
  if (auto* manager = GameManager::instace()) {
    manager->gameState = GameState::run;
    manager->emojiTableId = r->signUpResponce.tableId;
    manager->emojiSenderId = manager->selfUserID;
  }
  const bool classic = classicMode();
  for (const JoinPlayerInfo& player : r->joinTableResponce.data.playerInfo) {
    if (player.playerSeatIndex != seatIndex) continue;
    // Closing the panel sits inside the match, so it happens once a seat has really been filled.
    if (auto* screens = LudoNumberUiManager::instance(); screens != nullptr && screens->reconnationPanel != nullptr) {
      screens->reconnationPanel->setActive(false);
    }
    LudoNumbersUserData& d = view->ludoNumbersUserData;
    d.username = player.username;
    d.userId = player.userId;
    d.userProfile = player.userProfile;
    if (d.userNameText != nullptr) d.userNameText->setText(player.username, true);
    if (auto* screens = LudoNumberUiManager::instance()) screens->SpriteLoder(d.userImage, player.userProfile);
    view->object().setActive(true);
    showTokens(*view, classic);
    show(d.leaveTableImage, false);
    // CLASSIC shows the small round image, the other modes the score box.
    if (classic) show(d.smallRoundImage, true);
    if (!classic) show(d.scoreBox, true);
    view->playerInfoData = {player.playerSeatIndex, player.userId, player.username, player.userProfile};
  }
}

// ---- The snapshot --------------------------------------------------------------------------------

void LudoNumberGsNew::RestoreSnapshot(const SignUpResponce& answer) {
  // Rebuilds in a fixed order: stop walking tokens, seat the players, then by table state either
  // the countdown or the running match. In a state other than these two, just the seats and the
  // mode view are restored.
  auto* r = receiver();
  if (r == nullptr) return;
  SetModeView();
  const SignUpResponceData& data = answer.data;
  if (auto* s = SoundManager::instance(); s != nullptr && s->soundAudioSource != nullptr) s->soundAudioSource->stop();
  for (LudoNumberPlayerControl* view : ludoNumberPlayerControl) {
    if (view == nullptr) continue;
    // A walk still under way could move its token on after the snapshot has placed it, so walks
    // are stopped first.
    for (CoockieMovement* token : view->ludoNumbersUserData.playerCoockie) {
      if (token != nullptr) token->StopMovement();
    }
  }
  // Must come before the tokens, turn and marks, because those steps find their view by its seat.
  RejoinArrangePlayer(data.playerInfo);
  // Before the match starts there is no board to restore, so this branch ends after the countdown.
  // The settings button is disabled as in GameTimerStart; UserTurnStartReJoin enables it again.
  if (data.tableState == "GAME_TIMER_STARTED") {
    show(timerCountScreen, true);
    if (tostMessage != nullptr) tostMessage->HideWaitForPlayerToast(true);
    CountDownStart(static_cast<int>(data.gameTimer));
    if (settingBtn != nullptr) settingBtn->setInteractable(false);
    return;
  }
  if (data.tableState != "PLAYING") return;
  // Shared by both branches, which need it at different points: after the move counters in NUMBER,
  // after the match clock in the other modes. It captures the answer by reference and is therefore
  // for use inside this call alone.
  auto boardRestore = [this, &answer, r] {
    relayAllHomes();
    show(timerCountScreen, false);
    show(startPanel, false);
    if (auto* screens = LudoNumberUiManager::instance()) screens->StopReconntionAnimation();
    show(waitingToast, false);
    MoveTokenRejoin(answer);
    (void)r;
  };
  // The receiver's turn values are set before the board is restored, because MoveTokenRejoin
  // compares userStartIndex with the own seat to decide whether the moves left apply.
  if (numberMode()) {
    r->isExtraTurn = data.userTurnDetails.isExtraTurn;
    r->userStartIndex = data.userTurnDetails.currentTurnSeatIndex;
    r->userTurnCount = data.userTurnCount;
    // With 10 moves left, an extra turn stores 9 and leaves the text alone, while a normal turn
    // stores and shows 10.
    if (r->isExtraTurn) {
      r->moveNumberAlltime = data.movesLeft - 1;
    } else {
      r->moveNumberAlltime = data.movesLeft;
      if (moveText != nullptr) moveText->setText(std::to_string(r->moveNumberAlltime));
    }
    if (auto* screens = LudoNumberUiManager::instance()) {
      screens->ScrollStripTo(r->userTurnCount);
      screens->NumberGeneration(data.playerMoves);
      screens->DisablePreviousNumbersWhenReconnect();
    }
    boardRestore();
    UserTurnStartReJoin(answer);
    TurnMissReJoin(answer);
    // Extra time comes last, since the turn restore above has just started the normal green ring.
    if (data.userTurnDetails.isExtraTime) ExtraTimerReJoin(answer);
  } else {
    // A clock from before the reconnect is stopped in both modes, but DICE alone starts one again
    // from the snapshot.
    CancleMainTimer();
    if (diceMode()) MainTimer(data.mainGameTimer);
    boardRestore();
    r->userStartIndex = data.userTurnDetails.currentTurnSeatIndex;
    UserTurnStartReJoin(answer);
    TurnMissReJoin(answer);
    for (LudoNumberPlayerControl* view : ludoNumberPlayerControl) {
      if (view == nullptr) continue;
      for (CoockieMovement* token : view->ludoNumbersUserData.playerCoockie) {
        if (token == nullptr) continue;
        for (core::Object* popup : {token->tokenAwayBG, token->tokenAwayBGRight}) {
          if (popup != nullptr) tween::scale(popup->transform(), 0.0f, 0.2);
        }
      }
    }
    // The dice of this turn has already been rolled, so the roll is shown again at each view. The
    // arrows are hidden after UserTurnStartReJoin, which has just shown one if the turn is the own
    // player's.
    if (data.userTurnDetails.isDiceAnimated) {
      for (LudoNumberPlayerControl* view : ludoNumberPlayerControl) {
        if (view == nullptr) continue;
        if (view->ludoNumbersUserData.diceAnimation != nullptr) {
          view->ludoNumbersUserData.diceAnimation->DiceAnimationStart(data.userTurnDetails.diceValue,
                                                                       data.userTurnDetails.currentTurnSeatIndex);
        }
        show(view->ludoNumbersUserData.turnTimeShowArrow, false);
      }
    }
    if (data.userTurnDetails.isExtraTime) ExtraTimerReJoin(answer);
  }
  // Two-player tables are left out because they have unused views, which would be taken for
  // players who left.
  if (data.numberOfPlayers == 4) LeftSeatsOnRejoin(answer);
}

void LudoNumberGsNew::RejoinArrangePlayer(const std::vector<PlayerInfo>& players) {
  const std::string own = ownId();
  const PlayerInfo* mine = nullptr;
  for (const PlayerInfo& player : players) {
    if (player.userId == own) {
      mine = &player;
      break;
    }
  }
  // Without the own player there is no seat to turn the table by, so views 1 and up take the seats
  // of the same number and view 0 is not filled.
  if (mine == nullptr) {
    for (int view = 1; view < kMaxSeats; ++view) PlayerDataSetRejoin(view, view);
    return;
  }
  const int seat = mine->seatIndex;
  PlayerDataSetRejoin(seat, 0);
  // View 0 can be filled with any number, as that is a plain comparison, but the other views need
  // a seat of 0 to 3 for the optional below to hold a value.
  if (seat < 0 || seat > 3) return;
  for (int view = 1; view < kMaxSeats; ++view) PlayerDataSetRejoin(*LudoClassic::seatOfView(seat, view), view);
}

// The rejoin counterpart of PlayerDataSet: it reads the receiver's sign-up answer, whose player
// entries name the picture avatar. A seat without a player leaves the view unchanged.
void LudoNumberGsNew::PlayerDataSetRejoin(int seatIndex, int viewIndex) {
  auto* r = receiver();
  LudoNumberPlayerControl* view = ludoNumberPlayerControl[static_cast<std::size_t>(viewIndex)];
  if (r == nullptr || view == nullptr) return;
  auto* manager = GameManager::instace();
  if (manager != nullptr) manager->emojiSenderId = manager->selfUserID;
  const bool classic = classicMode();
  for (const PlayerInfo& player : r->signUpResponce.data.playerInfo) {
    if (player.seatIndex != seatIndex) continue;
    LudoNumbersUserData& d = view->ludoNumbersUserData;
    d.username = player.username;
    d.userId = player.userId;
    d.userProfile = player.avatar;
    if (d.userNameText != nullptr) d.userNameText->setText(player.username, true);
    if (auto* screens = LudoNumberUiManager::instance()) screens->SpriteLoder(d.userImage, player.avatar);
    view->object().setActive(true);
    // The emoji table id is the snapshot's room name here, while JOIN_TABLE takes the table id of
    // the sign-up answer.
    if (manager != nullptr) manager->emojiTableId = r->signUpResponce.data.roomName;
    showTokens(*view, classic);
    if (!classic) show(d.scoreBox, true);
    view->playerInfoData = {player.seatIndex, player.userId, player.username, player.avatar};
  }
}

// Puts each listed token on its square and restores the scores. Bad data costs as little as
// possible: an unknown seat skips one player, a missing or impossible square skips one token, and
// the rest is still placed.
void LudoNumberGsNew::MoveTokenRejoin(const SignUpResponce& snapshot) {
  auto* r = receiver();
  if (r == nullptr) return;
  const SignUpResponceData& data = snapshot.data;
  if (ownSeat() == r->userStartIndex) {
    r->userTurnStart.data.movesLeft = data.movesLeft;
    // In an extra turn the text stays as it is, though movesLeft is stored either way.
    if (!data.userTurnDetails.isExtraTurn && moveText != nullptr) moveText->setText(std::to_string(data.movesLeft));
  }
  const bool classic = classicMode();
  const bool ownNumberTurn = numberMode() && data.userTurnDetails.currentTurnSeatIndex == ownSeat();
  for (const PlayerInfo& player : data.playerInfo) {
    LudoNumberPlayerControl* view = nullptr;
    for (LudoNumberPlayerControl* each : ludoNumberPlayerControl) {
      if (each != nullptr && each->seat() >= 0 && each->seat() == player.seatIndex) view = each;
    }
    if (view == nullptr) {
      core::logError(std::string(kTag) + "rejoin || seat " + std::to_string(player.seatIndex) + " is at no seat view");
      continue;
    }
    const auto& tokens = view->tokens(classic);
    for (std::size_t k = 0; k < tokens.size(); ++k) {
      CoockieMovement* token = tokens[k];
      if (token == nullptr) continue;
      // The snapshot may list fewer squares than the seat has tokens; reading on would run past
      // the end of the list.
      if (k >= player.tokenDetails.size()) {
        core::logError(std::string(kTag) + "rejoin || seat " + std::to_string(player.seatIndex) + " lists no square for token " +
                       std::to_string(k));
        continue;
      }
      const int at = player.tokenDetails[k];
      // CLASSIC accepts squares from kBaseIndex, the other modes from 0. Home itself is allowed in
      // all of them.
      if (at < (classic ? kBaseIndex : 0) || at > kHomeIndex) {
        core::logError(std::string(kTag) + "rejoin || square " + std::to_string(at) + " of token " + std::to_string(k) +
                       " is off the path");
        continue;
      }
      // TokenMoveOnRejoin is given no square, so the index has to be stored before the call. Its
      // flag is true just for the own tokens in an own NUMBER turn.
      token->myLastBoxIndex = at;
      token->TokenMoveOnRejoin(ownNumberTurn && ownView(*view));
      // In CLASSIC the token of the same number in the other set is hidden, so two tokens do not
      // stand for one.
      if (classic && k < view->ludoNumbersUserData.playerCoockie.size() && view->ludoNumbersUserData.playerCoockie[k] != nullptr) {
        view->ludoNumbersUserData.playerCoockie[k]->object().setActive(false);
      }
    }
    if (!classic && view->ludoNumbersUserData.scoreText != nullptr) {
      view->ludoNumbersUserData.scoreText->setText(std::to_string(player.score));
    }
  }
}

// Brings each view back to its look without a turn and then switches the turn signs on for the one
// seat whose turn it is. This way no sign from before the reconnect stays at another seat.
void LudoNumberGsNew::UserTurnStartReJoin(const SignUpResponce& snapshot) {
  auto* r = receiver();
  if (r == nullptr) return;
  const UserTurnDetails& turn = snapshot.data.userTurnDetails;
  if (settingBtn != nullptr) settingBtn->setInteractable(true);
  // A turn means that the match is running, so a start countdown from before must not tick on.
  StopDecreaseCounter();
  if (auto* manager = GameManager::instace()) manager->gameState = GameState::playing;
  if (diceMode() && plusPoint != nullptr) tween::scale(plusPoint->transform(), 0.0f, 1);
  const bool number = numberMode();
  const double turnTimer = snapshot.data.turnTimer;
  for (LudoNumberPlayerControl* view : ludoNumberPlayerControl) {
    if (view == nullptr) continue;
    LudoNumbersUserData& d = view->ludoNumbersUserData;
    show(d.extraTimerImage, false);
    show(number ? d.diceNumber : d.dice, false);
    show(d.Logo, true);
    show(d.turnProfileBlink, false);
    show(d.animatorOnTurn, false);
    show(d.turnTimeShowArrow, false);
    if (view->timer != nullptr) view->timer->TurnDataReset();
    OffSixNumberShow();
    const bool turnSeat = view->seat() >= 0 && view->seat() == turn.currentTurnSeatIndex;
    if (turnSeat) {
      show(d.timeImage != nullptr ? &d.timeImage->object() : nullptr, true);
      // Gets the time left as well as the full turn length, so the turn resumes where it was and
      // does not start anew.
      if (view->timer != nullptr) view->timer->Reapet(turn.remainingTimer, turnTimer, kGreen);
      if (number) {
        show(d.diceNumber, true);
        if (d.diceNumberText != nullptr) {
          show(&d.diceNumberText->object(), true);
          d.diceNumberText->setText(std::to_string(turn.diceValue));
        }
      } else {
        show(d.dice, true);
        if (d.diceAnimation != nullptr) d.diceAnimation->ShowFace(turn.diceValue);
      }
      show(d.turnProfileBlink, true);
      show(d.animatorOnTurn, true);
    }
    const bool ownTurn = turnSeat && ownView(*view);
    if (ownTurn) {
      if (!number) show(d.turnTimeShowArrow, true);
      // The dice can be touched just while this turn's roll is still to come; otherwise a
      // reconnect would offer a second roll.
      if (!number && d.diceAnimation != nullptr && d.diceAnimation->dice != nullptr && !turn.isDiceAnimated) {
        d.diceAnimation->dice->setTouchTarget(true);
      }
      // The own tokens start out locked. In NUMBER the loop further down unlocks those that can
      // make the move; in the other modes they stay locked here.
      for (CoockieMovement* token : d.playerCoockie) {
        if (token != nullptr) token->setClickable(false);
      }
    }
    // What follows belongs to NUMBER, where the move is known in advance and can be offered at
    // once.
    if (!number) continue;
    show(d.numberView, true);
    if (ownTurn && !turn.isExtraTurn) {
      if (auto* screens = LudoNumberUiManager::instance()) screens->HighlightCurrentMoveNumber();
    }
    if (!ownTurn) continue;
    // Holds no value when the snapshot yields no move; then every own token takes the branch that
    // offers nothing.
    const auto m = numberModeMove(snapshot.data.playerMoves, snapshot.data.movesLeft);
    for (CoockieMovement* token : d.playerCoockie) {
      if (token == nullptr) continue;
      // The target must still be on the path. From index kPathSquares - 4 a move of 3 reaches the
      // last square and is offered, while a move of 4 gives kPathSquares and is not.
      if (m && token->myLastBoxIndex + *m < kPathSquares) {
        // Raised from its current order so that a token that can be picked lies above others on
        // the same square; the ring and the larger size mark it as well.
        token->setSortingOrder(token->sortingOrder() + 5);
        token->showRing(true);
        token->object().transform().setLocalScale({1.1f, 1.1f, 1.1f});
        token->setClickable(true);
      } else {
        token->CoockieManage();
        token->showMarker(false);
        token->object().transform().setLocalScale({1, 1, 1});
      }
    }
  }
}

// A view whose seat is missing from the snapshot's player list counts as left. It gets the same
// treatment as in LeaveTable, without the exit, as the own player is the one rejoining.
void LudoNumberGsNew::LeftSeatsOnRejoin(const SignUpResponce& snapshot) {
  for (LudoNumberPlayerControl* view : ludoNumberPlayerControl) {
    if (view == nullptr) continue;
    bool seated = false;
    for (const PlayerInfo& player : snapshot.data.playerInfo) seated = seated || view->seat() == player.seatIndex;
    if (seated) continue;
    LudoNumbersUserData& d = view->ludoNumbersUserData;
    show(d.leaveTableImage, true);
    if (!numberMode()) show(d.smallRoundImage, false);
    view->object().setActive(false);
    for (CoockieMovement* token : d.playerCoockie) {
      if (token == nullptr) continue;
      if (tokenKill != nullptr) token->object().setParent(tokenKill, true);
      token->object().setActive(false);
    }
    show(numberMode() ? d.animatorOnTurn : d.turnProfileBlink, false);
    show(d.scoreBox, false);
  }
}

void LudoNumberGsNew::onPause(bool paused) {
  // Walks end when the pause begins; coming back needs no action here.
  if (!paused) return;
  for (LudoNumberPlayerControl* view : ludoNumberPlayerControl) {
    if (view == nullptr) continue;
    for (CoockieMovement* token : view->ludoNumbersUserData.playerCoockie) {
      if (token != nullptr) token->StopMovement();
    }
  }
}

}  // namespace LudoClassic
