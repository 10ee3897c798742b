/*
 * Drives a scripted tutorial by switching scene objects on and off. Next_FTUE is the centre: it
 * runs the step `TutorialIndex` names and counts on, called by the token routines here and open to
 * callers outside. In the dice modes DiceRolled opens the way on after a roll; a token tap starts
 * a move coroutine that sets `TutorialIndex` itself before calling Next_FTUE. The timings are
 * fixed waits that run beside the animations, not waits for their end. EndTutorial leaves the
 * tutorial for the sign-up popup or the connection.
 */
#include "ftue_manager.h"

#include "game_manager.h"
#include "ludo_host_config.h"
#include "ludo_number_ui_manager.h"
#include "socket_connection.h"
#include "sound_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/core/ref.h"
#include "tolvi/prefs/store.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/tweens.h"

namespace LudoClassic {

namespace core = tolvi::core;
namespace tween = tolvi::tween;
namespace ui = tolvi::ui;

namespace {

constexpr const char* kTag = "FTUEManager || ";

// Null is accepted here and in the helpers below, so a scene may leave objects unassigned.
void show(core::Object* object, bool on) {
  if (object != nullptr) object->setActive(on);
}

bool active(core::Object* object) { return object != nullptr && object->activeInHierarchy(); }

void play(tolvi::audio::AudioSource* source) {
  if (source != nullptr) source->play();
}

void stop(tolvi::audio::AudioSource* source) {
  if (source != nullptr) source->stop();
}

void toFront(core::Object* object) {
  if (object != nullptr) object->setAsLastSibling();
}

// The token's own "scaleup": a short pulse of its scale.
void scaleUp(core::Object* token) {
  if (token != nullptr) tween::punchScale(token->transform(), {0.2f, 0.2f, 0}, 0.2, 2);
}

}  // namespace

bool FTUEManager::numberMode() const { return hostConfig().lobbyData.gameModeName == "NUMBER"; }

// Without a connection object the device counts as online, so the taps and the end are not
// blocked.
bool FTUEManager::online() const {
  auto* connection = SocketConnection::instance();
  return connection == nullptr || connection->IsInternetConnectedCheck();
}

void FTUEManager::ShowTutorial() {
  show(display, false);
  show(FTUE_Panel, true);
}

// Arrows, dice, number panels and the capture highlights are not in this list; Next_FTUE and the
// move routines have to switch those themselves.
void FTUEManager::HideStepObjects() {
  for (core::Object* o : {Step1UI, Step2UI, tokens, TokenForStep2, Step5UI, greenKillType, blueKillToken, Step6UI, greenInHome, Step8UI,
                          tieBreakerUI}) {
    show(o, false);
  }
}

// Because this hides the step objects first, a caller must show its own after the call, or they
// vanish again. An index outside the texts is logged and leaves the old message standing, with the
// objects already hidden.
void FTUEManager::ShowText(int index) {
  HideStepObjects();
  show(tutorialTextDisplay, true);
  const auto& texts = numberMode() ? TutorialMessagesForNumberMode : TutorialMessages;
  if (index < 0 || index >= static_cast<int>(texts.size())) {
    core::logError(std::string(kTag) + "no tutorial text " + std::to_string(index));
    return;
  }
  if (TutorialTextMessage != nullptr) TutorialTextMessage->setText(texts[static_cast<std::size_t>(index)], true);
}

void FTUEManager::SetScores(const std::string& own, const std::string& opponent) {
  if (Score_Txt != nullptr) Score_Txt->setText(own);
  if (OpponentScore_Txt != nullptr) OpponentScore_Txt->setText(opponent);
}

void FTUEManager::SetNextUsable(bool usable) {
  if (NextButton != nullptr) NextButton->setInteractable(usable);
}

// Moving the panel to the last sibling draws it over its neighbours; step 7 of the switch takes
// `Moves_Left_BG` back down.
void FTUEManager::ShowMovesLeftPanel() {
  core::Object* panel = numberMode() ? Moves_Left_BG_ForNumberMode : Moves_Left_BG;
  show(panel, true);
  toFront(panel);
}

void FTUEManager::Next_FTUE() {
  // `TutorialIndex` already names the following step while this one runs. With the index at 2,
  // case 2 runs and 3 is left behind. From 8 on nothing happens but the counting.
  const int k = TutorialIndex++;
  const bool number = numberMode();
  switch (k) {
    case 0:
      ShowText(1);
      show(Step1UI, true);
      if (number) {
        show(numnerviewPanal, true);
        show(num, true);
        show(dice, false);
        show(step1Arrow, false);
      } else {
        // Next stays off until DiceRolled finds `Step1UI` active and turns it on.
        show(NextArrow, false);
        SetNextUsable(false);
        show(numnerviewPanal, false);
        show(num, false);
        show(dice, true);
        show(step1Arrow, true);
      }
      play(nextBtnSound);
      break;
    case 1:
      ShowText(2);
      show(Step2UI, true);
      // Both modes wait for the token tap here; Step2Move turns Next on again.
      SetNextUsable(false);
      show(NextArrow, false);
      for (core::Object* o : {tokens, TokenForStep2, step2.arrow, tokenParent}) show(o, true);
      show(dice2, !number);
      show(num2, number);
      play(nextBtnSound);
      break;
    case 2:
      // Step2Move leads here and makes Next usable after this call, since this case does not touch
      // the button.
      ShowMovesLeftPanel();
      ShowText(3);
      break;
    case 3:
      if (number) {
        show(Moves_Left_BG_ForNumberMode, false);
        show(numnerviewPanal, false);
        show(scoreStep4, true);
        show(score2Step4, true);
        show(arrowStep4, false);
        show(logoStpe4, false);
      } else {
        // The dice modes wait for a roll; DiceRolled knows this step by `CaptureStepHighLight`
        // being active.
        show(NextArrow, false);
        SetNextUsable(false);
        show(Moves_Left_BG, false);
        show(scoreStep4, false);
        show(score2Step4, false);
        show(arrowStep4, true);
        show(logoStpe4, true);
      }
      show(CaptureStepHighLight, true);
      toFront(CaptureStep);
      ShowText(4);
      play(nextBtnSound);
      break;
    case 4:
      show(CaptureStepHighLight, false);
      show(step5.arrow, true);
      show(numberViewPanalStep5, number);
      show(num5, number);
      show(dice5, !number);
      // The capture later changes these to 49 and 37: nine points gained by the player and nine
      // lost by the opponent.
      SetScores("40", "46");
      ShowText(5);
      for (core::Object* o : {Step5UI, blueKillToken, greenKillType}) show(o, true);
      SetNextUsable(false);
      show(NextArrow, false);
      play(nextBtnSound);
      break;
    case 5:
      show(num6, number);
      show(dice6, !number);
      // `arrow6` belongs to the dice and `step6.arrow` to the token. The number mode has no roll
      // to wait for, so the token's arrow shows at once; otherwise DiceRolled shows it.
      show(arrow6, !number);
      show(step6.arrow, number);
      if (number) show(numberViewPanalStep6, true);
      SetNextUsable(false);
      show(NextArrow, false);
      ShowText(6);
      SetScores("60", "46");
      show(Step6UI, true);
      show(greenInHome, true);
      break;
    case 6:
      ShowMovesLeftPanel();
      if (number) show(numnerviewPanal, false);
      show(CaptureStepHighLightSecond, true);
      show(arrowOnHighLightScoreOnFTUE, true);
      ShowText(7);
      break;
    case 7: {
      play(nextBtnSound);
      show(arrowOnHighLightScoreOnFTUE, false);
      show(number ? Moves_Left_BG_ForNumberMode : Moves_Left_BG, false);
      show(CaptureStepHighLightSecond, false);
      // Undoes the move to the front made by ShowMovesLeftPanel.
      if (Moves_Left_BG != nullptr) Moves_Left_BG->setSiblingIndex(1);
      auto* screens = LudoNumberUiManager::instance();
      // Without `isTieBreaker` this step just clears the highlights and leaves the text as it is.
      if (screens != nullptr && screens->isTieBreaker) startRoutine(ShowTieBreaker());
      break;
    }
    default: break;
  }
}

// ShowText hides the step panels before a new one shows, so the first active panel tells which
// step the roll belongs to. The capture step has no panel of its own and is told by its highlight,
// tested last. Steps 1 and 4 open Next, while steps 5 and 6 point to the token to be tapped.
void FTUEManager::DiceRolled(core::Object* arrow) {
  if (active(Step1UI)) {
    show(NextArrow, true);
    show(arrow, false);
    SetNextUsable(true);
  } else if (active(Step5UI)) {
    show(step5.arrow, true);
    show(arrow, false);
  } else if (active(Step6UI)) {
    show(step6.arrow, true);
    show(arrow, false);
    // Set directly, since ShowText would hide the objects of the step still in progress.
    if (TutorialTextMessage != nullptr) TutorialTextMessage->setText("Reaching home with a token will score points as well");
  } else if (active(CaptureStepHighLight)) {
    show(arrow, false);
    show(NextArrow, true);
    SetNextUsable(true);
  }
}

// ---- Token taps ----------------------------------------------------------------------------------

void FTUEManager::Step2TokenClick() {
  // `moved` is set below before the routine starts, so a second tap during the walk cannot start
  // another one.
  if (step2.moved) return;
  if (TokenForStep2 != nullptr) {
    // Just x changes; y and z keep the values read here.
    core::Vec3 at = TokenForStep2->transform().localPosition();
    at.x = -67.9f;
    TokenForStep2->transform().setLocalPosition(at);
  }
  for (core::Object* ring : step2.rings) show(ring, false);
  step2.moved = true;
  startRoutine(Step2Move());
}

core::Routine FTUEManager::Step2Move() {
  show(step2.arrow, false);
  // Not awaited: the walk runs beside this routine. A square takes 0.21 s, so four squares need
  // 0.84 s and end within the 0.9 s waited before the next step. A longer path needs longer waits.
  startRoutine(TokenMove(step2.token, step2.wayPoints, true));
  co_await core::wait::seconds(0.6);
  // The opponent's text is read back and written again, so that score stays as it was.
  SetScores("3", OpponentScore_Txt != nullptr ? OpponentScore_Txt->text() : "");
  show(NextArrow, true);
  co_await core::wait::seconds(0.3);
  // Set outright instead of trusting the count, so the right step follows even if Next_FTUE ran in
  // the meantime.
  TutorialIndex = 2;
  Next_FTUE();
  SetNextUsable(true);
}

void FTUEManager::Step5TokenClick() {
  // Tested before `moved` is set, so a tap without network is not used up and can be repeated.
  if (step5.moved || !online()) return;
  for (core::Object* ring : step5.rings) show(ring, false);
  step5.moved = true;
  startRoutine(Step5Move());
}

core::Routine FTUEManager::Step5Move() {
  show(step5.arrow, false);
  startRoutine(TokenMove(step5.token, step5.wayPoints, false));
  // Gives the player's token time to arrive before the captured one is sent back: three squares
  // take 0.63 s.
  co_await core::wait::seconds(0.8);
  play(tokenMoveSound);
  SetScores("49", "37");
  startRoutine(CaptureMove(Step_5_OpponentToken, Step5_Opponent_Way_Points));
  // Together with the next wait this leaves 2 s for the capture walk, room for about 200 squares
  // at 0.01 s each.
  co_await core::wait::seconds(1.8);
  co_await core::wait::seconds(0.2);
  // Case 5 keeps Next off, so unlike the other two moves this one does not turn it on afterwards.
  TutorialIndex = 5;
  Next_FTUE();
}

void FTUEManager::Step6TokenClick() {
  if (step6.moved || !online()) return;
  for (core::Object* ring : step6.rings) show(ring, false);
  step6.moved = true;
  startRoutine(Step6Move());
}

core::Routine FTUEManager::Step6Move() {
  show(step6.arrow, false);
  startRoutine(TokenMove(step6.token, step6.wayPoints, true));
  co_await core::wait::seconds(1);
  // The move and capture sounds are cut so that the home sound plays alone.
  stop(tokenMoveSound);
  stop(tokenKillSound);
  if (tokenAtHomePartical != nullptr) tokenAtHomePartical->play();
  play(tokenAtHomeSound);
  if (Plus56PointsMessage != nullptr) {
    core::Object* message = Plus56PointsMessage;
    message->setActive(true);
    // Starts from nothing so that the tween to 1 makes the message grow; the alpha goes back to 1
    // because the fade below ends at 0.
    message->transform().setLocalScale({0, 0, 0});
    if (auto* group = message->getComponent<ui::Image>()) group->setColor(group->color().withAlpha(1));
    core::Ref<core::Object> held(message);
    // The message grows for 0.75 s, stands for 0.5 s and fades for 0.75 s, so it is hidden after
    // about 2 s. The routine goes on after 1 s, so the message overlaps the next step. Both
    // callbacks hold a Ref because the object may be gone by then.
    tween::scale(message->transform(), 1.0f, 0.75).setEase(tween::Ease::InOutBack).onComplete([held] {
      core::Object* m = held.get();
      if (m == nullptr) return;
      auto* image = m->getComponent<ui::Image>();
      if (image == nullptr) {
        m->setActive(false);
        return;
      }
      ui::fade(*image, 0, 0.75).setDelay(0.5).onComplete([held] {
        if (core::Object* again = held.get()) again->setActive(false);
      });
    });
  }
  co_await core::wait::seconds(1);
  // 60 from the step before plus the 56 of the message.
  SetScores("116", OpponentScore_Txt != nullptr ? OpponentScore_Txt->text() : "");
  TutorialIndex = 6;
  Next_FTUE();
  SetNextUsable(true);
}

// ---- Token moves ---------------------------------------------------------------------------------

core::Routine FTUEManager::TokenMove(core::Object* token, std::vector<LudoNumbersBoxProperty*> squares, bool vertical) {
  if (token == nullptr) co_return;
  core::Ref<core::Object> held(token);
  token->transform().setLocalScale({1.5f, 1.5f, 1.5f});
  // `squares` is a parameter by value, so the coroutine keeps its own list across the waits. The
  // token is fetched anew for each square, because it may be destroyed during a wait. A square
  // without a holder is skipped without waiting.
  for (LudoNumbersBoxProperty* square : squares) {
    core::Object* t = held.get();
    if (t == nullptr) co_return;
    if (square == nullptr || square->holder() == nullptr) continue;
    t->setParent(square->holder(), true);
    ui::RectTransform* rect = ui::rectOf(t);
    // Measured against the new holder, whose centre is 0, 0. A vertical move from 12, -80 is set
    // to 0, -80 and then slides its y to 0.
    const ui::Vec2 at = rect->anchoredPosition();
    // One axis snaps to the holder's centre, the other slides there.
    rect->setAnchoredPosition(vertical ? ui::Vec2{0, at.y} : ui::Vec2{at.x, 0});
    // Copied so that the callback does not reach through the manager, which may be gone when the
    // slide ends.
    tolvi::audio::AudioSource* moveSound = tokenMoveSound;
    (vertical ? ui::tweenAnchoredY(*rect, 0, kSlideTime) : ui::tweenAnchoredX(*rect, 0, kSlideTime)).onComplete([moveSound] {
      play(moveSound);
    });
    scaleUp(t);
    // Slightly longer than the 0.2 s slide, so the token has arrived before it gets its next
    // parent.
    co_await core::wait::seconds(kStepWait);
    if (square->trail != nullptr) {
      square->trail->setColor(greenColor);
      ui::fade(*square->trail, 0, 1).setEase(tween::Ease::OutSine);
    }
  }
}

// Sends the captured token back square by square. Each slide takes 0.005 s and moves both axes at
// once, so it ends within the 0.01 s step; its arrival cuts the move sound and plays the kill
// sound and particles again. A null square still costs its step of time, unlike in TokenMove.
core::Routine FTUEManager::CaptureMove(core::Object* token, std::vector<LudoNumbersBoxProperty*> squares) {
  if (token == nullptr) co_return;
  core::Ref<core::Object> held(token);
  core::Ref<FTUEManager> me(this);
  for (LudoNumbersBoxProperty* square : squares) {
    core::Object* t = held.get();
    if (t == nullptr) co_return;
    if (square != nullptr && square->holder() != nullptr) {
      t->setParent(square->holder(), true);
      ui::tweenAnchoredPosition(*ui::rectOf(t), {0, 0}, 0.005).onComplete([me] {
        FTUEManager* self = me.get();
        if (self == nullptr) return;
        stop(self->tokenMoveSound);
        play(self->tokenKillSound);
        if (self->killPartical != nullptr) self->killPartical->play();
      });
      scaleUp(t);
    }
    co_await core::wait::seconds(kCaptureStep);
  }
}

// ---- The tie-breaker's demonstration ---------------------------------------------------------------

core::Routine FTUEManager::ShowTieBreaker() {
  // Nothing clears this flag again, so tieBreakerRunning stays true once the demonstration has
  // begun.
  tieBreakerShown_ = true;
  HideStepObjects();
  SetScores("100", "100");
  show(tutorialTextDisplay, false);
  show(tieBreakerUI, true);
  show(NextArrow, false);
  for (core::Object* o : {tieNextButton, tieArrow}) show(o, true);
  for (ui::LineRenderer* line : {line1, line2}) {
    if (line != nullptr) line->object().setActive(true);
  }
  // Both lines grow side by side, and the closing button does not wait for them: a path of 20
  // squares takes 0.6 s and is still being drawn when the button appears after 0.5 s.
  startRoutine(DrawLine(line1, redPath));
  startRoutine(DrawLine(line2, yellowPath));
  co_await core::wait::seconds(kClosingButtonDelay);
  show(Step7LetsPlayBtn, true);
}

core::Routine FTUEManager::DrawLine(ui::LineRenderer* line, std::vector<LudoNumbersBoxProperty*> path) {
  if (line == nullptr) co_return;
  core::Ref<ui::LineRenderer> held(line);
  for (LudoNumbersBoxProperty* square : path) {
    ui::LineRenderer* l = held.get();
    if (l == nullptr) co_return;
    if (square != nullptr) {
      // Points are appended behind those the line already has: with three points the count becomes
      // 4 and the new one goes to index 3. The count must grow first, so that the index exists.
      const int n = l->positionCount();
      l->setPositionCount(n + 1);
      l->setPosition(n, square->object().transform().position());
    }
    co_await core::wait::seconds(kLineStep);
  }
}

// ---- The end ---------------------------------------------------------------------------------------

void FTUEManager::EndTutorial() {
  // Checked before `ended_` is set, so an attempt without network can be repeated.
  if (!online()) return;
  if (ended_) return;  // the connection opens once
  ended_ = true;
  show(FTUE_Panel, false);
  show(display, true);
  if (auto* sounds = SoundManager::instance()) sounds->MusicPlay();
  auto* screens = LudoNumberUiManager::instance();
  if (screens != nullptr) {
    --screens->FTUECount;
    if (auto* store = tolvi::prefs::Store::current()) store->setInt("FTUECount", screens->FTUECount);
  }
  auto* manager = GameManager::instace();
  // A missing manager counts as host mode and goes on to the connection.
  if (manager != nullptr && !manager->gameRunOnSdk) {
    if (screens != nullptr) show(screens->SignUpPopup, true);
    return;
  }
  // Cleared before the socket is created, so the host data no longer asks for the tutorial when
  // connecting begins.
  hostConfig().lobbyData.IsFTUE = false;
  if (auto* connection = SocketConnection::instance()) connection->CreateSocket();
}

}  // namespace LudoClassic
