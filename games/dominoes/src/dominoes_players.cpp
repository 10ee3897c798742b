/*
 * Drives one player's widgets, with two coroutines that count time down frame by frame. The layout
 * methods derive cell size and positions from the length of the Dominoes vector, so a change to
 * that vector shows only after one of them is called. Each countdown keeps its handle in a member,
 * and starting one stops its predecessor first. Pictures come through a loader made on first need,
 * whose callback stores the result in UserProfile for later calls.
 */
#include "dominoes_players.h"

#include <cmath>

#include "dominoes_dice_controller.h"
#include "dominoes_game_manager.h"
#include "dominoes_setting_manager.h"
#include "tolvi/core/format.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/ui/rect_transform.h"

namespace Dominoes {

namespace core = tolvi::core;

namespace {

void setText(const core::Ref<tolvi::ui::Text>& text, std::string value) {
  if (text) text->setText(std::move(value));
}

void setShown(const core::Ref<tolvi::ui::Text>& text, bool shown) {
  if (text) text->object().setActive(shown);
}

// Whole seconds, rounded toward zero.
int wholeSeconds(float t) { return static_cast<int>(std::trunc(t)); }

}  // namespace

// Smaller cells slow the growth of the row: with the default spacing of 8, 7 tiles take 7*60 + 6*8
// = 468 and 28 tiles take 28*20 + 27*8 = 776. More than 28 tiles give a cell of 0 by 0.
CellSize handCellSize(std::size_t tiles) {
  if (tiles <= 7) return {60, 100};
  if (tiles <= 9) return {48, 80};
  if (tiles <= 12) return {36, 60};
  if (tiles <= 15) return {30, 50};
  if (tiles <= 18) return {23, 50};
  if (tiles <= 28) return {20, 50};
  return {0, 0};
}

// Minutes are not wrapped into hours: 125 gives "02:05" and 3600 gives "60:00". Negative input is
// clamped by the game timer before it gets here.
std::string FormatTime(int seconds) { return core::padInt(seconds / 60, 2) + ":" + core::padInt(seconds % 60, 2); }

void DominoesPlayers::onWake() { Inst = this; }

void DominoesPlayers::setScaleandposition() {
  const CellSize cell = handCellSize(Dominoes.size());
  for (DominoesDiceController* tile : Dominoes) {
    if (tile->DiceSprite) {
      if (auto* rect = tolvi::ui::rectOf(&tile->DiceSprite->object())) rect->setSizeDelta({cell.width, cell.height});
    }
  }
  layOutHand();
}

// Centres the row on x = 0. Three tiles have a step of 60 + 8 = 68 and start at -68, so they land
// at -68, 0 and 68.
void DominoesPlayers::layOutHand() {
  const CellSize cell = handCellSize(Dominoes.size());
  const float step = cell.width + handSpacing;
  // The count is unsigned, so the test for an empty hand keeps size() - 1 from wrapping to a huge
  // number.
  const float start = -step * static_cast<float>(Dominoes.size() > 0 ? Dominoes.size() - 1 : 0) / 2;
  for (std::size_t i = 0; i < Dominoes.size(); ++i) {
    core::Object& tile = Dominoes[i]->object();
    if (LayOutofDice && tile.parent() != LayOutofDice.get()) tile.setParent(LayOutofDice.get(), false);
    if (auto* rect = tolvi::ui::rectOf(&tile)) {
      rect->setSizeDelta({cell.width, cell.height});
      rect->setAnchoredPosition({start + step * static_cast<float>(i), 0});
    }
    tile.transform().setLocalRotation(core::Quat::identity());
  }
}

void DominoesPlayers::DisableAllDice() {
  for (DominoesDiceController* tile : Dominoes) tile->DisableDomino();
}

// The flags are cleared here because layOutHand does not look at dragging; it moves every tile
// regardless.
void DominoesPlayers::SetAlldiceposition() {
  for (DominoesDiceController* tile : Dominoes) tile->dragging = false;
  layOutHand();
}

tolvi::gamenet::PictureLoader& DominoesPlayers::downloader() {
  if (imageDownloader_) return *imageDownloader_;
  tolvi::gamenet::PictureLoaderSettings s;
  s.owner = "DominoesPlayers";
  s.pivot = {0, 0};
  s.placeholder = defaultImage;
  s.placeholderOnFailure = true;
  imageDownloader_ = std::make_unique<tolvi::gamenet::PictureLoader>(s);
  imageDownloader_->onDownloadEnd = [this](const tolvi::http::Request&, bool aborted) {
    if (aborted || !profileImage) return;
    const auto& sprite = profileImage->sprite();
    // The loader also puts the default picture into profileImage. Keeping that in UserProfile
    // would make DownloadUserProfilePic treat it as the real picture and never load again.
    if (!sprite || sprite == defaultImage) return;
    UserProfile = sprite;
    if (!winnerRowImage) return;
    if (tolvi::ui::Image* row = winnerRowImage()) row->setSprite(UserProfile);
  };
  return *imageDownloader_;
}

void DominoesPlayers::SetProfileData() {
  DownloadUserProfilePic();
  setText(Username, playerInfo.UserName);
  SetScore(TotalScore);
}

void DominoesPlayers::DownloadUserProfilePic() {
  if (!profileImage) return;
  if (UserProfile) {
    profileImage->setSprite(UserProfile);
    return;
  }
  if (playerInfo.ImageURL.empty()) {
    profileImage->setSprite(defaultImage);
    return;
  }
  tolvi::gamenet::PictureLoader& loader = downloader();
  // The loader's settings were fixed when it was first made, so the placeholder is set again in
  // case defaultImage has changed since.
  loader.settings().placeholder = defaultImage;
  loader.target = profileImage;
  loader.load(playerInfo.ImageURL);
}

void DominoesPlayers::SetScore(int points) {
  TotalScore = points;
  setText(ScoreText, "Points : " + std::to_string(points));
}

void DominoesPlayers::CheckOpponetDiceCount(int count, bool) {
  OpponetPileCount = count;
  if (count != 0) {
    setText(opponentDiceTextCounter, std::to_string(count));
    setShown(opponentDiceTextCounter, true);
  }
  if (opponentDice) opponentDice->setActive(count != 0);
}

void DominoesPlayers::StartPlayerTurn(float time, bool isBufferTime, float BufferTime, bool isPlayerTurn) {
  if (TurnTimer) TurnTimer->setActive(true);
  if (timerImage) timerImage->setColor(isBufferTime ? core::Color{1, 0, 0, 1} : core::Color{0, 1, 0, 1});
  // Without this an earlier countdown would go on writing the same text and CurrentTime beside the
  // new one.
  stopRoutine(TimerRoutine);
  TimerRoutine = startRoutine(StartCountDown(isBufferTime ? BufferTime : time));
  if (isPlayerTurn) {
    if (auto* settings = DominoesSettingManager::instance()) settings->PlayVirationEffect();
  }
}

// The first pass skips the warning test, so a countdown started at 4 s warns on its second pass;
// warned_ then keeps it to one sound.
core::Routine DominoesPlayers::StartCountDown(float t) {
  warned_ = false;
  bool first = true;
  while (true) {
    auto* gm = DominoesGameManager::Inst();
    if (!first && t < 5 && !warned_ && gm != nullptr && gm->CurrentTurn == Turn::player) {
      warned_ = true;
      if (auto* settings = DominoesSettingManager::instance()) settings->PlaySound("UserTurn");
    }
    first = false;
    if (t < 0) {
      // The handle is dropped first because HideTurnImage stops TimerRoutine, which would
      // otherwise be this very routine while it is still running.
      TimerRoutine = {};
      HideTurnImage();
      co_return;
    }
    t -= static_cast<float>(engine().time().deltaGame);
    if (gm != nullptr) gm->CurrentTime = t;
    // Truncation toward zero shows 0.9 as "0", and a last step just below zero, such as -0.01,
    // also as "0".
    setText(turnTimerTxt, std::to_string(wholeSeconds(t)));
    co_await core::wait::nextFrame();
  }
}

void DominoesPlayers::HideTurnImage() {
  stopRoutine(TimerRoutine);
  if (TurnTimer) TurnTimer->setActive(false);
}

void DominoesPlayers::SetBoard(int value, bool show) {
  setShown(BoradTxt, show);
  setText(BoradTxt, "Board <color=yellow>" + std::to_string(value) + "</color>");
}

void DominoesPlayers::SetBoneyard(int count, bool show) {
  setShown(BoneyardTxt, show);
  setText(BoneyardTxt, "Boneyard <color=yellow>" + std::to_string(count) + "</color>");
}

// The countdown starts even when show is false; only the text's visibility depends on it.
void DominoesPlayers::SetGameTimer(float seconds, bool show) {
  setShown(TimerTxt, show);
  stopRoutine(gameTimer);
  gameTimer = startRoutine(StartGameTimer(seconds));
}

void DominoesPlayers::StopGameTimer() { stopRoutine(gameTimer); }

core::Routine DominoesPlayers::StartGameTimer(float t) {
  while (t >= 0) {
    t -= static_cast<float>(engine().time().deltaGame);
    // A long frame can take t from 0.5 to -1.5, which truncates to -1; the clamp shows that as
    // 00:00.
    setText(TimerTxt, "Time : <color=yellow>" + FormatTime(std::max(0, wholeSeconds(t))) + "</color>");
    co_await core::wait::nextFrame();
  }
  gameTimer = {};
}

}  // namespace Dominoes
