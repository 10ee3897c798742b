#pragma once
// The screens of the Ludo scene: the reconnection panels, the developer sign-up popup, the popup
// that ends a run whose start failed, the settings, leave and help dialogs, the colour info panels,
// the big and small views of the info area, the emoji panel, the player pictures and the
// move-number list of NUMBER mode.
//
// Rules:
// - A dialog (settings, leave, help) opens with its background image enabled and its dialog box
//   (the panel's first child) scaled to 1 over 0.25 s; it closes by scaling the box to 0 over
//   0.25 s, then the panel is hidden and its background disabled.
// - `SpriteLoder`: a picture already loaded from the same address is put on at once; otherwise it
//   is downloaded once per image at a time, and a failed download leaves the image as it was.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tolvi/core/object.h"

#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/picture_loader.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace LudoClassic {

class LudoNumberUiManager
    : public tolvi::core::SingleComponent<LudoNumberUiManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static LudoNumberUiManager* instance() { return current(); }

  tolvi::core::Object* reconnationPanel = nullptr;
  tolvi::core::Object* SignUpPopup = nullptr;
  tolvi::core::Object* leavePanel = nullptr;
  tolvi::core::Object* startErrorPopup = nullptr;
  tolvi::ui::Text* startErrorText = nullptr;

  // Both reconnection panels (the tutorial's too) shown or hidden.
  void ReconntionAnimation();
  void StopReconntionAnimation();
  bool signUpPopupShowing() const;
  // The start failed: the popup's only way out is the host quit.
  void ShowStartError(const std::string& message);
  // The sign-up popup's button: SIGNUP only in `Connect`.
  void SendSignUp();

  // The tutorial's counter ("FTUECount" is stored one lower at its end) and its tie-breaker flag.
  int FTUECount = 1;
  bool isTieBreaker = false;

  // ---- Panels ----
  tolvi::core::Object* settingPanel = nullptr;
  tolvi::core::Object* helpPanel = nullptr;
  tolvi::core::Object* helpPanelContant = nullptr;
  tolvi::core::Object *greenInfoPanel = nullptr, *yellowInfoPanel = nullptr, *blueInfoPanel = nullptr, *redInfoPanel = nullptr;
  tolvi::core::Object *bigViewPart = nullptr, *smallViewPart = nullptr;
  tolvi::core::Object* emojiPanel = nullptr;
  tolvi::core::Object* emojiCloseBtn = nullptr;
  tolvi::core::Object* emojiBtn = nullptr;  // the game's emoji button

  void GreenInfoBtn();
  void YellowInfoBtn();
  void BlueInfoBtn();
  void RedInfoBtn();
  void GreenCloseBtn();
  void YellowCloseBtn();
  void BLueCloseBtn();
  void RedCloseBtn();
  void BigToSmall();
  void SmallToBig();
  void EmojiOpen();
  void EmojiClose();
  void Help();
  void HelpCloseBtn();
  void OnClickBackBtn();
  void ExitNoBtn();
  void ExitYesBtn();
  void LeaveNoBtn();
  void LeaveTable();
  void QuitButton();
  void HideOnServerExitPanel();
  // The end of the match: the emoji panel, the big view, the dialogs and the info panels hidden.
  void ResetGame();
  static void OpenDialog(tolvi::core::Object* panel);
  static void CloseDialog(tolvi::core::Object* panel);

  // ---- Player pictures, cached by address for the scene's life ----
  void SpriteLoder(tolvi::ui::Image* image, const std::string& url);
  std::map<std::string, std::shared_ptr<tolvi::ui::Sprite>> profilePicSpriteList;

  // ---- The move-number list of NUMBER mode (two lists of one entry per preset number) ----
  struct MoveEntry {
    tolvi::ui::Image* image = nullptr;
    tolvi::ui::Text* text = nullptr;
    bool highlighted = false;
  };
  tolvi::core::Object* perFabParent = nullptr;   // the first list's container
  tolvi::core::Object* perFabParents = nullptr;  // the second list's
  tolvi::core::Object* viewPort = nullptr;       // the scrolled strip
  std::vector<MoveEntry> numberListObjects, viewMoreListObjects;
  tolvi::core::Color normalEntry = tolvi::core::Color::rgb8(60, 70, 100);
  tolvi::core::Color highlightEntry = tolvi::core::Color::rgb8(240, 196, 40);

  // Rebuilds both lists; the entries below the turn count are greyed.
  void NumberGeneration(const std::vector<int>& numbers);
  void HighlightCurrentMoveNumber();
  // The own move was played: the strip scrolls on and the entry is marked taken.
  void NumberAnimation();
  void DisablePreviousNumbersWhenReconnect();
  void DisableMyBox();
  // The strip to the turn count's place (a rejoin).
  void ScrollStripTo(int turnCount);

 protected:
  void onWake() override;

 private:
  std::map<tolvi::ui::Image*, std::unique_ptr<tolvi::gamenet::PictureLoader>> loaders_;
};

}  // namespace LudoClassic
