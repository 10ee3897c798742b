#pragma once
// The game manager: the click mode, the BINGO button, the panels the network side shows and
// hides, the way to the table (`table()`), the table reset and the module's exit.
//
// Rules:
// - `ResetGame` stops the start countdown (its count 0, its step cancelled, its digits removed)
//   and then resets the table; the click mode is left as it is.
// - `OpenNoInternetPopUp`: the table reset, the loader hidden, the no-internet popup shown.
// - `ExitGame`: the host quit in host mode, the application quit in developer mode; once.
// - It owns the match clock and the power timer and forwards their operations; the back key
//   shows the exit popup.
// - On wake the screen never sleeps and multi-touch is off.

#include "bingo_table.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/json/enum_names.h"
#include "tolvi/ui/widgets.h"

namespace Bingo {

class BallPrefab;
class GameStartHandler;
class MatchClock;
class PowerTimer;
class PreLoaderHandle;
class SceneTable;
class ScoreChange;
class ShowCommonPopUpHandler;

enum class BoardNumberEnum { SELECT_BALL, SELECT_FREE_DAUB, SELECT_GOLDEN_BALL, SELECT_DOUBLE_SCORE };
inline constexpr tolvi::json::EnumName<BoardNumberEnum> kBoardNumberEnumNames[] = {
    {"SELECT_BALL", BoardNumberEnum::SELECT_BALL},
    {"SELECT_FREE_DAUB", BoardNumberEnum::SELECT_FREE_DAUB},
    {"SELECT_GOLDEN_BALL", BoardNumberEnum::SELECT_GOLDEN_BALL},
    {"SELECT_DOUBLE_SCORE", BoardNumberEnum::SELECT_DOUBLE_SCORE}};
constexpr std::span<const tolvi::json::EnumName<BoardNumberEnum>> enumNames(BoardNumberEnum) { return kBoardNumberEnumNames; }

class GameManager : public tolvi::core::SingleComponent<GameManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static GameManager* Instance() { return current(); }
  // The table of the live manager; the table that does nothing without one.
  static BingoTable& table();

  BingoTable* bingoTable = &BingoTable::none();
  BoardNumberEnum boardNumberEnum = BoardNumberEnum::SELECT_BALL;
  tolvi::core::Ref<tolvi::ui::Button> bingoButton;
  PreLoaderHandle* preLoaderHandle = nullptr;
  ShowCommonPopUpHandler* showCommonPopUpHandler = nullptr;
  GameStartHandler* gameStartHandler = nullptr;
  MatchClock* matchClock = nullptr;
  PowerTimer* powerTimer = nullptr;
  ScoreChange* scoreChange = nullptr;
  // The scene's own table (the one `bingoTable` names unless a test stands in for it).
  SceneTable* sceneTable = nullptr;
  // The ball in play at the launcher; empty after the reset.
  tolvi::core::Ref<BallPrefab> ballPrefabScript;
  tolvi::core::Ref<tolvi::core::Object> gamePlayPanel, gameStartPanel, noInternetPopup, noPlayerFoundPopup, alertPopup, exitPopup;
  // Who ends the module: the host quit, or the application quit in developer mode.
  bool isGameRunOnSDK = true;

  void ResetGame();
  void OpenNoInternetPopUp();
  void ShowLoader(bool shown);
  void SetBingoButtonInteractable(bool interactable);
  void ShowGameStartPanel(bool shown);
  void ShowNoInternetPopup(bool shown);
  void ShowNoPlayerPopup(bool shown);
  void ShowAlertPopup(bool shown);
  void ShowExitPopup(bool shown);
  void ExitGame();
  void MainTimer(double configMainTime);
  void CancelMainTimer();
  void SuperPowerTimer(float remainingTime, bool isSuperPowerTimer);
  void SuperPowerTimerCancel();
  // The system back key: the exit popup.
  void BackKey();

  void onWake() override;
  void onUpdate(const tolvi::core::FrameTime& time) override;
  bool exited() const { return exited_; }

 private:
  bool exited_ = false;
};

}  // namespace Bingo
