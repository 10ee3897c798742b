#pragma once
// The side show and the show: the three requests, the asked player's popup, the reveal sequence
// and the closing labels.
//
// Rules:
// - SIDE_SHOW, SIDESHOW_ACCEPTED and SIDESHOW_REJECTED go as {} (never during the tutorial).
// - An involved own player's exits are locked from the request to the end of the sequence (the
//   exit stays off afterwards; the sit-out and rebuy buttons come back).
// - The acceptance runs four steps 2 s of real time apart (winner, loser, winner's highlight,
//   release); SIDESHOW_WINNER's labels come 6 s later. The reset cancels every pending step.
// - Hand names come from `TCP_WinnerInfo_Model::HandName`.

#include <string>
#include <string_view>

#include "tcp_message_records.h"
#include "tcp_sideshow_animation.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"

namespace tolvi::ui {
class Text;
}

namespace TeenPatti {

class TCP_PlayerProfileData;

class TCP_SideShow : public tolvi::core::SingleComponent<TCP_SideShow, tolvi::core::InstancePolicy::LastWins> {
 public:
  static TCP_SideShow* instance() { return current(); }

  bool confirmationShown = false;
  std::string text_PlayerAskingSideShowMSG;
  bool messageShown = false;
  std::string text_PlayerSideShowMSG;
  // The views: the asked player's confirmation popup (shown by scale 1, hidden by 0) with its
  // message, and the message popup the table only hides.
  tolvi::core::Ref<tolvi::core::Object> popup_SideShowConfirmation;
  tolvi::core::Ref<tolvi::ui::Text> label_PlayerAskingSideShowMSG;
  tolvi::core::Ref<tolvi::core::Object> popup_SideShowMSG;
  tolvi::core::Ref<tolvi::ui::Text> label_PlayerSideShowMSG;

  void OnClick_SideShowButton();
  void OnClick_SideShowAccepted();
  void OnClick_SideShowRejected();
  void SideShow(std::string_view text);
  void SideShow_Timer(std::string_view text);
  void SideShow_Confirmation(std::string_view text);
  void SideShowRejected(std::string_view text);
  void SideShowAnimOver(std::string_view text);
  void SetSideShowOnRejoin(const SideShowDetail& sideShow);
  void SideShowOver();
  void HideSideShowRequestMSG();
  void HideSideShowRejectedRequestMSG();
  void SideShowOverChangeStatus(const std::string& mainPlayerId, const std::string& oppoPlayerId, bool isSideShowRejected,
                                bool isShowTime);
  void HighlightPlayerCards(const SideshowWinnerAndLoserData& hand, TCP_PlayerProfileData& seat);
  void DeHighlightPlayerCards(TCP_PlayerProfileData& seat);
  static std::string GetPlayerCardPriority(const SideshowWinnerAndLoserData& hand);
  void ResetDataOnRound();

 protected:
  void onStart() override;
  void onDestroy() override;

 private:
  void send(const char* what, int event);
  void syncViews();
  void lockExits(bool locked);
  void label(TCP_PlayerProfileData* seat, const std::string& text);
  tolvi::core::Routine accepted(TCP_SideShow_Model model);
  tolvi::core::Routine closing(std::string mainId, std::string oppoId, bool spectator);
};

}  // namespace TeenPatti
