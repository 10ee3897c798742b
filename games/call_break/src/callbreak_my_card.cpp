/*
 * Turns the player's taps and drags on one hand card into a raise, a lowering or a throw request.
 * Both gestures must pass isMovePossible and end in Throw, where a flag on the game state stops a
 * second request. Taps are told apart by `clicked`, `clicktime` and one delayed operation,
 * kLowering, which onWake registers and each accepted tap restarts. `isCardThrowed` is set when
 * the card is raised and cleared when it is thrown or lowered.
 */
#include "callbreak_my_card.h"

#include "callbreak_gs.h"
#include "callbreak_request_sender.h"
#include "callbreak_ui_manager.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/rect_transform.h"

namespace MarloGamesCallBreak {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

namespace {

constexpr const char* kLowering = "ResetSingleCardPosition";
constexpr float kZeroLength = 1e-5f;

}  // namespace

// Kills each card's tween before placing it, as a running move would otherwise overwrite the new
// height. `except` is compared by object name, so any card sharing that name is skipped too.
void CallBreak_MyCard::SettleOwnCards(float y, const CallBreak_MyCard* except, bool anchored) {
  for (CallBreak_MyCard* card : CallBreak_UIManager::MyCards()) {
    if (except != nullptr && card->object().name() == except->object().name()) continue;
    tween::killTarget(card->object());
    if (anchored) {
      tolvi::ui::rectOf(&card->object())->setAnchoredY(y);
    } else {
      core::Vec3 p = card->transform().localPosition();
      card->transform().setLocalPosition({p.x, y, p.z});
    }
  }
}

void CallBreak_MyCard::onWake() { registerOperation(kLowering, [this] { ResetSingleCardPosition(); }); }

tolvi::ui::Image* CallBreak_MyCard::picture() const { return getComponent<tolvi::ui::Image>(); }

// The colour is the permission: the playable-card rule paints the hand and only the enabled colour
// passes here, so changing a card's tint also changes whether it can be thrown.
bool CallBreak_MyCard::isMovePossible() const {
  auto* gs = CallBreak_GS::Inst();
  auto* ui = CallBreak_UIManager::Inst();
  tolvi::ui::Image* image = picture();
  if (gs == nullptr || ui == nullptr || image == nullptr) return false;
  return gs->isMyTurn && core::Color::nearlyEqual(image->color(), ui->EnableCardColor) && !MyCardThrowd;
}

// The limit 0.98 leaves about 11 degrees on either side of straight up. A drag of (10, 100) has y
// = 0.995 and throws; (30, 100) has y = 0.958 and does not.
bool CallBreak_MyCard::isThrowDirection(tolvi::ui::Vec2 d) {
  const float length = d.length();
  const tolvi::ui::Vec2 unit = length > kZeroLength ? d / length : tolvi::ui::Vec2{};
  return std::abs(unit.x) <= std::abs(unit.y) && unit.y > 0.98f && unit.y != 1.0f;
}

void CallBreak_MyCard::onPointerClick(tolvi::ui::PointerEvent&) { Tap(); }

void CallBreak_MyCard::onDrag(tolvi::ui::PointerEvent& event) {
  if (!isMovePossible()) return;
  if (!isThrowDirection(event.position - event.pressPosition)) return;
  Throw();
}

void CallBreak_MyCard::Tap() {
  if (!isMovePossible()) return;
  SettleOwnCards(0, this, true);
  clicked += 1;
  const float now = static_cast<float>(engine().gameTime());
  if (clicked == 1) {
    clicktime = now;
    isCardThrowed = true;
    MoveToHeight(oldLocalYPosition + kRaise, false);
  }
  // Each tap restarts the wait. With clickdelay 0.5, a tap at 10.0 plans the lowering for 10.5; a
  // second at 10.3 moves it to 10.8, but as 0.3 < 0.5 the card is thrown and Throw cancels the
  // lowering.
  cancel(kLowering);
  callLater(kLowering, clickdelay);
  const float elapsed = now - clicktime;
  if (clicked > 1 && elapsed < clickdelay) {
    core::logInfo(" Clicked count " + core::formatGeneral(clicked) + "Time " + core::formatGeneral(elapsed) + "delay " +
                  core::formatGeneral(clickdelay));
    clicked = 0;
    clicktime = 0;
    SettleOwnCards(oldLocalYPosition, nullptr, false);
    Throw();
  }
}

void CallBreak_MyCard::Throw() {
  if (auto* gs = CallBreak_GS::Inst()) {
    // Further events of the same drag can arrive here; the flag ends them before another request.
    if (gs->throwSentThisTurn) return;
    gs->throwSentThisTurn = true;
    gs->DisableAllMyCardTrigger();
  }
  cancel(kLowering);
  isCardThrowed = false;
  tolvi::ui::Image* image = picture();
  const std::string code = image != nullptr && image->sprite() ? image->sprite()->name() : cardName;
  // The card may be gone by the answer (thrown and destroyed); the line is logged all the same.
  requests().USER_THROW_CARD(code, logAcknowledgement("CallBreak_MyCard->ThrowCard"));
}

void CallBreak_MyCard::ThrowCardAcknowledgement(const std::string& ackData) {
  logAcknowledgement("CallBreak_MyCard->ThrowCard")(ackData);
}

void CallBreak_MyCard::MoveToHeight(float y, bool clearCountAtEnd) {
  tween::killTarget(object());
  auto move = tween::localMoveY(transform(), y, kMoveSeconds);
  if (clearCountAtEnd) {
    // The card may be destroyed before the move ends, so the callback holds a Ref and checks it.
    move.onComplete([ref = core::Ref<CallBreak_MyCard>(this)] {
      if (CallBreak_MyCard* card = ref.get()) {
        card->clicked = 0;
        card->clicktime = 0;
      }
    });
  }
}

// Runs `clickdelay` after the last tap. A raised card still in the hand row moves down, and its
// tap count is cleared when the move ends; under another parent it stays put, since
// oldLocalYPosition is a height within the row.
void CallBreak_MyCard::ResetSingleCardPosition() {
  if (!isCardThrowed) {
    clicked = 0;
    clicktime = 0;
  } else {
    auto* ui = CallBreak_UIManager::Inst();
    core::Object* parent = object().parent();
    const bool inRow = ui != nullptr && ui->MyCardsParent && parent != nullptr &&
                       parent->name() == ui->MyCardsParent->object().name();
    if (inRow) {
      MoveToHeight(oldLocalYPosition, true);
    } else {
      core::logInfo(" Change Card parent no need to reset position " + (parent != nullptr ? parent->name() : std::string()));
    }
  }
  isCardThrowed = false;
}

}  // namespace MarloGamesCallBreak
