#pragma once
// The server popup of Poker: the top toast, the centre toast and the common popup with one or two
// buttons, for the server's SHOW_POPUP and the client's own lost-connection and sign-up popups.
//
// Rules:
// - A type other than "topToastPopup", "toastPopup" or "commonPopup" is logged and nothing shows.
// - Toasts hide themselves: the top one 6.5 s (real time) after its 0.3 s grow, the centre one
//   6 s after its 0.4 s grow. Showing the centre toast hides a showing common popup's content.
// - Buttons may run only `ExitBtnClick`, `OkBtn` and `Reconnect`, on the next frame; any other
//   name is logged and runs nothing. `PopupButtonClick` takes the same list.
// - `newGame` hides the centre toast and the common popup.

#include <string>

#include "poker_message_records.h"
#include "poker_table.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/popup_methods.h"

namespace Merge_Poker {

class Poker_GenericErrorPopup
    : public tolvi::core::SingleComponent<Poker_GenericErrorPopup, tolvi::core::InstancePolicy::LastWins> {
 public:
  Poker_GenericErrorPopup();

  static Poker_GenericErrorPopup* instance() { return current(); }

  static constexpr double kTopToastGrow = 0.3;
  static constexpr double kTopToastStay = 6.5;
  static constexpr double kCenterToastGrow = 0.4;
  static constexpr double kCenterToastStay = 6;
  static constexpr std::size_t kButtonSlots = 2;

  PokerTable* table = &PokerTable::none();
  tolvi::gamenet::PopupMethods methods{*this, "Poker_GenericErrorPopup || PopupButtonClick"};

  void Show_Server_Popup(const Server_Popup& dataobject);
  void ShowServer_TopToast(const Server_Popup& popupData, bool isAutoHide);
  void ShowServer_CenterToast(const Server_Popup& popupData, bool isAutoHide);
  void ShowServer_CommonPopup(const Server_Popup& popupData);
  void HideServer_TopToast(float time);
  void HideServer_CenterToast();
  void HideServer_CommonPopup();
  void HideAllServerPopups();
  void ExitBtnClick();
  void OkBtn();
  void Reconnect();
  bool PopupButtonClick(const std::string& method);
  void ResetAllAfterNewGame();

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace Merge_Poker
