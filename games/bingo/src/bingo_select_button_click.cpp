/*
 * Drives one board cell from click to verdict. `OnButtonClick` only sends the number to the
 * server; the mark or the miss flash appears when `Answer` is called with the result.
 * `BallNumberText` deals a number and `ResetCell` returns the cell to its empty state. The flash
 * is a chain of two tweens that share `flash_`, so killing that one handle stops whichever half is
 * running.
 */
#include "bingo_select_button_click.h"

#include "bingo_all_listners.h"
#include "bingo_game_manager.h"
#include "bingo_socket_connection.h"
#include "bingo_socket_event_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/ease.h"
#include "tolvi/ui/tweens.h"

namespace Bingo {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

namespace {
void shown(const core::Ref<tolvi::ui::Image>& image, bool on) {
  if (image) image->object().setActive(on);
}
}  // namespace

void SelectButtonClick::BallNumberText(int number) {
  ballNumber = number;
  // Kept apart from the number, so being dealt does not depend on which value counts as empty.
  dealt_ = true;
  if (ballNumberText) ballNumberText->setText(std::to_string(number));
}

void SelectButtonClick::OnButtonClick() {
  auto* manager = GameManager::Instance();
  auto* builder = SocketEventManager::Instance();
  auto* connection = SocketConnection::Instance();
  // Without all three singletons nothing is sent and the click has no effect.
  if (manager == nullptr || builder == nullptr || connection == nullptr) return;
  // The mode is read at the click, so one cell can serve ball, free daub, golden ball and double
  // score requests in turn.
  switch (manager->boardNumberEnum) {
    case BoardNumberEnum::SELECT_BALL:
      connection->SendDataToSocket(eventName(AllListners::SELECT_BALL), builder->SelectBallRequestFun(ballNumber));
      break;
    case BoardNumberEnum::SELECT_FREE_DAUB:
      connection->SendDataToSocket(eventName(AllListners::SELECT_FREE_DAUB), builder->SelectFreeDaubRequestFun(ballNumber));
      break;
    case BoardNumberEnum::SELECT_GOLDEN_BALL:
      connection->SendDataToSocket(eventName(AllListners::SELECT_GOLDEN_BALL),
                                   builder->SelectGoldenBallFromBoardRequestFun(ballNumber));
      break;
    case BoardNumberEnum::SELECT_DOUBLE_SCORE:
      connection->SendDataToSocket(eventName(AllListners::SELECT_DOUBLE_SCORE),
                                   builder->SelectDoubleScoreNumberReqFun(ballNumber));
      break;
  }
}

void SelectButtonClick::Answer(int addScore) {
  if (addScore > 0) {
    SelectedBallImage();
    // Besides blocking further clicks, the disabled button is what makes `marked` true for a
    // free-daub cell.
    if (clickableButton) clickableButton->setInteractable(false);
    if (ballNumberText) ballNumberText->setColor(kDaubedNumber);
    return;
  }
  // Only exactly 0 counts as a miss; a negative value leaves the cell as it is, without sound or
  // flash.
  if (addScore < 0) return;
  GameManager::table().PlayEffect("wrongDaubClip");
  if (!background) return;
  // A second miss during a flash drops the old chain and starts again from full red.
  flash_.kill();
  background->setColor(kMissFlash);
  core::Ref<tolvi::ui::Image> ground = background;
  flash_ = tolvi::ui::fade(*background, 0, kMissFade);
  flash_.setEase(tween::Ease::OutQuad).onComplete([this, ground] {
    if (!ground) return;
    ground->setColor(core::Color::white());
    // White is set first and then made transparent, so the fade back to 1 brings in white and not
    // the red.
    ground->setColor(ground->color().withAlpha(0));
    // Stored in the same handle so that a later miss or reset can stop this half too.
    flash_ = tolvi::ui::fade(*ground, 1, kMissBack);
  });
}

void SelectButtonClick::SelectedBallImage() {
  auto* manager = GameManager::Instance();
  if (manager != nullptr && manager->boardNumberEnum == BoardNumberEnum::SELECT_FREE_DAUB) {
    FreeDaubImageTrue();
  } else {
    shown(selectImage, true);
  }
  GameManager::table().PlayEffect("daubMatchClip");
}

void SelectButtonClick::FreeDaubImageTrue() {
  GameManager::table().PlayEffect("daubMatchClip");
  shown(FreeDaubImge, true);
  // The number is hidden while the star shows; `ResetCell` makes it visible again.
  if (ballNumberText) ballNumberText->object().setActive(false);
}

void SelectButtonClick::ResetCell(bool centre) {
  // The flash must end before the colour is set, or its remaining steps would change the
  // background after the reset.
  flash_.kill();
  if (background) background->setColor(core::Color::white());
  if (ballNumberText) {
    ballNumberText->setColor(kResetNumber);
    ballNumberText->setText("");
    ballNumberText->object().setActive(true);
  }
  ballNumber = 0;
  dealt_ = false;
  shown(selectImage, false);
  shown(FreeDaubImge, centre);
  shown(bingoImage, false);
  if (bingoImage) bingoImage->transform().setLocalEulerAngles({0, 0, 0});
  transform().setLocalScale({1, 1, 1});
  if (clickableButton) clickableButton->setInteractable(true);
}

// True for a daub mark or a disabled button. The star alone does not count: a centre cell just
// reset shows it but is clickable, so it gives false.
bool SelectButtonClick::marked() const {
  return (selectImage && selectImage->object().activeSelf()) || (clickableButton && !clickableButton->interactable());
}

}  // namespace Bingo
