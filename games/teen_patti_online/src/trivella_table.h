#pragma once
// The table proper behind the network side's `TCP_Table`: the seat list and its six seats, the
// turns, the betting controls, the cards, the chips, the winners, the side show and the snapshot
// handler, each a component of the scene; this component routes the receiver's calls to them.
// The buy-in calls go to the network side's `TCP_BuyIn`, which holds the panels, and SITOUT and
// SITIN to its `TCP_SitInOrOut`; the result screen is `ResultScreenViewer` with
// `TCP_ResultsScreenRematch`; LAST_HAND is `LastHandViewHandler`; COMMUNITY_CARD and BEST_HAND go
// to `TCP_Comm_CardAnim`; the tutorial's start and its layers' removal to `TCP_FTUE`.

#include <memory>
#include <string_view>

#include "tcp_action_poker_btn.h"
#include "tcp_animations.h"
#include "last_hand_view_handler.h"
#include "tcp_hand_strength_meter.h"
#include "result_screen_viewer.h"
#include "tcp_buy_in.h"
#include "tcp_cards_anim.h"
#include "tcp_cards_dealing.h"
#include "tcp_chip_throw_anim.h"
#include "tcp_comm_card_anim.h"
#include "tcp_ftue.h"
#include "tcp_player_info_list.h"
#include "tcp_raise_manager.h"
#include "tcp_results_screen_rematch.h"
#include "tcp_select_chips_slider.h"
#include "tcp_side_show.h"
#include "tcp_sit_in_or_out.h"
#include "tcp_sideshow_animation.h"
#include "tcp_table.h"
#include "tcp_tolvi_game_config.h"
#include "tcp_user_turn_management.h"
#include "tcp_winner_info_model.h"
#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"

namespace TolviSDK {
class SceneArt;
}

namespace TeenPatti {

struct TrivellaNetwork;

class TrivellaTable : public tolvi::core::Component, public TCP_Table {
 public:
  tolvi::core::Ref<TCP_PlayerInfoList> seats;
  tolvi::core::Ref<TCP_UserTurnManagement> turns;
  tolvi::core::Ref<TCP_ActionPokerBTN> buttons;
  tolvi::core::Ref<TCP_RaiseManager> raise;
  tolvi::core::Ref<TCP_Slider> slider;
  tolvi::core::Ref<Animations> buttonAnimations;
  tolvi::core::Ref<TCP_CardsDealing> cards;
  tolvi::core::Ref<TCP_CardsAnim> deal;
  tolvi::core::Ref<TCP_ChipThrow_Anim> chips;
  tolvi::core::Ref<TCP_WinnerInfo_Model> winners;
  tolvi::core::Ref<TCP_SidepotManager> sidePots;
  tolvi::core::Ref<TCP_SideShow> sideShow;
  tolvi::core::Ref<TCP_SideshowAnimation> sideShowAnimation;
  tolvi::core::Ref<TCP_BuyIn> buyIn;
  tolvi::core::Ref<TCP_SitInOrOut> sitInOrOut;
  tolvi::core::Ref<ResultScreenViewer> resultScreen;
  tolvi::core::Ref<TCP_ResultsScreenRematch> rematch;
  tolvi::core::Ref<LastHandViewHandler> lastHand;
  tolvi::core::Ref<TCP_HandStrengthMeter> meter;
  tolvi::core::Ref<TCP_Comm_CardAnim> communityCards;
  tolvi::core::Ref<TCP_FTUE> ftue;
  TCP_UserTurnChanged turnChanged;
  TCP_SelectChipsSlider selectChips;

  void SelectChipsSlider(std::string_view text) override { selectChips.ReceiveDataFromServerEnd(text, *this); }
  void GetInActiveOrNotData(std::string_view text) override { selectChips.GetInActiveOrNotData(text); }
  void OnRestartRounEvent(std::string_view text) override { selectChips.OnRestartRounEvent(text, *this); }
  void SetPlayerBootAmount(std::string_view text) override;
  void SetCommunityCard(std::string_view text) override;
  void highlightCommunityAndPlayerBestHandCards(std::string_view text) override;
  void GetOneCardEventResponse(std::string_view text) override;
  void SetDealerFromServer(std::string_view text) override;
  void SetJoinTableDataForPlayer(const PlayerList& player, bool isBootCollected) override;
  void ResetDataAfterWinner() override;
  void OnPlayerLeft(std::string_view text) override;
  void StopFreeSlotLoaders() override;
  void UserTurnChanged(std::string_view text) override { turnChanged.ReceiveDataFromServerEnd(text); }
  void ClearMineTurn() override;
  void SeeCardResponse(std::string_view text) override;
  void UpdateCurrentActionButton(std::string_view text) override;
  void ShowActionButtonMSG(std::string_view text, std::string_view action) override;
  void WinnerInfo(std::string_view text, bool canShowWinnerAnimation) override;
  void OnWinnerHideButton() override;
  void CheckCanWeOpenSitoutOrLeaveBTN() override;
  void ResetAfterWinner() override;
  void Sidepot(std::string_view text) override;
  void SideShow(std::string_view text) override;
  void SideShow_Timer(std::string_view text) override;
  void SideShow_Confirmation(std::string_view text) override;
  void SideShowRejected(std::string_view text) override;
  void SideShowAnimOver(std::string_view text) override;
  void LastHandDataFromServer(std::string_view text) override;
  void ResultScreen(std::string_view text) override;
  void RematchAccepted(std::string_view text) override;
  void Ack_RestartGame(std::string_view text) override;
  void SetResultScreen(bool value) override;
  bool isResultScreenOpened() const override;
  void SitIn(std::string_view text) override;
  void SitOut(std::string_view text) override;
  void SetPlayerAmountAfterSmallBuyChips(std::string_view text) override;
  void SetReBuyUiButtonFromServer(std::string_view text) override;
  void ShowSmallBuyInPanel() override;
  // A rebuy info that says it is time to leave opens the low-balance exit popup as well.
  void SetBuyInPanelData(const SignupData& data, bool isReBuyInfo) override;
  void ShowBuyInPanel() override;
  void HideBuyPanels() override;
  void SetBuyInInteractable(bool on) override;
  void FadeOutBuyInPanel() override;
  void StartFTUE(std::string_view signUpText) override;
  void HideAllCanvasOrderComponent() override;

 protected:
  void onUpdate(const tolvi::core::FrameTime& time) override;
};

// Builds the table's components and views under `parent` (the table's canvas) with the scene's
// values, wires the HUD's pot and the stack manager's SEE and FOLD buttons, and attaches the
// table to the network side.
// The three community-card slots above the pot (trivella_community_views.cpp).
void buildCommunityCardViews(TolviSDK::SceneArt& art, tolvi::core::Object* root, const TrivellaTableSettings& values,
                             TrivellaTable& table);

TrivellaTable* buildTrivellaTable(const std::shared_ptr<TolviSDK::SceneArt>& art, tolvi::core::Object* parent,
                                  const TrivellaSceneSettings& settings, const TrivellaNetwork& network);

}  // namespace TeenPatti
