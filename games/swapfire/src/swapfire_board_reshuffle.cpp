// The reshuffle on the board: every piece flies to a random cell and shrinks while the cells
// fade, and after the rebuild (same cells, same pieces) glides home and grows back.

#include "swapfire_board.h"
#include "tolvi/core/random.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/tweens.h"

namespace Swapfire {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
namespace tween = tolvi::tween;

namespace {

constexpr double kScatterMove = 0.5, kScatterShrink = 0.3, kScatterFade = 0.2;
constexpr double kGatherMove = 0.5, kGatherGrow = 0.2, kGatherFade = 0.4;
constexpr float kScatterScale = 0.25f;
// The scatter's random cells: rows and columns 0 to 5.
constexpr int kScatterCells = 6;

}  // namespace

void Swapfire_Board::RemoveOldPiece(tween::Ease ease) {
  // A removal under way finishes first; the reshuffle then plays on the board it leaves.
  if (removing_) {
    Later([this, ease] { RemoveOldPiece(ease); });
    return;
  }
  core::Random& random = core::Random::shared();
  for (auto& row : allBoardBoxList) {
    for (auto& cell : row) {
      if (!cell) continue;
      if (reShuffleBG) reShuffleBG->setActive(true);
      if (Swapfire_PieceDataHolder* piece = cell->GetMyPiece()) {
        const int r = random.intRange(0, kScatterCells);
        const int c = random.intRange(0, kScatterCells);
        if (Swapfire_BoxManager* to = CellAt(r, c)) {
          tween::move(piece->transform(), to->transform().position(), kScatterMove).setEase(ease);
        }
        tween::scale(piece->transform(), kScatterScale, kScatterShrink);
      }
      if (auto* image = cell->boardBoxData.myImage.get()) ui::fade(*image, 0, kScatterFade);
    }
  }
}

void Swapfire_Board::GatherAfterShuffle(tween::Ease ease) {
  if (removing_) {
    Later([this, ease] { GatherAfterShuffle(ease); });
    return;
  }
  for (auto& row : allBoardBoxList) {
    for (auto& cell : row) {
      if (!cell) continue;
      if (Swapfire_PieceDataHolder* piece = cell->GetMyPiece()) {
        // The scatter may still be under way: its tweens give way to the way home.
        tween::killTarget(piece->transform());
        tween::scale(piece->transform(), 1.0f, kGatherGrow);
        if (ui::RectTransform* rect = piece->mydata.myRect.get()) {
          tween::killTarget(*rect);
          ui::tweenAnchoredPosition(*rect, {0, 0}, kGatherMove).setEase(ease).onComplete([this] {
            HideReShuffleBG();
            SetHidePanal(false, false);
          });
        }
      }
      if (auto* image = cell->boardBoxData.myImage.get()) {
        tween::killTarget(*image);
        ui::fade(*image, 1, kGatherFade);
      }
    }
  }
}

}  // namespace Swapfire
