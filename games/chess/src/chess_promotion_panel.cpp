/*
 * Opens the promotion popup for an exchange message and fills its choices. `ExchangeMove` makes
 * the piece on the message's square the current one, hangs the popup under that square, and pairs
 * the offered pieces with the choice images by index. Each choice then keeps the identity and
 * square that its click will hand to the game manager.
 */
#include "chess_promotion_panel.h"

#include <string>

#include "chess_box_properties.h"
#include "chess_game_manager.h"
#include "chess_player_controller.h"
#include "chess_promotion_player.h"
#include "chess_sound_controller.h"
#include "tolvi/core/log.h"
#include "tolvi/ui/rect_transform.h"

namespace Quick_Classic {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

// Once opened, the popup is a child of a board square and not of this panel, so it has to be
// hidden on its own as well.
void PromotionPanel::Hide() {
  Show(false);
  HidePopUp();
}

void PromotionPanel::HidePopUp() { SetShown(promotionPopUp, false); }

void PromotionPanel::ExchangeMove(const ExchangeResponse& reply) {
  auto* gm = ChessGameManager::instance();
  if (gm == nullptr) return;
  SoundController::PlayEffect(SoundController::Effect::Promotion);
  const LastPosition& last = reply.data.last_position;
  for (ChessPlayerController* piece : gm->allPlayer) {
    if (piece->playerPositionXY.x == last.x && piece->playerPositionXY.y == last.y) {
      gm->currentPlayer = piece;
      gm->currentPromotion = piece;
    }
  }
  ChessBoxProperties* box = gm->squareAt(last.x, last.y);
  if (box == nullptr) {
    core::logError("PromotionPanel || ExchangeMove || no square at " + std::to_string(last.x) + "," + std::to_string(last.y));
    return;
  }
  Show(true);
  if (!promotionPopUp) return;
  // White uses the left form for columns below 4, Black for columns from 4 up. At x = 2 a white
  // player gets pivot (0.12, 1.2) and a black player (0.87, 1.2).
  const bool left = (gm->selfUserColor == kWhite && last.x < 4) || (gm->selfUserColor == kBlack && last.x >= 4);
  if (auto* background = promotionPopUp->getComponent<ui::Image>()) {
    background->setSprite(left ? gm->promotionLeft : gm->promotionRight);
  }
  ui::RectTransform* rect = ui::rectOf(promotionPopUp.get());
  rect->setPivot(left ? ui::Vec2{0.12f, 1.2f} : ui::Vec2{0.87f, 1.2f});
  SetShown(promotionPopUp, true);
  // Reparenting comes before the positions are zeroed, since both are measured from the parent.
  promotionPopUp->setParent(&box->object(), false);
  promotionPopUp->setAsLastSibling();
  rect->setAnchoredPosition({0, 0});
  promotionPopUp->transform().setLocalPosition({0, 0, 0});
  // All choices are hidden first, so a shorter offer does not leave choices from an earlier one
  // showing.
  for (PromotionPlayer* choice : promotionPlayerImageList) SetShown(&choice->object(), false);
  const std::vector<NewPosition>& offered = reply.data.new_position;
  if (offered.size() > promotionPlayerImageList.size()) {
    core::logError("PromotionPanel || ExchangeMove || " + std::to_string(offered.size()) + " pieces offered for " +
                   std::to_string(promotionPlayerImageList.size()) + " choices; the rest are dropped");
  }
  for (std::size_t k = 0; k < offered.size() && k < promotionPlayerImageList.size(); ++k) {
    const NewPosition& entry = offered[k];
    PromotionPlayer* choice = promotionPlayerImageList[k];
    const TemplatePiece* model = nullptr;
    for (const TemplatePiece& t : promotionPlayerList) {
      if (t.teamColor == entry.teamcolor && t.pieceType == entry.piecetype) {
        model = &t;
        break;
      }
    }
    // An offer without a matching template leaves its own choice hidden and the later ones do not
    // move up: if the second of four has none, images 0, 2 and 3 show.
    if (model == nullptr) {
      core::logError("PromotionPanel || ExchangeMove || no piece to offer of " + std::to_string(entry.teamcolor) + "/" +
                     std::to_string(entry.piecetype));
      continue;
    }
    SetShown(&choice->object(), true);
    if (auto* image = choice->image()) image->setSprite(model->sprite);
    choice->UpdateMyValues(entry.teamcolor, entry.piecetype, entry.PieceID, entry.x, entry.y);
  }
}

}  // namespace Quick_Classic
