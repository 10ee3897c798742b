#pragma once
// The tutorial: a slide show over a demo table, paged with next and previous before the module
// connects. It sends nothing; its play or skip clears the game manager's `isFTUESeen`, starts the
// connection (or keeps the one a return from the background opened meanwhile) and hides itself.
//
// Rules:
// - The mode table of the lobby's game mode name gives the hole cards, the mode text's prefix
//   (then `minEntryFee` "/" `maxEntryFee`) and the sequence: six screens on all-in-or-fold tables,
//   seven otherwise.
// - A move makes both buttons non-interactive until the new screen has grown (0.2 s out, 0.5 s
//   in); moves past either end change nothing. The first screen has no previous button, the last
//   no buttons at all (only its play control).
// - A screen's popups grow in 0.1 s on its first visit (hiding the footer as they start) and
//   appear at once on later visits; the winner picture and the last board grow over 1.5 s.
// - The demo table: each screen change hides the demo seats' cards, marks and bet places and
//   drops the lifts (elements drawn above the dimmed table) but the first screen's; each screen
//   and popup then shows and lifts what it explains.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"

namespace Merge_Poker {

struct FTUEMode {
  int cardCount = 2;
  std::string prefix;
  bool aif = false;
};
FTUEMode ftueModeOf(std::string_view gameModeName);

// One seat of the tutorial's demo table (index 0 the own seat).
struct FTUEDemoSeat {
  bool cards = false;  // its first `cardCount` hole cards
  bool dealer = false, blind = false, bet = false;
};

class FTUEManager : public tolvi::core::SingleComponent<FTUEManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static FTUEManager* instance() { return current(); }
  static constexpr double kPopupGrow = 0.1, kLongGrow = 1.5, kScreenOut = 0.2, kScreenIn = 0.5, kFirstContent = 0.5;
  static constexpr int kDemoSeats = 6;

  int count = 0;
  int cardCount = 2;
  std::string modeText;
  bool aif = false;
  bool isAnimationDisplay = false;
  bool panelShown = false;
  bool nextShown = true, previousShown = false, skipShown = true;
  bool buttonsInteractable = true;
  bool footerObjectShown = true;
  bool aifLogoShown = false;
  std::vector<bool> watched;             // one visit flag per screen
  std::vector<std::vector<std::string>> popups;  // each screen's popups in the order they grow
  std::vector<std::string> grown;        // the popups at full size now
  std::vector<float> screenScale;        // each screen's scale
  // The demo table.
  std::array<FTUEDemoSeat, kDemoSeats> demoSeats{};
  std::vector<std::string> lifted;  // "modeTextCanvas", "seat2.blind", "myPlayercardParent", ...
  bool player1TimerShown = false;
  bool footerBGShown = false;
  bool footerButtonsShown = false, aifButtonsShown = false;
  bool cardsTinted = false;  // the third card on of every seat, on the showdown screen

  int screens() const { return static_cast<int>(popups.size()); }
  // Shows the panel when the game manager's `isFTUESeen` is set (the connection's start).
  void ShowPanel();
  void OnClickBackAndNext(int number);
  void OnClickPlayOrSkip();
  bool Grown(std::string_view popup) const;
  bool Lifted(std::string_view element) const;
  // The screens' own names, in the order of the sequence shown.
  std::string ScreenName(int screen) const;

 protected:
  void onWake() override;

 private:
  void ScreenContent(int screen);
  tolvi::core::Routine Chain(int screen);
  tolvi::core::Routine ForwardBackWard(int number);
  void ButtonShow(bool interactable, bool next, bool previous);
  void ResetAll();
  void Lift(const std::string& element);
  void Unlift(std::string_view element);
  // What a popup shows and lifts as it starts to grow.
  void PopupStarts(const std::string& popup);
  tolvi::core::RoutineHandle move_;
};

}  // namespace Merge_Poker
