#pragma once
// One player's place on the board (the scene has two: the local player's and the opponent's):
// identity, hand, score, the turn timer, and on the local place the board value, boneyard count
// and game timer.
//
// Rules:
// - The turn countdown counts game time per frame; from its second frame it plays "UserTurn" once
//   when less than 5 s remain on the local player's turn; below 0 the turn timer hides. The ring
//   is red in buffer time, green otherwise. The local player's turn start vibrates 100 ms.
// - The game timer shows "Time : <color=yellow>mm:ss</color>" of the whole seconds left.
// - A downloaded picture is kept for the rest of the scene; a failed download shows the default.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/picture_loader.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace Dominoes {

struct PlayerInfo {
  std::string ImageURL;
  std::string UserName;
  int UserIndex = -1;
  std::string ID;
  bool isLeft = false;
};

struct CellSize {
  float width = 0;
  float height = 0;
  bool operator==(const CellSize&) const = default;
};

// The hand's cell size by its tile count.
CellSize handCellSize(std::size_t tiles);
// "{0:00}:{1:00}" of minutes and seconds.
std::string FormatTime(int seconds);

class DominoesDiceController;

class DominoesPlayers : public tolvi::core::Component {
 public:
  static inline DominoesPlayers* Inst = nullptr;

  int ActivateDominoCounter = 7;
  PlayerInfo playerInfo;
  tolvi::core::Ref<tolvi::core::Object> TurnTimer;
  tolvi::core::Ref<tolvi::ui::Text> turnTimerTxt;
  tolvi::core::Ref<tolvi::ui::Image> profileImage;
  std::shared_ptr<tolvi::ui::Sprite> defaultImage;
  tolvi::core::Ref<tolvi::ui::Text> Username, ScoreText;
  int TotalScore = 0;
  bool IsOpponent = false;
  tolvi::core::RoutineHandle TimerRoutine;
  tolvi::core::Ref<tolvi::core::Object> opponentDice;
  tolvi::core::Ref<tolvi::ui::Text> opponentDiceTextCounter;
  tolvi::core::Ref<tolvi::ui::Text> BoradTxt, TimerTxt, BoneyardTxt;
  int OpponetPileCount = 0;
  tolvi::core::Ref<tolvi::ui::Image> timerImage;
  std::shared_ptr<tolvi::ui::Sprite> UserProfile;
  tolvi::core::RoutineHandle gameTimer;
  // The hand: its tiles in order, laid out in a row of cells under `LayOutofDice`.
  std::vector<DominoesDiceController*> Dominoes;
  tolvi::core::Ref<tolvi::core::Object> LayOutofDice;
  float handSpacing = 8;
  // The opponent's face-down stack: the flown plain pictures and their parent.
  std::vector<tolvi::core::Object*> emptyPlies;
  tolvi::core::Ref<tolvi::core::Object> opponentPlieParent;
  // Set by the winner screen: the image of this player's row while its panel shows.
  std::function<tolvi::ui::Image*()> winnerRowImage;

  void SetProfileData();
  void DownloadUserProfilePic();
  void SetScore(int points);
  void CheckOpponetDiceCount(int count, bool unused = false);
  void StartPlayerTurn(float time, bool isBufferTime, float BufferTime, bool isPlayerTurn);
  void HideTurnImage();
  void SetBoard(int value, bool show);
  void SetBoneyard(int count, bool show);
  void SetGameTimer(float seconds, bool show);
  void StopGameTimer();
  // The hand's cell size by its count, on every tile's face, and the row laid out anew.
  void setScaleandposition();
  void DisableAllDice();
  // Every lifted hand tile put down, then the row laid out anew.
  void SetAlldiceposition();
  // The row's slots: each hand tile at its cell, centred on `LayOutofDice`.
  void layOutHand();

  // The turn countdown's warning sound played in this countdown.
  bool turnWarningPlayed() const { return warned_; }

 protected:
  void onWake() override;

 private:
  tolvi::core::Routine StartCountDown(float t);
  tolvi::core::Routine StartGameTimer(float t);
  tolvi::gamenet::PictureLoader& downloader();

  std::unique_ptr<tolvi::gamenet::PictureLoader> imageDownloader_;
  bool warned_ = false;
};

}  // namespace Dominoes
