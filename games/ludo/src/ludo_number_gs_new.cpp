// The game state's turn and move flow: both turn starts, the pick highlight after a roll, the
// server's moves with their landing, capture and scores, the score answers, the token and dice
// presses, and the seat-view side of the tie-breaker.

#include "ludo_number_gs_new.h"

#include <exception>

#include "game_manager.h"
#include "ludo_board_rules.h"
#include "ludo_host_config.h"
#include "ludo_number_event_manager.h"
#include "ludo_number_ui_manager.h"
#include "ludo_numbers_acknowledgement_handler.h"
#include "ludo_table_rules.h"
#include "socket_connection.h"
#include "socket_number_evnet_receiver.h"
#include "sound_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/core/ref.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/tween/value_tweens.h"
#include "tolvi/ui/rect_transform.h"

namespace LudoClassic {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

namespace {

constexpr const char* kTag = "LudoNumberGsNew || ";
const core::Color kGreen(0, 1, 0, 1);
// Seconds for one loop of the blink in BlinkLine.
constexpr double kBlinkTime = 0.2;
constexpr int kBlinkLoops = 6;

// A home line's colour by its home's colour name; white without one.
core::Color lineColour(std::optional<COLOR> name) {
  // A home that is missing, or that has no colour set, arrives here as an empty optional, so
  // BlinkLine needs no colour check of its own.
  if (!name) return core::Color::white();
  switch (*name) {
    case COLOR::red: return core::Color::rgb8(255, 0, 0);
    case COLOR::green: return core::Color::rgb8(0, 255, 0);
    case COLOR::yellow: return core::Color::rgb8(255, 235, 4);
    case COLOR::blue: return core::Color::rgb8(0, 0, 255);
  }
  // Reached only if the value is none of the four enumerators; it keeps the function returning a
  // value on every path.
  return core::Color::white();
}

SocketNumberEvnetReceiver* receiver() { return SocketNumberEvnetReceiver::instance(); }
SoundManager* sounds() { return SoundManager::instance(); }

// Accepts null so that callers can pass scene parts that are not set without testing each one.
void show(core::Object* object, bool on) {
  if (object != nullptr) object->setActive(on);
}

void shrink(core::Object* object, double seconds) {
  if (object != nullptr) tween::scale(object->transform(), 0.0f, seconds);
}

// Without a socket connection the request is dropped silently: nothing is queued and the caller is
// not told.
void send(std::string_view name, const std::string& text) {
  if (auto* connection = SocketConnection::instance()) connection->SendDataToSocket(text, {}, name);
}

}  // namespace

// Registers the popup buttons' actions under the names they are called by, so these texts must
// stay equal to the names the buttons use. The game manager is looked up at each press and not
// held, so a press without one does nothing.
LudoNumberGsNew::LudoNumberGsNew() : popupMethods_(*this, "LudoNumberGsNew || PopupButtonClick") {
  popupMethods_.add("OnClickExit", [] {
    if (auto* manager = GameManager::instace()) manager->OnClickExit();
  });
  popupMethods_.add("ClosePopup", [this] { ClosePopup(); });
}

// Classic is the fallback: any mode name other than the dice and number ones counts as classic, an
// unknown name included. The three modes are thus exclusive as long as kDice and kNumber differ,
// and the host configuration is read again on each call.
bool LudoNumberGsNew::classicMode() { return !diceMode() && !numberMode(); }
bool LudoNumberGsNew::diceMode() { return hostConfig().lobbyData.gameModeName == kDice; }
bool LudoNumberGsNew::numberMode() { return hostConfig().lobbyData.gameModeName == kNumber; }

// Answers -1 without a receiver, so a comparison with a real seat, which is 0 or higher, fails.
int LudoNumberGsNew::ownSeat() const {
  auto* r = receiver();
  return r != nullptr ? r->signUpResponce.data.thisPlayerSeatIndex : -1;
}

// The test for a seat of 0 or higher matters when both sides are negative: a view with no seat
// (-1) would otherwise equal the -1 that ownSeat gives without a receiver, and pass for the
// player's own.
bool LudoNumberGsNew::ownView(const LudoNumberPlayerControl& view) const { return view.seat() >= 0 && view.seat() == ownSeat(); }

// Turns a view's position on screen into its table seat. The result is empty for a position out of
// range, an unset view or a view whose seat is negative, so callers never get a negative seat.
std::optional<int> LudoNumberGsNew::seatOfView(int view) const {
  if (view < 0 || view >= kMaxSeats || ludoNumberPlayerControl[static_cast<std::size_t>(view)] == nullptr) return std::nullopt;
  const int seat = ludoNumberPlayerControl[static_cast<std::size_t>(view)]->seat();
  if (seat < 0) return std::nullopt;
  return seat;
}

// Counts matches over all views instead of stopping at the first, because a seat must be shown
// exactly once. No match and a double match both log an error and give null: with seat 2 on two
// views, matches is 2 and neither view is returned.
LudoNumberPlayerControl* LudoNumberGsNew::ReturnPlayerFromSeatIndex(int seat) const {
  LudoNumberPlayerControl* found = nullptr;
  int matches = 0;
  for (LudoNumberPlayerControl* view : ludoNumberPlayerControl) {
    if (view != nullptr && view->seat() == seat) {
      found = view;
      ++matches;
    }
  }
  if (matches != 1) {
    core::logError(std::string(kTag) + "ReturnPlayerFromSeatIndex || seat " + std::to_string(seat) + " is shown by " +
                   std::to_string(matches) + " seat views");
    return nullptr;
  }
  return found;
}

void LudoNumberGsNew::OffSixNumberShow() {
  show(firstSix, false);
  show(secondSix, false);
  show(lastSix, false);
}

// Calls CoockieManage on the first token that is set in each view's list for the current mode and
// then leaves that list, so there is at most one call per view.
void LudoNumberGsNew::relayAllHomes() {
  for (LudoNumberPlayerControl* view : ludoNumberPlayerControl) {
    if (view == nullptr) continue;
    for (CoockieMovement* token : view->tokens(classicMode())) {
      if (token != nullptr) {
        token->CoockieManage();
        break;
      }
    }
  }
}

// ---- Turn starts ---------------------------------------------------------------------------------

void LudoNumberGsNew::UserTurnStart(const UserTimeStart& record) {
  // Clears the last turn from the views, then sets up the new one. Number mode has its own branch
  // and returns at its end; dice and classic mode share the code after it. In both, the turn
  // seat's view gets the timer, and only the player's own view on the player's own turn gets
  // sound, vibration and input.
  auto* r = receiver();
  if (r == nullptr) return;
  const int turnSeat = record.data.startTurnSeatIndex;
  // Checked before anything is changed, so a record with a bad seat leaves the current display as
  // it was.
  if (turnSeat < 0 || turnSeat >= kMaxSeats) {
    core::logError(std::string(kTag) + "USER_TURN_START || seat " + std::to_string(turnSeat) + " is no seat: ignored");
    return;
  }
  relayAllHomes();
  StopDecreaseCounter();
  for (LudoNumberPlayerControl* view : ludoNumberPlayerControl) {
    if (view != nullptr && view->ludoNumbersUserData.diceAnimation != nullptr) view->ludoNumbersUserData.diceAnimation->StopRoll();
  }
  for (LudoNumberPlayerControl* view : ludoNumberPlayerControl) {
    if (view != nullptr && view->ludoNumbersUserData.infoBtn != nullptr) {
      // The wait lasts 2 seconds and the info button may be gone by then, so the callback holds a
      // Ref and tests it instead of keeping the raw pointer.
      core::Ref<core::Object> info(view->ludoNumbersUserData.infoBtn);
      waitForTime(*this, 2.0, [info] {
        if (core::Object* o = info.get()) tween::scale(o->transform(), 0.0f, 0.5);
      }, core::ClockKind::Game);
    }
  }
  shrink(startPanel, 1);
  show(waitingToast, false);
  show(timerCountScreen, false);
  if (settingBtn != nullptr) settingBtn->setInteractable(true);
  const double turnTimer = r->signUpResponce.data.turnTimer;
  const bool own = turnSeat == ownSeat();
  if (numberMode()) {
    if (auto* screens = LudoNumberUiManager::instance()) {
      // On the player's own extra turn neither call is made, so the highlighted move number stays
      // as it is.
      if (!own) screens->DisableMyBox();
      if (own && !record.data.isExtraTurn) screens->HighlightCurrentMoveNumber();
    }
    for (LudoNumberPlayerControl* view : ludoNumberPlayerControl) {
      if (view == nullptr) continue;
      LudoNumbersUserData& d = view->ludoNumbersUserData;
      show(d.extraTimerImage, false);
      if (auto* answers = LudoNumbersAcknowledgementHandler::instance(); answers != nullptr && d.userId == answers->playerOwnId()) {
        show(d.numberView, true);
      }
      show(d.diceNumber, false);
      show(d.animatorOnTurn, false);
      if (d.diceNumberText != nullptr) show(&d.diceNumberText->object(), false);
      // Each view's timer is reset before the seat test, so the previous turn's countdown ends
      // even where none is started now.
      if (view->timer != nullptr) view->timer->TurnDataReset();
      if (view->seat() != turnSeat) {
        view->hideRings();
        continue;
      }
      // The image is tested before its object is taken; show accepts a null object, but calling
      // object() through a null image would not be valid.
      show(d.timeImage != nullptr ? &d.timeImage->object() : nullptr, true);
      if (view->timer != nullptr) view->timer->Reapet(turnTimer, turnTimer, kGreen);
      show(d.diceNumber, true);
      if (d.diceNumberText != nullptr) {
        show(&d.diceNumberText->object(), true);
        d.diceNumberText->setText(std::to_string(record.data.diceValue));
      }
      show(d.animatorOnTurn, true);
      if (!own || !ownView(*view)) continue;
      // moveNumber is set by CoockieKill after the player's own landing. At 1 the banner grows for
      // one second and then shrinks for one second; an extra turn does not show it again.
      if (moveNumber == 1 && !record.data.isExtraTurn && lastMove != nullptr) {
        core::Ref<core::Object> banner(lastMove);
        tween::scale(lastMove->transform(), 1.0f, 1).onComplete([banner] {
          if (core::Object* o = banner.get()) tween::scale(o->transform(), 0.0f, 1);
        });
      }
      if (auto* s = sounds()) {
        s->SoundPlay("trunAudio");
        s->Vibration();
      }
      // The size of the coming move is worked out from the player's move list and the moves left.
      // If there is none, the error is logged and each token below takes the branch that hides its
      // marker.
      const auto m = numberModeMove(r->signUpResponce.data.playerMoves, record.data.movesLeft);
      if (!m) {
        core::logError(std::string(kTag) + "USER_TURN_START || moves left " + std::to_string(record.data.movesLeft) +
                       " names no move number: no token is offered");
      }
      for (CoockieMovement* token : d.playerCoockie) {
        if (token == nullptr) continue;
        if (token->tokenAwayBG != nullptr) token->tokenAwayBG->setActive(false);
        // The token must be on the path and must not run past its end. From square kPathSquares -
        // 3 a move of 2 ends on the last square and is offered, while a move of 3 is not.
        if (m && token->myLastBoxIndex >= 0 && token->myLastBoxIndex + *m < kPathSquares) {
          token->setClickable(true);
          token->showRing(true);
          // The token is raised first because the ring's order is derived from the new value: a
          // token at 2 goes to 7 and its ring to 6, just behind it.
          token->setSortingOrder(token->sortingOrder() + 5);
          token->setRingOrder(token->sortingOrder() - 1);
          token->StartPickPulse();
        } else {
          token->showMarker(false);
        }
      }
    }
    // Number mode ends here; everything below is for dice and classic mode.
    return;
  }
  if (auto* s = sounds()) s->TimeSoundStop("timerAudio");
  if (diceMode()) shrink(plusPoint, 1);
  for (LudoNumberPlayerControl* view : ludoNumberPlayerControl) {
    if (view == nullptr) continue;
    LudoNumbersUserData& d = view->ludoNumbersUserData;
    show(d.dice, false);
    show(d.Logo, true);
    show(d.turnProfileBlink, false);
    show(d.animatorOnTurn, false);
    show(d.turnTimeShowArrow, false);
    show(d.extraTimerImage, false);
    if (view->timer != nullptr) view->timer->TurnDataReset();
    OffSixNumberShow();
    // Clears the markers in both token lists, the classic one and the other, whichever the current
    // mode uses.
    for (bool classic : {false, true}) {
      for (CoockieMovement* token : view->tokens(classic)) {
        if (token != nullptr) token->showMarker(false);
      }
    }
    if (view->seat() != turnSeat) continue;
    show(d.timeImage != nullptr ? &d.timeImage->object() : nullptr, true);
    if (view->timer != nullptr) view->timer->Reapet(turnTimer, turnTimer, kGreen);
    show(d.dice, true);
    // Shows the receiver's stored dice value until the next roll is animated.
    if (d.diceAnimation != nullptr) d.diceAnimation->ShowFace(r->diceValue);
    show(d.turnProfileBlink, true);
    show(d.animatorOnTurn, true);
    if (!own || !ownView(*view)) continue;
    if (auto* s = sounds()) {
      s->SoundPlay("trunAudio");
      s->Vibration();
    }
    show(d.turnTimeShowArrow, true);
    // Only the player's own dice is opened for touch, and only on the player's own turn, since
    // other views have left the loop above.
    if (d.diceAnimation != nullptr && d.diceAnimation->dice != nullptr) d.diceAnimation->dice->setTouchTarget(true);
    // The roll has to come first: tokens are closed here, and DiceRollShown opens those that can
    // move.
    for (CoockieMovement* token : d.playerCoockie) {
      if (token != nullptr) token->setClickable(false);
    }
  }
}

// Passes the roll to the dice of one view; a view that is out of range or unset, or that has no
// dice animation, is skipped without an error.
void LudoNumberGsNew::DiceAnimationStart(int view, int diceValue, int seat) {
  if (view < 0 || view >= kMaxSeats || ludoNumberPlayerControl[static_cast<std::size_t>(view)] == nullptr) return;
  DiceAnimation* dice = ludoNumberPlayerControl[static_cast<std::size_t>(view)]->ludoNumbersUserData.diceAnimation;
  if (dice != nullptr) dice->DiceAnimationStart(diceValue, seat);
}

void LudoNumberGsNew::DiceRollShown(int diceValue, int startTurnSeatIndex) {
  // Runs once a roll is to be shown. Only when the roll belongs to the player's own seat are six
  // marks shown and movable tokens opened; the other views just lose their rings.
  auto* r = receiver();
  if (r == nullptr) return;
  if (auto* manager = GameManager::instace()) manager->gameState = GameState::playing;
  for (LudoNumberPlayerControl* view : ludoNumberPlayerControl) {
    if (view == nullptr) continue;
    try {
      if (view->seat() != startTurnSeatIndex || !ownView(*view)) {
        view->hideRings();
        continue;
      }
      if (r->isSix) {
        OffSixNumberShow();
        // sixCount starts at 0, so 0 lights one mark, 1 lights two and 2 lights all three. Other
        // values leave the marks off, as they were cleared just before.
        switch (r->sixCount) {
          case 0: show(firstSix, true); break;
          case 1:
            show(firstSix, true);
            show(secondSix, true);
            break;
          case 2:
            show(firstSix, true);
            show(secondSix, true);
            show(lastSix, true);
            // Stops an earlier hide timer first; otherwise it could fire during this display and
            // remove the three marks before their 1.5 seconds are over.
            stopRoutine(six_);
            six_ = waitForTime(*this, 1.5, [this] { OffSixNumberShow(); }, core::ClockKind::Game);
            break;
          default: break;
        }
      }
      const auto& tokens = view->tokens(classicMode());
      for (CoockieMovement* token : tokens) {
        if (token == nullptr) continue;
        const int at = token->myLastBoxIndex;
        // A token in the base is offered only on a 6. A token on the path is offered if the roll
        // stays inside it: from kPathSquares - 4 a roll of 3 fits and a roll of 4 does not. Any
        // other token has its marker hidden.
        if (at == kBaseIndex && r->diceValue == 6) {
          token->showRing(true);
          token->setClickable(true);
        } else if (at != kBaseIndex && at + diceValue < kPathSquares) {
          token->showRing(true);
          token->object().transform().setLocalScale({1.3f, 1.3f, 1.3f});
          token->setClickable(true);
          token->StartPickPulse();
        } else {
          token->showMarker(false);
        }
      }
      for (CoockieMovement* token : tokens) {
        if (token == nullptr) continue;
        token->setSortingOrder(token->sortingOrder() + 5);
        token->setRingOrder(token->sortingOrder() - 1);
      }
    } catch (const std::exception& e) {
      core::logError(std::string("Exception") + e.what());
      // Leaves the whole method, so the views after the one that threw are not updated.
      return;
    }
  }
}

// ---- Moves ---------------------------------------------------------------------------------------

void LudoNumberGsNew::TokenMove() {
  // Applies the server's move held by the receiver: closes all tokens to touch, starts the moving
  // token's walk and writes the new scores. A capture is normally not carried out here but kept in
  // landing_ until CoockieKill runs for the same token.
  auto* r = receiver();
  if (r == nullptr) return;
  const TokenMoveData& move = r->moveToken.data;
  const bool classic = classicMode();
  // Only the walk is refused for a value outside 1 to 6; the scores are still written, and a
  // capture is still applied at the end.
  if (move.movementValue < 1 || move.movementValue > 6) {
    core::logError(std::string(kTag) + "MOVE_TOKEN || a move of " + std::to_string(move.movementValue) +
                   " squares: no token walks");
  }
  bool moved = false;
  for (LudoNumberPlayerControl* view : ludoNumberPlayerControl) {
    if (view == nullptr) continue;
    for (CoockieMovement* token : view->tokens(classic)) {
      if (token != nullptr) token->setClickable(false);
    }
    if (view->seat() == r->userStartIndex && view->seat() >= 0 && move.movementValue >= 1 && move.movementValue <= 6) {
      CoockieMovement* token = view->token(classic, move.tokenMove);
      if (token == nullptr) {
        core::logError(std::string(kTag) + "MOVE_TOKEN || token " + std::to_string(move.tokenMove) + " is no token of seat " +
                       std::to_string(view->seat()));
      } else {
        token->CoockieManage();
        // This token still has an earlier move whose landing was not handled. Its capture is
        // carried out now, since the entry is about to be replaced and the captured token would
        // otherwise stay on the board.
        if (auto pending = landing_.find(token); pending != landing_.end()) {
          // Copied before the erase, which would leave a reference into the map dangling.
          const TokenMoveData before = pending->second;
          landing_.erase(pending);
          if (before.isCapturedToken) ApplyCapture(before);
        }
        // Stored per token and before the walk starts, so that the landing finds its own move even
        // if the receiver holds a newer one by then.
        landing_[token] = move;
        // A 6 brings a token out of the base by a single step; on the path the same 6 walks six
        // squares. All other values are walked as they are.
        const int steps = move.movementValue == 6 && token->destination() == kBaseIndex ? 1 : move.movementValue;
        token->CoockieMove(steps);
        moved = true;
        for (LudoNumberPlayerControl* each : ludoNumberPlayerControl) {
          if (each != nullptr) each->hideRings();
        }
      }
    }
    // Runs for every view, not just the moving one, because a move can carry new scores for
    // several seats.
    for (const SeatScore& entry : move.updatedScore) {
      if (entry.seatIndex == view->seat() && view->ludoNumbersUserData.scoreText != nullptr) {
        view->ludoNumbersUserData.scoreText->setText(std::to_string(entry.score));
      }
    }
  }
  if (ReturnPlayerFromSeatIndex(r->userStartIndex) == nullptr) {
    core::logError(std::string(kTag) + "MOVE_TOKEN || the turn seat " + std::to_string(r->userStartIndex) + " is at no seat view");
  }
  // With no walk there will be no landing to trigger the capture, so it is applied at once.
  if (!moved && move.isCapturedToken) ApplyCapture(move);
}

void LudoNumberGsNew::CoockieKill(CoockieMovement& landed) {
  // Finishes a move after its token has landed. The move stored for this token by TokenMove is
  // preferred and its entry removed, so its capture is applied once; the receiver's current move
  // is used only if no entry exists.
  auto* r = receiver();
  if (r == nullptr) return;
  TokenMoveData move = r->moveToken.data;
  if (auto carried = landing_.find(&landed); carried != landing_.end()) {
    move = carried->second;
    landing_.erase(carried);
  }
  if (classicMode()) relayAllHomes();
  if (ownSeat() == r->userStartIndex) {
    if (numberMode() && !r->isExtraTurn) {
      if (auto* screens = LudoNumberUiManager::instance()) screens->NumberAnimation();
      // The shown number is one less than the receiver's count: a count of 5 shows 4.
      // UserTurnStart reads this field to decide on the last-move banner.
      moveNumber = r->moveNumberAlltime - 1;
      if (moveText != nullptr) moveText->setText(std::to_string(moveNumber));
    }
    relayAllHomes();
  }
  if (move.isCapturedToken) ApplyCapture(move);
}

// Sends the captured token back and plays the effects. It is reached from the landing, from a
// newer move for a token that has not landed, and from a move without a walk. A seat or token that
// cannot be found is logged and nothing changes.
void LudoNumberGsNew::ApplyCapture(const TokenMoveData& move) {
  LudoNumberPlayerControl* victim = nullptr;
  for (LudoNumberPlayerControl* view : ludoNumberPlayerControl) {
    // The test for 0 or higher keeps a captured seat of -1 from matching a view that has no seat.
    if (view != nullptr && view->seat() >= 0 && view->seat() == move.capturedSeatIndex) victim = view;
  }
  if (victim == nullptr) {
    core::logError(std::string(kTag) + "MOVE_TOKEN || the captured seat " + std::to_string(move.capturedSeatIndex) +
                   " is at no seat view");
    return;
  }
  const bool classic = classicMode();
  CoockieMovement* token = victim->token(classic, move.capturedTokenIndex);
  if (token == nullptr) {
    core::logError(std::string(kTag) + "MOVE_TOKEN || the captured token " + std::to_string(move.capturedTokenIndex) +
                   " is no token of seat " + std::to_string(move.capturedSeatIndex));
    return;
  }
  token->KillMove();
  if (killPratical != nullptr && token->ludoNumbersPlayerHome != nullptr) {
    if (LudoNumbersBoxProperty* square = token->ludoNumbersPlayerHome->square(token->myLastBoxIndex + 1)) {
      if (square->anchor() != nullptr) killPratical->object().transform().setPosition(square->anchor()->transform().position());
    }
    killPratical->play();
  }
  if (auto* s = sounds()) {
    // Cuts off the sound still playing on this source before the kill sound starts.
    if (s->soundAudioSource != nullptr) s->soundAudioSource->stop();
    s->TokenKill("killAudio");
  }
  // All the victim's tokens in this mode get the 1.1 scale, not just the captured one.
  for (CoockieMovement* each : victim->tokens(classic)) {
    if (each != nullptr) each->object().transform().setLocalScale({1.1f, 1.1f, 1.1f});
  }
}

void LudoNumberGsNew::ScoreCheck() {
  // Works as a toggle: an answer for a token whose popup is open closes it, and otherwise the
  // popup opens with the score. TokenPressed sends the request outside classic mode only, so the
  // token is looked up in the non-classic list.
  auto* r = receiver();
  if (r == nullptr) return;
  const ScoreViewResData& answer = r->scoreViewRes.data;
  LudoNumberPlayerControl* view = ReturnPlayerFromSeatIndex(answer.seatIndex);
  if (view == nullptr) return;
  CoockieMovement* token = view->token(false, answer.tokenIndex);
  if (token == nullptr) {
    core::logError(std::string(kTag) + "SCORE_CHECK || token " + std::to_string(answer.tokenIndex) + " is no token");
    return;
  }
  const bool leftShowing = token->tokenAwayBG != nullptr && token->tokenAwayBG->activeSelf();
  if (leftShowing) {
    // Closes on the side the popup was opened on, as kept by the token, and not on a side computed
    // from the new score.
    token->HideAwayPopup(token->isRightPopup);
    return;
  }
  token->ShowAwayPopup(answer.score, scorePopupOnRight(view->homeName, answer.score));
}

// ---- Presses -------------------------------------------------------------------------------------

void LudoNumberGsNew::TokenPressed(CoockieMovement& token) {
  auto* builder = LudoNumberEventManager::instance();
  auto* r = receiver();
  if (builder == nullptr || r == nullptr) return;
  // In classic mode a press always asks for a move. In the other modes it does so only on the
  // player's own turn; at other times the same press asks for the token's score. The two requests
  // use different indices, cookieStaticIndex for the move and tokenIndex for the score.
  if (classicMode() || ownSeat() == r->userStartIndex) {
    send(eventName(LudoNumberEventList::MOVE_TOKEN), builder->MoveTokenCoockie(token.cookieStaticIndex));
  } else {
    send(eventName(LudoNumberEventList::SCORE_CHECK), builder->Score(token.tokenIndex));
  }
}

// Hides the arrow on every view at once, before any answer, and leaves the roll itself to the game
// manager.
void LudoNumberGsNew::DicePressed() {
  for (LudoNumberPlayerControl* view : ludoNumberPlayerControl) {
    if (view != nullptr) show(view->ludoNumbersUserData.turnTimeShowArrow, false);
  }
  if (auto* manager = GameManager::instace()) manager->DiceAnimation();
}

void LudoNumberGsNew::StopTokenTouches(int view) {
  if (view < 0 || view >= kMaxSeats || ludoNumberPlayerControl[static_cast<std::size_t>(view)] == nullptr) return;
  // Closes the tokens in playerCoockie only; their rings and markers stay as they are.
  for (CoockieMovement* token : ludoNumberPlayerControl[static_cast<std::size_t>(view)]->ludoNumbersUserData.playerCoockie) {
    if (token != nullptr) token->setClickable(false);
  }
}

// ---- The tie-breaker on the seat views ----------------------------------------------------------

void LudoNumberGsNew::ShowTieBreakerBackground() { show(tieBreakerBackground, true); }

void LudoNumberGsNew::ClearTurnDisplay(int view) {
  if (view < 0 || view >= kMaxSeats || ludoNumberPlayerControl[static_cast<std::size_t>(view)] == nullptr) return;
  LudoNumberPlayerControl& v = *ludoNumberPlayerControl[static_cast<std::size_t>(view)];
  LudoNumbersUserData& d = v.ludoNumbersUserData;
  // A view without tokens is left untouched, including its timer.
  if (d.playerCoockie.empty()) return;
  show(d.turnProfileBlink, false);
  show(d.timeImage != nullptr ? &d.timeImage->object() : nullptr, false);
  show(d.dice, false);
  show(d.turnTimeShowArrow, false);
  show(d.Logo, true);
  if (v.timer != nullptr) v.timer->TurnDataReset();
  for (CoockieMovement* token : d.playerCoockie) {
    if (token != nullptr) token->showMarker(false);
  }
}

// An empty text means that the view is out of range or unset; a home without a name looks the same
// to the caller.
std::string LudoNumberGsNew::homeName(int view) const {
  if (view < 0 || view >= kMaxSeats || ludoNumberPlayerControl[static_cast<std::size_t>(view)] == nullptr) return {};
  return ludoNumberPlayerControl[static_cast<std::size_t>(view)]->homeName;
}

std::string LudoNumberGsNew::shownUserName(int view) const {
  if (view < 0 || view >= kMaxSeats || ludoNumberPlayerControl[static_cast<std::size_t>(view)] == nullptr) return {};
  return ludoNumberPlayerControl[static_cast<std::size_t>(view)]->ludoNumbersUserData.username;
}

void LudoNumberGsNew::AnimateLine(int view, int endPoint, int tokenIndex, bool isRight, std::function<void()> next) {
  // Nothing to draw still calls next, so a chain of lines goes on past a view that is skipped.
  if (endPoint == -1 || view < 0 || view >= kMaxSeats || ludoNumberPlayerControl[static_cast<std::size_t>(view)] == nullptr) {
    if (next) next();
    return;
  }
  const std::size_t v = static_cast<std::size_t>(view);
  tolvi::ui::LineRenderer* line = v < homeLines.size() ? homeLines[v] : nullptr;
  const std::vector<core::Vec3>* points = v < linePoints.size() ? &linePoints[v] : nullptr;
  // Clamps to the points that exist: endPoint 10 with 8 points gives 7, while the popup still
  // shows 10. Without points it is -1, the loop does not run and the popup comes without delay.
  const int last = points != nullptr ? std::min(endPoint, static_cast<int>(points->size()) - 1) : -1;
  core::Ref<LudoNumberGsNew> me(this);
  // The lambda captures nothing and takes all it needs as parameters, because a coroutine keeps
  // its parameters in its own frame, whereas captures would die with this temporary lambda at the
  // end of the statement.
  startRoutine([](core::Ref<LudoNumberGsNew> me, tolvi::ui::LineRenderer* line, const std::vector<core::Vec3>* points, int last,
                  int view, int endPoint, int tokenIndex, bool isRight, std::function<void()> next) -> core::Routine {
    const int base = line != nullptr ? line->positionCount() : 0;
    for (int i = 0; i <= last; ++i) {
      if (line != nullptr) {
        line->setPositionCount(base + i + 1);
        line->setPosition(i, (*points)[static_cast<std::size_t>(i)]);
      }
      // Sets the drawing pace: 8 points take about 0.4 seconds.
      co_await core::wait::seconds(0.05);
    }
    // Checked again after the waits. If the game state is gone, the routine ends and next is not
    // called.
    LudoNumberGsNew* self = me.get();
    if (self == nullptr) co_return;
    LudoNumberPlayerControl* shown = self->ludoNumberPlayerControl[static_cast<std::size_t>(view)];
    if (shown != nullptr && tokenIndex >= 0 && tokenIndex < static_cast<int>(shown->ludoNumbersUserData.playerCoockie.size())) {
      if (CoockieMovement* token = shown->ludoNumbersUserData.playerCoockie[static_cast<std::size_t>(tokenIndex)]) {
        token->ShowAwayPopup(endPoint, isRight);
      }
    }
    if (next) next();
  }(me, line, points, last, view, endPoint, tokenIndex, isRight, std::move(next)));
}

void LudoNumberGsNew::BlinkLine(int view, std::function<void()> next) {
  // For a negative view the cast gives a huge index, but both uses below test the sign first, so
  // it is never used to read.
  const std::size_t v = static_cast<std::size_t>(view);
  tolvi::ui::LineRenderer* line = view >= 0 && v < homeLines.size() ? homeLines[v] : nullptr;
  LudoNumberPlayerControl* shown = view >= 0 && view < kMaxSeats ? ludoNumberPlayerControl[v] : nullptr;
  // A view without a line has nothing to blink, so next runs straight away and the sequence goes
  // on.
  if (line == nullptr) {
    if (next) next();
    return;
  }
  const core::Color colour = lineColour(shown != nullptr && shown->ludoNumbersUserData.ludoNumbersPlayerHome != nullptr
                                            ? shown->ludoNumbersUserData.ludoNumbersPlayerHome->color
                                            : std::optional<COLOR>());
  // The tween outlives this call, so the painter holds a Ref and skips the write once the line is
  // gone.
  core::Ref<tolvi::ui::LineRenderer> held(line);
  auto paint = [held](core::Color c) {
    if (tolvi::ui::LineRenderer* l = held.get()) l->startColor = l->endColor = c;
  };
  tween::value<core::Color>(colour, core::Color::white(), kBlinkTime, paint, tween::TweenTarget(line))
      .setLoops(kBlinkLoops)
      .onComplete([paint, colour, next = std::move(next)] {
        // Puts the home's colour back whatever the last loop left on the line, and does so before
        // next runs.
        paint(colour);
        if (next) next();
      });
}

}  // namespace LudoClassic
