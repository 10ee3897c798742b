/*
 * Drives one seat's panel and the tokens that belong to it. A throw enters through StartThrow,
 * which runs TT as a routine: it flips the cowries, rebuilds the chips and finally hands the
 * throws to the tokens through TokenAnimation. The flag isDiceThrow in the game manager marks a
 * throw in progress, and StopDiceRoutineStop respects it. Tokens are found by number, so
 * TokenNumberSet has to run before TokenPositionSet. PlayerLeave and ResetPlayingProfileController
 * both tear down the tokens and chips, but only the reset clears the stored player data.
 */
#include "chowka_playing_profile_controller.h"

#include <algorithm>
#include <exception>

#include "chowka_animation_close.h"
#include "chowka_game_manager.h"
#include "chowka_get_digit_text.h"
#include "chowka_socket_event_receiver.h"
#include "chowka_tiles_controller.h"
#include "chowka_token_controller.h"
#include "chowka_token_manager.h"
#include "chowka_turn_timer_controller.h"
#include "chowka_ui_manager.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/tween/manager.h"

namespace Quelvar::Chowka_Bara {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

constexpr const char* kPrefix = "PlayingProfileController || ";

// Scene pointers may be unset, so this helper and tint turn a null target into a no-op and callers
// need no check.
void setActive(core::Object* object, bool active) {
  if (object != nullptr) object->setActive(active);
}

void tint(ui::Image* image, core::Color colour) {
  if (image != nullptr) image->setColor(colour);
}

}  // namespace

// ---- seat and player ----

void PlayingProfileController::PlayerDetailsSet(const std::string& userName, const std::string&, int, const std::string& id) {
  // The picture address and the seat passed in are ignored here; profileURL and mySeatIndex keep
  // their values.
  playerName = userName;
  userID = id;
  if (playerNameText != nullptr) playerNameText->setText(userName);
}

// The argument counts the white pips, filled from the end: 0 gives three green, 1 gives green,
// green, white, and 3 gives three white. Values above 3 also give all white.
void PlayingProfileController::TurnLifeSet(int turnRemainLife) {
  for (int i = 0; i < static_cast<int>(turnLife.size()); ++i) {
    ui::Image* pip = turnLife[static_cast<std::size_t>(i)];
    if (pip != nullptr) pip->setSprite(i < 3 - turnRemainLife ? greenLife : whiteLife);
  }
}

void PlayingProfileController::PlayerLeave(const std::string& s) {
  core::logInfo(std::string(kPrefix) + "PlayerLeave || " + s);
  // Stops the throw routine first, so it cannot resume later and build new chips on a panel whose
  // player has left.
  AllDicesEnableDisable(false, false, false, false);
  for (AnimationClose* cowry : cowryList) {
    if (cowry != nullptr && cowry->myImg != nullptr) cowry->myImg->setEnabled(false);
  }
  TokenDestroy();
  if (playerTurnTimer != nullptr) playerTurnTimer->ResetTurnTimerController();
  EntryArrowShow(false);
  ShowTurnArrow(false);
  GenratedDigitDestroy();
  // Three turns all the pips white.
  TurnLifeSet(3);
  if (leaveImage != nullptr) leaveImage->object().setActive(true);
  tint(myProfile, core::Color(1, 1, 1, 100.0f / 255));
  tint(playerProfile, core::Color(1, 1, 1, 120.0f / 255));
  tint(nameHolderImage, core::Color(1, 250.0f / 255, 1, 120.0f / 255));
  // Only the label changes; playerName and userID stay until the panel is reset.
  if (playerNameText != nullptr) playerNameText->setText("...");
}

// Returns the panel to an empty seat for the next game. The flags are cleared before the routines
// stop, but isAnimation is left as it is, so AnimationStopping does nothing while that flag is
// set.
void PlayingProfileController::ResetPlayingProfileController() {
  playerName.clear();
  userID.clear();
  mySeatIndex = 0;
  isSitIndexProvided = false;
  isKillWay = false;
  isKilling = false;
  isTurnStarted = false;
  if (leaveImage != nullptr) leaveImage->object().setActive(false);
  tint(myProfile, core::Color::white());
  tint(playerProfile, core::Color::white());
  tint(nameHolderImage, core::Color(1, 250.0f / 255, 1, 1));
  TokenDestroy();
  GenratedDigitDestroy();
  TurnLifeSet(0);
  AnimationStopping();
  stopRoutine(diceRoutine);
  stopRoutine(tokenKillRoutine);
  stopRoutine(tokenMoveRoutine);
  ShowTurnArrow(false);
  // A stopped TT never reaches its own line that clears this flag, so it is cleared here; left
  // true, it would make StopDiceRoutineStop refuse to act.
  if (gameManager != nullptr) gameManager->isDiceThrow = false;
  for (AnimationClose* cowry : cowryList) {
    if (cowry != nullptr && cowry->myImg != nullptr) cowry->myImg->setEnabled(false);
  }
}

// Destroys the token objects at once and then empties the list, so later loops over playerToken
// find nothing. Empty references are skipped.
void PlayingProfileController::TokenDestroy() {
  for (const core::Ref<TokenController>& token : playerToken) {
    if (token) core::destroyImmediate(&token->object());
  }
  playerToken.clear();
}

// Ends the choice of a token: no token takes touches, and its digit holder is shrunk to zero scale
// instead of being deactivated.
void PlayingProfileController::RaycastTargetOff() {
  for (const core::Ref<TokenController>& token : playerToken) {
    if (!token) continue;
    token->SetTouchable(false);
    if (token->digitHolder != nullptr) {
      token->digitHolder->setTouchTarget(false);
      token->digitHolder->transform().setLocalScale({0, 0, 0});
    }
  }
}

void PlayingProfileController::EntryArrowShow(bool isShow) { setActive(entryArrow, isShow); }

void PlayingProfileController::ShowTurnArrow(bool shown) { setActive(turnArrowObj, shown); }

void PlayingProfileController::VibrationSet() {
  // Without a game manager the setting cannot be read, and that counts as vibration off.
  if (gameManager == nullptr || !gameManager->isVibrate) return;
  if (auto* device = tolvi::device::Device::current()) device->vibrate();
}

// Uses only the rect: it is anchored to the centre of its parent at 75 by 70 with its pivot kept.
// The tile list and the number have no effect.
void PlayingProfileController::AllGridOff(const std::vector<TilesController*>&, ui::RectTransform* rect, int) {
  if (rect == nullptr) return;
  rect->setGeometry({0.5f, 0.5f}, {0.5f, 0.5f}, rect->pivot(), {75, 70});
  rect->setAnchoredPosition({0, 0});
}

// ---- tokens ----

TokenController* PlayingProfileController::tokenByNumber(int tokenNumber) const {
  // A linear search that returns the first match. The pointer is borrowed from playerToken and
  // must not be kept past TokenDestroy.
  for (const core::Ref<TokenController>& token : playerToken) {
    if (token && token->tokenNumber == tokenNumber) return token.get();
  }
  return nullptr;
}

// Offers the throws to the tokens. When seatIndex is the local player's seat, the positions are
// sent to the receiver first, as they stand before any token reacts.
void PlayingProfileController::TokenAnimation(const std::vector<int>& diceIntList, int seatIndex, int rolled) {
  if (gameManager != nullptr && seatIndex == gameManager->mySeatIndex) {
    if (auto* receiver = SocketEventReceiver::Instance()) {
      std::vector<int> positions;
      for (const core::Ref<TokenController>& token : playerToken) {
        if (token) positions.push_back(token->currentPos);
      }
      receiver->TurnPassEvent(diceIntList, rolled, positions, mySeatIndex, seatIndex);
    }
  }
  for (const core::Ref<TokenController>& token : playerToken) {
    // A token on the home tile has finished and is left out; the last tile before home still takes
    // part.
    if (token && token->currentPos <= TokenController::kHomeTile - 1) token->AnimationCheck(diceIntList, false, *this);
  }
}

// Plays a sound for the tile reached: positions 4, 8 and 12 share one clip, the home tile has its
// own, and other positions are silent.
void PlayingProfileController::PosCheck(int currentPos) {
  if (gameManager == nullptr) return;
  if (currentPos == 4 || currentPos == 8 || currentPos == 12) {
    gameManager->PlayEffect(gameManager->safeZoneClip);
  } else if (currentPos == TokenController::kHomeTile) {
    gameManager->PlayEffect(gameManager->homeEnteringClip);
  }
}

// Pairs tokens and pawns by their place in the two lists; a surplus on either side is ignored. The
// count only acts as a switch: below 1 nothing is numbered.
void PlayingProfileController::TokenNumberSet(int count, const std::vector<PawnsArray>& pawns) {
  if (count < 1) return;
  const std::size_t n = std::min(pawns.size(), playerToken.size());
  for (std::size_t k = 0; k < n; ++k) {
    if (playerToken[k]) playerToken[k]->tokenNumber = pawns[k].pawnNumber;
  }
}

// Places tokens where the pawn records say. A record whose number matches no token is logged and
// skipped, so the others are still placed.
void PlayingProfileController::TokenPositionSet(const std::vector<TilesController*>& tilesControllers,
                                                const std::vector<PawnsArray>& pawns) {
  for (const PawnsArray& pawn : pawns) {
    TokenController* token = tokenByNumber(pawn.pawnNumber);
    if (token == nullptr) {
      core::logError(std::string(kPrefix) + "TokenPositionSet || no token " + std::to_string(pawn.pawnNumber));
      continue;
    }
    // Positions count from 1 and the path from 0, so position 5 is index 4. Position 0 gives -1,
    // which the check below rejects.
    const int tile = pawn.pawnPositionNew - 1;
    if (pawn.pawnPositionNew <= TokenController::kHomeTile && tile >= 0 &&
        static_cast<std::size_t>(tile) < tilesControllers.size() && tilesControllers[static_cast<std::size_t>(tile)] != nullptr) {
      TilesController* target = tilesControllers[static_cast<std::size_t>(tile)];
      target->TokenParentSet(&token->object());
      target->TokenAddToList(token);
    }
    // A token past position 1 has left the first tile, so it is taken off that tile's list. At
    // position 1 it must stay, as it was just added there.
    if (pawn.pawnPositionNew > 1 && !tilesControllers.empty() && tilesControllers.front() != nullptr) {
      tilesControllers.front()->TokenRemoveFromList(token);
    }
  }
}

// ---- chips and cowries ----

void PlayingProfileController::DiceNumberGenerate(int diceArray) {
  // Without a template or a holder no chip is made, but the tokens' digit copies below are still
  // cleared.
  if (digitTemplate && digitHolder != nullptr) {
    core::Object* made = core::instantiate(digitTemplate, digitHolder);
    if (auto* chip = made != nullptr ? made->getComponent<GetDigitText>() : nullptr) {
      ui::rectOf(made)->setSizeDelta({70, 70});
      if (chip->digitTxt != nullptr) chip->digitTxt->setText(std::to_string(diceArray));
      if (chip->image != nullptr) chip->image->setTouchTarget(false);
      // The list keeps a plain pointer so that GenratedDigitDestroy can find the chip again.
      generatedDigitList.push_back(chip);
    }
  }
  for (const core::Ref<TokenController>& token : playerToken) {
    if (token) token->DestroyDigitsClone();
  }
}

// Removes the chips of the turn; one already destroyed is skipped. Emptying the list keeps stale
// pointers from reaching the next call.
void PlayingProfileController::GenratedDigitDestroy() {
  for (GetDigitText* chip : generatedDigitList) {
    if (chip != nullptr && !chip->destroyed()) core::destroyImmediate(&chip->object());
  }
  generatedDigitList.clear();
}

// Switching off stops the throw routine and leaves the cowries' images as they are; callers that
// want them hidden do that themselves.
void PlayingProfileController::AllDicesEnableDisable(bool isEnable, bool animation, bool, bool isExtraTurn) {
  ResetTurn(isExtraTurn);
  if (!isEnable) {
    stopRoutine(diceRoutine);
    return;
  }
  for (AnimationClose* cowry : cowryList) {
    if (cowry == nullptr || cowry->myImg == nullptr) continue;
    cowry->myImg->setEnabled(true);
    cowry->transform().setLocalScale({1, 1, 1});
    // The resting face is restored only when no animation, extra turn or started turn is
    // signalled, so a result still on show is not wiped.
    if (!animation && !isExtraTurn && !isTurnStarted) cowry->myImg->setSprite(cowrie);
  }
}

void PlayingProfileController::ResetTurn(bool isExtraTurn) {
  try {
    // The chosen cowries are forgotten in every case, even when the guard below leaves the flips
    // running.
    newList.clear();
    if (isAnimation || isTurnStarted || isExtraTurn) return;
    for (AnimationClose* cowry : cowryList) {
      if (cowry != nullptr) cowry->DiceRoutineStop();
    }
  } catch (const std::exception& e) {
    core::logError(std::string("Dice Error : ") + e.what());
  }
}

void PlayingProfileController::Trues() {
  for (AnimationClose* cowry : cowryList) {
    if (cowry != nullptr && cowry->myImg != nullptr) cowry->myImg->setEnabled(true);
  }
}

void PlayingProfileController::AnimationStopping() {
  // While isAnimation is set, the flips are left to finish and keep their faces.
  if (isAnimation) return;
  for (AnimationClose* cowry : cowryList) {
    if (cowry == nullptr) continue;
    cowry->DiceRoutineStop();
    if (cowry->myImg != nullptr) cowry->myImg->setSprite(cowrie);
  }
}

// A gentler stop than stopRoutine alone: it does nothing when no routine is held, during an
// animation or while a throw is in progress.
void PlayingProfileController::StopDiceRoutineStop() {
  if (diceRoutine.empty() || isAnimation || (gameManager != nullptr && gameManager->isDiceThrow)) return;
  stopRoutine(diceRoutine);
}

void PlayingProfileController::StartThrow(int diceCount, const std::vector<int>& intsList, int currentTurn, int diceNumber,
                                          bool eight, bool four) {
  // One throw at a time: a running routine is stopped before its handle is replaced. The value of
  // isKilling is copied now, so a later change does not affect this throw.
  stopRoutine(diceRoutine);
  diceRoutine = startRoutine(TT(diceCount, intsList, currentTurn, diceNumber, isKilling, false, eight, four));
}

// The list is taken by value because the routine resumes after StartThrow has returned, when a
// reference to the caller's list could dangle.
core::Routine PlayingProfileController::TT(int diceCount, std::vector<int> intsList, int currentTurn, int diceNumber,
                                          bool onKillWay, bool, bool eight, bool four) {
  const int throws = static_cast<int>(intsList.size());
  ++diceGenerated;
  for (AnimationClose* cowry : cowryList) {
    if (cowry == nullptr) continue;
    cowry->DiceRoutineStop();
    if (cowry->myImg != nullptr) cowry->myImg->setSprite(cowrie);
  }
  ResetTurn(false);
  // The last throw locks the dice button, unless a kill is under way. With throws {4, 8, 2} the
  // lock comes at diceNumber 3.
  if (diceNumber == throws && !onKillWay && gameManager != nullptr) gameManager->SetDiceButtonInteractable(false);
  if (gameManager != nullptr) gameManager->isDiceThrow = true;

  double pause = 0;
  const int rowSize = static_cast<int>(cowryList.size());
  if (diceCount <= 4) {
    // Drawn from the cowries not yet chosen, so the draw ends however large the value.
    std::vector<int> left;
    for (int i = 0; i < rowSize; ++i) left.push_back(i);
    newList.clear();
    // The clamp makes zero or a negative value open no cowrie and caps the rest at the row.
    // newList holds indexes into cowryList: a throw of 2 might leave {3, 0}, so those two fall
    // open.
    for (int n = std::clamp(diceCount, 0, rowSize); n > 0; --n) {
      const int pick = random.intRange(0, static_cast<int>(left.size()));
      newList.push_back(left[static_cast<std::size_t>(pick)]);
      left.erase(left.begin() + pick);
    }
    for (int i = 0; i < rowSize; ++i) {
      AnimationClose* cowry = cowryList[static_cast<std::size_t>(i)];
      const bool open = std::find(newList.begin(), newList.end(), i) != newList.end();
      if (cowry != nullptr) cowry->RoutineStart(open);
      // The gap passes for a null cowrie too, so the timing depends only on the row's length: four
      // cowries take 0.4 s.
      co_await core::wait::seconds(kCowrieGap);
    }
  } else if (diceCount == 8) {
    for (AnimationClose* cowry : cowryList) {
      // Each pass overwrites the pause, so the last draw is the one waited for before the throws
      // are offered.
      pause = random.floatRange(0, 0.5f);
      if (cowry != nullptr) cowry->RoutineStart(false);
      co_await core::wait::seconds(kCowrieGap);
    }
  }
  co_await core::wait::seconds(kThrowSettle);

  // The old chips go first because the loop rebuilds the row from the start: with throws {4, 8, 2}
  // and diceNumber 2, it shows 4 and 8. The min keeps the index inside the list.
  GenratedDigitDestroy();
  for (int i = 0; i < std::min(diceNumber, throws); ++i) DiceNumberGenerate(intsList[static_cast<std::size_t>(i)]);
  if (gameManager != nullptr) gameManager->isDiceThrow = false;
  if (diceCount == 4 || diceCount == 8) {
    co_await core::wait::seconds(kUnlockAfter);
    if (gameManager != nullptr) gameManager->SetDiceButtonInteractable(true);
  }
  // The tokens are offered the throws only once the whole list has been made, so the player
  // chooses among all of them.
  if (diceNumber == throws) {
    if (pause > 0) co_await core::wait::seconds(pause);
    TokenAnimation(intsList, currentTurn, diceNumber);
    ShowTurnArrow(false);
  }
  if (diceNumber < throws && gameManager != nullptr) gameManager->AlertMessageShow("Extra Move", false, mySeatIndex);
  if (eight || four) {
    // Must be false before the next call, which otherwise returns without doing anything.
    if (gameManager != nullptr) gameManager->isDiceThrow = false;
    StopDiceRoutineStop();
    if (UIManager* shell = UIManager::instance(); shell != nullptr && shell->alertPopup != nullptr) {
      shell->alertPopup->setActive(false);
      // A tween still running would go on scaling the popup and bring back the message being
      // hidden.
      tolvi::tween::killTarget(shell->alertPopup->transform());
      shell->alertPopup->transform().setLocalScale({0, 0, 0});
    }
    if (gameManager != nullptr) gameManager->AlertMessageShow("Turn Skipped", false, mySeatIndex);
  }
}

// ---- turn timer ----

void PlayingProfileController::PlayerTurnInvoke(float turnTime, float remainTime, core::Color color, int) {
  setActive(turnTimerObj, true);
  tint(myTurnImg, color);
  tint(dotImage, color);
  if (playerTurnTimer != nullptr) playerTurnTimer->TurnTimer(turnTime, remainTime);
}

}  // namespace Quelvar::Chowka_Bara
