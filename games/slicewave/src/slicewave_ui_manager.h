#pragma once
// The table screens: the seven panels, both players' texts and pictures, the lives, the combo
// badge and the juice splashes, the bomb flash, the clock and frame-rate readouts, and the leave,
// play-again and back-to-lobby actions. The result and rejoin sequences are the play's
// (`SlicewavePlay`), started by the receiver.
//
// Rules:
// - `ResetData` (every new connection, focus loss, background) and `ResetAllGame` (the reset
//   hub, play again) stop the screens' routines and repeating calls and clear what each names.
// - Lives: an index outside the three images is ignored (logged). A combo text that is neither
//   "No combo Fruits" nor an integer shows nothing; a count without a badge sprite is logged and
//   shows nothing.
// - The combo badge's scale steps and the splashes' fades count real time.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "slicewave_message_records.h"
#include "tolvi/gamenet/picture_loader.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/json/enum_names.h"
#include "tolvi/ui/animator.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace Slicewave {

class SlicewavePlay;

enum class GamePanels {
  Gameplay = 0,
  GameOver = 1,
  MatchcMaking = 2,
  ResultScreen = 3,
  IntenetConnection = 4,
  LoadingScreen = 5,
  LowInternet = 6,
};
inline constexpr int kPanelCount = 7;

struct PlayerData {
  std::vector<tolvi::ui::Text*> playerNameText;
  std::vector<tolvi::ui::Text*> playerScoreText;
  std::vector<tolvi::ui::Image*> userProfilesPics;
  tolvi::ui::Text* playerWinningText = nullptr;
  tolvi::ui::Image* userProfilesFrame = nullptr;
};

class UIManager : public tolvi::core::SingleComponent<UIManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr const char* kNoCombo = "No combo Fruits";

  UIManager();
  static UIManager* instance() { return current(); }

  // The play this table runs with (never null once the scene is built).
  SlicewavePlay* play = nullptr;

  std::array<tolvi::core::Object*, kPanelCount> allGamePanels{};
  std::array<PlayerData, 2> playerDetails;
  static inline int score = 0;

  bool isWin = false;
  bool isRejoin = false;
  bool isGameOver = false;
  bool isBladeShow = false;
  bool isFruitUnavailable = false;
  bool isBombUnavailable = false;
  int cowndown = 0;
  // The last picture `LoadImage` showed.
  std::shared_ptr<tolvi::ui::Sprite> userSprite;
  std::string userOwnId;

  std::array<tolvi::ui::Image*, 3> wrongImages{};
  std::shared_ptr<tolvi::ui::Sprite> writeSprite, wrongSprite;
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> comboSprites;
  tolvi::core::Template comboMainSpriteObj;  // the badge template: an object with an image
  tolvi::core::Ref<tolvi::core::Object> comboMainSprite;  // the badge shown
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> splashSprites;
  tolvi::core::Template mainSplash;  // the splash template: an object with an image
  tolvi::core::Object* splashLayer = nullptr;  // where badges and splashes are placed
  tolvi::ui::Image* splashImage = nullptr;     // the white flash after a bomb

  tolvi::ui::Text *currentScoreText = nullptr, *gameoverScoreText = nullptr, *reasonTxt = nullptr,
                  *matchmakingTimertxt = nullptr, *messageText = nullptr, *realTimeText = nullptr;
  tolvi::ui::Text *tebleID = nullptr, *fpsText = nullptr, *cowndownTimertxt = nullptr, *bestScoreText = nullptr;
  tolvi::core::Object* cowndownObj = nullptr;

  tolvi::ui::Image* winStatus = nullptr;
  std::shared_ptr<tolvi::ui::Sprite> youWon, youLost, gameTie, waittigSprite;
  tolvi::ui::Image *playerOneFrame = nullptr, *playerTwoFrame = nullptr;
  std::shared_ptr<tolvi::ui::Sprite> frameSprite, winFrameSprite, tieFrameSprite;
  tolvi::ui::Animator* newBattleAnim = nullptr;
  tolvi::ui::Image* newBattleImage = nullptr;
  tolvi::ui::Button *playBattle = nullptr, *backToLobby = nullptr;

  std::vector<tolvi::core::Ref<tolvi::core::Object>> oldFruitList, oldBombList;

  // Panels.
  void OnlyOnePanelOn(GamePanels panel);
  void OnePanelOn(GamePanels panel);
  bool panelShown(GamePanels panel) const;

  // From the receiver and the play.
  void MatchmakingTimerStart(int time);
  void UpdatePlayerScore(int newScore, const std::string& combo);
  void UpdateOpponentScore(int opponentScore);
  void LowInternetPopupSHow(const ShowPopupMain& popup);
  void LeaveResToLobbyThrow(const LeaveTableResponse& answer);
  void SplashScreenAnimation();
  // The picture of `url` into `profile`; a failure leaves the picture shown (logged).
  void LoadImage(tolvi::ui::Image* profile, const std::string& url);
  // The rejoin's resume countdown: `seconds` shown, then a tick each second to "GO", and a second
  // later the blades live and the frozen fruit and bombs flying on.
  void StartResumeCountdown(int seconds);

  // Hub members.
  void WrongImageShow(int index);
  void ComboSpriteShow(tolvi::core::Vec2 showPosition, int index);
  void CreateSplash(const tolvi::core::Transform& fruitPos, tolvi::core::Color fruitColor, float angle);
  void ResetAllGame();

  void ResetData();

  // Buttons.
  void LeaveButton();
  void LoadScene();
  void BackToLobby();

  void UpdateFPS();
  // World units of the badge's and the splashes' places, in canvas pixels.
  float pixelsPerUnit = 100;

 protected:
  void onEnable() override;
  void onStart() override;
  void onUpdate(const tolvi::core::FrameTime& time) override;
  void onDisable() override;

 private:
  void ReduceTimer();
  void CowndownTimer();
  void stopSequences();
  void stopScreenRoutines();
  void emptyScoresAndNames(const std::string& opponentName);
  void allLives(const std::shared_ptr<tolvi::ui::Sprite>& sprite);
  void keep(tolvi::core::RoutineHandle handle);
  std::vector<tolvi::core::RoutineHandle> routines_;
  std::vector<std::pair<tolvi::ui::Image*, std::unique_ptr<tolvi::gamenet::PictureLoader>>> pictureLoaders_;
  double lastDelta_ = 0;
};

}  // namespace Slicewave
