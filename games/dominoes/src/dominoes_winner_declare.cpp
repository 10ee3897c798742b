/*
 * Fills and runs the winner screen. SetWinning waits for any rebuild, clears the table's popups
 * and counters, opens the panel, fills one row per known player and then starts the play-again
 * countdown. The two routine handles keep a single fill and a single countdown alive: a new result
 * stops the old ones first. The play-again button is usable only between the end of the countdown
 * and its click.
 */
#include "dominoes_winner_declare.h"

#include <cmath>

#include "dominoes_game_manager.h"
#include "dominoes_player_leave.h"
#include "dominoes_reconnection_manager.h"
#include "dominoes_setting_manager.h"
#include "dominoes_show_popup_manager.h"
#include "dominoes_socket_connection.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"

namespace Dominoes {

namespace core = tolvi::core;

namespace {

constexpr const char* kPrefix = "DominoesWinnerDeclare || ";
constexpr float kPlayAgainSeconds = 6;
constexpr std::size_t kWinHeader = 1;
constexpr std::size_t kLossHeader = 3;

// Scene references may be unset; these helpers skip them, so a partly wired panel still fills what
// it has.
void show(const core::Ref<core::Object>& object, bool shown) {
  if (object) object->setActive(shown);
}

void setText(const core::Ref<tolvi::ui::Text>& text, std::string value) {
  if (text) text->setText(std::move(value));
}

bool rebuilding() {
  auto* rejoin = DominoesReconnectionManager::Inst();
  return rejoin != nullptr && rejoin->ReconnectionPilesPlace;
}

}  // namespace

void playerInfo::SetPlayerData(const std::string& score, const std::string& winnings, bool won, DominoesPlayers& player) {
  setText(userName, player.playerInfo.UserName);
  if (userProfile && player.profileImage) userProfile->setSprite(player.profileImage->sprite());
  // A picture that finishes downloading later reaches the row too.
  core::Ref<tolvi::ui::Image> row = userProfile;
  // The lambda holds its own copy of the reference, so it does not depend on this record staying
  // in place.
  player.winnerRowImage = [row] { return row.get(); };
  setText(userScore, score);
  setText(userWinnerAmount, winnings);
  show(WinLossObject[0], won);
  show(WinLossObject[1], !won);
  show(crownImage, won);
  show(LeftTag, player.playerInfo.isLeft);
}

void DominoesWinnerDeclare::onStart() {
  if (playAginButton) playAginButton->onClick().addListener([this] { playAginClicked(); });
  if (backToLobbyButton) backToLobbyButton->onClick().addListener([this] { backToLobbyClicked(); });
}

// A second result arriving while the first still waits replaces it, so the panel is not filled
// twice.
void DominoesWinnerDeclare::SetWinningData(const Dominoes::WinnerDeclare& data) {
  stopRoutine(SetWin);
  SetWin = startRoutine(SetWinning(data));
}

core::Routine DominoesWinnerDeclare::SetWinning(Dominoes::WinnerDeclare data) {
  while (rebuilding()) co_await core::wait::nextFrame();
  core::logInfo(std::string(kPrefix) + "SetWinning");
  show(TosatPopup, false);
  show(roundEndPopup, false);
  if (auto* popups = DominoesShowPopupManager::Inst()) popups->CloseAllPopup();
  if (DominoesPlayer) DominoesPlayer->HideTurnImage();
  if (OpponentPlayer) OpponentPlayer->HideTurnImage();
  if (auto* leave = DominoesPlayerLeave::Inst()) leave->SetLeaveButtons(true);
  if (DominoesPlayer) {
    DominoesPlayer->SetBoard(0, false);
    DominoesPlayer->SetBoneyard(0, false);
    DominoesPlayer->SetGameTimer(2, false);
  }
  // The panel is reused: after an earlier tie the tie header would still show and the normal one
  // stay hidden, so both are reset before the entries are read.
  if (tieHeader) tieHeader->object().setActive(false);
  show(winLossPenal, true);
  if (headerText) headerText->object().setActive(true);
  auto* settings = DominoesSettingManager::instance();
  const std::string own = DominoesPlayer ? DominoesPlayer->playerInfo.ID : std::string();
  const std::string other = OpponentPlayer ? OpponentPlayer->playerInfo.ID : std::string();
  for (const WinnerDeclareDatum& entry : data.winnerDeclareData) {
    // This covers a tie and steers the sound and fireworks only. The row gets the plain isWin, so
    // a tie with isWin false plays "Win" yet shows the row's lost mark and no crown.
    const bool won = entry.isWin || entry.isTie;
    if (!own.empty() && entry.userId == own && DominoesPlayer) {
      playerInfos[0].SetPlayerData(std::to_string(entry.userPoint), entry.winningAmount, entry.isWin, *DominoesPlayer);
      if (entry.isTie) {
        headerAnimation = "TieAnimation";
        if (headerText) headerText->object().setActive(false);
        if (tieHeader) tieHeader->object().setActive(true);
      } else if (entry.isWin) {
        headerAnimation = "WinAnimation";
        if (headerText && headerAndTextSprites.size() > kWinHeader) headerText->setSprite(headerAndTextSprites[kWinHeader]);
      } else {
        headerAnimation = "LossAnimation";
        // Picture 3 needs at least four sprites; with fewer the header keeps its previous picture.
        if (headerText && headerAndTextSprites.size() > kLossHeader) headerText->setSprite(headerAndTextSprites[kLossHeader]);
      }
      if (settings != nullptr) settings->PlaySound(won ? "Win" : "Loss");
      show(fireWorks, won);
    } else if (!other.empty() && entry.userId == other && OpponentPlayer) {
      playerInfos[1].SetPlayerData(std::to_string(entry.userPoint), entry.winningAmount, entry.isWin, *OpponentPlayer);
    } else {
      // The id comes from the message, so the log takes at most 40 characters of it.
      core::logWarning(std::string(kPrefix) + "SetWinning || no player " + entry.userId.substr(0, 40));
    }
  }
  // Two countdowns at once would both write the button's text, and the older would unlock it too
  // early.
  stopRoutine(WinnerDeclare);
  WinnerDeclare = startRoutine(StartTimer(kPlayAgainSeconds));
  SetWin = {};
}

core::Routine DominoesWinnerDeclare::StartTimer(float t) {
  if (playAginButton) playAginButton->setInteractable(false);
  // With frames of 0.25 s, t goes from 6 to 5.75 and reads 5. At exactly 0 the loop runs once
  // more, and -0.25 is cut to 0, so the text does not turn negative.
  while (t >= 0) {
    t -= static_cast<float>(engine().time().deltaGame);
    setText(playAginButtonTxt, "Play Again (" + std::to_string(static_cast<int>(std::trunc(t))) + ")");
    co_await core::wait::nextFrame();
  }
  setText(playAginButtonTxt, "Play Again");
  if (playAginButton) playAginButton->setInteractable(true);
  // The totals are cleared when the countdown runs out; one stopped by HidePanel leaves them
  // alone.
  if (DominoesPlayer) DominoesPlayer->TotalScore = 0;
  if (OpponentPlayer) OpponentPlayer->TotalScore = 0;
  WinnerDeclare = {};
}

void DominoesWinnerDeclare::playAginClicked() {
  core::logInfo(std::string(kPrefix) + "playAginClicked");
  if (auto* gm = DominoesGameManager::Inst()) gm->ResetOpponentObject();
  if (auto* connection = DominoesSocketConnection::instance()) connection->SendSignUp(false);
  // Blocks a second click from signing up twice; the next countdown makes the button usable again.
  if (playAginButton) playAginButton->setInteractable(false);
}

void DominoesWinnerDeclare::backToLobbyClicked() {
  core::logInfo(std::string(kPrefix) + "backToLobbyClicked");
  quitToLobby();
  if (backToLobbyButton) backToLobbyButton->setInteractable(false);
}

void DominoesWinnerDeclare::HidePanel() {
  // A countdown left running would unlock the button and clear the totals after the panel is gone.
  stopRoutine(WinnerDeclare);
  show(winLossPenal, false);
  HideFireWorks();
}

void DominoesWinnerDeclare::HideFireWorks() { show(fireWorks, false); }

void DominoesWinnerDeclare::ShowOpponentLeft() {
  // A departure before the panel opens needs nothing here, since SetPlayerData reads isLeft when
  // it fills the row.
  if (panelShown()) show(playerInfos[1].LeftTag, true);
}

}  // namespace Dominoes
