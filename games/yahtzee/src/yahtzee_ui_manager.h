#pragma once
// The screens around the dice: the panels (game board, match-making, result), the search ring
// and the waiting animations, the failed search, the start countdown's pulse, the popups (leave,
// settings, no internet, the server's, the address error) and the input blocker. The handlers of
// `Yahtzee_Serialize_Data` drive them; the scene builder fills the parts.
//
// Rules:
// - A popup's first child is its visible box (`Show_Nointernet_Popup`, `Leave_Panel`,
//   `Setting_Panel` open and close it as their table gives).
// - The waiting animations run on real time and keep running under the hidden match-making
//   panel; a failed search stops them.

#include <array>
#include <string>
#include <vector>

#include "tolvi/core/single_component.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace Yahtzee {

class Yahtzee_UIManager : public tolvi::core::SingleComponent<Yahtzee_UIManager, tolvi::core::InstancePolicy::SetIfEmpty> {
 public:
  static Yahtzee_UIManager* instance() { return current(); }

  static constexpr std::size_t kBoardPanel = 0, kMatchMakingPanel = 1, kResultPanel = 5;

  // ---- parts (the scene's) ----
  std::vector<tolvi::core::Object*> GamePlayPanels;
  tolvi::core::Object *LeaveGamePopup = nullptr, *SettingPopup = nullptr, *NointernetPopup = nullptr;
  tolvi::core::Object *LowBalance_Popup = nullptr, *ErrorPopup = nullptr;
  tolvi::ui::Text *Popup_Header = nullptr, *Popup_msg = nullptr, *ErrorPopup_msg = nullptr;
  tolvi::core::Object* Interection_Layer = nullptr;
  // Match-making panel.
  tolvi::ui::Image* Opp_Pic = nullptr;
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> Avatars;
  std::vector<tolvi::ui::Image*> Loading_Dots;
  tolvi::core::Object *Loading_NameBar = nullptr, *Timer = nullptr, *MatchmakingText = nullptr;
  tolvi::ui::Text *Matchnotfound_txt = nullptr, *UserNotFound_Text = nullptr, *Waiting_Player_Time = nullptr;
  tolvi::ui::Button *tryAgain_Btn = nullptr, *Backtolobby_Btn = nullptr, *Cancel_Btn = nullptr;
  // Start countdown.
  tolvi::core::Object* Game_Start_Timer_Panel = nullptr;
  tolvi::ui::Text* Game_Start_Time = nullptr;
  // Table texts.
  tolvi::ui::Text *tableidtext = nullptr, *Entry_fee_txt = nullptr, *PlayerName = nullptr, *Profile_PlayerName = nullptr,
                  *OpponentName = nullptr, *Profile_OpponentName = nullptr, *MyPlayer_Score = nullptr,
                  *Opponent_Score = nullptr;
  tolvi::ui::Image *My_Pic = nullptr, *Profile_Pic = nullptr, *Opponent_Pic = nullptr;
  tolvi::core::Object *WaitingForOpponent_Game = nullptr, *Tap_roll_txt = nullptr;
  // The banner of the one-minute warning and of the refused roll: an image whose child is a text.
  tolvi::ui::Image* Not_Rolldice = nullptr;
  tolvi::ui::Text* Popup_txt = nullptr;
  // Result panel.
  tolvi::ui::Image *GameResult_Title = nullptr, *Winner_Avatar = nullptr, *Looser_Avatar = nullptr;
  tolvi::ui::Text *GameResult_txt = nullptr, *Congrats_txt = nullptr, *Winner_Name = nullptr, *Winner_Score = nullptr,
                  *Winner_Credited_Coins = nullptr, *Looser_Name = nullptr, *Looser_Score = nullptr,
                  *Looser_Deducted_Coins = nullptr;
  std::array<tolvi::ui::Image*, 2> Result_Frame{};
  std::array<tolvi::core::Object*, 2> Winner_Crown{};
  std::array<tolvi::ui::Text*, 2> Userleft_Text{};
  std::shared_ptr<tolvi::ui::Sprite> Winner_Title_img, Loose_Title_img, Winner_Frame, Losser_Frame;
  tolvi::core::Object* Confetty_Win_Particles = nullptr;
  tolvi::ui::Button* Playagain_Btn = nullptr;
  tolvi::ui::Image* Play_Again_Timer = nullptr;

  // ---- state ----
  bool isMatchnotFound = false;
  bool isVibrate = true;  // stored only: nothing vibrates
  double WaitingTimer = 0;
  double GamestartTimer = 0;
  tolvi::core::RoutineHandle opponentProfileAnim, opponentProfileNameAnim;

  tolvi::core::Object* panel(std::size_t index) const;
  void SetBlocker(bool shown);
  bool blockerShown() const;

  void Waiting_Loader();
  void Opponent_Profile_Animation();
  void OpponentName_Loader();
  void Matchnotfound(const std::string& alert);
  void MatchNotFoundData_Reset();
  void Game_Start_CountDown();
  void Reset_Panel();
  void Show_Nointernet_Popup(bool value);
  void Setting_Panel(bool value);
  void Leave_Panel(bool value);
  void ShowServerPopup(const std::string& title, const std::string& message);
  void CloseServerPopup();
  // The address error: its one button ends the run with the host quit.
  void ShowErrorPopup(const std::string& message);
  void OnErrorPopupButton();

 protected:
  void onWake() override;

 private:
  void waitingLoaderStep();
};

}  // namespace Yahtzee
