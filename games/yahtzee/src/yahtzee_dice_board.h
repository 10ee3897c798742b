#pragma once
// The own five dice, the roll and play buttons and the roll counter: holds, the roll request, the
// server's values put into the rolled dice, the rejoin's dice, the five-of-a-kind check and the
// buttons' three layouts.
//
// Rules:
// - The roll button is pressable only while rolls are left and the match's 13th round is not
//   done: after a roll's animation, after the one-minute banner and after a rejoin.
// - A roll record's values go into the rolled dice in table order; a list longer or shorter than
//   the dice it fills is logged and skipped (the dice keep their values).
// - A roll's end (possibilities shown, dice, rows and the roll button pressable) waits for the
//   roll's possibility list: an animation that ends before the server's answer opens nothing, so
//   neither the previous roll's list nor dice without their values can be played.
// - Held dice survive an app switch in the preferences "SelectedDice_Count" and "SelectedDice" + i
//   (the die's object name).

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "yahtzee_message_records.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace Yahtzee {

class Yahtzee_Dice_Manager;
class Yahtzee_Score_Sheet;

class Yahtzee_Dice_Board
    : public tolvi::core::SingleComponent<Yahtzee_Dice_Board, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr float kDimmed = 140.0f / 255.0f;
  static Yahtzee_Dice_Board* instance() { return current(); }

  // ---- parts (the scene's) ----
  std::vector<Yahtzee_Dice_Manager*> Dice;
  std::vector<tolvi::ui::Vec2> Dice_Pos;
  tolvi::ui::Button *roll_button = nullptr, *play_button = nullptr;
  tolvi::ui::Vec2 Scale_Btn_pos{0, -760}, ScaleDown_Roll_Btn_pos{-234, -760}, ScaleDown_Play_Btn_pos{306, -760},
      Play_Btn_reset_pos{900, -760}, Play_Btn_regularPos{306, -760};
  std::array<tolvi::ui::Image*, 3> Rolldie_Counter_img{};
  std::shared_ptr<tolvi::ui::Sprite> Green_Dot_img, Red_Dot_img, dice;
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> Dice_sprite;  // index = value - 1
  tolvi::core::Object* Yahtzhyanimation_Panel = nullptr;
  tolvi::ui::Image* Yahtzhyanim = nullptr;
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> yatzhyanim_sprite;
  Yahtzee_Score_Sheet* sheet = nullptr;

  // ---- state ----
  std::vector<Yahtzee_Dice_Manager*> selectableDice, unselectableDice;
  int rollCount = 0;
  bool isYatzhy = false;

  void Dice_Intrection(bool value);
  void Roll_Dice();
  void Send_Dice_Data();
  void Dice_Value_Initialize(const RollDie_Serialize::Data& roll);
  // The roll's possibility list is kept: a roll animation that has already ended ends now.
  void PossibilitiesReceived();
  void Assign_DiceValue_Rejoin(const RollDie_Serialize::Data& roll);
  void Selected_Dice(const std::string& diceName);
  void SaveHeldDice();
  void RemoveSavedHeldDice();

  void ScaleUp_Roll_Btn();
  void ScaleDown_Roll_Btn();
  void ScaleUp_Play_Btn();
  void ScaleDown_Play_Btn();
  void Swipe_playBtn_Anim(bool active);
  void Roll_Btn_On();
  void Roll_btn_Off();
  void Playbtn_Off();
  void Playbtn_On();
  // The roll button back in the state the play gave it (the one-minute banner's end).
  void RollButtonBack();
  void setRollPressable(bool on);
  bool rollAllowed() const;
  void GreenDots();
  // The new match: holds off, blank faces, buttons and dots as at a round's start.
  void ResetForNewMatch();
  bool rolling() const;

 protected:
  void onStart() override;

 private:
  void Yatzhy_Check();
  void Yatzhy_Anim();
  void No_Rolldice_Anim();
  void animationEnded();
  void setRollLook(bool on);
  static void setButtonLook(tolvi::ui::Button* button, float alpha);
  void rollEnded();
  bool replyPending_ = false, settled_ = false, rollWanted_ = false;
  // The roll's possibility list has not come yet; the animation ended while it was awaited.
  bool listPending_ = false, endDue_ = false;
};

}  // namespace Yahtzee
