/*
 * Drives the scene from matchmaking to the board. A sign-up answer is split into the own seat and
 * the other one. Each seat then goes two ways: to the matchmaking widgets, and as playerInfo to
 * the player component that later seats it on the board. Without an opponent the widgets fall back
 * to searching, and that path also cancels a running countdown. During play, tiles pass through
 * here from the hand of the player on turn to the chain. The picture loaders are made in onWake,
 * so that must run before a profile is filled.
 */
#include "dominoes_game_manager.h"

#include <algorithm>
#include <cmath>

#include "dominoes_dice_controller.h"
#include "dominoes_pattern_manager.h"
#include "dominoes_players.h"
#include "dominoes_setting_manager.h"
#include "dominoes_socket_event_manger.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/ui/rect_transform.h"

namespace Dominoes {

namespace core = tolvi::core;

namespace {

constexpr const char* kPrefix = "DominoesGameManager || ";

// The byte length of the first `n` characters of a UTF-8 text (all of it when shorter).
std::size_t prefixBytes(std::string_view text, std::size_t n, std::size_t& characters) {
  std::size_t i = 0;
  characters = 0;
  while (i < text.size()) {
    if (characters == n) return i;
    const auto c = static_cast<unsigned char>(text[i]);
    // The high bits of the lead byte give the step: 0xE2 >> 4 is 0xE, so that character takes 3
    // bytes. A byte that fits no pattern counts as one character of one byte, so the loop moves
    // on. A sequence cut off at the end can carry i past the size; the loop then ends and the full
    // size is returned.
    i += c < 0x80 ? 1 : c >> 5 == 0x6 ? 2 : c >> 4 == 0xE ? 3 : c >> 3 == 0x1E ? 4 : 1;
    ++characters;
  }
  return text.size();
}

void show(const core::Ref<core::Object>& object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace

std::string shortName(std::string_view name) {
  std::size_t characters = 0;
  const std::size_t cut = prefixBytes(name, 5, characters);
  // A name of exactly five characters gets no dots: for "Kabir" the loop ends before the limit is
  // tested again, so cut is 5, the whole size. "Kabirdas" stops at cut 5 of 8 and is shortened.
  if (cut >= name.size()) return std::string(name);
  return std::string(name.substr(0, cut)) + "...";
}

void DominoesGameManager::onWake() {
  if (auto* device = tolvi::device::Device::current()) device->setMultiTouch(false);
  // Each profile owns its loader, so cancelling or retargeting one leaves the other player's
  // picture alone. The profile methods use the loader without a null check.
  for (auto& profile : matchMakingProflies) {
    tolvi::gamenet::PictureLoaderSettings s;
    s.owner = "DominoesGameManager";
    s.pivot = {0, 0};
    profile.imageDownloader = std::make_shared<tolvi::gamenet::PictureLoader>(s);
  }
}

// A name that matches no screen hides them all, yet is still stored as CurrentScreen.
void DominoesGameManager::ChangeScreen(std::string_view name) {
  CurrentScreen = std::string(name);
  for (const auto& screen : gameScreens) {
    if (screen) screen->setActive(screen->name() == name);
  }
  if (auto* settings = DominoesSettingManager::instance()) {
    if (name == kGameBoardScreen) settings->StartMusic();
    else settings->StopMusic();
  }
}

void DominoesGameManager::signUpSuccess(const SIGNUPDATA& answer) {
  const std::string& me = answer.data.SIGNUP.userId;
  const std::vector<Seat>& seats = answer.data.GAME_TABLE_INFO.seats;
  // A missing seat is a free one.
  const Seat none;
  // Both references point into the answer or to the local empty seat, so they hold only during
  // this call. Seats after the second are not looked at.
  const Seat& seat0 = seats.size() > 0 ? seats[0] : none;
  const Seat& seat1 = seats.size() > 1 ? seats[1] : none;
  const Seat* local = nullptr;
  const Seat* other = nullptr;
  // The empty test matters because a free seat has an empty user id: without it, an empty own id
  // would match that seat and be taken for the local player.
  if (!me.empty() && me == seat0.userId) {
    local = &seat0;
    other = &seat1;
  } else if (!me.empty() && me == seat1.userId) {
    local = &seat1;
    other = &seat0;
  } else {
    core::logError(std::string(kPrefix) + "signUpSuccess || the own user id is in no seat");
  }
  if (local != nullptr) {
    SetPlayerProfile(0, *local);
    if (!other->userId.empty()) {
      SetOpponentsPlayerProfile(1, other->profilePicture, other->username, other->userId, other->seatIndex);
    } else {
      // The other seat is free, so the screen returns to searching, the leave buttons are enabled
      // and a countdown left from a former opponent is stopped.
      ResetLeaveOpponentObject();
    }
  }
  if (CurrentScreen != kMatchMakingScreen) ChangeScreen(kMatchMakingScreen);
  auto* requests = DominoesSocketEventManger::instance();
  // The fee is read from the socket manager, not from the answer. Without that manager only the
  // currency sign is shown.
  if (entryFeeTxt) entryFeeTxt->setText("\u20B9 " + (requests != nullptr ? requests->entryFee : std::string()));
}

void DominoesGameManager::SetPlayerInfo(int index, const std::string& picture, const std::string& name) {
  if (index < 0 || index > 1) return;
  MatchMakingProflies& profile = matchMakingProflies[static_cast<std::size_t>(index)];
  if (profile.profileImage) {
    if (picture.empty()) {
      // The load is cancelled first, so a picture still on its way for the previous player cannot
      // replace the default one.
      profile.imageDownloader->cancel();
      profile.profileImage->setSprite(defaultImage);
    } else {
      profile.imageDownloader->target = profile.profileImage;
      profile.imageDownloader->load(picture);
    }
  }
  if (profile.userName) {
    profile.userName->setText(shortName(name));
    profile.userName->object().setActive(true);
  }
  if (profile.goldFrame) profile.goldFrame->object().setActive(true);
}

void DominoesGameManager::SetPlayerProfile(int index, const Seat& seat) {
  // The local player takes entry 0 whatever index is passed.
  MatchMakingProflies& profile = matchMakingProflies[0];
  (void)index;
  if (profile.profileImage) {
    if (seat.profilePicture.empty()) {
      profile.profileImage->setSprite(defaultImage);
    } else {
      profile.imageDownloader->target = profile.profileImage;
      profile.imageDownloader->load(seat.profilePicture);
    }
  }
  if (profile.userName) profile.userName->setText(shortName(seat.username));
  SetPlayerObject(seat.profilePicture, seat.username, seat.userId, seat.seatIndex, DominoesPlayer.get());
}

void DominoesGameManager::SetPlayerObject(const std::string& picture, const std::string& name, const std::string& id,
                                          int seatIndex, DominoesPlayers* player) {
  if (player == nullptr) return;
  // The whole record is replaced, which also resets isLeft for a new player in this seat. The name
  // is stored already shortened, so the full name cannot be read back from it.
  player->playerInfo = {.ImageURL = picture, .UserName = shortName(name), .UserIndex = seatIndex, .ID = id, .isLeft = false};
}

void DominoesGameManager::SetOpponentsPlayerProfile(int index, const std::string& picture, const std::string& name,
                                                    const std::string& id, int seatIndex) {
  if (auto* settings = DominoesSettingManager::instance()) settings->PlayVirationEffect();
  show(profileAmimation, false);
  show(nametextAnimation, false);
  opponentPlayerAnimation = false;
  // The index selects only the matchmaking widgets; the data below goes to OpponentPlayer in any
  // case.
  SetPlayerInfo(index, picture, name);
  ChangeMatchMakingStatus(true);
  SetPlayerObject(picture, name, id, seatIndex, OpponentPlayer.get());
}

void DominoesGameManager::ChangeMatchMakingStatus(bool found) {
  // Entry 1 is the set for a found opponent and entry 0 the one for searching; exactly one of them
  // is on.
  show(opponentPlayersSets[1], found);
  show(opponentPlayersSets[0], !found);
}

void DominoesGameManager::ResetOpponentObject() {
  show(profileAmimation, true);
  show(nametextAnimation, true);
  opponentPlayerAnimation = true;
  // Empty strings cancel a running picture load, bring back the default image and blank the name.
  SetPlayerInfo(1, "", "");
  ChangeMatchMakingStatus(false);
}

void DominoesGameManager::ResetLeaveOpponentObject() {
  table->SetLeaveButtons(true);
  ResetOpponentObject();
  // A stopped countdown does not reach its own last lines, so the text is hidden and the sound
  // ended here.
  stopRoutine(commonTimer);
  if (roundTimerTxt) roundTimerTxt->object().setActive(false);
  if (auto* settings = DominoesSettingManager::instance()) settings->StopSound("UserTurn");
}

void DominoesGameManager::RoudTimerStart(float seconds) {
  table->HideLeavePopup();
  table->SetLeaveButtons(false);
  // The old countdown ends before the new one starts; otherwise two routines would write different
  // seconds into the same text.
  stopRoutine(commonTimer);
  commonTimer = startRoutine(CommonTimerEnumerator(seconds));
}

core::Routine DominoesGameManager::CommonTimerEnumerator(float t) {
  if (auto* settings = DominoesSettingManager::instance()) settings->PlaySound("UserTurn");
  if (roundTimerTxt) roundTimerTxt->object().setActive(true);
  // Started with 3, the text shows 3 on the first frame, 2 as soon as time has passed, and 0
  // through the last second. With zero or less the loop is skipped and the text is hidden at once.
  while (t > 0) {
    if (roundTimerTxt) roundTimerTxt->setText(std::to_string(static_cast<int>(std::trunc(t))));
    t -= static_cast<float>(engine().time().deltaGame);
    co_await core::wait::nextFrame();
  }
  if (roundTimerTxt) roundTimerTxt->object().setActive(false);
  // The handle is emptied on a natural end, so it no longer refers to a finished routine.
  commonTimer = {};
}

void DominoesGameManager::SetTableDataAndLoadGameplay() {
  if (DominoesPlayer) DominoesPlayer->SetProfileData();
  if (OpponentPlayer) OpponentPlayer->SetProfileData();
  ChangeScreen(kGameBoardScreen);
  // This clears only the matchmaking widgets for the next search; the playerInfo of OpponentPlayer
  // stays as it was.
  ResetOpponentObject();
  if (auto* settings = DominoesSettingManager::instance()) settings->StopSound("UserTurn");
}

void DominoesGameManager::SetNoInternetPopup(bool shown) { show(noInternetPopup, shown); }

bool DominoesGameManager::noInternetPopupShown() const { return noInternetPopup && noInternetPopup->activeSelf(); }

bool DominoesGameManager::AddToPattern(DominoesDiceController& tile, bool ThrowPileOnReconnection, bool IsOpponetPileThrow) {
  DominoesPlayers* owner = CurrentTurn == Turn::opponent ? OpponentPlayer.get() : DominoesPlayer.get();
  if (owner != nullptr) {
    auto& hand = owner->Dominoes;
    // Tiles are compared by address, and a tile that is not in the hand leaves it unchanged.
    hand.erase(std::remove(hand.begin(), hand.end(), &tile), hand.end());
    if (CurrentTurn == Turn::player) {
      // The hand is laid out after the tile has left it, so no slot is kept for that tile. The
      // tile itself then gets the full 60 × 100, since larger hands use smaller tiles.
      owner->setScaleandposition();
      if (auto* rect = tolvi::ui::rectOf(&tile.object())) rect->setSizeDelta({60, 100});
    }
  }
  auto* chain = DominoesPatternManager::Inst();
  return chain != nullptr && chain->AddDominoToPattern(tile, ThrowPileOnReconnection, IsOpponetPileThrow);
}

}  // namespace Dominoes
