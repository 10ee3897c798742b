#pragma once
// The game manager of Snakes and Ladders: the one component every other component of the scene
// reaches. It holds the table's numbers (player count, own seat, turn, dice value, moves), the
// references to the module's components and to the scene's screens, the broadcasts that cells,
// pawns and seat views listen to, and the screen logic that belongs to no single pawn or seat:
// seat mapping, settings panel and its switches, sounds and music, the move counter, loading,
// no-internet panel and network indicator, alert and server popups, kill flash, result banner,
// leave dialogs and the developer mode's player-count screen.
//
// Rules:
// - Seats: the seat view at list position i of the current layout shows server seat own + i,
//   wrapping after the player count, so the own seat is always first. A seat with no view (a seat
//   outside 1..N, or a player count other than 2, 3 or 4) yields no view: the caller stops there.
// - Preferences "Sound", "Music", "Vibrate" (ints; 0 or absent is on, 1 off; the module never
//   vibrates) and "FTUE" (developer mode: the tutorial was seen).
// - Three-player tables show the four-player group (its fourth place stays empty) on the play
//   screen and on the result screen.
// - Pawn operations check the seat and the pawn number: a message naming no seat view or no pawn
//   is logged and changes nothing.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "duz_message_records.h"
#include "duz_types.h"
#include "tolvi/audio/clip.h"
#include "tolvi/audio/source.h"
#include "tolvi/core/hub.h"
#include "tolvi/core/object.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/effects.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace DUZ_MARLO_TOLVI {

class DUZ_MARLO_TOLVI_SocketHandler;
class DUZ_MARLO_TOLVI_SocketEventReceiver;
class DUZ_MARLO_TOLVI_EventManager;
class DUZ_MARLO_TOLVI_HeartBeatManager;
class DUZ_MARLO_TOLVI_ToastMessageManager;
class DUZ_MARLO_TOLVI_RejoinController;
class DUZ_MARLO_TOLVI_LoadingController;
class DUZ_MARLO_TOLVI_FTUEManager;
class DUZ_MARLO_TOLVI_PlayerController;
class DUZ_MARLO_TOLVI_Token;
class DUZ_MARLO_TOLVI_BoxProperty;
class DUZ_MARLO_TOLVI_ProfileDownLoader;

// A switch of the settings panel; the game changes only its picture and its button.
struct SwitchReference {
  tolvi::ui::Image* switchImage = nullptr;
  tolvi::ui::Button* button = nullptr;
};

// One row of the result screen.
struct WinnerProfile {
  tolvi::core::Object* row = nullptr;
  tolvi::ui::Image* profilePic = nullptr;
  DUZ_MARLO_TOLVI_ProfileDownLoader* downloader = nullptr;
  tolvi::ui::Text* userNameText = nullptr;
  tolvi::ui::Text* winAmountText = nullptr;
  tolvi::ui::Text* scoreText = nullptr;
  tolvi::core::Object* crown = nullptr;
};

class DUZ_MARLO_TOLVI_GameManager
    : public tolvi::core::SingleComponent<DUZ_MARLO_TOLVI_GameManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static DUZ_MARLO_TOLVI_GameManager* instance() { return current(); }

  // Values set in the scene.
  bool gameRunOnSDK = true;
  bool isGameLogsEnable = true;

  bool isMode = false;
  tolvi::ui::Text* one = nullptr;
  tolvi::ui::Text* two = nullptr;
  tolvi::core::Object* duz2 = nullptr;
  tolvi::core::Object* duz23 = nullptr;
  tolvi::core::Object* duz4 = nullptr;
  tolvi::core::Object* duz43 = nullptr;

  GameProgressStatus gameProgressStatus = GameProgressStatus::FTUE;

  DUZ_MARLO_TOLVI_SocketHandler* socketHandler = nullptr;
  DUZ_MARLO_TOLVI_SocketEventReceiver* socketEventReceiver = nullptr;
  DUZ_MARLO_TOLVI_EventManager* eventManager = nullptr;
  DUZ_MARLO_TOLVI_HeartBeatManager* heartBeatManager = nullptr;
  DUZ_MARLO_TOLVI_ToastMessageManager* toastMessageManager = nullptr;
  DUZ_MARLO_TOLVI_RejoinController* rejoinController = nullptr;
  DUZ_MARLO_TOLVI_LoadingController* loadingController = nullptr;
  DUZ_MARLO_TOLVI_FTUEManager* ftueManager = nullptr;

  UserDetail userDetail;

  tolvi::core::Template tokenTemplate;
  tolvi::core::Object* noInternetPanel = nullptr;
  tolvi::ui::Text* gameStartTimerText = nullptr;
  tolvi::core::Object* gamePlayScreen = nullptr;
  tolvi::core::Object* twoPlayerProfiles = nullptr;
  tolvi::core::Object* fourPlayerProfiles = nullptr;
  tolvi::ui::Text* tabeIdText = nullptr;
  std::shared_ptr<tolvi::ui::Sprite> extraTimerImage;

  struct SeatList {
    std::vector<DUZ_MARLO_TOLVI_PlayerController*> players;
  };
  struct Players {
    SeatList twoPlayer, threePlayer, fourPlayer;
  } players;

  std::vector<tolvi::core::Object*> wayPoints;
  std::vector<DUZ_MARLO_TOLVI_BoxProperty*> wayPointBoxes;  // the cells' box components, as wayPoints
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> tokenImages;  // yellow, green, red, blue
  std::vector<DUZ_MARLO_TOLVI_Token*> allTokensOnBoard;

  int totalPlayerCount = 0;
  float baseTurnTimerValue = 0;
  int extraTurnTimerValue = 0;
  int thisPlayerSeatIndex = 0;
  int diceValue = 0;
  int currentTurnSeatIndex = 0;
  int totalMoves = 0;
  int totalTurnTaken = 0;
  int gameBoardNumber = 0;
  int networkPingTime = 0;
  int maxPingCounter = 0;
  bool isExtraTurn = false;
  std::vector<int> pongTimer;
  tolvi::ui::Text* movesLeftText = nullptr;
  GamePlayStatus gamePlayStatus = GamePlayStatus::None;

  // Broadcasts: cells add and drop pawns and empty on a rejoin, pawns pulse and take their
  // drawing order, seat views end their turn.
  static inline tolvi::core::Hub<std::string_view, DUZ_MARLO_TOLVI_Token*> OnAddToken;
  static inline tolvi::core::Hub<DUZ_MARLO_TOLVI_Token*> OnRemoveToken;
  static inline tolvi::core::Hub<bool> OnTokenAnimation;
  static inline tolvi::core::Hub<> OnResetTurn;
  static inline tolvi::core::Hub<> ResetBoxPropertyOnRejoin;
  static inline tolvi::core::Hub<> SetTokenLayer;

  tolvi::core::Object* winnerScreen = nullptr;
  struct WinnerProfiles {
    tolvi::core::Object* twoPlayerGroup = nullptr;
    tolvi::core::Object* fourPlayerGroup = nullptr;
    std::vector<WinnerProfile> twoPlayerProfiles, fourPlayerProfiles;
  } winnerProfiles;

  tolvi::ui::ParticleSystem* killEffect = nullptr;
  tolvi::ui::ParticleSystem* winEffect = nullptr;
  tolvi::ui::Image* twoPlayerHeader = nullptr;
  tolvi::ui::Image* twoPlayerBG = nullptr;
  tolvi::ui::Image* fourPlayerHeader = nullptr;
  tolvi::ui::Image* fourPlayerBG = nullptr;
  std::shared_ptr<tolvi::ui::Sprite> winHeader, lossHeader, drawHeader, winBG, lossBG;
  struct WinAnimation {
    tolvi::core::Object* result = nullptr;
    tolvi::core::Object* win = nullptr;
    tolvi::core::Object* lose = nullptr;
    tolvi::core::Object* tied = nullptr;
    tolvi::core::Object* bg = nullptr;
  } winAnimation;

  struct SettingReferences {
    tolvi::core::Object* settingScreen = nullptr;
    tolvi::core::Object* settingPanel = nullptr;
    SwitchReference soundButtonReference, vibrateButtonReference, musicButtonReference;
    std::shared_ptr<tolvi::ui::Sprite> switchOnImage, switchOffImage;
    tolvi::core::Object* help = nullptr;
    tolvi::core::Object* helpBGPanel = nullptr;
    tolvi::ui::Button* leaveYesButton = nullptr;
    tolvi::ui::Button* exitYesButton = nullptr;
  } settingReferences;

  std::shared_ptr<tolvi::ui::Sprite> liveRed, liveGrey;
  struct TrailColors {
    tolvi::core::Color blueColor, yellowColor, greenColor, redColor;
  } trailColors;

  tolvi::core::Object* exit = nullptr;
  tolvi::core::Object* exitPanel = nullptr;

  struct Sounds {
    std::shared_ptr<const tolvi::audio::AudioClip> tokenEnterSafePlace, tokenEnterHome, tokenMovement, tokenKill,
        turnPass, ladderClimb, snakeBite, win, loss;
    tolvi::audio::AudioSource* timeOutSource = nullptr;
    tolvi::audio::AudioSource* gameAudioSource = nullptr;
    tolvi::audio::AudioSource* backgroundSource = nullptr;
  } sounds;

  tolvi::core::Object* playerCountSelectionScreen = nullptr;
  std::vector<tolvi::core::Object*> boards;
  tolvi::ui::Image* killEffectBackground = nullptr;
  tolvi::core::Color greenColor, redColor;
  tolvi::core::Object* ftueScreen = nullptr;

  struct AlertPopup {
    tolvi::core::Object* alertPopup = nullptr;
    tolvi::core::Object* alertPopupBG = nullptr;
    tolvi::ui::Text* alertMessageText = nullptr;
  } alertPopup;

  struct NetWorkImages {
    std::vector<tolvi::core::Object*> netWorkImages;
    tolvi::core::Object* closeImage = nullptr;
  } netWorkImages;

  std::vector<tolvi::ui::Button*> buttons;
  std::shared_ptr<tolvi::ui::Sprite> defaultProfilePic;
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> profilePics;
  tolvi::ui::Button* backButton = nullptr;
  tolvi::core::Object* serverCommanPopUp = nullptr;
  tolvi::core::Object* serverPopupHolder = nullptr;
  tolvi::ui::Text* commanPopUpTitileText = nullptr;
  tolvi::ui::Text* commanPopUpMessageText = nullptr;

  // Seats.
  void SetPlayerSeatIndex();
  DUZ_MARLO_TOLVI_PlayerController* ReturnPlayerFromSeatIndex(int seatIndex) const;
  // The seat views of the current layout (empty for a count other than 2, 3 or 4).
  const std::vector<DUZ_MARLO_TOLVI_PlayerController*>& CurrentSeats() const;
  void SetPlayerProfiles();
  void SetPlayerWinProfiles();
  // The result rows of the table's layout (none for a count other than 2, 3 or 4).
  std::vector<WinnerProfile>* CurrentWinProfiles();
  void ShowTableId(std::string_view tableId);
  void DisplayMovesLeft();
  void ResetTurn();
  int MovesLeft() const { return totalMoves - totalTurnTaken; }

  // Pawns of the table.
  void DestroyAllTokensOnBoard();
  void RemovePlayerWhenDisconnect(DUZ_MARLO_TOLVI_PlayerController& player);
  static void AddTokenToBox(std::string_view boxName, DUZ_MARLO_TOLVI_Token* token);
  static void RemoveTokenFromBox(DUZ_MARLO_TOLVI_Token* token);
  void SetBoard(int boardNumber);
  void AnimateTokens(bool isAnimate);
  void SetTokenLayers();
  void MoveTokenToPosition(int tokenEndPosition, int tokenIndex, int turnSeatIndex, std::function<void()> callBack);
  void SwallowToken(int tokenEndPosition, int tokenIndex, int turnSeatIndex, std::function<void()> callBack);
  void SendTokenToHome(int killedPlayerSeatIndex, int killedTokenId);
  DUZ_MARLO_TOLVI_Token* ReturnTokenFromPlayer(DUZ_MARLO_TOLVI_PlayerController& player, int tokenIndex) const;
  void SetDataWhenReconnect(const std::vector<Player>& playersData);
  void SetTokenPositionsOnReconnect(const std::vector<Player>& playersData);
  // The cell object of a position 1..100, or null.
  tolvi::core::Object* CellAt(int position) const;
  // Its box component, or null.
  DUZ_MARLO_TOLVI_BoxProperty* BoxAt(int position) const;

  // Sound.
  void PlaySound(const std::shared_ptr<const tolvi::audio::AudioClip>& clip);
  void PlayTimeOutCountSound();
  void StopTimeOutCountSound();
  void PlayBackgroundSound();
  void StopBackgroundSound();
  static bool SoundOn();
  static bool MusicOn();

  // Settings panel.
  void OnSettingButtonClick();
  void OnSettingCloseButtonClick();
  void OnHelpButtonClick();
  void OnHelpCloseButtonClick();
  void OnSoundButtonClick();
  void OnVibrateButtonClick();
  void OnMusicButtonClick();
  void SetSoundButton();
  void SetVibrateButton();
  void SetMusicButton();
  void SetSettingButtonsInteractable();
  void MakeButtonInteractable();

  // Leaving.
  void OnLeaveGameYesButtonClick();
  void OnExitYesButtonClick();
  void OnExitNoButtonClick();
  // The host quit in host mode, the application quit in developer mode.
  void QuitGame();

  // Popups and network.
  void ShowAlertPopup(std::string_view message);
  void OnAlertOKButtonClick();
  void ShowServerPopUp(std::string_view titile, std::string_view message);
  void OnClickExitOnServerPopUp();
  bool IsInternetAvailable() const;
  void ShowNoInternetPanel();
  void HideNoInternetPanel();
  void ShowNetwork(int count);
  void ResetGame();

  // Kill flash and result banner.
  void PlayKillEffect(bool isKilled);
  void ShowResultAnimation(bool isWin, bool isDraw, std::function<void()> callBack);
  // The result screen's own button: leaves the table (the server's answer ends the game).
  void OnResultExitButtonClick();

  // Developer mode's player-count screen.
  void On2PlayerClick();
  void On4PlayerClick();

  // Tutorial.
  void ShowFTUE();
  void HideFTUE();

  // A debug line of the module (written only with the log switch on).
  void Log(std::string_view line) const;

 protected:
  void onEnable() override;
  void onStart() override;

 private:
  void OnPlayerCountClick(int count);
  void ToggleSwitch(std::string_view key, SwitchReference& reference);
  void SetSwitch(std::string_view key, SwitchReference& reference);
};

// The live game manager; null outside the scene.
inline DUZ_MARLO_TOLVI_GameManager* gameManager() { return DUZ_MARLO_TOLVI_GameManager::instance(); }

}  // namespace DUZ_MARLO_TOLVI
