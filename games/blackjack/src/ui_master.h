#pragma once
// The screen manager of the Blackjack table: the thirteen panels and the switching between them,
// the three countdowns the server starts (game begin, card selection, turn with its ring), the
// typed table texts, the server's alert and error popups, the information toggles, the clock and
// the frame-rate label, and the reset of all of this with the table.
//
// Rules:
// - `OnePanelOn` hides every panel and shows panel 0 (the table's own layer) and the one asked
//   for: at most one screen stands over the table. Screen names are the `GameScreens` names,
//   matched exactly; another name selects no screen and is logged as a scene error.
// - Leave over a running game-begin countdown shows only the `Leave` panel on top.
// - Countdowns count whole seconds linearly; a new one of a kind kills the running one (and its
//   pulse). The turn ring starts at (8 - seconds) x 0.125 (below 0 shows empty) and fills to 1.
// - The card-selection count shows "00:SS", its end value "00:00".
// - The frame-rate label shows 1 / the last frame's real duration, halves to even, every 0.5 s;
//   a frame of no duration leaves the label as it was.
// - The error popup's button closes it, or ends the run where the error leaves nothing to play
//   (a server address that cannot be worked out).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/json/enum_names.h"
#include "tolvi/tween/tween.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace Blackjack {

enum class GameScreens {
  GamePlay = 0,
  Setting = 1,
  Internet = 2,
  Leave = 3,
  HowToPlay = 4,
  GameBegin = 5,
  Loading = 6,
  AlertPopup = 7,
  PreviousHistory = 8,
  Error = 9,
  EmojiPopup = 10,
  CardSelection = 11,
  FTU = 12,
};
inline constexpr int kGameScreenCount = 13;

inline constexpr tolvi::json::EnumName<GameScreens> kGameScreenNames[] = {
    {"GamePlay", GameScreens::GamePlay},   {"Setting", GameScreens::Setting},
    {"Internet", GameScreens::Internet},   {"Leave", GameScreens::Leave},
    {"HowToPlay", GameScreens::HowToPlay}, {"GameBegin", GameScreens::GameBegin},
    {"Loading", GameScreens::Loading},     {"AlertPopup", GameScreens::AlertPopup},
    {"PreviousHistory", GameScreens::PreviousHistory}, {"Error", GameScreens::Error},
    {"EmojiPopup", GameScreens::EmojiPopup}, {"CardSelection", GameScreens::CardSelection},
    {"FTU", GameScreens::FTU}};
constexpr std::span<const tolvi::json::EnumName<GameScreens>> enumNames(GameScreens) { return kGameScreenNames; }

class UIMaster : public tolvi::core::SingleComponent<UIMaster, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr float kFullTurnSeconds = 8;
  static constexpr const char* kWaitingText = "Waiting for other players to join";

  static UIMaster* instance() { return current(); }

  static inline bool isTimeRunning = false;

  // Scene references.
  std::vector<tolvi::core::Ref<tolvi::core::Object>> allGameScreens;
  std::vector<tolvi::core::Ref<tolvi::core::Object>> allFeaturesBtns;  // STAND at 0, HIT at 1
  std::vector<tolvi::core::Ref<tolvi::ui::Button>> allActionBtn;
  tolvi::core::Ref<tolvi::ui::Text> gameBeginTimerText, globalTimerText, playerTurnTimerText, msgToolTiptext,
      tablemsgText, realTimeText, fpsText, alertPopupText, errorPopupText, minPlayerText, maxPlayerText;
  tolvi::core::Ref<tolvi::core::Object> msgToolTipObj, tableMsgObj, playerTimerObj, suggestionTooltip, pointTableObj,
      tableInfoObj;
  tolvi::core::Ref<tolvi::ui::Image> playerTurnFillImage;
  tolvi::core::Ref<tolvi::ui::Button> leaveBtn, actionBtnInfo;
  std::shared_ptr<tolvi::ui::Sprite> bustStatusSprite, lostStatusSprite, winStatusSprite, leftPlayerImage,
      watchingStatusSprite, hitStatusSprite, standStatusSprite;

  bool isActionBtnClick = false;
  bool isTableInfoBtnClick = false;
  // The error popup's button ends the run.
  bool errorPopupEndsRun = false;

  tolvi::tween::TweenHandle gameBeginTimerAnimation, loopCountAnimation, globalTimerAnimation, timeAnimation,
      fillImageAnimation, waitingPlayerAnimation;

  void OnePanelOn(GameScreens screen);
  void OnePanelFalse(GameScreens screen);
  void LoadingPanelOn(bool on);
  bool PanelShown(GameScreens screen) const;
  void GamebeginTimerStart(int seconds);
  void StartReverseTimer(int seconds);
  void GlobalTimerReverse(int seconds);
  void UserTurnTimer(int seconds);
  void ShowWaitingText(float duration);
  void WriteDealerText();
  void AlertPopupActive(const std::string& message);
  void ErrorPopupActive(const std::string& message, bool endsRun = false);
  void ErrorPopupButton();
  void DefaultBtnClick(const std::string& screenName);
  void CloseBtn(const std::string& screenName);
  static std::optional<GameScreens> GetEnumTostring(std::string_view screenName);
  void AllBtnDisable(bool interactable);
  // Shows or hides every button of `allActionBtn` (the tutorial's start and end).
  void AllBtnActive(bool shown);
  void FeatureBtnActive(bool shown);
  void ActionBtnInforamation();
  void TableInfo();
  void SetLeaveInteractable(bool on);
  void ResetUIMasterPlayerData();
  void SetFpsText();

  // Seconds of real time of the last frame, for the frame-rate label.
  double lastFrameSeconds = 0;

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;
  void onUpdate(const tolvi::core::FrameTime& time) override;

 private:
  // Types `content` into `text` over `duration` seconds (at once for 0: no tween).
  tolvi::tween::Tween TypeText(const tolvi::core::Ref<tolvi::ui::Text>& text, std::string content, double duration);
  void KillTurn();
};

}  // namespace Blackjack
