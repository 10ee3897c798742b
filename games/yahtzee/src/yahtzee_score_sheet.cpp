/*
 * Runs the player's own score sheet through a round. A roll's possible scores fill the open rows,
 * a press marks one of them, and the play press gives it the locked look, sends it and flies the
 * dice into it. The server's reply then brings the official texts, and a delayed clearing locks
 * the chosen row and empties the open ones. The dice reset and the server's reply can come in
 * either order, so private flags hold back a turn that comes before the reply. The round number is
 * read from the last kept sheet, not counted here.
 */
#include "yahtzee_score_sheet.h"

#include "yahtzee_audio_manager.h"
#include "yahtzee_bonus_board.h"
#include "yahtzee_catogery_manager.h"
#include "yahtzee_dice_board.h"
#include "yahtzee_dice_manager.h"
#include "yahtzee_serialize_data.h"
#include "yahtzee_socket_event_manager.h"
#include "yahtzee_ui_manager.h"
#include "yahtzee_view_ops.h"
#include "tolvi/core/log.h"
#include "tolvi/core/routine.h"
#include "tolvi/tween/ease.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/rect_transform.h"

namespace Yahtzee {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
using namespace view;

namespace {

constexpr const char* kResetDice = "Reset_Dice";

Yahtzee_Serialize_Data* kept() { return Yahtzee_Serialize_Data::instance(); }

// Gives an empty text while no sheet is kept. That equals neither "12" nor "13", so the first
// round counts as an ordinary open one.
std::string currentRound() {
  auto* d = kept();
  return d != nullptr && d->scoreSerialize.score ? d->scoreSerialize.score->currentRound.str() : std::string();
}

int remainingTurn() {
  auto* d = kept();
  return d == nullptr ? 0 : d->rollDieSerialize.remainingTurn;
}

bool rejoined() {
  auto* b = Yahtzee_Socket_EventManager::instance();
  return b != nullptr && b->Rejoined;
}

void playClip(const std::string& clip) {
  if (auto* a = Yahtzee_AudioManager::instance()) a->Audio_Play(clip);
}

core::Object* objectOf(ui::Button* b) { return b == nullptr ? nullptr : &b->object(); }

// Grows the object to `to`, then returns it to scale 1. The second step runs from a callback, when
// the object may already be gone, so it is held by a reference that is tested first.
void pulse(core::Object* o, float to, double up, double down) {
  if (o == nullptr) return;
  scaleOver(o, to, up, [held = core::Ref<core::Object>(o), down] {
    if (held) scaleOver(held.get(), 1, down);
  });
}

}  // namespace

// The order must match kCategories and the rows in ScoreTxt, because texts are paired with rows by
// index alone: index 11 is yahtzee, the row Play_Btn looks up through kYahtzeeRow.
std::array<std::string, Yahtzee_Score_Sheet::kRows> Yahtzee_Score_Sheet::rowTexts(const Score& s) {
  return {s.ones.str(),         s.twos.str(),      s.threes.str(),        s.fours.str(),
          s.fives.str(),        s.sixes.str(),     s.threeOfAKind.str(),  s.fourOfAKind.str(),
          s.fullHouse.str(),    s.smallStraight.str(), s.largeStraight.str(), s.yahtzee.str(),
          s.chance.str()};
}

// The reset is registered under a name so that Dice_jump can schedule it with callLater and
// ResetForNewMatch can cancel it by the same name.
void Yahtzee_Score_Sheet::onWake() { registerOperation(kResetDice, [this] { Reset_Dice(); }); }

// Locked rows are skipped for both values, so opening the sheet again cannot make a scored row
// pressable.
void Yahtzee_Score_Sheet::Catogery_Btn_Intrection(bool value) {
  for (auto* row : ScoreTxt) {
    if (row != nullptr && !row->isLocked) setInteractable(row->button, value);
  }
}

void Yahtzee_Score_Sheet::Reset_Catogery_Highlight() {
  for (auto* row : ScoreTxt) {
    // A committed row keeps isSelected after it is locked, so the lock is tested too; without that
    // the row would lose its locked sprite at the next choice.
    if (row == nullptr || !row->isSelected || row->isLocked) continue;
    if (row->image != nullptr) row->image->setSprite(UnSelected_Sprite);
    if (row->text != nullptr) row->text->setAlpha(Yahtzee_Catogery_Manager::kOpenAlpha);
    row->isSelected = false;
  }
}

void Yahtzee_Score_Sheet::Select_scoreCatogery(Yahtzee_Catogery_Manager* row) {
  if (row == nullptr) return;
  int score = 0;
  if (!row->shownScore(score)) return;  // nothing to choose: the press changes nothing
  if (auto* a = Yahtzee_AudioManager::instance()) a->Audio_Play("ButtonClick");
  Reset_Catogery_Highlight();
  row->isSelected = true;
  if (row->image != nullptr) row->image->setSprite(Selected_Sprite);
  if (row->text != nullptr) row->text->setAlpha(1);
  // The row object's own name becomes the category sent to the server and is compared with
  // "yahtzee" in Play_Btn, so renaming a row's object in the scene changes both.
  CatogeryName = row->object().name();
  Catogery_Score = score;
  Catogery_Button = row;
  if (board != nullptr) board->Playbtn_On();
}

void Yahtzee_Score_Sheet::Score_Posibilities() {
  auto* d = kept();
  if (d == nullptr || !d->scorePosibilities.ScoreBoard) return;
  // The last reply's clearing is still due: it runs first, or it would wipe this roll's list.
  if (resetPending_) {
    // The routine is stopped before its work is done by hand, or it would clear the rows a second
    // time and wipe the new list. The early clearing also locks the committed row, so the loop
    // below leaves its score alone.
    stopRoutine(posibilities_);
    clearAfterReply();
  }
  const auto& list = *d->scorePosibilities.ScoreBoard;
  if (list.size() != kRows) {
    core::logError("Yahtzee_Score_Sheet || POSSIBILITIES_EVENT || " + std::to_string(list.size()) +
                   " scores for thirteen rows: skipped");
  } else {
    for (std::size_t i = 0; i < kRows && i < ScoreTxt.size(); ++i) {
      auto* row = ScoreTxt[i];
      if (row != nullptr && !row->isLocked) setText(row->text, list[i]);
    }
  }
  Catogery_Btn_Intrection(true);
}

void Yahtzee_Score_Sheet::Play_Btn() {
  auto* d = kept();
  if (d != nullptr && d->Opp_Clone_Avatar) {
    core::destroy(d->Opp_Clone_Avatar.get());
    d->Opp_Clone_Avatar = {};
  }
  if (board != nullptr) {
    // Dice, play button and rows close before anything else, so a second press cannot commit again
    // while the animation runs. The alert branch below opens the button and the rows again.
    board->Dice_Intrection(false);
    setInteractable(board->play_button, false);
  }
  Catogery_Btn_Intrection(false);
  if (Catogery_Button == nullptr) return;
  // Example: isYatzhy is set, "chance" is chosen and row 11 is open. The first press shows the
  // alert, sets yatzhyalert to 1 and sends nothing; the second press finds 1 and commits "chance".
  const bool yahtzeeOpen = kYahtzeeRow < ScoreTxt.size() && ScoreTxt[kYahtzeeRow] != nullptr && !ScoreTxt[kYahtzeeRow]->isLocked;
  if (board != nullptr && board->isYatzhy && CatogeryName != "yahtzee" && yatzhyalert == 0 && yahtzeeOpen) {
    setActive(yatzhyAlert_Panel, true);
    if (board != nullptr) setInteractable(board->play_button, true);
    Catogery_Btn_Intrection(true);
    yatzhyalert = 1;
    return;
  }
  if (Catogery_Button->image != nullptr) Catogery_Button->image->setSprite(Locked_Sprite);
  // The last round's score is not sent here. It goes out after the dice are collected, through
  // SendLastRoundScore or, if that comes first, SendLastRoundScoreNow.
  if (!isLastRound) sendChosen();
  Dice_Animation();
}

void Yahtzee_Score_Sheet::sendChosen() {
  // Set on each send, so a RollTurn that runs before the reply parks itself in rollTurnDue_ and
  // sheetReplied starts it again.
  sheetAwaited_ = true;
  if (auto* b = Yahtzee_Socket_EventManager::instance()) b->SendCheckScore(CatogeryName, Catogery_Score);
}

void Yahtzee_Score_Sheet::Dice_Animation() {
  // `self` is a parameter and not a capture: a coroutine keeps its parameters in its own frame,
  // while the captures would die with this temporary lambda at the first wait. The other routines
  // here follow the same rule.
  startRoutine([](Yahtzee_Score_Sheet* self) -> core::Routine {
    if (self->board != nullptr) self->board->setRollPressable(false);
    const auto dice = self->board != nullptr ? self->board->Dice : std::vector<Yahtzee_Dice_Manager*>{};
    for (auto* die : dice) {
      co_await core::wait::realSeconds(0.06);
      if (die != nullptr) scaleOver(&die->object(), 1.3f, 0.1);
    }
    // The jump starts as soon as the last die has begun to grow. With five dice, 0.06 s apart,
    // that is about 0.3 s after the press.
    self->Dice_jump();
  }(this));
}

void Yahtzee_Score_Sheet::Dice_jump() {
  // Despite its name this is true while the collection runs: it is set as the jump starts and
  // cleared when Sparkle_Anim has shown its last frame. SendLastRoundScoreNow may send only in
  // between.
  isDicejumpComplete = true;
  SparkleText();
  startRoutine([](Yahtzee_Score_Sheet* self) -> core::Routine {
    const auto dice = self->board != nullptr ? self->board->Dice : std::vector<Yahtzee_Dice_Manager*>{};
    for (auto* die : dice) {
      if (die == nullptr) continue;
      if (die->holder != nullptr) die->holder->setSprite(die->unhighlight);
      co_await core::wait::realSeconds(0.1);
      // With no row chosen the die jumps on the spot, since its own position is the target.
      const core::Vec3 to = self->Catogery_Button != nullptr ? self->Catogery_Button->object().transform().position()
                                                             : die->object().transform().position();
      tolvi::tween::jump(die->object().transform(), to, 1, 1, 0.3).setEase(tolvi::tween::Ease::OutBounce);
      tolvi::tween::scale(die->object().transform(), 0.0f, 0.5);
    }
    playClip("Check_Score_Sound");
    if (self->isLastRound) {
      if (self->board != nullptr) {
        scaleNow(objectOf(self->board->roll_button), 0);
        scaleNow(objectOf(self->board->play_button), 0);
      }
      self->Roundcompleted();
      self->SendLastRoundScore();
    } else if (currentRound() != "13") {
      // The 0.6 delay outlasts the 0.5 shrink of the last die, so Reset_Dice does not cut it
      // short. After round 13 no reset is scheduled and the dice stay collected.
      self->callLater(kResetDice, 0.6);
    }
  }(this));
}

void Yahtzee_Score_Sheet::SparkleText() {
  if (Catogery_Button == nullptr || Catogery_Button->text == nullptr) return;
  core::Object* text = &Catogery_Button->text->object();
  // Either the sheet or the text may be gone when the tween ends, so both are tested before the
  // sparkle starts.
  scaleOver(text, 1.5f, 0.1, [this, watch = watch(), held = core::Ref<core::Object>(text)] {
    if (!watch.alive() || !held) return;
    Sparkle_Anim();
    scaleOver(held.get(), 1, 0.1);
  });
}

void Yahtzee_Score_Sheet::Sparkle_Anim() {
  if (Catogery_Button != nullptr && Catogery_Button->text != nullptr) {
    pulse(&Catogery_Button->text->object(), 1.5f, 0.1, 0.1);
  }
  // The row is handed over now because Catogery_Button can change or be cleared during the frames;
  // the sparkle stays on the row it began on.
  startRoutine([](Yahtzee_Score_Sheet* self, Yahtzee_Catogery_Manager* row) -> core::Routine {
    for (const auto& frame : self->sparkle) {
      co_await core::wait::realSeconds(0.1);
      if (row != nullptr && row->sparkle != nullptr) row->sparkle->setSprite(frame);
    }
    self->isDicejumpComplete = false;
  }(this, Catogery_Button));
}

void Yahtzee_Score_Sheet::SendLastRoundScore() {
  startRoutine([](Yahtzee_Score_Sheet* self) -> core::Routine {
    if (self->board != nullptr) {
      self->board->setRollPressable(false);
      setInteractable(self->board->play_button, false);
    }
    co_await core::wait::realSeconds(2);
    // The flag is tested after the wait, because a focus loss within these two seconds may already
    // have sent the score.
    if (self->lastRoundScoreSent) co_return;
    self->lastRoundScoreSent = true;
    self->sendChosen();
  }(this));
}

bool Yahtzee_Score_Sheet::SendLastRoundScoreNow() {
  if (!isLastRound || !isDicejumpComplete || lastRoundScoreSent) return false;
  lastRoundScoreSent = true;
  sendChosen();
  return true;
}

void Yahtzee_Score_Sheet::Roundcompleted() {
  startRoutine([](Yahtzee_Score_Sheet* self) -> core::Routine {
    if (self->board != nullptr) {
      for (auto* die : self->board->Dice) {
        if (die != nullptr && die->holder != nullptr) scaleOver(&die->holder->object(), 0, 0.1);
      }
    }
    auto* screens = Yahtzee_UIManager::instance();
    core::Object* waiting = screens != nullptr ? screens->WaitingForOpponent_Game : nullptr;
    if (waiting != nullptr && waiting->childCount() > 0) {
      setText(waiting->child(0)->getComponent<ui::Text>(), "WAITING FOR THE OPPONENT GAME TO FINISH....");
    }
    co_await core::wait::realSeconds(0.5);
    // A pulse ends at scale 1, so it also brings up a notice that was scaled down to 0.
    if (waiting != nullptr) pulse(waiting, 1.7f, 0.1, 0.2);
    if (screens != nullptr) setActive(screens->Tap_roll_txt, false);
    if (self->board != nullptr) scaleOver(objectOf(self->board->play_button), 0, 0.1);
  }(this));
}

void Yahtzee_Score_Sheet::Self_Score_Initialize(const Score& score) {
  core::logInfo("Self Player Catogery Store initialize");
  const auto texts = rowTexts(score);
  for (std::size_t i = 0; i < kRows && i < ScoreTxt.size(); ++i) {
    if (ScoreTxt[i] != nullptr) setText(ScoreTxt[i]->text, texts[i]);
  }
  if (bonus != nullptr) bonus->SelfBonus(score);
}

void Yahtzee_Score_Sheet::lock(Yahtzee_Catogery_Manager* row) {
  row->isLocked = true;
  setInteractable(row->button, false);
}

void Yahtzee_Score_Sheet::Reset_Posibilities() {
  core::logInfo("Posibilities Reset ==>");
  if (board != nullptr) {
    for (auto* die : board->Dice) {
      if (die != nullptr) die->isSelected = false;
    }
    board->Playbtn_Off();
  }
  // Stopping the earlier routine leaves one clearing due even when two replies come close
  // together.
  stopRoutine(posibilities_);
  resetPending_ = true;
  posibilities_ = startRoutine([](Yahtzee_Score_Sheet* self) -> core::Routine {
    co_await core::wait::realSeconds(0.5);
    self->clearAfterReply();
  }(this));
  // This runs at once, not after the 0.5 s. A parked turn can therefore open the roll button after
  // about 0.3 s, while the clearing is still due; Score_Posibilities handles that overlap.
  sheetReplied();
}

void Yahtzee_Score_Sheet::clearAfterReply() {
  resetPending_ = false;
  // The chosen row is locked before the loop, so its text survives. The rows still open are
  // emptied and stay closed until the next possibilities arrive.
  if (Catogery_Button != nullptr) lock(Catogery_Button);
  for (auto* row : ScoreTxt) {
    if (row == nullptr || row->isLocked) continue;
    setText(row->text, "");
    setInteractable(row->button, false);
  }
}

void Yahtzee_Score_Sheet::sheetReplied() {
  sheetAwaited_ = false;
  if (!rollTurnDue_) return;
  // The round's turn came before the server's sheet (whose reply closed the roll button): the
  // turn runs now.
  rollTurnDue_ = false;
  Reset_Turn(0);
}

void Yahtzee_Score_Sheet::Assign_Score_Rejoin(const Score& score) {
  if (!rejoined()) return;
  // The rejoin opens the round itself.
  sheetAwaited_ = rollTurnDue_ = false;
  core::logInfo("Player Has been rejoined ! Score Initilizing Started...");
  Self_Score_Initialize(score);
  auto* screens = Yahtzee_UIManager::instance();
  if (screens != nullptr && screens->MyPlayer_Score != nullptr) {
    ui::Text* total = screens->MyPlayer_Score;
    scaleOver(&total->object(), 1.7f, 0.1, [held = core::Ref<ui::Text>(total), value = score.total.str()] {
      if (!held) return;
      held->setText(value, true);
      scaleOver(&held->object(), 1, 0.2);
    });
  }
  // A row with text counts as scored and is locked, an empty one stays open. This relies on
  // Self_Score_Initialize having just written the server's texts into the rows.
  for (auto* row : ScoreTxt) {
    if (row == nullptr || row->text == nullptr || row->text->text().empty()) continue;
    lock(row);
    if (row->image != nullptr) row->image->setSprite(Locked_Sprite);
    row->text->setAlpha(1);
  }
  if (score.currentRound == "13" && board != nullptr) {
    scaleNow(objectOf(board->roll_button), 0);
    scaleNow(objectOf(board->play_button), 0);
    for (auto* die : board->Dice) {
      if (die != nullptr && die->holder != nullptr) scaleOver(&die->holder->object(), 0, 0.01);
    }
    if (screens != nullptr) pulse(screens->WaitingForOpponent_Game, 1.7f, 0.1, 0.2);
  }
}

void Yahtzee_Score_Sheet::Reset_Dice() {
  core::logInfo("<b> Dice Position Reset </b>");
  if (board != nullptr) {
    for (std::size_t i = 0; i < board->Dice.size(); ++i) {
      auto* die = board->Dice[i];
      if (die == nullptr) continue;
      core::Object* o = &die->object();
      // A jump or shrink still running would go on moving the die after it is put back, so its
      // tweens end first.
      tolvi::tween::killTarget(tolvi::tween::TweenTarget(o->transform()));
      if (auto* r = ui::rectOf(o); r != nullptr && i < board->Dice_Pos.size()) r->setAnchoredPosition(board->Dice_Pos[i]);
      if (die->face != nullptr) die->face->setSprite(board->dice);
      if (die->holder != nullptr) die->holder->setSprite(die->unhighlight);
      if (remainingTurn() > 2) o->transform().setLocalScale({0, 0, 0});
    }
    board->Dice_Intrection(false);
  }
  // At 3, or during a rejoin, no turn starts here; Serialize_Opponent_Score in the data class
  // calls RollTurn for those.
  if (remainingTurn() != 3 && !rejoined()) {
    core::logInfo("After Dice Reset >>> Reset Turn .....False");
    Reset_Turn(0);
  }
  // A kept sheet at "12" means the next commit is the thirteenth, which Play_Btn then holds back
  // from sending at once.
  if (currentRound() == "12") isLastRound = true;
}

void Yahtzee_Score_Sheet::Reset_Turn(double seconds) {
  if (currentRound() != "13") RollTurn(seconds);
}

void Yahtzee_Score_Sheet::RollTurn(double seconds) {
  // A newer turn replaces one still waiting, so the roll button is not opened twice.
  stopRoutine(rollTurn_);
  rollTurn_ = startRoutine([](Yahtzee_Score_Sheet* self, double seconds) -> core::Routine {
    core::logInfo("<b> Reset Turn </b>");
    co_await core::wait::realSeconds(seconds);
    if (self->board != nullptr) self->board->GreenDots();
    co_await core::wait::realSeconds(0.3);
    // A roll before the server's sheet would be answered by that sheet's reset: it waits for it.
    if (self->sheetAwaited_) {
      self->rollTurnDue_ = true;
      co_return;
    }
    // The round is read again after the waits, since a sheet that ended round 13 may have arrived
    // in the meantime.
    if (currentRound() != "13") {
      core::logInfo("<b> RollBtn On </b>");
      if (self->board != nullptr) self->board->setRollPressable(true);
    }
  }(this, seconds));
}

void Yahtzee_Score_Sheet::ResetForNewMatch() {
  // The old match's delayed reset and clearing are dropped first, or they would act on the new
  // match's empty sheet.
  cancel(kResetDice);
  stopRoutine(posibilities_);
  for (auto* row : ScoreTxt) {
    if (row == nullptr) continue;
    row->isLocked = row->isSelected = false;
    if (row->image != nullptr) row->image->setSprite(UnSelected_Sprite);
    setText(row->text, "");
    if (row->text != nullptr) row->text->setAlpha(Yahtzee_Catogery_Manager::kOpenAlpha);
    setInteractable(row->button, false);
  }
  CatogeryName.clear();
  Catogery_Score = 0;
  Catogery_Button = nullptr;
  yatzhyalert = 0;
  isLastRound = isDicejumpComplete = lastRoundScoreSent = false;
  resetPending_ = sheetAwaited_ = rollTurnDue_ = false;
  setActive(yatzhyAlert_Panel, false);
}

}  // namespace Yahtzee
