/*
 * Turns each table call into a lookup of a live component followed by calls on it. Small templates
 * fetch the instance at the moment of the call and run a lambda only when it exists, so the class
 * keeps no pointers and no state of its own. Server records pass through by const reference, and a
 * few methods unpack single fields first. The lambdas run before the method returns, which is what
 * makes their captures by reference valid. Rejoining is the one operation that spans two
 * components.
 */
#include "tambola_scene_table.h"

#include "tambola_ball_generate.h"
#include "tambola_game_manager.h"
#include "tambola_res_hendler.h"
#include "tambola_sound_master.h"
#include "tambola_winning_handler.h"

namespace Tambola {

namespace {

// The instance is tested once here and handed on as a reference, so the lambdas need no null check
// for the component itself. The three templates below work the same way for their own components.
template <class Fn>
void withScreen(Fn&& fn) {
  if (auto* screen = TambolaResHendler::instance()) fn(*screen);
}
template <class Fn>
void withSound(Fn&& fn) {
  if (auto* sound = SoundMaster::instance()) fn(*sound);
}
template <class Fn>
void withBalls(Fn&& fn) {
  if (auto* balls = BallGenerate::instance()) fn(*balls);
}
template <class Fn>
void withManager(Fn&& fn) {
  if (auto* manager = GameManager::instance()) fn(*manager);
}

}  // namespace

void TambolaSceneTable::PlayClip(TambolaClip clip) {
  // The clips are fields of the sound component, so they can be named only inside the lambda. A
  // value outside the four cases matches nothing and plays nothing.
  withSound([clip](SoundMaster& s) {
    switch (clip) {
      case TambolaClip::Welcome: s.ClipPlayOnCall(s.welcomeTambolaAudio); break;
      case TambolaClip::CountDown: s.ClipPlayOnCall(s.countDownTimeAudio); break;
      case TambolaClip::Winning: s.ClipPlayOnCall(s.winningAudio); break;
      case TambolaClip::GameOver: s.ClipPlayOnCall(s.gameOverAudio); break;
    }
  });
}
void TambolaSceneTable::StopEffects() { withSound([](SoundMaster& s) { s.StopEffects(); }); }
void TambolaSceneTable::PlayMusicIfOn() { withSound([](SoundMaster& s) { s.PlayMusicIfOn(); }); }
void TambolaSceneTable::PauseMusic() { withSound([](SoundMaster& s) { s.PauseMusic(); }); }

void TambolaSceneTable::HideTicketPager() { withScreen([](TambolaResHendler& r) { r.HideTicketPager(); }); }
void TambolaSceneTable::CloseClaimPanelAndParkArrow() {
  // Both calls share one lookup, so they reach the same manager, or neither runs.
  withManager([](GameManager& m) {
    m.PatternAnimation(false);
    m.ParkArrow();
  });
}
void TambolaSceneTable::EmptyBallStrip() { withBalls([](BallGenerate& b) { b.EmptyList(); }); }
void TambolaSceneTable::DestroyAllBalls() { withBalls([](BallGenerate& b) { b.DestroyAllBalls(); }); }
void TambolaSceneTable::DestroyAllTickets() { withScreen([](TambolaResHendler& r) { r.DestroyAllTickets(); }); }
void TambolaSceneTable::ResetAllDigitSelectedFrame() { withScreen([](TambolaResHendler& r) { r.ResetAllDigitSelectedFrame(); }); }
void TambolaSceneTable::ResetClaimButtons() { withScreen([](TambolaResHendler& r) { r.ResetClaimButtons(); }); }
void TambolaSceneTable::ResetAllPlayersPanel() { withScreen([](TambolaResHendler& r) { r.ResetAllPlayersPanel(); }); }
void TambolaSceneTable::ShowFirstCenterBallPicture() { withBalls([](BallGenerate& b) { b.ShowFirstCenterBallPicture(); }); }

void TambolaSceneTable::ShowClaimArrowButton() {
  withManager([](GameManager& m) {
    // The arrow is a separate reference that may be unset even when the manager exists, so it
    // needs its own test.
    if (m.arrowClickOb) m.arrowClickOb->setActive(true);
  });
}
void TambolaSceneTable::CenterBallAnimation(bool isDelay) { withBalls([isDelay](BallGenerate& b) { b.CenterBallAnimation(isDelay); }); }

void TambolaSceneTable::SelectTableReceived(const SelectTableResponseData& data) {
  withScreen([&](TambolaResHendler& r) { r.SetNewTable(data); });
}
void TambolaSceneTable::BallGenerated(const RandomBallResponseData& data) { withBalls([&](BallGenerate& b) { b.BallGenerated(data); }); }
void TambolaSceneTable::SetGamePlayUserProfile(const UserListResponseData& data) {
  withScreen([&](TambolaResHendler& r) { r.SetGamePlayUserProfile(data); });
}
void TambolaSceneTable::PatternResponseReceived(const PatternResponseData& data) {
  withScreen([&](TambolaResHendler& r) {
    // The header text is optional: without it the pattern below is still passed on. With claims at
    // 3 the header reads "CLAIMS 3".
    if (r.headerAllClaimText) r.headerAllClaimText->setText("CLAIMS " + std::to_string(data.claims));
    r.PatternResponseReceived(data.pattern);
  });
}
void TambolaSceneTable::AllPlayerProfileAndDataSet(const PlayerListResponseData& data) {
  withScreen([&](TambolaResHendler& r) { r.AllPlayerProfileAndDataSet(data.list); });
}
void TambolaSceneTable::NumberDataResponseReceived(const NumberResponseData& data) {
  withManager([&](GameManager& m) { m.NumberDataResponseReceived(data.selected); });
}
void TambolaSceneTable::WinningDataReceived(const WinningResponseDataData& data) {
  // The winner screen has a single operation here, so the lookup is written out instead of getting
  // a template.
  if (auto* winning = WinningHandler::instance()) winning->WinningDataReceived(data);
}
void TambolaSceneTable::ErrorPopUpReceived(const ErrorTicketResponseData& data) {
  withScreen([&](TambolaResHendler& r) { r.ErrorPopUpReceived(data); });
}
void TambolaSceneTable::ClaimCountResponseReceived(const ClaimCountResponseData& data) {
  withScreen([&](TambolaResHendler& r) { r.ClaimCountResponseReceived(data); });
}

// Rebuilds a running game from one server record. The balls and the screen are looked up
// separately, so a missing ball strip does not stop the screen from being restored.
void TambolaSceneTable::RestoreRejoinTable(const RejoinResponseData& data) {
  withBalls([&](BallGenerate& b) { b.OnRejoinGeneratedBall(data.randomNumbers); });
  withScreen([&](TambolaResHendler& r) {
    // The same ticket list feeds two calls, first to set the tickets and then to set their number.
    // The digits saved by the server go in last, after SetAllDigits has run, so a new step that
    // touches digits has to respect that sequence.
    r.SetGamePlayTickets(data.tickets);
    r.SelectedTicketsNumber(data.tickets);
    r.SetHeader(data.claims, data.totalTickets);
    r.PatternResponseReceived(data.pattern);
    r.SetAllDigits();
    r.SetAllRejoinDigits(data.allDigit);
  });
}

void TambolaSceneTable::RefreshSoundButtons() { withSound([](SoundMaster& s) { s.ChangeSprite(); }); }

}  // namespace Tambola
