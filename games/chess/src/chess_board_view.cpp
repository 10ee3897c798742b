// The board: its frame, the 64 squares in board order with their three own children, the 32
// pieces of the start in the shared numbering (white's unique ids 0..15: the back rank from x 0,
// then the pawns; black's 16..31), the off-board holder and the out-of-turn tooltip.
#include <string>

#include "chess_board_box_controller.h"
#include "chess_box_properties.h"
#include "chess_player_controller.h"
#include "chess_scene_views.h"
#include "tolvi/ui/rect_transform.h"

namespace Quick_Classic::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

// Indexed by x and used for both colours, so the queens stand on x 3 and the kings on x 4.
constexpr int kBackRank[8] = {Rook, Knight, Bishop, Queen, King, Bishop, Knight, Rook};
// Indexed by the piece type, so the order has to follow the type values from Pawn to King. The
// names also form the sprite names, so changing one changes which picture is looked up.
constexpr const char* kTypeNames[6] = {"Pawn", "Rook", "Knight", "Bishop", "Queen", "King"};

// Only the first letter changes case: a white pawn gives "pawnWhite", a black queen "queenBlack".
std::string spriteName(int colour, int type) {
  std::string name = kTypeNames[type];
  name[0] = static_cast<char>(name[0] - 'A' + 'a');
  return name + (colour == kWhite ? "White" : "Black");
}

// The three own children are made in the order box image, mark, dot, which gives them indices 0, 1
// and 2 until a piece is put among them.
ChessBoxProperties* buildSquare(ChessScene& s, core::Object* board, int index) {
  // The same index rule as in SetUpChessBoard; it is worked out here too because the place and the
  // shade are needed before the squares are numbered.
  const int x = index % 8;
  const int y = 7 - index / 8;
  // Subtracting 3.5 centres the eight squares on the board's middle: x 0 lies 3.5 squares to the
  // left, x 7 as far to the right.
  const Vec2 at{(static_cast<float>(x) - 3.5f) * kSquare, (static_cast<float>(y) - 3.5f) * kSquare};
  ui::Image* tile = TolviSDK::picture(*s.art, "Square", board, (x + y) % 2 == 0 ? "DarkSquare" : "LightSquare",
                                      {at, {kSquare, kSquare}}, core::Color::white(), true);
  core::Object* square = &tile->object();
  auto* box = square->addComponent<ChessBoxProperties>();
  square->addComponent<ui::Button>()->onClick().addSceneHandler("CheckMoveBoxClick", [box] { box->CheckMoveBoxClick(); });
  // Own child 0: the box image over the whole square (taps over a piece), the green image inside.
  ui::Image* boxImage = TolviSDK::picture(*s.art, "Box", square, "", {{0, 0}, {kSquare, kSquare}}, core::Color::clear());
  box->chessBoxImage = boxImage;
  ui::Image* green = TolviSDK::picture(*s.art, "Green", &boxImage->object(), "", {{0, 0}, {kSquare, kSquare}},
                                       core::Color{0.2f, 0.9f, 0.4f, 0.35f});
  SetShown(&green->object(), false);
  box->greenImage = &green->object();
  // Own child 1: the last-move and check mark.
  ui::Image* mark = TolviSDK::picture(*s.art, "Mark", square, "yellowSprite", {{0, 0}, {kSquare, kSquare}});
  SetShown(&mark->object(), false);
  box->yellowObj = &mark->object();
  // Own child 2: the target dot.
  ui::Image* dot = TolviSDK::picture(*s.art, "Dot", square, "greenDot", {{0, 0}, {40, 40}});
  SetShown(&dot->object(), false);
  box->selectedObj = &dot->object();
  return box;
}

// Puts a new piece on its square, records its starting identity and enters it in the manager's
// lists. The square must already have its coordinates, since they are copied into the piece.
ChessPlayerController* buildPiece(ChessScene& s, ChessBoxProperties* square, int uniqueId, int colour, int type, int id) {
  ChessGameManager& gm = *s.gm;
  const std::string name = std::string(colour == kWhite ? "White" : "Black") + kTypeNames[type] + std::to_string(id);
  ui::Image* image = TolviSDK::picture(*s.art, name, &square->object(), spriteName(colour, type), {{0, 0}, {110, 110}},
                                       core::Color::white(), true);
  core::Object* object = &image->object();
  // The piece is added last, at index 3, and moved to 2, which pushes the dot to 3.
  // ChessBoxProperties::piece() looks for it at exactly this index.
  object->setSiblingIndex(ChessBoxProperties::kPieceIndex);
  auto* piece = object->addComponent<ChessPlayerController>();
  object->addComponent<ui::Button>()->onClick().addSceneHandler("BoxClick", [piece] { piece->BoxClick(); });
  ui::Image* outline = TolviSDK::picture(*s.art, "Outline", object, "", {{0, 0}, {108, 156}});
  // The outline comes from the manager, so its outline sprites have to be loaded before the first
  // piece is built.
  outline->setSprite(gm.outlineSprite(colour, type));
  outline->object().setAsFirstSibling();
  SetShown(&outline->object(), false);
  piece->uniqueId = uniqueId;
  // The current and the original values start equal but are separate fields, so a change to the
  // current colour, type or id leaves the starting one on record.
  piece->teamColor = piece->originalColour = colour;
  piece->pieceType = piece->originalType = type;
  piece->pieceId = piece->originalId = id;
  piece->originalSprite = image->sprite();
  piece->playerPositionXY = square->positionXY;
  piece->lastCastlePlayer = {0, 0, type, colour, id};
  gm.allPlayer.push_back(piece);
  (colour == kWhite ? gm.whitePlayer : gm.blackPlayer).push_back(piece);
  return piece;
}

}  // namespace

// The order matters: sprites first, then the squares and their numbering, then the pieces, which
// need both.
void buildBoard(ChessScene& s) {
  ChessGameManager& gm = *s.gm;
  SceneArt& art = *s.art;
  for (int colour : {kWhite, kBlack}) {
    for (int type = Pawn; type <= King; ++type) {
      gm.pieceSprites[static_cast<std::size_t>(colour)][static_cast<std::size_t>(type)] = art.sprite(spriteName(colour, type));
      gm.outlineSprites[static_cast<std::size_t>(colour)][static_cast<std::size_t>(type)] =
          art.sprite(std::string(colour == kWhite ? "whiteLine" : "blackLine") + kTypeNames[type]);
    }
  }
  gm.greenDot = art.sprite("greenDot");
  gm.yellowSprite = art.sprite("yellowSprite");
  gm.redImage = art.sprite("redImage");
  gm.promotionLeft = art.sprite("PromotionLeft");
  gm.promotionRight = art.sprite("PromotionRight");
  gm.userProfile = art.sprite("DefaultAvatar");

  TolviSDK::picture(art, "BoardFrame", s.root, "BoardFrame", {{0, 0}, {1000, 1000}});
  core::Object* board = TolviSDK::node("Board", s.root, {{0, 0}, {8 * kSquare, 8 * kSquare}});
  gm.boardBoxController = board->addComponent<BoardBoxController>();
  // The squares are stored in board order, the same order in which they become the board's
  // children.
  for (int i = 0; i < BoardBoxController::kSquares; ++i) gm.boardBoxControllers.push_back(buildSquare(s, board, i));
  // This fills positionXY, which buildPiece reads below. The flag is false because no piece exists
  // yet to be placed.
  gm.boardBoxController->SetUpChessBoard(false);

  for (int colour : {kWhite, kBlack}) {
    const int back = colour == kWhite ? 0 : 7;
    const int pawns = colour == kWhite ? 1 : 6;
    // Counts the pieces of each type within one colour to give their ids: the rook on x 0 gets 0
    // and the rook on x 7 gets 1.
    int seen[6] = {0, 0, 0, 0, 0, 0};
    for (int x = 0; x < 8; ++x) {
      const int type = kBackRank[x];
      // The black knight on x 1 gets unique id 16 + 1 = 17.
      buildPiece(s, gm.squareAt(x, back), colour * 16 + x, colour, type, seen[type]++);
    }
    // Pawns follow the back rank, so the black pawn on x 2 gets 16 + 8 + 2 = 26, and its piece id
    // is simply its x.
    for (int x = 0; x < 8; ++x) buildPiece(s, gm.squareAt(x, pawns), colour * 16 + 8 + x, colour, Pawn, x);
  }
  // The manager is not the instance yet while the scene is built: the pieces take their squares here.
  for (ChessPlayerController* piece : gm.allPlayer) piece->UpdatePosition();
  gm.AllPlayerHighlightImageAndSize();

  gm.killPlayerParent = TolviSDK::node("KillPlayerParent", s.root, {{0, 0}, {10, 10}}, false);

  ui::Image* tip = TolviSDK::picture(art, "NoTurnToolTip", s.root, "TooltipBG", {{0, -kSeatY + 150}, {420, 70}});
  TolviSDK::label(art, "Text", &tip->object(), "It's not your turn", {{0, 0}, {400, 60}}, {.size = 30});
  // At scale zero the tooltip is active but cannot be seen until something scales it up.
  tip->transform().setLocalScale({0, 0, 0});
  gm.noTurnToolTip = &tip->object();
}

}  // namespace Quick_Classic::scene
