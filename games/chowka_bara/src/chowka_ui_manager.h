#pragma once
// The interface shell around the board: the panels and their order, the toast, the alert and
// error popups, the network picture, the no-internet panel, profile pictures, the info pages and
// the settings and leave buttons.
//
// Rules:
// - `allPanelsList` is in the scene's order: position 0 the result panel; 1, 3 and 6 hide when the
//   result arrives; while position 5 shows, the return from the background does not reconnect.
// - A panel opened with `PanelMakeOnOff` grows from 0 in 0.3 s (out-back) after every panel of the
//   list and the matchmaking panel hide; its parent is what shows and hides.
// - The toast grows in 2 s (out-back) and shrinks in 0.5 s; a "throw" toast makes its seat leave
//   the moment it starts shrinking. The alert popup grows in 2 s; its OK ends the game. The error
//   popup: "OOPS !!" for Error (OK ends the game), "EXIT" for NoPlayerFound (OK does nothing).
// - A picture download switches the spinner on and leaves the target transparent until it
//   succeeds (centre pivot, 100 pixels per unit, opaque white, spinner off); a failure is logged
//   and the spinner keeps running.
// - `BtnEventsSubscribe` removes only the listeners code added; what the scene wired stays. The
//   leave button opens the confirmation only from the first TURN_INFO until the result.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "chowka_table.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/picture_loader.h"
#include "tolvi/ui/animator.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/scroll_view.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace Quelvar::Chowka_Bara {

class GameManager;

class UIManager : public tolvi::core::SingleComponent<UIManager, tolvi::core::InstancePolicy::SetIfEmpty> {
 public:
  static constexpr double kPanelGrow = 0.3;
  static constexpr double kToastGrow = 2.0;
  static constexpr double kToastShrink = 0.5;
  static constexpr double kAlertGrow = 2.0;
  static constexpr int kResultPanel = 0;
  static constexpr int kReturnBlockingPanel = 5;

  static UIManager* instance() { return current(); }

  std::vector<tolvi::core::Object*> allPanelsList;
  tolvi::core::Object* gamePanel = nullptr;
  tolvi::core::Object* gameStartPanel = nullptr;
  tolvi::core::Object* matchMakingPanel = nullptr;
  tolvi::core::Object* FTUEPanel = nullptr;
  tolvi::core::Object* splashScreen = nullptr;
  tolvi::core::Object* reconnectingPanel = nullptr;
  tolvi::core::Object* settingPanel = nullptr;
  tolvi::core::Object* leavePanel = nullptr;
  tolvi::core::Object* noInternetPanel = nullptr;
  tolvi::core::Object* infoPanel = nullptr;
  tolvi::ui::RectTransform* infoScrollRect = nullptr;
  tolvi::ui::PagedScrollView* infoScrollBar = nullptr;
  tolvi::core::Object* alertPopup = nullptr;
  tolvi::ui::Text* alertTxt = nullptr;
  tolvi::ui::RectTransform* alertPopupRectTransform = nullptr;
  tolvi::core::Object* alertMsgPanel = nullptr;
  tolvi::ui::Text* headerText = nullptr;
  tolvi::ui::Text* messageText = nullptr;
  AlertMessageType alertMessageType = AlertMessageType::NoPlayerFound;
  tolvi::ui::Button* settingBtn = nullptr;
  tolvi::ui::Button* settingCloseBtn = nullptr;
  tolvi::ui::Button* leaveBtn = nullptr;
  tolvi::ui::Button* leaveNoBtn = nullptr;
  tolvi::ui::Image* networkIcon = nullptr;
  std::shared_ptr<tolvi::ui::Sprite> goodNetwork, badNetwork;
  bool isTurnMissed = false;
  bool isOpen = false;
  GameManager* gameManager = nullptr;

  void BtnEventsSubscribe();
  void AllListnerRemove();
  void AllPanelMakeOff(bool isWin);
  void PanelActive(tolvi::core::Object* panel, bool isOpen);
  void PanelMakeOnOff(tolvi::core::Object* panel, bool isMakeOn);
  void InternetPanelOnOff(tolvi::core::Object* panel, bool isMakeOn);
  void NoInternetPanelMakeOnOff(bool isMakeOn);
  void OnClickSetting(bool isMakeOn);
  void OnClickLeaveBtn(bool isMakeOn);
  void PopupOnOff(tolvi::core::Object* panel, bool isThrow, int seatIndex);
  void AlertPopupOnOFF(tolvi::core::Object* panel, const std::string& title, const std::string& message);
  void ErrorMsgAlertPopupOpen(AlertMessageType type);
  void OnClickOkeyButton();
  void SetNetworkIconSprite(int missCount);
  void GetTexture(tolvi::ui::Image* target, const std::string& url, tolvi::ui::Animator* spinner,
                  tolvi::ui::Image* spinnerImage);
  void InfoButtonClick();
  void CloseInfoButton();
  void ResetUIManager(bool isWin);

  bool shows(const tolvi::core::Object* panel) const;
  bool panelShows(int position) const;

 protected:
  void onStart() override;

 private:
  std::map<const tolvi::ui::Image*, std::unique_ptr<tolvi::gamenet::PictureLoader>> loaders_;
};

}  // namespace Quelvar::Chowka_Bara
