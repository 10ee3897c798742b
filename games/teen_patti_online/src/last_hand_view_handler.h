#pragma once
// The last-hand view: a popup listing, for one of the latest finished hands the server keeps,
// every player's cards, hand rank, bet, win, ending stack and profit or loss, with previous and
// next over the hands.
//
// Rules:
// - The last-hand button sends MULTIPLE_LAST_HAND {} (made unusable first); a failed answer gives
//   it back, a good one opens the popup and is handled as a LAST_HAND message. A LAST_HAND that
//   comes otherwise fills the rows without opening the popup.
// - LAST_HAND shows its last hand; previous steps towards the first. An empty list changes nothing.
// - Row 0 is the own player's (the hand's `playerId`), the others follow in order; without the
//   own entry row 0 stays fresh.
// - The button's usable and touch-blocking states are set together.
// - The reset is the close: the popup faded out, the button usable, both steps not, no rows.

#include <string>
#include <string_view>
#include <vector>

#include "profile_item.h"
#include "tcp_message_records.h"
#include "tcp_pop_up_anim.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "vertical_layout_manipulator.h"

namespace tolvi::ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace tolvi::ui

namespace TeenPatti {

namespace ThreeCard {

class LastHandViewHandler
    : public tolvi::core::SingleComponent<LastHandViewHandler, tolvi::core::InstancePolicy::LastWins> {
 public:
  static LastHandViewHandler* instance() { return current(); }

  tolvi::core::Ref<tolvi::ui::Button> button_LastHand;
  tolvi::core::Ref<tolvi::ui::CanvasGroup> button_LastHandGroup;
  tolvi::core::Ref<TCP_PopUpAnim> popup_LastHand;
  tolvi::core::Ref<tolvi::ui::Button> button_Previous, button_Next;
  tolvi::core::Ref<tolvi::ui::Text> m_Text_HandIdAndUserId, m_Text_Timer;
  tolvi::core::Ref<VerticalLayoutManipulator> m_VerticalLayoutScript;

  std::string lastHandData;
  TCP_MultipleLastHandSelectChipsSlider_Model getSelectChipsData;
  int multipleLastHandCounter = 0;
  std::vector<PlayerList> playerDataListsFromServer;
  std::vector<tolvi::core::Ref<ProfileItem>> m_ProfileItemList;
  tolvi::core::Ref<ProfileItem> profileItem;
  bool lastHandInteractable = true;
  bool lastHandVisible = true;

  void OnClick_LastHandButton();
  void Ack_LastHand(const std::string& text);
  void LastHandDataFromServer(std::string_view text);
  void OnCilck_PreviousBtn();
  void OnCilck_NextBtn();
  void OnClick_LastHandCloseBtn();
  void LastHandBtnInteractableOrNot(bool value);
  void LastHandBtnVisibleOrNot(bool value);
  void ResetDataOnRound() { OnClick_LastHandCloseBtn(); }

 protected:
  void onStart() override;
  void onDestroy() override;

 private:
  void ShowHand(const TCP_SelectChipsSliderData& hand);
  void FillRow(ProfileItem& row, const PlayerList& player, const TCP_SelectChipsSliderData& hand);
  ProfileItem* NewRow(const std::string& name);
  void DeleteProfileItem();
  void clearTexts();
  int lastIndex() const { return static_cast<int>(getSelectChipsData.data.size()) - 1; }
};

}  // namespace ThreeCard

using ThreeCard::LastHandViewHandler;

}  // namespace TeenPatti
