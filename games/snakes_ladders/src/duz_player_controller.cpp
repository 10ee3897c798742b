/*
 * Runs one seat at the table: its pawns, player data, lives, score and turn clock. GenerateTokens
 * fills the pawn list that the lookups and movement checks index, so it comes first.
 * StartPlayerTurn starts the clock routine and shows the dice; the manager's OnResetTurn event
 * then clears every enabled seat through ResetWhenTurnChange. The score keeps its last value in
 * shownScore, apart from the text, so that an unchanged score is not animated again.
 */
#include "duz_player_controller.h"

#include "duz_game_manager.h"
#include "duz_profile_downloader.h"
#include "duz_token.h"
#include "tolvi/core/frame_time.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/tweens.h"

namespace DUZ_MARLO_TOLVI {

namespace core = tolvi::core;
namespace tween = tolvi::tween;
namespace ui = tolvi::ui;

namespace {

constexpr const char* kTag = "DUZ_MARLO_TOLVI_PlayerController || ";

// Scene references may be left unset; show and setText skip a null one, so callers need no check
// of their own.
void show(core::Object* object, bool on) {
  if (object != nullptr) object->setActive(on);
}

void setText(ui::Text* text, std::string value) {
  if (text != nullptr) text->setText(std::move(value), true);
}

// Fills the slot: stretched over it, no offset, scale 1.
void fillSlot(core::Object& pawn, core::Object& slot) {
  // The parent is changed first because the scale, position and anchors set below are relative to
  // it.
  pawn.setParent(&slot, true);
  pawn.transform().setLocalScale({1, 1, 1});
  pawn.transform().setLocalPosition({0, 0, 0});
  ui::RectTransform* rect = ui::rectOf(&pawn);
  rect->setGeometry({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  rect->setAnchoredPosition({0, 0});
}

}  // namespace

// Joins the colour's initial and the pawn number, so blue pawn 2 becomes "B2"; a value outside the
// enum gives an empty name.
std::string DUZ_MARLO_TOLVI_PlayerController::TokenName(TokenColor color, int number) {
  switch (color) {
    case TokenColor::Yellow: return "Y" + std::to_string(number);
    case TokenColor::Blue: return "B" + std::to_string(number);
    case TokenColor::Green: return "G" + std::to_string(number);
    case TokenColor::Red: return "R" + std::to_string(number);
  }
  return {};
}

// The result indexes the manager's tokenImages, which must therefore be ordered yellow, green,
// red, blue. For -1, GenerateTokens leaves the template's picture and name as they are.
int DUZ_MARLO_TOLVI_PlayerController::TokenImageIndex(TokenColor color) {
  switch (color) {
    case TokenColor::Yellow: return 0;
    case TokenColor::Green: return 1;
    case TokenColor::Red: return 2;
    case TokenColor::Blue: return 3;
  }
  return -1;
}

void DUZ_MARLO_TOLVI_PlayerController::onEnable() {
  // Joined on enable and left on disable, so a switched-off seat gets no turn resets.
  DUZ_MARLO_TOLVI_GameManager::OnResetTurn.join(this, [this] { ResetWhenTurnChange(); });
}

void DUZ_MARLO_TOLVI_PlayerController::onDisable() { DUZ_MARLO_TOLVI_GameManager::OnResetTurn.leave(this); }

void DUZ_MARLO_TOLVI_PlayerController::onStart() {
  core::waitForTime(*this, 2, [this] { AnimateDiceValueText(); }, core::ClockKind::Game);
}

void DUZ_MARLO_TOLVI_PlayerController::onUpdate(const core::FrameTime& time) {
  if (timerEffectImage == nullptr || !timerEffectImage->material()) return;
  // Scaling by the frame's game time keeps the speed at 0.6 per second at any frame rate: a frame
  // of 0.05 s moves the texture by 0.03.
  timerEffectImage->material()->textureOffset.x -= static_cast<float>(0.6 * time.deltaGame);
}

bool DUZ_MARLO_TOLVI_PlayerController::ShowsRolledDice() const {
  // The seat is recognised by its parent object's name. Renaming that object in the scene turns
  // the three dice texts off without an error.
  const core::Object* parent = object().parent();
  return parent != nullptr && parent->name() == "1";
}

// ---- Pawns ----------------------------------------------------------------------------------

void DUZ_MARLO_TOLVI_PlayerController::GenerateTokens(const core::Template& obj, int tokenCount) {
  // Only this seat's list is emptied. The earlier pawn objects and their entries in the manager's
  // allTokensOnBoard remain, so a caller that generates again has to deal with those itself.
  allTokensForThisPlayer.clear();
  auto* manager = gameManager();
  if (!obj) {
    core::logError(std::string(kTag) + "GenerateTokens || no pawn template");
    return;
  }
  const int slots = static_cast<int>(tokenHomePositions.size());
  if (tokenCount > slots) {
    core::logError(std::string(kTag) + "GenerateTokens || " + std::to_string(tokenCount) + " pawns for " +
                   std::to_string(slots) + " home slots at seat " + std::to_string(seatIndex));
  }
  const int index = TokenImageIndex(tokenColor);
  // Too many pawns are logged but not fatal: asked for 4 with 3 home slots, the loop makes 3.
  for (int n = 1; n <= std::min(tokenCount, slots); ++n) {
    core::Object* made = core::instantiate(obj, &object());
    auto* token = made != nullptr ? made->getComponent<DUZ_MARLO_TOLVI_Token>() : nullptr;
    if (token == nullptr) {
      core::logError(std::string(kTag) + "GenerateTokens || the template makes no pawn");
      return;
    }
    // Pawn numbers start at 1 while the list starts at 0; Pawn() relies on pawn n being entry n -
    // 1.
    token->tokenIndex = n;
    token->tokenCurrentPosition = 0;
    token->playerController = this;
    if (manager != nullptr && index >= 0 && index < static_cast<int>(manager->tokenImages.size()) && token->tokenImage != nullptr) {
      token->tokenImage->setSprite(manager->tokenImages[static_cast<std::size_t>(index)]);
    }
    if (index >= 0) made->setName(TokenName(tokenColor, n));
    allTokensForThisPlayer.push_back(token);
    if (manager != nullptr) manager->allTokensOnBoard.push_back(token);
    // With an unset slot the pawn stays under this controller's object, but it is already in both
    // lists and takes part as usual.
    if (core::Object* slot = tokenHomePositions[static_cast<std::size_t>(n - 1)]) fillSlot(*made, *slot);
  }
}

// Takes the 1-based pawn number and returns null outside the range, whereas SetTokenAtHomePosition
// takes a 0-based index.
DUZ_MARLO_TOLVI_Token* DUZ_MARLO_TOLVI_PlayerController::Pawn(int pawnNumber) const {
  if (pawnNumber < 1 || pawnNumber > static_cast<int>(allTokensForThisPlayer.size())) return nullptr;
  return allTokensForThisPlayer[static_cast<std::size_t>(pawnNumber - 1)];
}

void DUZ_MARLO_TOLVI_PlayerController::ActiveTokenMovement(int diceValue) {
  for (DUZ_MARLO_TOLVI_Token* token : allTokensForThisPlayer) {
    // A pawn may land on kCells exactly but not pass it: 3 cells short, it can move with a 3 but
    // not with a 4.
    if (token != nullptr) token->isMovementAble = token->tokenCurrentPosition + diceValue <= kCells;
  }
}

// Counts the flags left by the last ActiveTokenMovement, so call that first with the current dice
// value.
int DUZ_MARLO_TOLVI_PlayerController::GetMovementPossibleTokenCount() const {
  int count = 0;
  for (const DUZ_MARLO_TOLVI_Token* token : allTokensForThisPlayer) {
    if (token != nullptr && token->isMovementAble) ++count;
  }
  return count;
}

void DUZ_MARLO_TOLVI_PlayerController::SetTokenAtHomePosition(int tokenId) {
  if (tokenId < 0 || tokenId >= static_cast<int>(allTokensForThisPlayer.size()) ||
      tokenId >= static_cast<int>(tokenHomePositions.size())) {
    core::logError(std::string(kTag) + "SetTokenAtHomePosition || no pawn or slot " + std::to_string(tokenId));
    return;
  }
  DUZ_MARLO_TOLVI_Token* token = allTokensForThisPlayer[static_cast<std::size_t>(tokenId)];
  core::Object* slot = tokenHomePositions[static_cast<std::size_t>(tokenId)];
  if (token == nullptr || slot == nullptr) return;
  core::Object& pawn = token->object();
  pawn.setParent(slot, true);
  pawn.transform().setLocalScale({1, 1, 1});
  // Ends any tween still running on the pawn, which would otherwise pull its position against the
  // move started next.
  tween::killTarget(pawn.transform());
  // The move aims at the slot's position; fillSlot then gives the pawn its stretched layout inside
  // the slot once the 0.4 s are over.
  tween::move(pawn.transform(), slot->transform().position(), 0.4).setEase(tween::Ease::Linear).onComplete([&pawn, slot] {
    fillSlot(pawn, *slot);
  });
}

// ---- Player data ----------------------------------------------------------------------------

void DUZ_MARLO_TOLVI_PlayerController::SetPlayerInfo(std::string_view userName, std::string_view profilePic) {
  setText(userNameText, std::string(userName));
  if (profileDownLoader != nullptr) profileDownLoader->GetDisplayImage(std::string(profilePic));
}

void DUZ_MARLO_TOLVI_PlayerController::EnablePlayer() { object().setActive(true); }
void DUZ_MARLO_TOLVI_PlayerController::DisablePlayer() { object().setActive(false); }

void DUZ_MARLO_TOLVI_PlayerController::UpdateLives(int turnMissedCount) {
  for (std::size_t i = 0; i < lives.size(); ++i) {
    if (lives[i] == nullptr) continue;
    auto* manager = gameManager();
    if (manager == nullptr) continue;
    // Turns are lost from the front: with three lives and a count of 2 the pictures are grey,
    // grey, red, and a count of 0 makes them all red.
    lives[i]->setSprite(static_cast<int>(i) < turnMissedCount ? manager->liveGrey : manager->liveRed);
  }
}

void DUZ_MARLO_TOLVI_PlayerController::ShowPlayerLeftSign() {
  show(parentPayerData, false);
  show(leftSign, true);
}

void DUZ_MARLO_TOLVI_PlayerController::HidePlayerLeftSign() {
  show(parentPayerData, true);
  show(leftSign, false);
}

void DUZ_MARLO_TOLVI_PlayerController::RemovePlayerData() {
  // Reset together with the text because UpdateScore compares against it; with the old value left
  // in place, a next player reaching that same score would still see "0".
  shownScore = 0;
  setText(scoreText, "0");
  setText(diceValueText, "");
  setText(userNameText, "");
  UpdateLives(3);
}

// Prepares the seat for a player: the left sign goes and all lives turn red, while
// RemovePlayerData leaves the sign alone and greys the first three.
void DUZ_MARLO_TOLVI_PlayerController::ResetProfile() {
  HidePlayerLeftSign();
  shownScore = 0;
  setText(scoreText, "0");
  setText(diceValueText, "");
  setText(userNameText, "");
  UpdateLives(0);
}

// ---- Score ----------------------------------------------------------------------------------

void DUZ_MARLO_TOLVI_PlayerController::UpdateScore(int score, bool isReconnected) {
  // After a reconnect the score is drawn even if it equals shownScore; otherwise a repeated value
  // is ignored.
  if (isReconnected || score != shownScore) AnimateScoreText(score);
}

void DUZ_MARLO_TOLVI_PlayerController::AnimateScoreText(int score) {
  // Stored before the animation ends, so a repeat of the same score in the meantime does not start
  // it over.
  shownScore = score;
  if (scoreText == nullptr) return;
  // Both halves of the animation keep their handles in these fields, so a new score can stop the
  // old one at any stage instead of moving the text twice at once.
  scoreFade_.kill();
  scoreMove_.kill();
  core::Object* up = scorePositions.upPosition;
  core::Object* centre = scorePositions.centerPosition;
  core::Object* down = scorePositions.downPosition;
  // Without all three marker positions the number is written at once, with no animation.
  if (up == nullptr || centre == nullptr || down == nullptr) {
    setText(scoreText, std::to_string(score));
    return;
  }
  ui::Text* text = scoreText;
  core::Transform& place = text->object().transform();
  scoreFade_ = ui::fade(*text, 0, 0.5).setEase(tween::Ease::InBack);
  scoreMove_ = tween::localMove(place, up->transform().localPosition(), 0.5)
                   .setEase(tween::Ease::InBack)
                   .onComplete([this, text, &place, centre, down, score] {
                     // The fade-out takes the same 0.5 s as the move up, so the jump below and the
                     // change of number happen while the text is faded; the second half brings it
                     // back to the centre.
                     place.setLocalPosition(down->transform().localPosition());
                     text->setText(std::to_string(score));
                     scoreFade_ = ui::fade(*text, 1, 0.5).setEase(tween::Ease::OutBack);
                     scoreMove_ = tween::localMove(place, centre->transform().localPosition(), 0.5).setEase(tween::Ease::OutBack);
                   });
}

// ---- Turn -----------------------------------------------------------------------------------

void DUZ_MARLO_TOLVI_PlayerController::StartPlayerTurn(int diceValue, float remainTime, const std::vector<int>& dice) {
  // The old clock must stop first: two routines would both subtract from timeLeft and the time
  // would run out twice as fast.
  stopRoutine(timerRoutine);
  timerRoutine = startRoutine(StartTurnTimer(remainTime));
  SetDiceValue(diceValue, dice);
}

core::Routine DUZ_MARLO_TOLVI_PlayerController::StartTurnTimer(float remainTime) {
  auto* manager = gameManager();
  // The bar is scaled to the full turn, not to what is left: with a base of 20 s and 5 s remaining
  // it starts a quarter full. Without a manager it starts full.
  const float full = manager != nullptr ? manager->baseTurnTimerValue : remainTime;
  for (ui::Slider* slider : {turnSlider, timerEffectSlider}) {
    if (slider == nullptr) continue;
    slider->object().setActive(true);
    slider->setRange(0, full);
    slider->setValue(remainTime);
  }
  timeLeft = remainTime;
  tickStarted = false;
  for (;;) {
    // Tested before the subtraction, so timeLeft may dip below 0 for one frame before the routine
    // ends. Running out only stops the sound; the turn itself is not ended here.
    if (timeLeft <= 0) {
      if (manager != nullptr) manager->StopTimeOutCountSound();
      co_return;
    }
    timeLeft -= static_cast<float>(engine().time().deltaGame);
    for (ui::Slider* slider : {turnSlider, timerEffectSlider}) {
      if (slider != nullptr) slider->setValue(timeLeft);
    }
    // tickStarted lets this happen once per clock, and the sound plays only if the turn belongs to
    // the local player. A clock that starts below kWarningSeconds sounds on its first pass.
    if (!tickStarted && timeLeft < kWarningSeconds) {
      tickStarted = true;
      if (manager != nullptr && manager->currentTurnSeatIndex == manager->thisPlayerSeatIndex) manager->PlayTimeOutCountSound();
    }
    co_await core::wait::endOfFrame();
  }
}

void DUZ_MARLO_TOLVI_PlayerController::SetDiceValue(int diceValue, const std::vector<int>& dice) {
  // The loader stands in for the dice value between turns; ResetWhenTurnChange shows it again.
  show(loading, false);
  setText(diceValueText, std::to_string(diceValue));
  if (!ShowsRolledDice()) return;
  ui::Text* texts[] = {dice1, dice2, dice3};
  // Bounded by both the three texts and the list: {4, 2} fills dice1 and dice2 and leaves dice3 as
  // it was.
  for (std::size_t i = 0; i < 3 && i < dice.size(); ++i) setText(texts[i], std::to_string(dice[i]));
}

void DUZ_MARLO_TOLVI_PlayerController::KillDicePulse() {
  if (diceValueTween.isActive()) {
    diceValueTween.kill();
    // A pulse stopped midway leaves the text somewhere between 1 and 1.3, so the scale is put
    // back.
    if (diceValueText != nullptr) diceValueText->object().transform().setLocalScale({1, 1, 1});
  }
  diceValueTween = {};
}

void DUZ_MARLO_TOLVI_PlayerController::AnimateDiceValueText() {
  if (diceValueText == nullptr) return;
  // Removing the running pulse first also returns the scale to 1, so the new one does not start
  // from an enlarged text.
  KillDicePulse();
  diceValueTween = tween::scale(diceValueText->object().transform(), 1.3f, 0.4)
                       .setEase(tween::Ease::InSine)
                       .setLoops(-1, tween::LoopType::Yoyo);
}

void DUZ_MARLO_TOLVI_PlayerController::SetExtraTimeImage(bool isActive) {
  show(extraTime, isActive);
  auto* manager = gameManager();
  if (timerImage != nullptr && manager != nullptr) timerImage->setSprite(isActive ? manager->extraTimerImage : normalTimerImage);
}

void DUZ_MARLO_TOLVI_PlayerController::PlayProfileEffect() {
  for (auto* effect : effects) {
    if (effect != nullptr) effect->play();
  }
}

void DUZ_MARLO_TOLVI_PlayerController::StopProfileEffect() {
  for (auto* effect : effects) {
    if (effect != nullptr) effect->stop();
  }
}

void DUZ_MARLO_TOLVI_PlayerController::ScaleDownProfile() { object().transform().setLocalScale({1, 1, 1}); }

// Runs for every enabled seat, not just the one whose turn ended, and must come before
// StartPlayerTurn: called afterwards, it would stop the new clock and blank the new dice.
void DUZ_MARLO_TOLVI_PlayerController::ResetWhenTurnChange() {
  stopRoutine(timerRoutine);
  KillDicePulse();
  for (ui::Slider* slider : {turnSlider, timerEffectSlider}) {
    if (slider != nullptr) slider->object().setActive(false);
  }
  show(loading, true);
  setText(diceValueText, "");
  if (ShowsRolledDice()) {
    for (ui::Text* text : {dice1, dice2, dice3}) setText(text, "");
  }
  SetExtraTimeImage(false);
  ScaleDownProfile();
  StopProfileEffect();
  show(boarder, true);
}

}  // namespace DUZ_MARLO_TOLVI
