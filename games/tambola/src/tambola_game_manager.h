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

#include <string>
#include <string_view>
#include <vector>

#include "tambola_table.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/json/enum_names.h"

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

  void SetState(GameState state);
  void AllPanelSetActiveFalse();
  // Shows screen `index` of `allPanelList`; false (logged) when the scene has none there.
  bool ShowPanel(int index);
  bool PanelShown(int index) const;

 protected:
  void onWake() override;
};

}  // namespace Tambola
