/*
 * Drives the screen shown while an opponent is sought. ChangeProfile starts the repeating shuffle
 * unless isStop holds it back; StopProfilePicture and MatchNotFoundOn set that flag, StopShuffle
 * and ResetAllGame clear it. The ResetAll action is joined only while the component is enabled.
 */
#include "slicewave_matchmaking_handler.h"

#include "slicewave_all_action.h"
#include "slicewave_sound_master.h"
#include "slicewave_ui_manager.h"
#include "tolvi/core/random.h"
#include "tolvi/device/device.h"
#include "tolvi/tween/transform_tweens.h"

namespace Slicewave {

namespace core = tolvi::core;

namespace {
constexpr const char* kShuffle = "ProfileChangeRandom";
}

MatchmakingHandler::MatchmakingHandler() { registerOperation(kShuffle, [this] { ProfileChangeRandom(); }); }

void MatchmakingHandler::onWake() {
  if (auto* device = tolvi::device::Device::current()) device->setNeverSleep(true);
}

void MatchmakingHandler::onStart() {
  if (vs != nullptr) {
    tolvi::tween::scale(vs->transform(), core::Vec3{1.1f, 1.1f, 0}, 0.8).setLoops(-1, tolvi::tween::LoopType::Yoyo);
  }
}

void MatchmakingHandler::onEnable() {
  AllAction::ResetAll().join(this, [this] { ResetAllGame(); });
}

void MatchmakingHandler::onDisable() { AllAction::ResetAll().leave(this); }

// With isStop set, a call still silences the sounds and frees the cancel button but starts no
// shuffle.
void MatchmakingHandler::ChangeProfile() {
  cancel(kShuffle);
  SoundMaster::StopAll();
  if (cancleButton != nullptr) cancleButton->setInteractable(true);
  if (!isStop) callRepeating(kShuffle, 0, 0.3);
}

void MatchmakingHandler::ProfileChangeRandom() {
  if (opponentProfileImage == nullptr || randomProfiles.empty()) return;
  // The draw indexes the list directly, so with 5 pictures it has to stay within 0 to 4; an empty
  // list has no valid index and is turned away above.
  const int at = core::Random::shared().intRange(0, static_cast<int>(randomProfiles.size()));
  opponentProfileImage->setSprite(randomProfiles[static_cast<std::size_t>(at)]);
}

void MatchmakingHandler::StopProfilePicture() {
  isStop = true;
  cancel(kShuffle);
}

// Unlike StopProfilePicture, this leaves the shuffle free to start again at the next
// ChangeProfile.
void MatchmakingHandler::StopShuffle() {
  cancel(kShuffle);
  isStop = false;
}

void MatchmakingHandler::ShowSearching() {
  if (matchTextIng != nullptr) matchTextIng->setSprite(findingMatchSprite);
  if (pleaseTryAgainImg != nullptr) pleaseTryAgainImg->setActive(false);
  if (findingObject != nullptr) findingObject->setActive(true);
}

void MatchmakingHandler::MatchNotFoundOn() {
  if (pleaseTryAgainImg != nullptr) pleaseTryAgainImg->setActive(true);
  if (findingObject != nullptr) findingObject->setActive(false);
  if (matchTextIng != nullptr) matchTextIng->setSprite(matchNotFoundSprite);
  if (opponentProfileImage != nullptr) opponentProfileImage->setSprite(opponentInfoIcon);
  isStop = true;
  // A shuffle left running would replace the icon set above at its next tick.
  cancel(kShuffle);
  if (auto* screens = UIManager::instance()) {
    auto& names = screens->playerDetails[1].playerNameText;
    if (!names.empty() && names[0] != nullptr) names[0]->setText("");
  }
}

void MatchmakingHandler::ResetAllGame() {
  isStop = false;
  if (cancleButton != nullptr) cancleButton->setInteractable(true);
  ShowSearching();
  // Index 2 is the third picture, so a list of two or fewer leaves the image as it is.
  if (opponentProfileImage != nullptr && randomProfiles.size() > 2) opponentProfileImage->setSprite(randomProfiles[2]);
  cancel(kShuffle);
}

}  // namespace Slicewave
