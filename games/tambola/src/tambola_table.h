#pragma once
// What the network side and the screens around the play screen ask of the play screen: its
// tickets and board, claims, drawn balls, players, winners and sound. The event receiver, the
// game manager, the table reset, the countdown, the rejoin and the popups reach it through
// `GameManager::table()`, never null: without a play screen it is `none()`, on which every
// operation does nothing. The scene's play screen implements it once.
//
// Rules for the implementation:
// - Every operation runs on the main loop, inside a message handler, a button, a tween callback
//   or a timed routine; the caller has moved the game state before it calls.
// - Records come from the server as read: counts, indices and numbers are unchecked and must be
//   checked before they index anything; a bad part is logged and skipped, what was built stays.
// - An operation may throw; the receiver's handlers log it and stop there.

#include "tambola_message_records.h"

namespace Tambola {

// The effect clips besides the ball call-outs, the click and the claim sounds.
enum class TambolaClip { Welcome, CountDown, Winning, GameOver };

class TambolaTable {
 public:
  virtual ~TambolaTable() = default;

  // The table that does nothing.
  static TambolaTable& none();

  // ---- sound (SoundMaster) ----
  // Once on the effects channel, when the effect and master switches are on.
  virtual void PlayClip(TambolaClip clip) = 0;
  // The effects channel stops (ends the countdown clip).
  virtual void StopEffects() = 0;
  // The background music starts when the music and master switches are on.
  virtual void PlayMusicIfOn() = 0;
  virtual void PauseMusic() = 0;

  // ---- the table reset, in its order (TambolaResHendler::ResetAllData) ----
  virtual void HideTicketPager() = 0;
  // The claim panel closes and the claim arrow's bounce holder goes to y = -100 at once.
  virtual void CloseClaimPanelAndParkArrow() = 0;
  // The strip's list emptied.
  virtual void EmptyBallStrip() = 0;
  // Every ball of the strip and of the centre holder stopped and destroyed.
  virtual void DestroyAllBalls() = 0;
  // Every ticket destroyed at once, the ticket list emptied.
  virtual void DestroyAllTickets() = 0;
  virtual void ResetAllDigitSelectedFrame() = 0;
  virtual void ResetClaimButtons() = 0;
  // Its animations stopped, its backdrop hidden, moved to x = -750 at once, its rows destroyed.
  virtual void ResetAllPlayersPanel() = 0;
  virtual void ShowFirstCenterBallPicture() = 0;

  // ---- the end of the pre-game countdown ----
  virtual void ShowClaimArrowButton() = 0;
  virtual void CenterBallAnimation(bool isDelay) = 0;

  // ---- messages ----
  // After the reset and the play screen shown: the table id, the header, the board, the tickets
  // and the claim buttons.
  virtual void SelectTableReceived(const SelectTableResponseData& data) = 0;
  // After the state moved to RUN.
  virtual void BallGenerated(const RandomBallResponseData& data) = 0;
  virtual void SetGamePlayUserProfile(const UserListResponseData& data) = 0;
  // The header's claim count and the claim buttons.
  virtual void PatternResponseReceived(const PatternResponseData& data) = 0;
  virtual void AllPlayerProfileAndDataSet(const PlayerListResponseData& data) = 0;
  // The answer to the oldest pending number tap.
  virtual void NumberDataResponseReceived(const NumberResponseData& data) = 0;
  // After the state, the paused music, the reset and the winning clip: the winner screen.
  virtual void WinningDataReceived(const WinningResponseDataData& data) = 0;
  virtual void ErrorPopUpReceived(const ErrorTicketResponseData& data) = 0;
  virtual void ClaimCountResponseReceived(const ClaimCountResponseData& data) = 0;
  // A rejoin snapshot's play screen, after its screen, waiting data and countdown: the balls,
  // the tickets and their marks, the header, the claim buttons and the board.
  virtual void RestoreRejoinTable(const RejoinResponseData& data) = 0;

  // ---- menus ----
  // The sound settings popup's buttons show their switches (the popup is being opened).
  virtual void RefreshSoundButtons() = 0;
};

}  // namespace Tambola
