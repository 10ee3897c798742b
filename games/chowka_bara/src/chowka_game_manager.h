#pragma once
// The game state of the Chowka Bara scene: who the local player is and at which table and seat,
// the seats with their tokens, the client side of each turn (the turn's profile, its throws, the
// dice button, the turn timer, the highlights), the throw request, a player's leaving and the
// reset before a new game.
//
// Rules:
// - The dice button sends DICE_ANIMATION_STARTED only on the own started turn (the last
//   TURN_INFO's or EXTRA_TIME's "currentTurn" is the own seat) while no throw offer, kill walk or
//   cowrie throw runs; then its sound plays and it locks. Any other press does nothing.
// - The back key (Escape), while the game panel shows and neither the start countdown, the result
//   nor the matchmaking panel does, opens the leave confirmation.
// - At start: 60 frames a second, one finger at a time, the screen never sleeps, the music muted.
// - The reset catches any failure, logs it and leaves the rest undone; `playingState`, `num` and
//   `selectedToken` keep their values.

#include <memory>
#include <string>
#include <vector>

#include "chowka_message_records.h"
#include "tolvi/audio/clip.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/math.h"
#include "tolvi/core/single_component.h"
#include "tolvi/json/enum_names.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace Quelvar::Chowka_Bara {

class UIManager;
class SocketHandler;
class GameStartTimerManage;
class ResetChowkaBara;
class AllTilesManager;
class MatchMakingHandler;
class SocketEventManager;
class SettingPanelController;
class SoundSettings;
class SocketEventReceiver;
class PlayingProfileController;
class TokenManager;
class Temp;
class MovingManager;
class WinningController;

enum class PlayingState { Start = 0, Waiting = 1, Playing = 2, Winning = 3, isFTUE = 4 };
inline constexpr tolvi::json::EnumName<PlayingState> kPlayingStateNames[] = {
    {"Start", PlayingState::Start},     {"Waiting", PlayingState::Waiting}, {"Playing", PlayingState::Playing},
    {"Winning", PlayingState::Winning}, {"isFTUE", PlayingState::isFTUE}};
constexpr std::span<const tolvi::json::EnumName<PlayingState>> enumNames(PlayingState) { return kPlayingStateNames; }

class PlayerHolderController : public tolvi::core::Component {
 public:
  tolvi::core::Object* playerTransform = nullptr;
};

using Clip = std::shared_ptr<const tolvi::audio::AudioClip>;

class GameManager : public tolvi::core::SingleComponent<GameManager, tolvi::core::InstancePolicy::SetIfEmpty> {
 public:
  static GameManager* instance() { return current(); }

  UIManager* uIManager = nullptr;
  SocketHandler* socketHandler = nullptr;
  GameStartTimerManage* timerManage = nullptr;
  ResetChowkaBara* resetGame = nullptr;
  AllTilesManager* allTilesManager = nullptr;
  MatchMakingHandler* _matchMakingHandler = nullptr;
  SocketEventManager* socketEventManager = nullptr;
  SettingPanelController* settingPanelController = nullptr;
  SoundSettings* soundSetting = nullptr;
  SocketEventReceiver* socketReceiver = nullptr;

  PlayingState playingState = PlayingState::Waiting;
  tolvi::core::Object* winPanel = nullptr;
  std::string userName, userID, tableID, profilePic, mySocketId;
  int mySeatIndex = 0;
  std::vector<PlayingProfileController*> playingControllerList;
  std::vector<PlayingProfileController*> userProfiles;
  std::vector<PlayerHolderController*> allPlayerTransform;
  PlayingProfileController* myPlayer = nullptr;
  tolvi::ui::Button* diceButton = nullptr;
  tolvi::ui::Button* cancelButton = nullptr;
  std::vector<TokenManager*> allTokenManager;
  std::vector<PlayingProfileController*> allCurrentPlayerList;
  std::vector<PlayingProfileController*> twoPlayerList;
  Clip diceClip, moveClip, safeZoneClip, homeEnteringClip, killSound, turnPassSound;
  int selectedToken = 0;
  int playerCount = 0;
  int enterPlayerCount = 0;
  bool isVibrate = false;
  tolvi::ui::Text* timeTxt = nullptr;
  tolvi::ui::Text* tableTxt = nullptr;
  bool isDiceThrow = false;
  bool isTimingOver = false;
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> cowrieSpriteList;
  tolvi::ui::Text* winAmountTxt = nullptr;
  Quelvar::Chowka_Bara::Temp* tokenSetObject = nullptr;
  MovingManager* movingManager = nullptr;
  int livingTime = 0;
  bool isMatch = false;
  int num = 0;
  WinningController* winningController = nullptr;

  // Set-up.
  void SignupDataSetup(int count, const std::string& name, const std::string& id, const std::string& profile,
                       const std::string& socketId);
  void Playerdatasetup(int count);
  void Check();
  void PlayerGenerate(int playerindex);
  void TwoPlayerGenerate(int playerindex);
  void GameStartTimer(const GameTimerResponse& record);
  void TimeForLiving();

  // Turns.
  void TimerDisable(int seatIndex, bool isExtraTurn);
  void TurnStarted(tolvi::core::Color color, int totalTime, int remainingTime, const std::vector<int>& intsList,
                   int currentTurn, bool isExtraTurn, bool kill, int diceNumber, int oppPlayerSeatIndex);
  void DiceButtonActivated(int currentTurn, int seatIndex);
  void Temp();
  void Reconnection();
  void AllTokensAnimationClose();
  void AllTokenEnableDisable(bool isEnable);
  void DigitDestroyOfAllPlayer();
  void AlertMessageShow(const std::string& message, bool isThrow, int seatIndex);
  void SetToken();

  // Leaving and reset.
  void LeaveButtonYesClick();
  void OnClickQuite(int seatIndex);
  void ResetGameManager();

  // The profile of the seat among the seated ones, or none.
  PlayingProfileController* seatedProfile(int seatIndex) const;
  // The profile of `userProfiles` that carries the seat, or none.
  PlayingProfileController* viewOfSeat(int seatIndex) const;
  void SetDiceButtonInteractable(bool interactable);
  // Plays an effect through the effects source, when the sound setting is on.
  void PlayEffect(const Clip& clip) const;
  // Ends the game: the host quit in host mode, the application quit in developer mode.
  void QuitGame() const;

 protected:
  void onWake() override;
  void onStart() override;
  void onUpdate(const tolvi::core::FrameTime& time) override;

 private:
  void TimeLiving();
};

}  // namespace Quelvar::Chowka_Bara
