#pragma once
// One seat's profile panel: the player's name and picture, the timer ring, the three pips of
// missed turns, the row of cowries that animate each throw, the chips of the throws made this
// turn, the turn arrow, the entry arrow and the greyed leave state. It also owns the player's
// tokens and path.
//
// Rules of the cowrie throw (`TT`), every wait in game time:
// - every cowrie stops; with a throw of 1 to 4, that many cowries (never more than the row holds)
//   fall open, drawn without replacement, the others closed; with 8 all fall closed (a pause of
//   0 to 0.5 s drawn for each); any other value shows no flip. One cowrie starts every 0.1 s, then
//   0.4 s pass; the chips of the throws made so far show.
// - A 4 or an 8 unlocks the dice button 0.1 s later; "Extra Move" shows while throws remain; when
//   every throw is made the throws are offered (and, on the own turn, TURN_PASS goes when none can
//   be used); "numberFour" or "numberEight" replaces it all with "Turn Skipped".

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "chowka_color32.h"
#include "chowka_message_records.h"
#include "tolvi/core/component.h"
#include "tolvi/core/random.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/ui/animator.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/text.h"

namespace Quelvar::Chowka_Bara {

class GameManager;
class SoundSettings;
class SettingPanelController;
class GetDigitText;
class TokenManager;
class TurnTimerController;
class AnimationClose;
class TokenController;
class TilesController;

class PlayingProfileController : public tolvi::core::Component {
 public:
  static constexpr double kCowrieGap = 0.1;
  static constexpr double kThrowSettle = 0.4;
  static constexpr double kUnlockAfter = 0.1;

  tolvi::ui::Text* playerNameText = nullptr;
  std::string playerName;
  std::string profileURL;
  std::string userID;
  int mySeatIndex = 0;
  tolvi::ui::Image* myProfile = nullptr;
  tolvi::ui::Image* leaveImage = nullptr;
  tolvi::ui::Image* playerProfile = nullptr;
  tolvi::ui::Image* nameHolderImage = nullptr;
  tolvi::core::Color col = tolvi::core::Color::white();
  bool isMyPlayer = false;
  bool isSitIndexProvided = false;
  bool isKillWay = false;
  tolvi::core::Object* turnArrowObj = nullptr;
  GameManager* gameManager = nullptr;
  SoundSettings* soundSettings = nullptr;
  SettingPanelController* settingPanelController = nullptr;
  tolvi::core::Object* digitHolder = nullptr;
  tolvi::core::Template digitTemplate;
  std::vector<GetDigitText*> generatedDigitList;
  TokenManager* myTokenHolder = nullptr;
  tolvi::ui::Image* myTurnImg = nullptr;
  tolvi::ui::Image* dotImage = nullptr;
  tolvi::core::Object* turnTimerObj = nullptr;
  bool isKilling = false;
  bool isTurnStarted = false;
  bool isAnimation = false;
  std::vector<int> myDiceList;
  tolvi::core::RoutineHandle diceRoutine, tokenMoveRoutine, tokenKillRoutine;
  TurnTimerController* playerTurnTimer = nullptr;
  std::array<tolvi::ui::Image*, 3> turnLife{};
  std::shared_ptr<tolvi::ui::Sprite> greenLife, whiteLife;
  std::shared_ptr<tolvi::ui::Sprite> cowrie;
  tolvi::core::Object* entryArrow = nullptr;
  std::vector<AnimationClose*> cowryList;
  std::vector<tolvi::core::Ref<TokenController>> playerToken;
  std::vector<TilesController*> tokenPath;
  Color32 moveDropColor;
  int currentTileValue = 0;
  tolvi::ui::Animator* profileLoader = nullptr;
  tolvi::ui::Image* profileLoaderImg = nullptr;
  int diceGenerated = 0;
  std::vector<int> newList;
  // Draws the cowries of a throw (tests seed it).
  tolvi::core::Random random{0x636f77726965ull};

  // Seat and player.
  void PlayerDetailsSet(const std::string& userName, const std::string& userProfile, int seatIndex, const std::string& id);
  void TurnLifeSet(int turnRemainLife);
  void PlayerLeave(const std::string& s);
  void ResetPlayingProfileController();
  void TokenDestroy();
  void RaycastTargetOff();
  void EntryArrowShow(bool isShow);
  void VibrationSet();
  void AllGridOff(const std::vector<TilesController*>& tokenMovePath, tolvi::ui::RectTransform* rect, int n);

  // Tokens.
  void TokenAnimation(const std::vector<int>& diceIntList, int seatIndex, int rolled);
  void PosCheck(int currentPos);
  void TokenNumberSet(int count, const std::vector<PawnsArray>& pawns);
  void TokenPositionSet(const std::vector<TilesController*>& tilesControllers, const std::vector<PawnsArray>& pawns);
  // The token with the server's number, or none.
  TokenController* tokenByNumber(int tokenNumber) const;

  // Chips and cowries.
  void DiceNumberGenerate(int diceArray);
  void GenratedDigitDestroy();
  void AllDicesEnableDisable(bool isEnable, bool isAnimation, bool isDiceThrow, bool isExtraTurn);
  void ResetTurn(bool isExtraTurn);
  void Trues();
  void AnimationStopping();
  void StopDiceRoutineStop();
  tolvi::core::Routine TT(int diceCount, std::vector<int> intsList, int currentTurn, int diceNumber, bool onKillWay,
                          bool isExtraTurn, bool eight, bool four);
  void StartThrow(int diceCount, const std::vector<int>& intsList, int currentTurn, int diceNumber, bool eight, bool four);

  // Turn timer.
  void PlayerTurnInvoke(float turnTime, float remainTime, tolvi::core::Color color, int diceNumber);

  // Shows or hides the turn arrow.
  void ShowTurnArrow(bool shown);
};

}  // namespace Quelvar::Chowka_Bara
