/*
 * Drives one player panel. Picture loading is left to loader_, whose callbacks feed the spinner
 * and www; the score is counted by a routine held in count_, and the turn seconds by a repeating
 * operation named by kTimer. Each of these is stopped before it is started again, so a panel has
 * one count and one timer at most. Parts that a screen leaves unset are skipped, which lets
 * simpler screens share the class.
 */
#include "swapfire_player_controller.h"

#include <algorithm>

#include "swapfire_all_popup_manager.h"
#include "swapfire_asset_referance.h"
#include "swapfire_game_manager.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"

namespace Swapfire {

namespace core = tolvi::core;

namespace {

// TimerRunning in the header spells this name out, so the two must change together.
constexpr const char* kTimer = "Timer";

tolvi::gamenet::PictureLoaderSettings pictureSettings() {
  tolvi::gamenet::PictureLoaderSettings s;
  s.owner = "Swapfire_PlayerController";
  s.timeout = Swapfire_PlayerController::kPictureTimeout;
  s.emptyLinkLog = "  SetUserData ||GetTexture||  URL NOT FOUND ";
  return s;
}

void show(const core::Ref<core::Object>& object, bool shown) {
  if (object) object->setActive(shown);
}

// Shows the last `lit` of `marks` (the first ones go out as the count falls) or the first `lit`.
void lightMarks(const std::vector<core::Ref<tolvi::ui::Image>>& marks, int lit, bool fromEnd, const char* what) {
  // The signed count keeps the comparisons with lit right when lit is negative.
  const int n = static_cast<int>(marks.size());
  if (lit < 0 || lit > n) {
    core::logError("Swapfire_PlayerController || " + std::string(what) + " || count " + std::to_string(lit) +
                   " is outside the panel's " + std::to_string(n) + " marks; shown as " + std::to_string(std::clamp(lit, 0, n)));
    lit = std::clamp(lit, 0, n);
  }
  for (int i = 0; i < n; ++i) {
    // An unset mark is skipped but still counts towards n, so the others keep their places.
    if (!marks[static_cast<std::size_t>(i)]) continue;
    // With 5 marks and lit = 2, fromEnd lights indices 3 and 4, otherwise 0 and 1.
    const bool on = fromEnd ? i >= n - lit : i < lit;
    marks[static_cast<std::size_t>(i)]->object().setActive(on);
  }
}

}  // namespace

Swapfire_PlayerController::Swapfire_PlayerController() : loader_(pictureSettings()) {
  registerOperation(kTimer, [this] { Timer(); });
  loader_.onBusy = [this](bool busy) { SetSpinner(busy); };
  loader_.onRequest = [this](const std::shared_ptr<tolvi::http::Request>& request) { www = request; };
  loader_.onDownloadEnd = [this](const tolvi::http::Request& request, bool aborted) {
    // Sprites are named by their address, so this holds only when the downloaded picture is the
    // one now shown. After a failure the old picture, with another name, is still there.
    if (!aborted && shownPicture() == request.url()) {
      core::logInfo(core::formatTime24Millis(core::localNow()) + " SetUserData || SetUserInformation || UserProfile Load Done");
    }
  };
}

void Swapfire_PlayerController::SetPlayerDetails(const std::string& playerName, const std::string& picture) {
  name = playerName;
  pp = picture;
  if (userNameText) userNameText->setText(playerName, true);
  SetUserProfile(picture);
  isSeatEmpty = false;
}

void Swapfire_PlayerController::SetUserProfile(const std::string& imageURL) {
  core::logInfo(core::formatTime24Millis(core::localNow()) + " SetUserData || SetUserInformation || UserProfile Load Start ");
  SetSpinner(true);
  isSeatEmpty = false;
  // profileImage is assigned after construction, so the target is handed over at each load and not
  // in the constructor.
  loader_.target = profileImage;
  // An exception ends here so that the spinner is still settled below.
  try {
    loader_.load(imageURL);
  } catch (const std::exception& e) {
    core::logError(std::string(" EX found in Profile Image Loader ") + e.what());
  }
  // A loader that is still busy will hide the spinner through onBusy. One that is not has finished
  // within the call, with a stored picture or with nothing, so the spinner is hidden here.
  if (!loader_.busy()) {
    SetSpinner(false);
    if (!imageURL.empty() && shownPicture() == imageURL) core::logInfo(" Image Found in Old Stored data Set Old Image ");
  }
}

std::string Swapfire_PlayerController::shownPicture() const {
  const auto* image = profileImage.get();
  return image != nullptr && image->sprite() ? image->sprite()->name() : std::string();
}

void Swapfire_PlayerController::UnLoadIMG() {
  SetSpinner(false);
  isSeatEmpty = true;
  loader_.target = profileImage;
  auto* assets = Swapfire_AssetReferance::instance();
  // Set before clear(), which puts this picture on the target. Without the asset component the
  // placeholder is null.
  loader_.settings().placeholder = assets != nullptr ? assets->emptyProfilePic : nullptr;
  loader_.clear();
  www = nullptr;
}

void Swapfire_PlayerController::ResetPlayerData() {
  name.clear();
  if (userNameText) userNameText->setText("");
  // Stopped before the text is emptied, or the next step of a running count would write a number
  // back.
  stopRoutine(count_);
  if (scoreText) scoreText->setText("");
  isSeatEmpty = true;
  UnLoadIMG();
}

void Swapfire_PlayerController::SetSpinner(bool shown) { show(preloader, shown); }

// ---- score ----

void Swapfire_PlayerController::SetPlayerScore(int totalPoints, int previousPoints) {
  score = totalPoints;
  // Stopped before the visibility test, so a hidden panel does not keep an older count either.
  stopRoutine(count_);
  // A panel on a closed screen runs no routine: it shows the score as it stands.
  if (!object().activeInHierarchy()) {
    ShowScore(totalPoints);
    return;
  }
  count_ = startRoutine(CountScore(totalPoints, previousPoints));
}

core::Routine Swapfire_PlayerController::CountScore(int totalScore, int preScore) {
  // Each step is due at its time from the start, so frames' lateness does not add up.
  const double start = engine().gameTime();
  // The due time of the next step, in seconds from the start. A count from 5 to 8 shows 5 at 0.3,
  // 6 at 0.4, 7 at 0.5 and 8 at 0.6.
  double at = kScoreWait;
  co_await core::wait::seconds(start + at - engine().gameTime());
  // In the loop below a higher old score would be shown once and then end the count, leaving the
  // wrong number on the panel.
  if (preScore > totalScore) {
    ShowScore(totalScore);
    co_return;
  }
  for (int value = preScore;; ++value) {
    ShowScore(value);
    // Tested after showing, so equal scores show the number once and stop.
    if (value >= totalScore) break;
    at += kScoreStep;
    co_await core::wait::seconds(start + at - engine().gameTime());
  }
}

void Swapfire_PlayerController::ShowScore(int value) {
  core::logInfo("User Score => " + std::to_string(value));
  if (scoreText) scoreText->setText(std::to_string(value));
}

// ---- booster, tools, marks ----

void Swapfire_PlayerController::SetPLayerBooster(const std::string& boosterType,
                                                 const std::vector<std::shared_ptr<tolvi::ui::Sprite>>& boosterList) {
  if (!bosterImage) return;
  std::shared_ptr<tolvi::ui::Sprite> found;
  for (const auto& sprite : boosterList) {
    // The search does not stop at a match, so of several sprites with this name the last is used.
    // Without a match the image is cleared below.
    if (sprite && sprite->name() == boosterType) found = sprite;
  }
  if (!found) core::logWarning("Swapfire_PlayerController || SetPLayerBooster || no picture for booster " + boosterType);
  bosterImage->setSprite(found);
}

void Swapfire_PlayerController::SetPlayBoosterDetails(int currentPieceCount, int totalPieceCount) {
  core::logInfo("set power text => " + std::to_string(currentPieceCount) + " total  " + std::to_string(totalPieceCount));
  if (totalAndCurrentPieceText) {
    totalAndCurrentPieceText->setText(std::to_string(currentPieceCount) + "/" + std::to_string(totalPieceCount));
  }
  lightMarks(totalPieceBooster, currentPieceCount, false, "SetPlayBoosterDetails");
}

void Swapfire_PlayerController::SetBoosterButton(bool isActive) {
  if (boosterButton) boosterButton->object().setActive(isActive);
  // The button and the progress text take turns: a ready booster shows the button, otherwise the
  // count is seen.
  if (totalAndCurrentPieceText) totalAndCurrentPieceText->object().setActive(!isActive);
}

void Swapfire_PlayerController::SetHummerButton(bool isUse) {
  // The flag says that the tool has been used, so it is inverted: true disables the button.
  if (hummerButton) hummerButton->setInteractable(!isUse);
}

void Swapfire_PlayerController::SetReshuffleButton(bool isUse) {
  if (shuffleButton) shuffleButton->setInteractable(!isUse);
}

void Swapfire_PlayerController::StartHammerAnimation(bool isFinish) { show(hammerAnimationObject, isFinish); }

void Swapfire_PlayerController::SetPlayerMoveCount(int turnCount) { lightMarks(totalMove, turnCount, true, "SetPlayerMoveCount"); }

void Swapfire_PlayerController::SetWinningAmount(const std::string& amt) {
  if (winningAmount) winningAmount->setText(amt, true);
}

// ---- turn timer ----

void Swapfire_PlayerController::StartUserTurn(double time) {
  totalTimer = static_cast<float>(time);
  // Without this a turn that starts during another could leave the earlier repeat running as well.
  cancel(kTimer);
  callRepeating(kTimer, 0, 1);
}

void Swapfire_PlayerController::Timer() {
  if (timerText) timerText->setText(core::formatUpToDecimals(totalTimer, 0));
  // Checked after the text is set, so 2 is the last number shown. From 30 the ticks show 30, 29
  // and so on down to 2, where the board locks; a turn of 2 s or less locks on its first tick.
  if (totalTimer <= 2) {
    core::logError("Open disable screen");
    Swapfire_GameManager::Table().MakeBoardClickeble(false);
    if (auto* popups = Swapfire_AllPopupManager::Instance()) popups->OpenTimeUpPopup();
    cancel(kTimer);
  }
  // Runs on the last tick as well, so a turn that began at a whole 30 leaves totalTimer at 1.
  totalTimer -= 1;
}

// The seconds shown and totalTimer stay as they are until StartUserTurn sets them again.
void Swapfire_PlayerController::StopUserTurn() { cancel(kTimer); }

}  // namespace Swapfire
