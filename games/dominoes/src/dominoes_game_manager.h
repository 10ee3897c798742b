#pragma once
// The hub of the Dominoes scene: it holds the table components, shows exactly one of the three
// screens, fills the matchmaking screen with both players, runs the countdown before a round and
// seats the players on the board.
//
// Rules:
// - Screens: exactly the one named by `CurrentScreen` is shown; music plays only on "GameBoard".
// - The sign-up answer's seats: the local player is the seat whose user id is the own one (seat 0
//   or 1); the other seat is the opponent, or searching when it has no user id or is missing.
//   An own id in neither seat shows the matchmaking screen and the entry fee without profiles.
// - Names longer than 5 characters show as their first 5 followed by "..."; the entry fee as
//   "₹ " + the table's boot value.
// - An opponent sitting vibrates 100 ms when the vibration toggle is on.
// - The round countdown counts game time per frame, shows whole seconds rounded toward zero, and
//   locks the leave buttons while it starts.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dominoes_message_records.h"
#include "dominoes_table.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/picture_loader.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace Dominoes {

inline constexpr std::string_view kSplashScreen = "Splace_Screen";
inline constexpr std::string_view kMatchMakingScreen = "MatchMaking_Screen";
inline constexpr std::string_view kGameBoardScreen = "GameBoard";

enum class Turn { player = 0, opponent = 1 };

class DominoesPlayers;
class DominoesDiceController;

struct MatchMakingProflies {
  tolvi::core::Ref<tolvi::ui::Image> profileImage;
  tolvi::core::Ref<tolvi::ui::Text> userName;
  tolvi::core::Ref<tolvi::ui::Image> goldFrame;
  std::shared_ptr<tolvi::gamenet::PictureLoader> imageDownloader;
};

// "Asha" stays, "Kabirdas" becomes "Kabir...".
std::string shortName(std::string_view name);

class DominoesGameManager
    : public tolvi::core::SingleComponent<DominoesGameManager, tolvi::core::InstancePolicy::FirstWinsDestroyObject> {
 public:
  static DominoesGameManager* Inst() { return current(); }

  bool SpinnerActivated = false;
  float CurrentTime = 0;
  Turn CurrentTurn = Turn::player;

  // The score badge's template (made under a tile) and the colours of tile faces.
  std::function<tolvi::core::Object*(tolvi::core::Object* parent)> ScoreObject;
  tolvi::core::Color DisableColor{0.5f, 0.5f, 0.5f, 1};
  tolvi::core::Color EnableColor{1, 1, 1, 1};
  tolvi::core::Color SelectColor{1, 1, 0.6f, 1};

  DominoesTable* table = &DominoesTable::none();
  tolvi::core::Ref<DominoesPlayers> DominoesPlayer;
  tolvi::core::Ref<DominoesPlayers> OpponentPlayer;

  std::vector<tolvi::core::Ref<tolvi::core::Object>> gameScreens;
  std::string CurrentScreen;
  std::array<MatchMakingProflies, 2> matchMakingProflies;
  std::shared_ptr<tolvi::ui::Sprite> defaultImage;
  tolvi::core::Ref<tolvi::ui::Text> roundTimerTxt;
  tolvi::core::Ref<tolvi::ui::Text> entryFeeTxt;
  tolvi::core::Ref<tolvi::core::Object> profileAmimation, nametextAnimation;
  // The searching animation runs while this is true.
  bool opponentPlayerAnimation = false;
  std::array<tolvi::core::Ref<tolvi::core::Object>, 2> opponentPlayersSets;
  tolvi::core::RoutineHandle commonTimer;
  tolvi::core::Ref<tolvi::core::Object> noInternetPopup;

  void ChangeScreen(std::string_view name);
  void signUpSuccess(const SIGNUPDATA& answer);
  void SetPlayerProfile(int index, const Seat& seat);
  void SetOpponentsPlayerProfile(int index, const std::string& picture, const std::string& name, const std::string& id,
                                 int seatIndex);
  void SetPlayerInfo(int index, const std::string& picture, const std::string& name);
  void SetPlayerObject(const std::string& picture, const std::string& name, const std::string& id, int seatIndex,
                       DominoesPlayers* player);
  void ChangeMatchMakingStatus(bool found);
  void ResetOpponentObject();
  void ResetLeaveOpponentObject();
  void RoudTimerStart(float seconds);
  void SetTableDataAndLoadGameplay();
  // A tile leaves the hand of the player whose turn it is and joins the board; false (the tile out
  // of the hand, the board unchanged) when it fits no end.
  bool AddToPattern(DominoesDiceController& tile, bool ThrowPileOnReconnection, bool IsOpponetPileThrow);
  void SetNoInternetPopup(bool shown);
  bool noInternetPopupShown() const;

 protected:
  void onWake() override;

 private:
  tolvi::core::Routine CommonTimerEnumerator(float seconds);
};

}  // namespace Dominoes
