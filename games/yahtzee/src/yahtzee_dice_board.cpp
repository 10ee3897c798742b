/*
 * Runs the dice through a roll, a rejoin and a new match, and lays out the roll and play buttons.
 * Roll_Dice locks the controls, animates the dice that are not held and sends the values;
 * Dice_Value_Initialize then hands the reply's values to those dice in the order they were listed.
 * The controls reopen in rollEnded, which needs both an ended animation and the arrival reported
 * by PossibilitiesReceived, in either order. The pending, due and settled flags carry that meeting
 * between the calls. After a rejoin, the held dice come back from names kept in the preferences
 * store.
 */
#include "yahtzee_dice_board.h"

#include "yahtzee_audio_manager.h"
#include "yahtzee_dice_animator.h"
#include "yahtzee_dice_manager.h"
#include "yahtzee_score_sheet.h"
#include "yahtzee_serialize_data.h"
#include "yahtzee_socket_event_manager.h"
#include "yahtzee_ui_manager.h"
#include "yahtzee_view_ops.h"
#include "tolvi/core/log.h"
#include "tolvi/core/routine.h"
#include "tolvi/prefs/store.h"
#include "tolvi/tween/value_tweens.h"
#include "tolvi/ui/tweens.h"

namespace Yahtzee {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
using namespace view;

namespace {

// The two shrunk widths add up to 925 of the full 1003.5, so both buttons can share the width that
// one takes alone.
constexpr ui::Vec2 kFullSize{1003.5f, 170};
constexpr ui::Vec2 kRollShrunk{535, 170};
constexpr ui::Vec2 kPlayShrunk{390, 170};

Yahtzee_Serialize_Data* kept() { return Yahtzee_Serialize_Data::instance(); }

// Without shared data this is 0, which rollAllowed reads as no roll left.
int remainingTurn() {
  auto* d = kept();
  return d == nullptr ? 0 : d->rollDieSerialize.remainingTurn;
}

// The round is kept as text, so it is compared as text; with no score yet the answer is false.
bool roundThirteen() {
  auto* d = kept();
  return d != nullptr && d->scoreSerialize.score && d->scoreSerialize.score->currentRound == "13";
}

bool rejoined() {
  auto* b = Yahtzee_Socket_EventManager::instance();
  return b != nullptr && b->Rejoined;
}

void playClip(const std::string& clip) {
  if (auto* a = Yahtzee_AudioManager::instance()) a->Audio_Play(clip);
}

core::Object* objectOf(ui::Button* b) { return b == nullptr ? nullptr : &b->object(); }
ui::RectTransform* rectOf(ui::Button* b) { return b == nullptr ? nullptr : ui::rectOf(&b->object()); }

void placeNow(ui::Button* b, ui::Vec2 at) {
  if (auto* r = rectOf(b)) r->setAnchoredPosition(at);
}
void slide(ui::Button* b, ui::Vec2 to, double seconds) {
  if (auto* r = rectOf(b)) ui::tweenAnchoredPosition(*r, to, seconds);
}
void resize(ui::Button* b, ui::Vec2 to, double seconds) {
  if (auto* r = rectOf(b)) ui::tweenSizeDelta(*r, to, seconds);
}

// Starts from the present alpha, so fading out continues from wherever fading in has got to. The
// Ref covers a graphic that goes before the fade is over.
void fade(ui::Graphic* g, float to, double seconds) {
  if (g == nullptr) return;
  core::Ref<ui::Graphic> held(g);
  tolvi::tween::value<float>(g->alpha(), to, seconds, [held](float a) {
    if (held) held->setAlpha(a);
  });
}

ui::Text* captionOf(ui::Button* b) {
  if (b == nullptr || b->object().childCount() == 0) return nullptr;
  return b->object().child(0)->getComponent<ui::Text>();
}

}  // namespace

void Yahtzee_Dice_Board::onStart() {
  Dice_Intrection(false);
  Dice_Pos.clear();
  for (auto* die : Dice) {
    auto* r = die != nullptr ? ui::rectOf(&die->object()) : nullptr;
    // A missing die still gets an entry, which keeps the positions in step with the indices of
    // Dice.
    Dice_Pos.push_back(r != nullptr ? r->anchoredPosition() : ui::Vec2{});
  }
  if (sheet != nullptr) sheet->Catogery_Btn_Intrection(false);
  ScaleUp_Roll_Btn();
  // Must follow ScaleUp_Roll_Btn, which turns the button off.
  setRollPressable(true);
  Playbtn_Off();
}

// Changes only the alpha of the image and caption; whether the button can be pressed is set
// separately.
void Yahtzee_Dice_Board::setButtonLook(ui::Button* button, float alpha) {
  if (button == nullptr) return;
  if (auto* image = button->getComponent<ui::Image>()) image->setAlpha(alpha);
  if (auto* caption = captionOf(button)) caption->setAlpha(alpha);
}

void Yahtzee_Dice_Board::setRollLook(bool on) {
  setButtonLook(roll_button, on ? 1.0f : kDimmed);
  for (auto* dot : Rolldie_Counter_img) {
    if (dot != nullptr) dot->setAlpha(on ? 1.0f : kDimmed);
  }
}

void Yahtzee_Dice_Board::Dice_Intrection(bool value) {
  for (auto* die : Dice) {
    if (die != nullptr) setInteractable(die->button, value);
  }
}

bool Yahtzee_Dice_Board::rollAllowed() const { return remainingTurn() != 0 && !roundThirteen(); }

bool Yahtzee_Dice_Board::rolling() const {
  for (auto* die : Dice) {
    if (die != nullptr && die->animator != nullptr && die->animator->running()) return true;
  }
  return false;
}

void Yahtzee_Dice_Board::Roll_Dice() {
  setRollPressable(false);
  Playbtn_Off();
  if (sheet != nullptr) {
    sheet->Reset_Catogery_Highlight();
    sheet->Catogery_Btn_Intrection(false);
  }
  Dice_Intrection(false);
  int held = 0;
  settled_ = false;
  for (auto* die : Dice) {
    if (die == nullptr) continue;
    // Before the first roll of a match the server counts every die as still to be set.
    if (die->isSelected || rollCount < 0) {
      ++held;
      continue;
    }
    playClip("DiceRollSound");
    if (die->animator != nullptr) {
      // Both callbacks run long after this call returns, so each checks the watch before it
      // touches the board.
      die->animator->Dice_Animation([this, watch = watch()] {
        if (watch.alive()) animationEnded();
      }, [this, watch = watch()] {
        if (!watch.alive()) return;
        settled_ = true;
        // The reply needs this list to match values to dice. It is cleared here only if the reply
        // is in; otherwise Dice_Value_Initialize clears it.
        if (!replyPending_) unselectableDice.clear();
      });
    }
  }
  // With every die held nothing was animated or sent, so no animation end will reopen the
  // controls; the notice does that itself.
  if (held == static_cast<int>(Dice.size())) {
    No_Rolldice_Anim();
    return;
  }
  // Sending after the animations have started is in time: an animation ends after 24 or more
  // waits, by when listPending_ is set.
  Send_Dice_Data();
}

// Called once for each die that rolled. While the list is awaited, the calls collapse into one
// flag and PossibilitiesReceived runs rollEnded once; with the list already in, each call runs it,
// so rollEnded must bear repeating.
void Yahtzee_Dice_Board::animationEnded() {
  if (listPending_) {
    endDue_ = true;
    return;
  }
  rollEnded();
}

void Yahtzee_Dice_Board::PossibilitiesReceived() {
  listPending_ = false;
  // No animation has ended yet, so the first one to end will run rollEnded.
  if (!endDue_) return;
  endDue_ = false;
  rollEnded();
}

void Yahtzee_Dice_Board::rollEnded() {
  // In round 13, or with no roll left, the roll button stays as it is while the dice and rows
  // still reopen.
  if (rollAllowed()) setRollPressable(true);
  if (sheet != nullptr) sheet->Score_Posibilities();
  Dice_Intrection(true);
  if (sheet != nullptr) sheet->Catogery_Btn_Intrection(true);
  selectableDice.clear();
}

void Yahtzee_Dice_Board::Send_Dice_Data() {
  selectableDice.clear();
  unselectableDice.clear();
  std::vector<int> held, rolled;
  for (std::size_t i = 0; i < Dice.size(); ++i) {
    auto* die = Dice[i];
    if (die == nullptr) continue;
    if (die->isSelected) {
      core::logInfo("SelectedDice index ==> " + std::to_string(i));
      selectableDice.push_back(die);
      held.push_back(die->diceValue);
    } else {
      core::logInfo("unSelectedDice index ==> " + std::to_string(i));
      // This order decides which die gets which reply value: with dice 1 and 3 held the list is 0,
      // 2, 4, so a reply of 6, 2, 5 gives die 0 a 6, die 2 a 2 and die 4 a 5.
      unselectableDice.push_back(die);
      rolled.push_back(die->diceValue);
    }
  }
  // Raised before sending; if the answer were handled inside the send, raising them afterwards
  // would undo its clearing and leave the roll waiting.
  replyPending_ = listPending_ = true;
  endDue_ = false;
  if (auto* b = Yahtzee_Socket_EventManager::instance()) b->SendRollDie(held, rolled);
}

// Reopens the roll button at once, but the dice and rows only after the notice has stood for 2 s.
void Yahtzee_Dice_Board::No_Rolldice_Anim() {
  startRoutine([](Yahtzee_Dice_Board* self) -> core::Routine {
    core::logInfo("<b> You can not roll with all dice selected </b>");
    self->setRollPressable(true);
    auto* screens = Yahtzee_UIManager::instance();
    ui::Image* banner = screens != nullptr ? screens->Not_Rolldice : nullptr;
    ui::Text* words = screens != nullptr ? screens->Popup_txt : nullptr;
    setText(words, "You can not roll with all dice selected");
    fade(banner, 1, 0.5);
    fade(words, 1, 0.5);
    co_await core::wait::realSeconds(2);
    fade(banner, 0, 0.1);
    fade(words, 0, 0.5);
    self->Dice_Intrection(true);
    if (self->sheet != nullptr) self->sheet->Catogery_Btn_Intrection(true);
  }(this));
}

void Yahtzee_Dice_Board::Dice_Value_Initialize(const RollDie_Serialize::Data& roll) {
  const int turn = roll.remainingTurn;
  // The rolls left index the dot just used up: 2 left turns dot 2 red, 0 left turns dot 0 red. A
  // value of 3 touches none.
  if (turn >= 0 && turn < 3 && Rolldie_Counter_img[static_cast<std::size_t>(turn)] != nullptr) {
    Rolldie_Counter_img[static_cast<std::size_t>(turn)]->setSprite(Red_Dot_img);
  }
  core::logInfo(" <b> Unselected Dice Count >>>>> </b>" + std::to_string(unselectableDice.size()));
  // Values are matched by position alone, so with unequal counts there is no telling which die
  // each belongs to.
  if (roll.DICES.size() != unselectableDice.size()) {
    core::logError("Yahtzee_Dice_Board || ROLL_DIE || " + std::to_string(roll.DICES.size()) + " values for " +
                   std::to_string(unselectableDice.size()) + " rolled dice: the values are skipped");
  } else {
    for (std::size_t k = 0; k < roll.DICES.size(); ++k) {
      const int v = roll.DICES[k];
      Yahtzee_Dice_Manager* die = unselectableDice[k];
      die->diceValue = v;
      // The cast also covers values below 1: 0 - 1 becomes a huge unsigned number and fails the
      // size test, so no face is set.
      if (die->animator != nullptr && static_cast<std::size_t>(v - 1) < Dice_sprite.size()) {
        die->animator->SetRolledFace(Dice_sprite[static_cast<std::size_t>(v - 1)]);
      }
    }
  }
  // Cleared even when the values were skipped, so that the list of rolled dice can still be
  // emptied.
  replyPending_ = false;
  if (settled_) unselectableDice.clear();
  Yatzhy_Check();
  // Two rolls left means the first roll is done: the roll button shrinks and the play button
  // slides in beside it.
  if (turn == 2) ScaleDown_Roll_Btn();
}

void Yahtzee_Dice_Board::Yatzhy_Check() {
  isYatzhy = Dice.size() == 5;
  // Equal neighbours make all five equal: 4 4 4 4 4 passes its four pairs, while 4 4 4 4 2 fails
  // at the last.
  for (std::size_t i = 0; i + 1 < Dice.size(); ++i) {
    if (Dice[i] == nullptr || Dice[i + 1] == nullptr || Dice[i]->diceValue != Dice[i + 1]->diceValue) isYatzhy = false;
  }
  if (!isYatzhy) return;
  core::logInfo("<b> Hurree..! Yatzhy.... </b>");
  startRoutine([](Yahtzee_Dice_Board* self) -> core::Routine {
    co_await core::wait::realSeconds(1);
    self->Yatzhy_Anim();
  }(this));
}

void Yahtzee_Dice_Board::Yatzhy_Anim() {
  setActive(Yahtzhyanimation_Panel, true);
  playClip("YatzhySound");
  startRoutine([](Yahtzee_Dice_Board* self) -> core::Routine {
    // The panel stays for 0.03 s per frame, so 20 frames take about 0.6 s; an empty list closes it
    // without a wait.
    for (const auto& frame : self->yatzhyanim_sprite) {
      co_await core::wait::realSeconds(0.03);
      if (self->Yahtzhyanim != nullptr) self->Yahtzhyanim->setSprite(frame);
    }
    setActive(self->Yahtzhyanimation_Panel, false);
  }(this));
}

// Dice are found by object name, so the names must be distinct and the same as when SaveHeldDice
// stored them. An unknown name holds nothing.
void Yahtzee_Dice_Board::Selected_Dice(const std::string& diceName) {
  for (auto* die : Dice) {
    if (die == nullptr || die->object().name() != diceName) continue;
    selectableDice.push_back(die);
    die->SetHeld(true);
  }
}

void Yahtzee_Dice_Board::Assign_DiceValue_Rejoin(const RollDie_Serialize::Data& roll) {
  if (!rejoined()) return;
  // A roll awaited before the trip is over: the rejoin's record sets the dice and the buttons.
  listPending_ = endDue_ = false;
  const int turn = roll.remainingTurn;
  if (turn <= 2) {
    for (auto* die : Dice) {
      if (die != nullptr) die->object().transform().setLocalScale({1, 1, 1});
    }
  }
  // Without values, the held dice, the dots, the buttons and the saved names all stay as they are.
  if (roll.DICES.empty()) return;
  auto* store = tolvi::prefs::Store::current();
  // Read only if the count is stored as an integer. The holds are restored before the values are
  // shared out below, because that step goes by which dice are held.
  if (store != nullptr && store->typeOf("SelectedDice_Count") == tolvi::prefs::ValueType::Int) {
    const int count = store->getInt("SelectedDice_Count");
    for (int i = 0; i < count && i < static_cast<int>(Dice.size()); ++i) {
      Selected_Dice(store->getString("SelectedDice" + std::to_string(i)));
    }
    selectableDice.clear();
  }
  // One dot for each roll already made: 1 left turns dots 2 and 1 red, 3 left turns none. The
  // lower bound of 0 keeps a negative count from indexing before the array.
  for (int i = 2; i >= std::max(turn, 0); --i) {
    if (Rolldie_Counter_img[static_cast<std::size_t>(i)] != nullptr) {
      Rolldie_Counter_img[static_cast<std::size_t>(i)]->setSprite(Red_Dot_img);
    }
  }
  auto show = [this](Yahtzee_Dice_Manager* die, int v) {
    die->diceValue = v;
    if (die->face != nullptr && static_cast<std::size_t>(v - 1) < Dice_sprite.size()) {
      die->face->setSprite(Dice_sprite[static_cast<std::size_t>(v - 1)]);
    }
  };
  // With no held values in the record, its rolled values must cover all the dice in order.
  if (roll.user_selected.empty()) {
    if (roll.DICES.size() != Dice.size()) {
      core::logError("Yahtzee_Dice_Board || rejoin || " + std::to_string(roll.DICES.size()) +
                     " values for five dice: the values are skipped");
    } else {
      for (std::size_t k = 0; k < Dice.size(); ++k) {
        if (Dice[k] != nullptr) show(Dice[k], roll.DICES[k]);
      }
    }
  } else {
    std::size_t held = 0;
    for (auto* die : Dice) held += die != nullptr && die->isSelected;
    // Both counts must agree before anything is shown, as the loop below takes values from each
    // list without a bounds check.
    if (held != roll.user_selected.size() || Dice.size() - held != roll.DICES.size()) {
      core::logError("Yahtzee_Dice_Board || rejoin || " + std::to_string(roll.user_selected.size()) + " held and " +
                     std::to_string(roll.DICES.size()) + " rolled values for " + std::to_string(held) +
                     " held dice: the values are skipped");
    } else {
      // Each list has its own cursor. With dice 1 and 3 held, held values 4, 4 and rolled values
      // 6, 2, 5 come out across the board as 6 4 2 4 5.
      std::size_t s = 0, u = 0;
      for (auto* die : Dice) {
        if (die == nullptr) continue;
        if (die->isSelected) {
          core::logInfo("Selected Dice Count ==> " + std::to_string(roll.user_selected.size()));
          show(die, roll.user_selected[s++]);
        } else {
          core::logInfo("UnSelected Dice Count ==> " + std::to_string(roll.DICES.size()));
          show(die, roll.DICES[u++]);
        }
      }
    }
  }
  if (turn != 3) Dice_Intrection(true);
  if (turn == 3) {
    core::logInfo("<b> Roll Remaining Turn ==> </b>3");
    if (sheet != nullptr) sheet->Catogery_Btn_Intrection(false);
    ScaleUp_Roll_Btn();
    Roll_Btn_On();
  } else {
    core::logInfo("<b> Roll Button Enabled </b> ==>");
    ScaleDown_Roll_Btn();
    if (sheet != nullptr) sheet->Catogery_Btn_Intrection(true);
    // No roll left: the button stays off.
    setRollPressable(rollAllowed());
  }
  // The names have served their purpose; left in place, they would mark the same dice as held on a
  // later rejoin.
  RemoveSavedHeldDice();
}

// Stores the count and then the names under SelectedDice0, SelectedDice1 and so on, numbered by
// place in the held list and not by die. No held dice gives a count of 0.
void Yahtzee_Dice_Board::SaveHeldDice() {
  selectableDice.clear();
  for (std::size_t i = 0; i < Dice.size(); ++i) {
    if (Dice[i] != nullptr && Dice[i]->isSelected) {
      core::logInfo("SelectedDice index ==> " + std::to_string(i));
      selectableDice.push_back(Dice[i]);
    }
  }
  auto* store = tolvi::prefs::Store::current();
  if (store == nullptr) return;
  store->setInt("SelectedDice_Count", static_cast<int>(selectableDice.size()));
  for (std::size_t i = 0; i < selectableDice.size(); ++i) {
    const std::string name = selectableDice[i]->object().name();
    store->setString("SelectedDice" + std::to_string(i), name);
    core::logInfo("Selected Dice  ==> " + name);
  }
  store->save();
}

void Yahtzee_Dice_Board::RemoveSavedHeldDice() {
  auto* store = tolvi::prefs::Store::current();
  if (store == nullptr) return;
  // Every name ever saved goes, whatever the held list holds now.
  const int saved = store->typeOf("SelectedDice_Count") == tolvi::prefs::ValueType::Int ? store->getInt("SelectedDice_Count") : 0;
  const int count = std::max<int>(saved, static_cast<int>(selectableDice.size()));
  // The bound of 16 keeps the loop short whatever count the store holds.
  for (int i = 0; i < count && i < 16; ++i) store->remove("SelectedDice" + std::to_string(i));
  store->remove("SelectedDice_Count");
}

// Leaves the roll button off; a caller that wants it pressable must turn it on afterwards, as
// onStart does.
void Yahtzee_Dice_Board::ScaleUp_Roll_Btn() {
  core::logInfo("Roll Btn Scale Up....");
  setRollPressable(false);
  startRoutine([](Yahtzee_Dice_Board* self) -> core::Routine {
    co_await core::wait::realSeconds(0);
    scaleNow(objectOf(self->roll_button), 1);
    placeNow(self->roll_button, self->Scale_Btn_pos);
    resize(self->roll_button, kFullSize, 0.15);
  }(this));
  Swipe_playBtn_Anim(false);
}

// Changes only the layout; whether the roll button can be pressed stays as it was.
void Yahtzee_Dice_Board::ScaleDown_Roll_Btn() {
  core::logInfo("Roll Btn Scale Down....");
  placeNow(roll_button, ScaleDown_Roll_Btn_pos);
  resize(roll_button, kRollShrunk, 0.2);
  Swipe_playBtn_Anim(true);
}

void Yahtzee_Dice_Board::Swipe_playBtn_Anim(bool active) {
  slide(play_button, active ? Play_Btn_regularPos : Play_Btn_reset_pos, 0.1);
  // Sliding out leaves the scale alone, while sliding in also brings back a play button that had
  // been scaled down.
  if (active) scaleOver(objectOf(play_button), 1, 0.1);
}

// The play button takes over the place and full size that ScaleUp_Roll_Btn gives the roll button,
// so the roll button shrinks to nothing here.
void Yahtzee_Dice_Board::ScaleUp_Play_Btn() {
  core::logInfo("Play Btn Scale Up....");
  setRollPressable(false);
  startRoutine([](Yahtzee_Dice_Board* self) -> core::Routine {
    co_await core::wait::realSeconds(0.2);
    scaleOver(objectOf(self->roll_button), 0, 0.1);
    scaleNow(objectOf(self->play_button), 1);
    placeNow(self->play_button, self->Scale_Btn_pos);
    resize(self->play_button, kFullSize, 0.15);
  }(this));
}

// Brings back the roll button's size but not its press state, which ScaleUp_Play_Btn turned off.
void Yahtzee_Dice_Board::ScaleDown_Play_Btn() {
  scaleOver(objectOf(roll_button), 1, 0.1);
  core::logInfo("Play Btn Scale Down....");
  placeNow(play_button, ScaleDown_Play_Btn_pos);
  resize(play_button, kPlayShrunk, 0.15);
}

void Yahtzee_Dice_Board::Roll_btn_Off() {
  ScaleUp_Play_Btn();
  core::logInfo("Roll Btn Disabled");
  setRollPressable(false);
  setRollLook(false);
}

// Restores the look only; setRollPressable decides whether the button reacts.
void Yahtzee_Dice_Board::Roll_Btn_On() {
  core::logInfo("Roll Button Scale up ==> ");
  setRollLook(true);
}

void Yahtzee_Dice_Board::Playbtn_Off() {
  setInteractable(play_button, false);
  setButtonLook(play_button, kDimmed);
}

void Yahtzee_Dice_Board::Playbtn_On() {
  setInteractable(play_button, true);
  setButtonLook(play_button, 1);
}

// The wish is remembered apart from the button's own state, so RollButtonBack can restore it after
// the button has been switched directly. A change meant to last must go through here.
void Yahtzee_Dice_Board::setRollPressable(bool on) {
  rollWanted_ = on;
  setInteractable(roll_button, on);
}

void Yahtzee_Dice_Board::RollButtonBack() { setInteractable(roll_button, rollWanted_); }

void Yahtzee_Dice_Board::GreenDots() {
  for (auto* dot : Rolldie_Counter_img) {
    if (dot != nullptr) dot->setSprite(Green_Dot_img);
  }
}

void Yahtzee_Dice_Board::ResetForNewMatch() {
  for (auto* die : Dice) {
    if (die == nullptr) continue;
    die->SetHeld(false);
    if (die->face != nullptr) die->face->setSprite(dice);
  }
  selectableDice.clear();
  unselectableDice.clear();
  isYatzhy = false;
  // With endDue_ cleared, a list that still arrives for the former match finds nothing waiting and
  // does not reopen the controls.
  replyPending_ = listPending_ = endDue_ = false;
  GreenDots();
  setRollLook(true);
  Dice_Intrection(false);
  ScaleUp_Roll_Btn();
  Playbtn_Off();
}

}  // namespace Yahtzee
