// The game state's table events: the start countdown, the match clock, extra time, missed turns,
// a player leaving, alerts, server popups, emojis, the tie-breaker banners and the match end.

#include <cmath>

#include "game_manager.h"
#include "ludo_host_config.h"
#include "ludo_number_gs_new.h"
#include "ludo_number_ui_manager.h"
#include "ludo_table_rules.h"
#include "socket_number_evnet_receiver.h"
#include "sound_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/core/ref.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/tweens.h"

namespace LudoClassic {

namespace core = tolvi::core;
namespace tween = tolvi::tween;
namespace json = tolvi::json;

namespace {

constexpr const char* kTag = "LudoNumberGsNew || ";
// The ring colour of extra time, live and after a rejoin; a normal turn restored from a snapshot
// uses green.
const core::Color kRed(1, 0, 0, 1);

SocketNumberEvnetReceiver* receiver() { return SocketNumberEvnetReceiver::instance(); }
SoundManager* sounds() { return SoundManager::instance(); }

// Takes null, so callers can pass scene references that may be unset without checking them first.
void show(core::Object* object, bool on) {
  if (object != nullptr) object->setActive(on);
}

// Parses into a separate value and moves it over the target on success alone. After a failure the
// target keeps its earlier content, which matters for extraTime, a member that outlives the
// message.
template <class T>
bool readMessage(std::string_view name, std::string_view text, T& into) {
  auto read = json::read<T>(text, kInboundReadOptions);
  if (!read) {
    core::logError(std::string(kTag) + std::string(name) + " || the message does not read: " + read.error());
    return false;
  }
  into = std::move(*read);
  return true;
}

}  // namespace

// ---- Countdown and clock -------------------------------------------------------------------------

void LudoNumberGsNew::GameTimerStart(std::string_view message) {
  // The state and the settings button change before the message is parsed, so both take effect
  // even when it does not read; the toast, the count screen and the countdown need a readable
  // message.
  if (auto* manager = GameManager::instace()) manager->gameState = GameState::run;
  if (settingBtn != nullptr) settingBtn->setInteractable(false);
  GameTimeStart record;
  if (!readMessage("GAME_TIMER_START", message, record)) return;
  if (tostMessage != nullptr) tostMessage->HideWaitForPlayerToast(true);
  show(timerCountScreen, true);
  CountDownStart(static_cast<int>(record.data.waitingTimer));
}

// Stopping the old routine first keeps a single Countdown working on waitingTimer. Two at once
// would take two off it per second. With zero or fewer seconds nothing is started, and the count
// screen keeps its last text.
void LudoNumberGsNew::CountDownStart(int seconds) {
  waitingTimer = seconds;
  stopRoutine(countdown_);
  if (seconds > 0) {
    countdown_ = startRoutine(Countdown());
  } else {
    // A pending end step checks nothing but waitingTimer == 0, so a start with 0 seconds would let
    // it pass and open the start panel. A positive start needs no such stop: the end step wakes
    // within half a second, before the first decrement, and sees a value above 0.
    stopRoutine(countdownEnd_);
  }
}

// Stops the ticking alone. waitingTimer keeps its value, and an end step that has already been
// started goes on.
void LudoNumberGsNew::StopDecreaseCounter() { stopRoutine(countdown_); }

// Waits before it counts, so a start with 3 writes the texts for 2, 1 and 0 after one, two and
// three seconds. The starting value itself is not written here.
core::Routine LudoNumberGsNew::Countdown() {
  while (true) {
    co_await core::wait::seconds(1);
    --waitingTimer;
    if (timerMessageText != nullptr) timerMessageText->setText(countdownText(waitingTimer));
    if (waitingTimer <= 0) break;
  }
  stopRoutine(countdownEnd_);
  // The reference comes in as a parameter because a coroutine keeps its parameters in its own
  // frame, while captures would live in the lambda object, which is gone after this statement. The
  // Ref also tells after the wait whether the game state still exists.
  countdownEnd_ = startRoutine([](core::Ref<LudoNumberGsNew> me) -> core::Routine {
    co_await core::wait::seconds(0.5);
    LudoNumberGsNew* self = me.get();
    // A new countdown begun during the half second has set another waitingTimer, and the start
    // panel must not open over it.
    if (self == nullptr || self->waitingTimer != 0) co_return;
    if (self->timerCountScreen != nullptr) {
      core::Ref<core::Object> panel(self->startPanel);
      // The count screen shrinks for half a second, and then the start panel is switched on and
      // grows for one second. The panel is looked up again through its Ref because it may have
      // been destroyed while the first tween ran.
      tween::scale(self->timerCountScreen->transform(), 0.0f, 0.5).onComplete([panel] {
        if (core::Object* p = panel.get()) {
          p->setActive(true);
          tween::scale(p->transform(), 1.0f, 1);
        }
      });
    }
  }(core::Ref<LudoNumberGsNew>(this)));
}

// The old routine has to stop before the new one starts, as both would subtract from the same
// configTime and the clock would run at double speed.
void LudoNumberGsNew::MainTimer(double seconds) {
  show(timerText != nullptr ? &timerText->object() : nullptr, true);
  configTime = seconds;
  stopRoutine(clock_);
  clock_ = startRoutine(MatchClock());
}

void LudoNumberGsNew::CancleMainTimer() { stopRoutine(clock_); }

// The first second is taken off after 0.1 s, so a start with 60 shows the text for 59 almost at
// once and the one for 58 a second later. The text is written before the end test, so the final
// value is still shown. When clockText gives no text, the previous one stays.
core::Routine LudoNumberGsNew::MatchClock() {
  co_await core::wait::seconds(0.1);
  while (true) {
    configTime -= 1;
    if (auto text = clockText(configTime); text && timerText != nullptr) timerText->setText(*text);
    if (configTime <= 0) co_return;
    co_await core::wait::seconds(1);
  }
}

// ---- Extra time and misses -----------------------------------------------------------------------

void LudoNumberGsNew::ExtraTimer(std::string_view message) {
  if (auto* s = sounds()) s->TimeSoundStop("timerAudio");
  // After a message that does not read, the rings stay as they are; the ticking sound has already
  // been stopped by then.
  if (!readMessage("USER_EXTRA_TIME_START", message, extraTime)) return;
  auto* r = receiver();
  // The message brings just the time left; the full length of the extra time comes from the
  // sign-up answer. Without a receiver the length is 0.
  const double total = r != nullptr ? r->signUpResponce.data.extraTimer : 0;
  for (LudoNumberPlayerControl* view : ludoNumberPlayerControl) {
    if (view == nullptr || view->timer == nullptr) continue;
    // The ring is reset at each view before the seat test, so the ring of the previous turn does
    // not run on beside the red one.
    view->timer->TurnDataReset();
    if (view->timer->AllPlayerTimerImage != nullptr) view->timer->AllPlayerTimerImage->setFillAmount(1);
    // The test for a seat of 0 or more keeps a view with a negative seat from matching a negative
    // seat number in the message.
    if (view->seat() >= 0 && view->seat() == extraTime.data.startTurnSeatIndex) {
      view->timer->Reapet(extraTime.data.remainingTimer, total, kRed);
    }
  }
}

// Does the work of ExtraTimer with the snapshot's numbers. It has to run after
// UserTurnStartReJoin, which starts a green ring for the same seat; the reset here ends that ring
// and the red one takes its place.
void LudoNumberGsNew::ExtraTimerReJoin(const SignUpResponce& snapshot) {
  if (auto* s = sounds()) s->TimeSoundStop("timerAudio");
  for (LudoNumberPlayerControl* view : ludoNumberPlayerControl) {
    if (view == nullptr || view->timer == nullptr) continue;
    view->timer->TurnDataReset();
    if (view->timer->AllPlayerTimerImage != nullptr) view->timer->AllPlayerTimerImage->setFillAmount(1);
    if (view->seat() >= 0 && view->seat() == snapshot.data.userTurnDetails.currentTurnSeatIndex) {
      view->timer->Reapet(snapshot.data.userTurnDetails.remainingTimer, snapshot.data.extraTimer, kRed);
    }
  }
}

void LudoNumberGsNew::TurnMiss(const LudoClassic::TurnMiss& record) {
  auto* r = receiver();
  if (r == nullptr) return;
  relayAllHomes();
  if (auto* s = sounds()) s->TimeSoundStop("timerAudio");
  if (numberMode()) {
    // The moves left belong to the own player, so another player's miss leaves the counter alone.
    // The new value is one below moveNumberAlltime: with 10 there, the text becomes 9.
    // NumberAnimation is left out when the missed turn was an extra turn.
    if (record.data.playerSeatIndex == ownSeat()) {
      moveNumber = r->moveNumberAlltime - 1;
      if (moveText != nullptr) moveText->setText(std::to_string(moveNumber));
      if (!r->isExtraTurn) {
        if (auto* screens = LudoNumberUiManager::instance()) screens->NumberAnimation();
      }
    }
  } else {
    for (LudoNumberPlayerControl* view : ludoNumberPlayerControl) {
      if (view != nullptr) show(view->ludoNumbersUserData.turnTimeShowArrow, false);
    }
  }
  LudoNumberPlayerControl* view = nullptr;
  // The loop does not break, so if two views had the same seat the later one would be taken.
  for (LudoNumberPlayerControl* each : ludoNumberPlayerControl) {
    if (each != nullptr && each->seat() >= 0 && each->seat() == r->turnMiss.data.playerSeatIndex) view = each;
  }
  if (view == nullptr) {
    core::logError(std::string(kTag) + "TURN_MISSED || seat " + std::to_string(r->turnMiss.data.playerSeatIndex) +
                   " is at no seat view");
    return;
  }
  TurnMissCommon(*view, record.data.totalTurnMissCounter);
}

// Takes the total number of misses, not a step, so applying the same event twice gives the same
// picture. With a count of 2 and three lives, the first two get their child object switched on and
// the third gets it switched off; a count of 0 clears the row, and a count beyond the row fills
// it.
void LudoNumberGsNew::TurnMissCommon(LudoNumberPlayerControl& view, int count) {
  LudoNumbersUserData& d = view.ludoNumbersUserData;
  for (std::size_t k = 0; k < d.lives.size(); ++k) {
    const bool filled = static_cast<int>(k) < count;
    if (d.lives[k] != nullptr && d.lives[k]->child(0) != nullptr) d.lives[k]->child(0)->setActive(filled);
    // boxList follows the same index but may be shorter than lives, hence its own bound.
    if (k < d.boxList.size()) show(d.boxList[k], filled);
  }
  // Goes through both token sets, so the markers are cleared whatever the mode is.
  for (bool classic : {false, true}) {
    for (CoockieMovement* token : view.tokens(classic)) {
      if (token != nullptr) token->showMarker(false);
    }
  }
  if (d.infoBtn != nullptr) tween::scale(d.infoBtn->transform(), core::Vec3{1, 1, 0}, 0.2);
}

void LudoNumberGsNew::TurnMissReJoin(const SignUpResponce& snapshot) {
  if (auto* s = sounds()) s->TimeSoundStop("timerAudio");
  for (const PlayerInfo& player : snapshot.data.playerInfo) {
    const int count = player.missedTurnCount;
    // A count outside 1 to 3 leaves the marks of that seat as they are, and the remaining players
    // are still handled.
    if (count < 1 || count > 3) continue;
    LudoNumberPlayerControl* view = nullptr;
    for (LudoNumberPlayerControl* each : ludoNumberPlayerControl) {
      if (each != nullptr && each->seat() >= 0 && each->seat() == player.seatIndex) view = each;
    }
    if (view == nullptr) continue;
    auto& lives = view->ludoNumbersUserData.lives;
    for (std::size_t k = 0; k < lives.size() && k < 3; ++k) {
      if (lives[k] != nullptr && lives[k]->child(0) != nullptr) lives[k]->child(0)->setActive(static_cast<int>(k) < count);
    }
  }
}

// ---- Leaving and alerts --------------------------------------------------------------------------

void LudoNumberGsNew::ShowLeftSeat(LudoNumberPlayerControl& view) {
  // Handles both token sets, so it does not depend on the mode. The tokens are hidden and also
  // moved under tokenKill, so they no longer hang on the squares they stood on.
  LudoNumbersUserData& d = view.ludoNumbersUserData;
  view.object().setActive(false);
  for (bool classic : {false, true}) {
    for (CoockieMovement* token : view.tokens(classic)) {
      if (token == nullptr) continue;
      if (tokenKill != nullptr) token->object().setParent(tokenKill, true);
      token->object().setActive(false);
    }
  }
  show(d.turnProfileBlink, false);
  show(d.leaveTableImage, true);
  show(d.smallRoundImage, false);
  show(d.scoreBox, false);
}

void LudoNumberGsNew::LeaveTable(const LeaveTableEvent& record) {
  LudoNumberPlayerControl* view = nullptr;
  for (LudoNumberPlayerControl* each : ludoNumberPlayerControl) {
    if (each != nullptr && each->seat() >= 0 && each->seat() == record.data.playerSeatIndex) view = each;
  }
  if (view == nullptr) {
    core::logError(std::string(kTag) + "LEAVE_TABLE || seat " + std::to_string(record.data.playerSeatIndex) + " is at no seat view");
    return;
  }
  // Another player's leaving changes that player's seat and nothing else. The own player's leaving
  // also exits the game, and this comes last because OnClickExit may take the table down.
  const bool own = ownView(*view);
  ShowLeftSeat(*view);
  if (own) {
    if (auto* manager = GameManager::instace()) manager->OnClickExit();
  }
}

// Ends the visible play: the match clock stops and each seat view loses its turn signs, with the
// logo in place of the dice or number. The panel opens even without a receiver, in which case its
// text stays unchanged.
void LudoNumberGsNew::Alert() {
  auto* r = receiver();
  CancleMainTimer();
  show(startPanel, false);
  show(alertPanel, true);
  if (alertText != nullptr && r != nullptr) alertText->setText(r->alertMessage.data.message, true);
  for (LudoNumberPlayerControl* view : ludoNumberPlayerControl) {
    if (view == nullptr) continue;
    LudoNumbersUserData& d = view->ludoNumbersUserData;
    show(d.animatorOnTurn, false);
    show(d.timeImage != nullptr ? &d.timeImage->object() : nullptr, false);
    show(d.Logo, true);
    show(numberMode() ? d.diceNumber : d.dice, false);
    show(d.turnTimeShowArrow, false);
    show(d.turnProfileBlink, false);
    show(d.infoBtn, false);
  }
}

// ---- Server popups -------------------------------------------------------------------------------

void LudoNumberGsNew::ShowPopUp(const PopUp& record) {
  const tolvi::gamenet::ServerPopupData& data = record.data;
  // Another popup type is ignored completely: it returns before the reconnection animation is
  // stopped at the end.
  if (!(data.popupType == "commonPopup")) return;
  const auto plan = tolvi::gamenet::planButtons(data, serverCommonPopupButtons.size());
  // The buttons are planned before anything on screen is touched, so a refused plan leaves the
  // popup as it was, listeners included. The reconnection animation stops in that case too.
  if (!plan.ok()) {
    core::logError(std::string(kTag) + "SHOW_POPUP || " + plan.problem);
  } else {
    if (serverCommonPopupTitle != nullptr) serverCommonPopupTitle->setText(data.title.str(), true);
    if (serverCommonPopupMessage != nullptr) serverCommonPopupMessage->setText(data.message.str(), true);
    popupShownMethods.clear();
    for (std::size_t i = 0; i < serverCommonPopupButtons.size(); ++i) {
      tolvi::ui::Button* button = serverCommonPopupButtons[i];
      if (button == nullptr) continue;
      // The button objects are reused from popup to popup. Without this, a click would also run
      // the methods of earlier popups.
      button->onClick().removeAllListeners();
      // Buttons beyond the plan are hidden: with three in the scene and two planned, the third
      // goes.
      button->object().setActive(i < plan.buttons.size());
      if (i >= plan.buttons.size()) continue;
      const tolvi::gamenet::PopupButton& planned = plan.buttons[i];
      if (i < serverCommonPopupButtonsText.size() && serverCommonPopupButtonsText[i] != nullptr) {
        serverCommonPopupButtonsText[i]->setText(planned.text, true);
      }
      // In a plan that is not wired, the buttons show their text but get no listener, place or
      // colour, and popupShownMethods stays empty.
      if (!plan.wired) continue;
      // With two buttons just the first is moved, to the left; the second keeps its place in the
      // scene. A lone button is centred.
      if (plan.buttons.size() == 2 && i == 0) tolvi::ui::rectOf(&button->object())->setAnchoredPosition({-150, -163.6f});
      if (plan.buttons.size() == 1) tolvi::ui::rectOf(&button->object())->setAnchoredPosition({0, -163.6f});
      if (auto* image = button->object().getComponent<tolvi::ui::Image>()) {
        if (planned.look == "green") image->setColor(core::Color::rgb8(46, 170, 96));
        if (planned.look == "red") image->setColor(core::Color::rgb8(214, 69, 69));
      }
      popupShownMethods += (popupShownMethods.empty() ? "" : ",") + planned.method;
      // Copied by value, because planned points into the plan, which is gone by the time of a
      // click.
      const std::string method = planned.method;
      button->onClick().addListener([this, method] { popupMethods_.call(method); });
    }
    show(serverCommonPopup, true);
    if (serverCommonPopup != nullptr) {
      // Starts from scale zero so that the popup grows into view. The loader is set when the
      // growth ends, on or off by isPopup, and is looked up again in case it was destroyed
      // meanwhile.
      serverCommonPopup->transform().setLocalScale({0, 0, 0});
      core::Ref<core::Object> loader(serverCommonPopupLoader);
      const bool loading = data.isPopup;
      tween::scale(serverCommonPopup->transform(), 1.0f, 0.5).setEase(tween::Ease::OutBack).onComplete([loader, loading] {
        if (core::Object* l = loader.get()) l->setActive(loading);
      });
    }
  }
  if (auto* screensManager = LudoNumberUiManager::instance()) screensManager->StopReconntionAnimation();
}

void LudoNumberGsNew::ClosePopup() { show(serverCommonPopup, false); }

// ---- Emoji ---------------------------------------------------------------------------------------

void LudoNumberGsNew::EmojiSet(const EmojiResponse& record) {
  const int number = record.Data.emoji;
  // emojiCount starts at 0, so until the scene sets it each number is refused here.
  if (number < 0 || number >= emojiCount) {
    core::logError(std::string(kTag) + "EMOJI || emoji " + std::to_string(number) + " has no animation");
    return;
  }
  if (auto* screens = LudoNumberUiManager::instance()) screens->EmojiClose();
  if (!emojiPrefab) return;
  auto* manager = GameManager::instace();
  core::Object* place = nullptr;
  // The own player sits at view 0, so the own emoji goes there without a search. Other senders are
  // found by the user id stored when their seat was filled.
  if (manager != nullptr && record.Data.userId == manager->selfUserID) {
    place = ludoNumberPlayerControl[0] != nullptr ? ludoNumberPlayerControl[0]->ludoNumbersUserData.emojiTransform : nullptr;
  } else {
    for (LudoNumberPlayerControl* view : ludoNumberPlayerControl) {
      if (view != nullptr && view->ludoNumbersUserData.userId == record.Data.userId) place = view->ludoNumbersUserData.emojiTransform;
    }
  }
  // A sender no seat shows: the place of the previous emoji.
  if (place == nullptr) place = cloneEmojiParent.get();
  if (place == nullptr) {
    core::logError(std::string(kTag) + "EMOJI || no place for the emoji of " + record.Data.userId + ": not shown");
    return;
  }
  // Remembered for a later sender without a seat. It is held as a Ref, so a place destroyed since
  // then reads as null and the emoji is skipped with a log.
  cloneEmojiParent = place;
  core::Object* copy = core::instantiate(emojiPrefab, place);
  if (copy == nullptr) return;
  tolvi::ui::rectOf(copy)->setAnchoredPosition({0, 0});
  if (emojiShows) emojiShows(*copy, number);
  if (auto* s = sounds()) s->EmojiSoundPlay(number);
  core::destroy(copy, 2.2);
}

// ---- Tie-breaker banners -------------------------------------------------------------------------

void LudoNumberGsNew::ShowExtraScoreAnim(const std::string& userName) {
  // The banner grows for 0.75 s, stays for 4 s, shrinks for 0.3 s and is then switched off, about
  // 5 s in total. Each step finds it again through the Ref, since it may be destroyed in between.
  if (extraScore == nullptr) return;
  extraScore->setActive(true);
  extraScore->transform().setLocalScale({0, 0, 0});
  if (extraScoreText != nullptr) extraScoreText->setText(userName + " GETS +5 POINTS", true);
  core::Ref<core::Object> banner(extraScore);
  tween::scale(extraScore->transform(), 1.0f, 0.75).setEase(tween::Ease::OutBack).onComplete([banner] {
    core::Object* b = banner.get();
    if (b == nullptr) return;
    tween::scale(b->transform(), 0.0f, 0.3).setEase(tween::Ease::InBack).setDelay(4).onComplete([banner] {
      if (core::Object* o = banner.get()) o->setActive(false);
    });
  });
}

void LudoNumberGsNew::ShowTokenHomeAnim() {
  if (tokenHome == nullptr) return;
  tokenHome->setActive(true);
  tokenHome->transform().setLocalScale({0, 0, 0});
  auto* image = tokenHome->getComponent<tolvi::ui::Image>();
  // The previous showing ended by fading the image to zero, so without this reset the banner would
  // be invisible the second time.
  if (image != nullptr) image->setColor(image->color().withAlpha(1));
  core::Ref<core::Object> banner(tokenHome);
  tween::scale(tokenHome->transform(), 1.0f, 0.75).setEase(tween::Ease::OutBack).onComplete([banner] {
    core::Object* b = banner.get();
    if (b == nullptr) return;
    auto* picture = b->getComponent<tolvi::ui::Image>();
    // Without an image there is nothing to fade, so the banner is hidden as soon as it has grown.
    if (picture == nullptr) {
      b->setActive(false);
      return;
    }
    tolvi::ui::fade(*picture, 0, 0.75).setEase(tween::Ease::OutBack).setDelay(4).onComplete([banner] {
      if (core::Object* o = banner.get()) o->setActive(false);
    });
  });
}

// ---- Match end -----------------------------------------------------------------------------------

void LudoNumberGsNew::Battle() {
  // A repeated result restarts the sequence. The earlier routine may still be in its one-second
  // wait and would otherwise fill the panel and play the sound as well.
  stopRoutine(battle_);
  battle_ = startRoutine(BattleFinishRoutine());
}

// Clears the table at once, keeps the wait panel up for a second, then opens the result. The
// result is read from the receiver after the wait, so the data of the latest message is shown.
core::Routine LudoNumberGsNew::BattleFinishRoutine() {
  CancleMainTimer();
  if (auto* screens = LudoNumberUiManager::instance()) screens->ResetGame();
  show(MoveLeftView, false);
  show(timerView, false);
  show(waitPanel, true);
  for (LudoNumberPlayerControl* view : ludoNumberPlayerControl) {
    if (view == nullptr) continue;
    LudoNumbersUserData& d = view->ludoNumbersUserData;
    view->hideRings();
    for (CoockieMovement* token : d.playerCoockie) {
      if (token != nullptr) token->object().setActive(false);
    }
    if (view->timer != nullptr) view->timer->TurnDataReset();
    show(numberMode() ? d.diceNumber : d.dice, false);
    show(d.turnTimeShowArrow, false);
    show(d.Logo, true);
    show(d.turnProfileBlink, false);
    show(d.animatorOnTurn, false);
    if (d.diceNumberText != nullptr) show(&d.diceNumberText->object(), false);
  }
  co_await core::wait::seconds(1);
  auto* r = receiver();
  if (r == nullptr) co_return;
  const std::string ownId = r->signUpResponce.userId;
  // Has to come before the result sound below, which it would otherwise cut off.
  if (auto* s = sounds()) s->StopAll();
  show(winPanel, true);
  show(waitPanel, false);
  show(board, false);
  SetWinnerData(r->battleFinish.data);
  for (const BattlePlayer& player : r->battleFinish.data.payload.players) {
    // The rows are filled for all players, but header, banners and sound follow the own player's
    // entry. If the own id is not in the list, none of these change.
    if (player.userId != ownId) continue;
    if (player.winType == "win" || player.winType == "lost" || player.winType == "tie") resultShown = player.winType;
    if (winPanalHeader != nullptr && !resultShown.empty()) {
      winPanalHeader->setText(player.winType == "win" ? "YOU WIN" : player.winType == "lost" ? "YOU LOSE" : "TIE");
    }
    show(youWin, player.winType == "win");
    show(youLose, player.winType == "lost");
    show(gameTie, player.winType == "tie");
    if (auto* s = sounds()) {
      if (player.winType == "win") s->SoundPlay("winAudio");
      // A tie plays the same sound as a loss.
      if (player.winType == "lost" || player.winType == "tie") s->SoundPlay("loseAudio");
    }
  }
}

void LudoNumberGsNew::SetWinnerData(const BattleFinishData& data) {
  const auto& players = data.payload.players;
  // The large panel is for exactly four players; any other number goes to the two-player list.
  // Three players on a list of two rows would show the first two and log the rest.
  const bool four = players.size() == 4;
  show(fourPlayer, four);
  show(twoPlayer, !four);
  const auto& rows = four ? fourPlayerDataList : twoPlayerDataList;
  if (players.size() > rows.size()) {
    core::logError(std::string(kTag) + "BATTLE_FINISH || " + std::to_string(players.size()) + " players for " +
                   std::to_string(rows.size()) + " result rows: the rest is not shown");
  }
  for (std::size_t i = 0; i < players.size() && i < rows.size(); ++i) {
    const BattlePlayer& player = players[i];
    const LudoNumberResultPlayerData& row = rows[i];
    show(row.row, true);
    if (row.userName != nullptr) row.userName->setText(player.username, true);
    if (row.score != nullptr) row.score->setText(std::to_string(player.score));
    if (row.winAmount != nullptr) row.winAmount->setText(prizeText(player.winAmount));
    if (auto* screens = LudoNumberUiManager::instance()) screens->SpriteLoder(row.profilePic, player.avatar);
    // A tie gets the crown and the green box just like a win. With an unknown result type the
    // crown is hidden and the box keeps its colour.
    const bool crowned = player.winType == "win" || player.winType == "tie";
    show(row.crown, crowned);
    if (row.boxImage != nullptr) {
      if (crowned) row.boxImage->setColor(core::Color::rgb8(46, 170, 96));
      if (player.winType == "lost") row.boxImage->setColor(core::Color::rgb8(60, 110, 200));
    }
  }
}

}  // namespace LudoClassic
