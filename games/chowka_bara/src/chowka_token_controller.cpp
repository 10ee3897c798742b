/*
 * Runs one token: a click sends a move or opens a bubble of throw chips, and a coroutine walks the
 * token tile by tile to the place the server gave. `AnimationCheck` must fill the playable throws
 * before a click can use them. `TokenMove` updates the occupant lists first, then steps, and hands
 * its saved `Walk` to `arrive`; `FinishWalk` does the same for a walk cut short. `arrive` settles
 * position, win and layout, and may start `TokenKilling` for the victim. Tile indexes start at 0,
 * while `newPos` counts from 1.
 */
#include "chowka_token_controller.h"

#include <algorithm>

#include "chowka_game_manager.h"
#include "chowka_get_digit_text.h"
#include "chowka_playing_profile_controller.h"
#include "chowka_setting_panel_controller.h"
#include "chowka_socket_event_manager.h"
#include "chowka_socket_handler.h"
#include "chowka_sound_settings.h"
#include "chowka_tiles_controller.h"
#include "chowka_token_destination.h"
#include "chowka_token_manager.h"
#include "chowka_ui_manager.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/tweens.h"

namespace Quelvar::Chowka_Bara {

namespace core = tolvi::core;
namespace tween = tolvi::tween;
namespace ui = tolvi::ui;

namespace {

constexpr const char* kPrefix = "TokenController || ";

TilesController* pathTile(const PlayingProfileController& player, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= player.tokenPath.size()) return nullptr;
  return player.tokenPath[static_cast<std::size_t>(index)];
}

void layOut(TilesController* tile) {
  if (tile != nullptr && tile->tokenManager != nullptr) tile->tokenManager->Off();
}

void hideToast() {
  UIManager* shell = UIManager::instance();
  if (shell == nullptr || shell->alertPopup == nullptr) return;
  shell->alertPopup->setActive(false);
}

}  // namespace

void TokenController::playSound(const Clip& clip) {
  if (GameManager* manager = GameManager::instance()) manager->PlayEffect(clip);
}

void TokenController::onPointerClick(ui::PointerEvent&) { OnPointerClick(); }

// Asks for `activeInHierarchy`, so a bubble under a hidden parent counts as closed.
bool TokenController::bubbleShown() const { return digitHolder != nullptr && digitHolder->object().activeInHierarchy(); }

void TokenController::OnPointerClick() {
  // Only a highlighted token reacts, and a click while the bubble shows is ignored; it would
  // otherwise rebuild the chips.
  if (myHighlightObj == nullptr || !myHighlightObj->object().activeSelf() || bubbleShown()) return;
  if (GameManager* manager = GameManager::instance()) manager->selectedToken = tokenNumber;
  MovementDataSent();
}

// Several playable throws open the bubble so that one can be chosen, a single one is sent at once,
// and none does nothing.
void TokenController::MovementDataSent() {
  if (diceArrayList.size() > 1) {
    DigitSpriteSetting(myRectTransform);
    DigitGenerateOnToken(diceArrayList);
    return;
  }
  if (diceArrayList.size() != 1) return;
  GameManager* manager = GameManager::instance();
  if (manager == nullptr) return;
  manager->AllTokenEnableDisable(false);
  auto* builder = SocketEventManager::Instance();
  auto* handler = SocketHandler::instance();
  if (builder == nullptr || handler == nullptr) return;
  // The own profile's seat wins; the manager's stored seat serves only while there is no own
  // profile.
  const int seat = manager->myPlayer != nullptr ? manager->myPlayer->mySeatIndex : manager->mySeatIndex;
  handler->DataSendToSocket("MOVE", builder->MovementRequestToSocket(manager->userID, seat, tokenNumber, diceArrayList.front()));
}

// Keeps the throws that do not overshoot the centre: with 3 tiles left, throws 2, 3 and 4 leave 2
// and 3. A finished token ends with an empty list. The highlight and `isAnimation` are only ever
// switched on here, so clearing them is up to other code.
void TokenController::AnimationCheck(const std::vector<int>& diceIntList, bool, PlayingProfileController& player) {
  diceArrayList.clear();
  if (isWin) return;
  for (int d : diceIntList) {
    if (kHomeTile - currentPos < d) continue;
    diceArrayList.push_back(d);
    if (myHighlightObj != nullptr) myHighlightObj->object().setActive(true);
    player.isAnimation = true;
  }
}

void TokenController::DigitGenerateOnToken(const std::vector<int>& diceList) {
  // Closes the other tokens' bubbles, then this one's, so that bubbles do not stand open side by
  // side and old chips do not pile up under the holder.
  AllTokenGeneratedDigitDestroy();
  DestroyDigitsClone();
  digitList = diceList;
  if (digitHolder == nullptr) return;
  if (!isWin && currentPos <= kHomeTile - 1 && digitTemplate) {
    for (int d : diceList) {
      if (kHomeTile - currentPos < d) continue;
      core::Object* made = core::instantiate(digitTemplate, &digitHolder->object());
      auto* chip = made != nullptr ? made->getComponent<GetDigitText>() : nullptr;
      if (chip == nullptr) continue;
      if (chip->digitTxt != nullptr) chip->digitTxt->setText(std::to_string(d));
      digitObjList.push_back(chip);
    }
  }
  digitHolder->object().setActive(true);
  // Growth has to start from zero; the OutBack ease then overshoots full size a little before
  // settling.
  digitHolder->transform().setLocalScale({0, 0, 0});
  tween::scale(digitHolder->transform(), 1.0f, 0.5).setEase(tween::Ease::OutBack);
}

// Chooses the bubble's picture and side from both the tile range and the token's x. On tile 4 with
// x 60 the pivot x is 1, so the bubble extends to the left of its anchor point; on tile 4 with x
// 30 it stays centred. Tiles 10 to 14 mirror this below -50. A null `g` counts as x 0 and gives
// the centred form.
void TokenController::DigitSpriteSetting(ui::RectTransform* g) {
  if (digitHolderRectTransform == nullptr || digitHolderImage == nullptr) return;
  const float x = g != nullptr ? g->anchoredPosition().x : 0;
  std::shared_ptr<ui::Sprite> picture = centerSprite;
  ui::Vec2 offset{0, 95};
  ui::Vec2 pivot{0.5f, 0.5f};
  if (currentPos >= 2 && currentPos <= 6 && x > 50) {
    picture = rightSprite;
    offset = {22, 95};
    pivot = {1, 0.5f};
  } else if (currentPos >= 10 && currentPos <= 14 && x < -50) {
    picture = leftSprite;
    offset = {-22, 95};
    pivot = {0, 0.5f};
  }
  digitHolderImage->setSprite(picture);
  // Anchors and pivot change before the position, because an anchored position is measured from
  // them.
  digitHolderRectTransform->setGeometry(pivot, pivot, pivot, digitHolderRectTransform->sizeDelta());
  digitHolderRectTransform->setAnchoredPosition(offset);
}

void TokenController::DestroyDigitsClone() {
  if (digitHolder != nullptr) {
    digitHolder->object().setActive(false);
    digitHolder->transform().setLocalScale({0, 0, 0});
  }
  for (GetDigitText* chip : digitObjList) {
    // Destroyed immediately, so the old chips are gone before `DigitGenerateOnToken` adds new ones
    // to the same holder.
    if (chip != nullptr && !chip->destroyed()) core::destroyImmediate(&chip->object());
  }
  digitObjList.clear();
}

void TokenController::ResetTokenController() { DestroyDigitsClone(); }

void TokenController::AllTokenGeneratedDigitDestroy() {
  GameManager* manager = GameManager::instance();
  if (manager == nullptr) return;
  for (PlayingProfileController* profile : manager->playingControllerList) {
    if (profile == nullptr) continue;
    for (const core::Ref<TokenController>& token : profile->playerToken) {
      // This token is skipped; its own chips are left to the caller.
      if (token && token.get() != this) token->ResetTokenController();
    }
  }
}

void TokenController::HighlightDisable() {
  if (myHighlightObj != nullptr) myHighlightObj->object().setActive(false);
}

void TokenController::SetTouchable(bool touchable) {
  if (myTokenImg != nullptr) myTokenImg->setTouchTarget(touchable);
  if (mySprite != nullptr) mySprite->setTouchTarget(touchable);
  if (myHighlightObj != nullptr) myHighlightObj->setTouchTarget(touchable);
}

void TokenController::stepTo(PlayingProfileController& player, int tile) {
  TilesController* target = pathTile(player, tile);
  if (target == nullptr) return;
  // The token keeps its screen place under the new parent, so sliding the anchored position to
  // zero below shows as a glide from the old tile.
  target->TokenParentSet(&object());
  playSound(GameManager::instance() != nullptr ? GameManager::instance()->moveClip : Clip());
  if (myRectTransform == nullptr) return;
  const Color32 flash = player.moveDropColor;
  // The slide ends later, so its callback holds a checked reference to the tile and a copy of the
  // colour.
  core::Ref<TilesController> reached(target);
  ui::tweenAnchoredPosition(*myRectTransform, {0, 0}, kStepSlide).onComplete([reached, flash] {
    if (reached) reached->MoveDropShow(flash);
  });
  tween::scale(transform(), kStepPeak, kStepScale).onComplete([this] { tween::scale(transform(), 1.0f, kStepScale); });
}

// Walks `moves` steps from tile `endPos`, which is the start of the walk here, towards the
// server's `newPos`. The steps are for show: the occupant lists change before the first one, and
// `arrive` has the last word on the position.
core::Routine TokenController::TokenMove(PlayingProfileController* player, int moves, int endPos, int newPos,
                                         int killSeatIndex, bool kill, bool isKill, ui::RectTransform* killToken,
                                         int killPos, PlayingProfileController* killPlayer) {
  if (player == nullptr) co_return;
  // A `newPos` of 5 is tile 4; the clamp keeps 0 or a count past the centre on the path.
  const int landing = std::clamp(newPos - 1, 0, kHomeTile);
  currentTileValue = endPos;
  hideToast();
  if (TilesController* from = pathTile(*player, endPos)) from->TokenRemoveFromList(this);
  if (TilesController* to = pathTile(*player, landing)) to->TokenAddToList(this);
  // Provisional: a walk that wraps from 15 to 0 makes this sum too large until `arrive` overwrites
  // it.
  currentPos = endPos + moves;
  // Saved so that `FinishWalk` can complete the arrival from any step.
  walk_ = Walk{player, endPos, newPos, killSeatIndex, kill, isKill, core::Ref<ui::RectTransform>(killToken), killPos,
               killPlayer};

  for (int step = 0; step < moves; ++step) {
    if (currentTileValue >= kHomeTile) break;  // nothing lies past the centre
    if (currentTileValue == 15) {
      // After tile 15 the path goes on to 16 only with `kill` set and a target past 15; otherwise
      // it wraps. From 14 with 3 moves, `newPos` 18 with `kill` steps 15, 16, 17, and `newPos` 2
      // steps 15, 0, 1.
      currentTileValue = kill && newPos > 15 ? 16 : 0;
    } else {
      ++currentTileValue;
    }
    stepTo(*player, currentTileValue);
    co_await core::wait::seconds(kStepWait);
  }
  const Walk done = *walk_;
  // Cleared before `arrive`, so a later `FinishWalk` cannot settle the same walk twice.
  walk_.reset();
  arrive(done, false);
}

// Does nothing without a pending walk. Otherwise the routine is stopped first, so it cannot step
// on or arrive again, and the token jumps to its landing tile. Passing true drops the mismatch
// warning, since a cut walk normally ends short.
void TokenController::FinishWalk() {
  if (!walk_) return;
  stopRoutine(walkRoutine);
  const Walk cut = *walk_;
  walk_.reset();
  arrive(cut, true);
}

void TokenController::arrive(const Walk& walk, bool cutShort) {
  PlayingProfileController* player = walk.player;
  const int landing = std::clamp(walk.newPos - 1, 0, kHomeTile);
  if (currentTileValue != landing) {
    // The server's count and ours differ: the token stands where the server says.
    if (!cutShort) {
      core::logWarning(std::string(kPrefix) + "TokenMove || the walk ended on tile " +
                       std::to_string(currentTileValue) + ", the server's is " + std::to_string(landing));
    }
    if (TilesController* tile = pathTile(*player, landing)) {
      tile->TokenParentSet(&object());
      if (myRectTransform != nullptr) myRectTransform->setAnchoredPosition({0, 0});
    }
    currentTileValue = landing;
  }

  // Counted from 1, the centre is `kHomeTile + 1`. Once `isWin` is set, `AnimationCheck` offers
  // this token no more throws.
  if (walk.newPos == kHomeTile + 1) {
    isWin = true;
    SetTouchable(false);
    layOut(pathTile(*player, kHomeTile));
    HighlightDisable();
    if (TilesController* home = pathTile(*player, kHomeTile); home != nullptr && home->tokenManager != nullptr) {
      home->tokenManager->DestinationTokenArranging(*this, tokenTypeName(tokenType));
    }
    DestinationAnimation(player->col);
  }
  currentPos = currentTileValue;
  if (!walk.isKill) layOut(pathTile(*player, currentTileValue));
  player->PosCheck(currentTileValue);
  // The tile left behind is laid out again, because one token fewer now shares it.
  layOut(pathTile(*player, walk.endPos));
  if (walk.isKill && walk.newPos <= kHomeTile && walk.killSeatIndex >= 1 && walk.killPlayer != nullptr &&
      walk.killToken) {
    // Set before the routine starts: with `killPos` 0 the routine reaches `released()` without
    // waiting, and setting the flag afterwards could leave it on.
    player->isKillWay = true;
    player->tokenKillRoutine =
        startRoutine(TokenKilling(walk.killPlayer, walk.killToken.get(), walk.killPos, 0, currentTileValue, player));
  }
  if (GameManager* manager = GameManager::instance()) manager->SetToken();
}

// Runs on the killer but walks the victim back along the victim's own path, one tile per
// `kKillStep`. The dice button is disabled at the start and comes back through `released`,
// normally when the last slide ends.
core::Routine TokenController::TokenKilling(PlayingProfileController* killPlayer, ui::RectTransform* givenToken,
                                            int moves, int, int, PlayingProfileController* player) {
  GameManager* manager = GameManager::instance();
  if (manager != nullptr) manager->SetDiceButtonInteractable(false);
  int victimTile = moves;  // the victim's cursor; the killer keeps its own
  playSound(manager != nullptr ? manager->killSound : Clip());
  core::Ref<ui::RectTransform> victim(givenToken);
  auto released = [player] {
    if (player != nullptr) player->isKillWay = false;
    // The manager is looked up anew, since this can run long after the routine began.
    if (GameManager* m = GameManager::instance()) m->SetDiceButtonInteractable(true);
  };
  for (int step = 0; step < moves; ++step) {
    // Lowered before use: with `moves` 3 the victim visits tiles 2, 1 and 0, and tile 0 is the
    // last step.
    --victimTile;
    TilesController* tile = killPlayer != nullptr ? pathTile(*killPlayer, victimTile) : nullptr;
    if (tile == nullptr || !victim) {
      core::logError("Error : the kill walk has no tile " + std::to_string(victimTile));
    } else {
      tile->TokenParentSet(&victim->object());
      const bool last = victimTile == 0;
      core::Ref<TilesController> start(last ? tile : nullptr);
      ui::tweenAnchoredPosition(*victim, {0, 0}, kKillStep).onComplete([last, start, released] {
        if (!last) return;
        if (start) layOut(start.get());
        released();
      });
    }
    co_await core::wait::seconds(kKillStep);
  }
  // A victim already on its start tile has no step whose end would free the dice button.
  if (moves <= 0) released();
  if (player != nullptr) player->EntryArrowShow(true);
  if (victim) {
    if (auto* token = victim->object().getComponent<TokenController>()) {
      // The victim's own counters keep the old tile during the walk and are set only here, to 0
      // after a full walk.
      token->currentPos = victimTile;
      token->currentTileValue = victimTile;
    }
  }
  if (manager != nullptr && player != nullptr) manager->AlertMessageShow("Token Killed", false, player->mySeatIndex);
  if (manager != nullptr) manager->SetToken();
}

void TokenController::DestinationAnimation(core::Color color) {
  if (!destinationAnimObj) return;
  core::Object* made = core::instantiate(destinationAnimObj, &object());
  if (made == nullptr) return;
  made->setSiblingIndex(1);
  auto* ring = made->getComponent<TokenDestination>();
  if (ring == nullptr || ring->destinationTokenImage == nullptr) return;
  ring->destinationTokenImage->setColor(color);
  core::Ref<TokenDestination> kept(ring);
  // The fade starts with the growth and takes 0.9 of its 1.0, so the ring is invisible before it
  // is destroyed. Both callbacks check the reference, because the ring is a child of the token and
  // may go with it.
  tween::scale(made->transform(), {5, 5, 5}, 1.0)
      .onStart([kept] {
        if (kept) ui::fade(*kept->destinationTokenImage, 0, 0.9);
      })
      .onComplete([kept] {
        if (kept) core::destroy(&kept->object());
      });
}

}  // namespace Quelvar::Chowka_Bara
