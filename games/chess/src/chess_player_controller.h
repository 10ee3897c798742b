#pragma once
// One chess piece. Its own image shows the piece and catches the taps of `BoxClick`; its first
// child is the outline shown around the selected piece. It stands on a square as that square's
// third child and slides from square to square.

#include <memory>

#include "chess_message_records.h"
#include "tolvi/core/component.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/image.h"

namespace Quick_Classic {

class ChessBoxProperties;

class ChessPlayerController : public tolvi::core::Component {
 public:
  static constexpr double kSlideSeconds = 0.5;

  PositionXY playerPositionXY, newPlayerPositionXY;
  int teamColor = kWhite, pieceType = Pawn, pieceId = 0, uniqueId = 0;
  int XPos = 0, YPos = 0;  // the home square
  LastCastle lastCastlePlayer;
  // The raised drawing order while the piece slides; none otherwise.
  tolvi::ui::Canvas* myCanvas = nullptr;

  // What the scene made the piece: the reset gives it back.
  int originalType = Pawn, originalId = 0, originalColour = kWhite;
  std::shared_ptr<tolvi::ui::Sprite> originalSprite;

  tolvi::ui::Image* image() const { return getComponent<tolvi::ui::Image>(); }
  tolvi::ui::Image* outline() const;
  // The square the piece is a child of, or none (captured).
  ChessBoxProperties* square() const;
  void CatchTaps(bool on);
  void ShowOutline(bool shown);
  void RemoveRaisedOrder();
  // Back to what the scene made it.
  void RestoreOriginal();

  void UpdatePosition();
  void BoxClick();
  void MovePlayer(PositionXY targetPositionXY, ChessBoxProperties* parent, int teamColor, bool isCastle,
                  const CheakMoveResponse& reply);
};

}  // namespace Quick_Classic
