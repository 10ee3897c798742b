#pragma once
// The scene's play screen behind the table interface: each operation goes to the component that
// owns it (the sound component, the play screen controller, the ball strip, the winner screen, the
// game manager's claim panel and number taps). A component missing from the scene makes its
// operations do nothing.

#include "tambola_table.h"

namespace Tambola {

class TambolaSceneTable final : public TambolaTable {
 public:
  void PlayClip(TambolaClip clip) override;
  void StopEffects() override;
  void PlayMusicIfOn() override;
  void PauseMusic() override;
  void HideTicketPager() override;
  void CloseClaimPanelAndParkArrow() override;
  void EmptyBallStrip() override;
  void DestroyAllBalls() override;
  void DestroyAllTickets() override;
  void ResetAllDigitSelectedFrame() override;
  void ResetClaimButtons() override;
  void ResetAllPlayersPanel() override;
  void ShowFirstCenterBallPicture() override;
  void ShowClaimArrowButton() override;
  void CenterBallAnimation(bool isDelay) override;
  void SelectTableReceived(const SelectTableResponseData& data) override;
  void BallGenerated(const RandomBallResponseData& data) override;
  void SetGamePlayUserProfile(const UserListResponseData& data) override;
  void PatternResponseReceived(const PatternResponseData& data) override;
  void AllPlayerProfileAndDataSet(const PlayerListResponseData& data) override;
  void NumberDataResponseReceived(const NumberResponseData& data) override;
  void WinningDataReceived(const WinningResponseDataData& data) override;
  void ErrorPopUpReceived(const ErrorTicketResponseData& data) override;
  void ClaimCountResponseReceived(const ClaimCountResponseData& data) override;
  void RestoreRejoinTable(const RejoinResponseData& data) override;
  void RefreshSoundButtons() override;
};

}  // namespace Tambola
