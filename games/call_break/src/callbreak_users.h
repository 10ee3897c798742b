#pragma once
// One player panel of the table: the seated player's name, picture, bid and hands, score, dealer
// mark, away state and the turn timer (a ring that empties over the turn with a dot riding its
// edge, and a seconds count).
//
// Rules:
// - Parts are shown and hidden by scale at once; the dark overlay is switched on and off.
// - The ring routine steps every 0.1 s of game time (the first step at once): it stops once the
//   fill is 0 or less; on the own seat's panel it locks the own cards when the fill is at or
//   below half a second's worth; below half it turns red; then the fill drops by the game time
//   passed since the last step over the turn's length (a tenth of a second's worth when the
//   frames fall on the step, more after a later frame, so the ring keeps to the clock at any
//   frame rate) and the dot holder turns to fill x 360 degrees. The seconds routine shows the
//   count at once and then every second until it passes 0, writing the bid prompt too while the
//   own bid turn is open.
// - A panel joins the reset hub while it is enabled.

#include <string>

#include "callbreak_img_loader.h"
#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/text.h"

enum class CallBreak_SeatStatus { Empty = 0, Allowed = 1 };

class CallBreak_Users : public tolvi::core::Component {
 public:

  tolvi::core::Ref<tolvi::ui::Text> UserName;
  tolvi::core::Ref<tolvi::ui::Text> BidAndHandValue;
  tolvi::core::Ref<tolvi::ui::Text> MyScore;
  int SeatIndex = -1;
  int playerSitedWithIndex = -1;
  bool isSitIndexProvided = false;
  CallBreak_SeatStatus SeatStatus = CallBreak_SeatStatus::Empty;
  std::string PlayerID;
  int MyBidValue = 0;
  int MyHandCollect = 0;
  bool MyBidSelected = false;
  tolvi::core::Ref<tolvi::ui::Image> TimerBG;
  tolvi::core::Ref<tolvi::ui::Text> turnTimer;
  tolvi::core::Color turnTimer_TextColor = tolvi::core::Color::white();
  tolvi::core::Color turnEndTimer_TextColor = tolvi::core::Color::rgb8(255, 80, 80);
  tolvi::core::Ref<tolvi::ui::Image> greenDot;
  tolvi::core::Ref<tolvi::ui::RectTransform> green_Dot_Holder;
  tolvi::core::Ref<tolvi::ui::Image> goldBorder;
  tolvi::core::Ref<tolvi::ui::Image> darkImageForBetterView;
  tolvi::core::Ref<MarloGamesCallBreak::CallBreak_IMGLoader> PlayerProfile;
  tolvi::core::Ref<tolvi::core::Object> BidBG;
  tolvi::core::Ref<tolvi::core::Object> DealerIcon;
  tolvi::core::Ref<tolvi::ui::Image> ProfileGlow;
  tolvi::core::Ref<tolvi::core::Object> Inactive;
  tolvi::core::RoutineHandle timerCo;
  tolvi::core::RoutineHandle timerCountTextCo;

  // The last panel of the player controller's list showing the seat, or none.
  static CallBreak_Users* ShowingSeat(int seat);

  void MakeActive();
  void MakeInActive(const std::string& msg);
  void PlayerLeft();
  // Every panel showing the seat becomes empty.
  void MakeSeatEmpty(int SeatIndex);
  void MakeEmptyUserdata();
  void ResetAllAfterNewGame();
  void StartTurnTimer(int seatIndex);
  void StartRemainingTurnTimer(float RemainingTime, int seatIndex);
  void StopTurnTimer();

  // The bid badge with the bid, or hidden.
  void ShowBidBadge(int bid);
  void HideBidBadge();
  // Ring hidden and dark overlay off.
  void HideTimerAndOverlay();
  void SetDarkOverlay(bool on);
  void SetGoldBorder(bool shown);
  void SetDealerIcon(bool shown);
  // hands + "/" + bid.
  void ShowHandsAndBid();
  // The shown name (without markup).
  std::string ShownName() const;
  // The fill of the ring (0 without one).
  float RingFill() const;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  tolvi::core::Routine RingRoutine(float fill, float total, int seatIndex);
  tolvi::core::Routine SecondsRoutine(int count);
  void StartTimers(float fill, float total, int seconds, int seatIndex);
};
