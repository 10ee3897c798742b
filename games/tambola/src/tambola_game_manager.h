#pragma once
// The game manager: the game state that the server's messages move and the rest of the module
// consults, the own user id, the ticket on screen, the game's screens, and the way to the play
// screen (`table()`).
//
// Rules:
// - The state starts at FTUE, which only means that no message has moved it yet; nothing moves
//   it back there.
// - The screen is kept awake and the frame rate set to 90 when the manager wakes.
// - `allPanelList` element 1 is the waiting screen and element 2 the countdown screen; element 0
//   is the winner screen. Elements missing from the scene are skipped with a log line.
// - Number taps: each tap sends "SELECT_NUMBER" {tno: the ticket on screen, sno} and waits in a
//   queue; each answer marks (opaque) or unmarks (transparent) the oldest waiting cell over
//   0.2 s while it scales to full size (0.3 s, out-back, twice). An answer without a waiting tap
//   is logged and changes nothing; the table reset empties the queue.
// - The claim panel: the arrow opens it (once: nothing while it is open) with one "CLAIM_TOUCH";
//   closing it shows the arrow for a valid ticket on screen and hides it for an invalid one.
// - The frame-rate label is written at once and every second (the integer part of 1 / the last
//   frame's unscaled time, nothing for a frame time of 0); the clock shows "HH:mm:ss" every frame.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tambola_table.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/json/enum_names.h"
#include "tolvi/tween/tween.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/text.h"

namespace Tambola {

enum class GameState { FTUE = 0, WAITING = 1, COUNTDOWNSTART = 2, RUN = 3, WINNING = 4 };

inline constexpr tolvi::json::EnumName<GameState> kGameStateNames[] = {{"FTUE", GameState::FTUE},
                                                                       {"WAITING", GameState::WAITING},
                                                                       {"COUNTDOWNSTART", GameState::COUNTDOWNSTART},
                                                                       {"RUN", GameState::RUN},
                                                                       {"WINNING", GameState::WINNING}};
constexpr std::span<const tolvi::json::EnumName<GameState>> enumNames(GameState) { return kGameStateNames; }

class GameManager : public tolvi::core::SingleComponent<GameManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr int kWinningScreen = 0;
  static constexpr int kWaitingScreen = 1;
  static constexpr int kCountDownScreen = 2;
  static constexpr int kTargetFrameRate = 90;

  static GameManager* instance() { return current(); }
  // The play screen of the live manager; the table that does nothing without one.
  static TambolaTable& table();
  static GameState state();

  GameState gameCurrentState = GameState::FTUE;
  std::string myUserId;
  int ticketNumber = 1;
  std::vector<tolvi::core::Ref<tolvi::core::Object>> allPanelList;
  std::string rejoinState;
  TambolaTable* playScreen = &TambolaTable::none();

  // Number taps.
  tolvi::core::Ref<tolvi::ui::Image> selectedNumber;  // the cell tapped last
  std::deque<tolvi::core::Ref<tolvi::ui::Image>> pendingNumbers;
  void SendNumberTicketData(int number, tolvi::ui::Image* cell);
  void NumberDataResponseReceived(bool selected);
  void ClearPendingNumbers() { pendingNumbers.clear(); }

  // The claim panel.
  static constexpr float kPanelShownY = 0;
  static constexpr float kPanelHiddenY = -500;
  static constexpr float kArrowParkedY = -100;
  tolvi::core::Ref<tolvi::ui::RectTransform> claimPatternPanel, arrowAnimation;
  tolvi::core::Ref<tolvi::core::Object> arrowClickOb, patternClickObject;
  bool isPatternPanelOn = false;
  void OnClickClaim();
  void PatternAnimation(bool isAnimation);
  void SendClaimTouchtData();
  void StartArrowBounce();
  void ParkArrow();

  // The shared cache of downloaded profile pictures, each named by its URL.
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> userProfileDownloadSprites;

  tolvi::core::Ref<tolvi::ui::Text> tableID, FPS_text, timmer;

  void SetState(GameState state);
  void AllPanelSetActiveFalse();
  // Shows screen `index` of `allPanelList`; false (logged) when the scene has none there.
  bool ShowPanel(int index);
  bool PanelShown(int index) const;

 protected:
  void onWake() override;
  void onStart() override;
  void onUpdate(const tolvi::core::FrameTime& time) override;

 private:
  void ShowFrameRate();
  tolvi::tween::Tween panelSlide_, arrowBounce_;
  double lastFrameTime_ = 0;
};

}  // namespace Tambola
