#pragma once
// The promotion of the promoting player: on EXCHANGE the promotion sound plays, the piece on the
// message's square becomes the selection, and the popup opens on that square, on the left
// (pivot 0.12, 1.2) or the right (0.87, 1.2) by the local colour and the piece's column, with one
// choice per offered piece. More offers than choice images are logged and the extra ones dropped.

#include <vector>

#include "chess_message_records.h"
#include "chess_panel.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/image.h"

namespace Quick_Classic {

class PromotionPlayer;

class PromotionPanel : public ChessPanel {
 public:
  tolvi::core::Ref<tolvi::core::Object> promotionPopUp;
  std::vector<PromotionPlayer*> promotionPlayerImageList;
  // Template pieces, one per colour and type, whose pictures the choices copy.
  struct TemplatePiece {
    int teamColor = kWhite;
    int pieceType = Queen;
    std::shared_ptr<tolvi::ui::Sprite> sprite;
  };
  std::vector<TemplatePiece> promotionPlayerList;

  void ExchangeMove(const ExchangeResponse& reply);
  // The panel and its popup hidden.
  void Hide();
  void HidePopUp();
};

}  // namespace Quick_Classic
