#include "tambola_table.h"

namespace Tambola {

namespace {

// Every pure virtual operation needs an override here: when one is added to TambolaTable, this
// class stays abstract and none() does not compile until it is added too.
class NoTable final : public TambolaTable {
 public:
  void PlayClip(TambolaClip) override {}
  void StopEffects() override {}
  void PlayMusicIfOn() override {}
  void PauseMusic() override {}
  void HideTicketPager() override {}
  void CloseClaimPanelAndParkArrow() override {}
  void EmptyBallStrip() override {}
  void DestroyAllBalls() override {}
  void DestroyAllTickets() override {}
  void ResetAllDigitSelectedFrame() override {}
  void ResetClaimButtons() override {}
  void ResetAllPlayersPanel() override {}
  void ShowFirstCenterBallPicture() override {}
  void ShowClaimArrowButton() override {}
  void CenterBallAnimation(bool) override {}
  void SelectTableReceived(const SelectTableResponseData&) override {}
  void BallGenerated(const RandomBallResponseData&) override {}
  void SetGamePlayUserProfile(const UserListResponseData&) override {}
  void PatternResponseReceived(const PatternResponseData&) override {}
  void AllPlayerProfileAndDataSet(const PlayerListResponseData&) override {}
  void NumberDataResponseReceived(const NumberResponseData&) override {}
  void WinningDataReceived(const WinningResponseDataData&) override {}
  void ErrorPopUpReceived(const ErrorTicketResponseData&) override {}
  void ClaimCountResponseReceived(const ClaimCountResponseData&) override {}
  void RestoreRejoinTable(const RejoinResponseData&) override {}
  void RefreshSoundButtons() override {}
};

}  // namespace

TambolaTable& TambolaTable::none() {
  // Created on the first call and shared by all later ones, so the returned reference stays valid
  // until the program's static objects are destroyed.
  static NoTable table;
  return table;
}

}  // namespace Tambola
