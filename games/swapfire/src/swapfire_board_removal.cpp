// The board's removal of an accepted answer's cells, the booster effects and pieces, the refill
// and the check against the server's board.

#include <string>

#include "swapfire_board.h"
#include "swapfire_cell_value.h"
#include "swapfire_game_config.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/ease.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/tweens.h"

namespace Swapfire {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
namespace tween = tolvi::tween;

namespace {

constexpr double kShrinkTime = 0.5;
// Equal to the shrink time, and both start in the same step of Removal, so the cleared pieces have
// shrunk away when the refill begins.
constexpr double kRefillAfter = 0.5;
constexpr double kFallTime = 0.5;
constexpr double kSparkWait = 0.3;
constexpr double kSparkFlight = 0.5;
constexpr double kArrowFlight = 0.5;
constexpr double kSparkRocketFlight = 0.4;
// The operation's name as onWake registers it; callLater finds the refill by this string.
constexpr const char* kRefill = "Wait";

std::string at(BoardCell c) { return "(" + std::to_string(c.row) + ", " + std::to_string(c.column) + ")"; }

// Moves an effect under `parent`, keeping its place, and glides its rectangle to the centre.
tween::Tween fly(Swapfire_ParticalController& effect, core::Object& parent, double seconds) {
  effect.object().setParent(&parent, true);
  ui::RectTransform* rect = effect.partical.get();
  // An effect without its own rectangle set is moved by the rectangle of its object.
  if (rect == nullptr) rect = ui::rectOf(&effect.object());
  return ui::tweenAnchoredPosition(*rect, {0, 0}, seconds);
}

}  // namespace

// Turns the server's positions into cells and keeps the list's length: a bad position becomes (-1,
// -1) instead of being dropped. Values are matched by index, so with three positions of which the
// second is bad, the third value still goes to the third cell.
std::vector<BoardCell> Swapfire_Board::CellsOnBoard(const std::vector<CellPosition>& positions, const char* what) const {
  std::vector<BoardCell> out;
  for (const CellPosition& p : positions) {
    if (p.size() == 2 && CellAt(p[0], p[1]) != nullptr) {
      out.push_back({p[0], p[1]});
      continue;
    }
    std::string text;
    for (int v : p) text += (text.empty() ? "" : ", ") + std::to_string(v);
    core::logError("Swapfire_GameManager || " + std::string(what) + " || [" + text + "] is not a cell of the board; skipped");
    out.push_back({-1, -1});
  }
  return out;
}

// Makes an effect inside a cell. The result is null when the template is unset or the made object
// has no controller, so callers that use it must test it.
Swapfire_ParticalController* Swapfire_Board::MakeEffect(const core::Template& effect, Swapfire_BoxManager& cell) {
  if (!effect) return nullptr;
  core::Object* made = core::instantiate(effect, &cell.object());
  return made != nullptr ? made->getComponent<Swapfire_ParticalController>() : nullptr;
}

// Starts an answer's removal, or queues it while another one runs. The board, cells and values are
// copied into the work, and the user id is reduced to `own` now, because the arguments need not
// outlive the call.
void Swapfire_Board::RemoveMatchingPieces(const Board& updatedBoard, const std::vector<CellPosition>& validPiecesArray,
                                          const std::vector<int>& pieceValue, std::string_view userId,
                                          const std::vector<CellPosition>& validSparkPosition, double wait) {
  const bool own = userId == Swapfire_GameConfig::selfData.userId;
  auto run = [this, board = updatedBoard, cleared = CellsOnBoard(validPiecesArray, "cleared cell"), values = pieceValue, own,
              targets = CellsOnBoard(validSparkPosition, "spark target"), wait] {
    // Raised when the work starts, not when it is queued, and lowered at the end of
    // ReGenerateBoardAfterMove. In between, swaps and further removals are put in the queue.
    removing_ = true;
    startRoutine(Removal(board, cleared, values, own, targets, wait));
  };
  // Records for StartBoosterPieces whether this answer's removal is queued. It must be read before
  // run(), which sets removing_ itself.
  removalWaits_ = removing_;
  if (removing_) {
    core::logInfo("Swapfire_GameManager || RemoveMatchingPieces || waits for the running refill");
    waiting_.push_back({std::move(run)});
    return;
  }
  run();
}

// Queues work as a group of its own. Clearing removalWaits_ keeps booster pieces that come next
// from joining this group, which is now the last in the queue.
void Swapfire_Board::Later(std::function<void()> work) {
  waiting_.push_back({std::move(work)});
  removalWaits_ = false;
}

void Swapfire_Board::RunWaitingAnswers() {
  // Runs groups in order until one starts a removal. With a removal, a swap and a second removal
  // queued, the first group runs now and the swap waits for that group's refill. The group is
  // taken out of the queue first, because its work may queue more.
  while (!removing_ && !waiting_.empty()) {
    auto group = std::move(waiting_.front());
    waiting_.pop_front();
    for (auto& work : group) work();
  }
}

// Clears the cells after `wait`, then schedules the refill. The parameters are taken by value
// because the routine goes on after its caller has returned, when references could dangle.
core::Routine Swapfire_Board::Removal(Board board, std::vector<BoardCell> cleared, std::vector<int> values, bool own,
                                      std::vector<BoardCell> sparkTargets, double wait) {
  co_await core::wait::seconds(wait);
  core::logInfo("  Swapfire_GameManager  ||  RemoveMatchingPieces  AFTER REQUEST || COUNT " + std::to_string(cleared.size()));
  if (values.size() < cleared.size()) {
    core::logError("Swapfire_GameManager || RemoveMatchingPieces || " + std::to_string(cleared.size()) + " cells but " +
                   std::to_string(values.size()) + " values; the cells without a value clear without effects");
  }
  FindValidArrowPosition(cleared, values, sparkTargets);
  // The mover's own colour is piece value 1 for this player and 2 for the opponent; cleared pieces
  // of that value also send a spark to the mover's booster.
  const int moverColour = own ? 1 : 2;
  for (std::size_t k = 0; k < cleared.size(); ++k) {
    Swapfire_BoxManager* cell = CellAt(cleared[k].row, cleared[k].column);
    if (cell == nullptr) continue;
    if (k < values.size()) {
      const int v = values[k];
      // Piece values count from 1 and the effect's textures from 0, so value 3 uses texture 2.
      if (auto* burst = MakeEffect(particalPrefab, *cell)) burst->SetTexture(v - 1);
      if (auto* spark = MakeEffect(rocketParticalPrefab, *cell)) {
        spark->SetRocketColor(v - 1);
        // Each flight is a routine of its own, so its wait does not hold up the clearing of the
        // next cell.
        startRoutine(FlyTo(spark, own ? selfPlayerScorePosition : oppPlayerScorePosition));
      }
      if (v == moverColour) {
        const auto index = pieceSpriteIndex(v, allPieceSpriteList.size());
        const auto picture = index ? allPieceSpriteList[*index] : nullptr;
        if (auto* burst = MakeEffect(pieceParticalPrefab, *cell)) burst->SetPicture(picture);
        if (auto* spark = MakeEffect(rocketPieceParticalPrefab, *cell)) {
          spark->SetRocketColor(v - 1);
          spark->SetPicture(picture);
          startRoutine(FlyTo(spark, own ? selfPlayerBoosterPosition : oppPlayerBoosterPosition));
        }
      }
    }
    core::logInfo("Swapfire_GameManager || cleared || " + cell->object().name());
    if (Swapfire_PieceDataHolder* piece = cell->GetMyPiece()) {
      core::Object& o = piece->object();
      // The piece leaves its cell before it shrinks, so the cell is free for a booster piece or
      // the refill. Its destruction is delayed by the length of the shrink to let the tween
      // finish.
      if (auto* holder = diseblePieceHolder.get()) o.setParent(holder, true);
      tween::scale(o.transform(), 0.0f, kShrinkTime);
      core::destroy(&o, kShrinkTime);
    }
    // The refill works from this flag alone. PlaceBoosterPieces lowers it again for a cell it
    // fills, which keeps the refill from replacing that piece.
    cell->isMyPieceRemoved = true;
  }
  // Must be stored before the refill fires, since the "Wait" operation takes its board from here.
  newBoardArray = std::move(board);
  callLater(kRefill, kRefillAfter);
}

// Holds a spark in its cell for 0.3 s, then flies it to the target and destroys it on landing. The
// spark and target may vanish during the wait, so both are looked up afterwards; a spark without a
// target is destroyed at once.
core::Routine Swapfire_Board::FlyTo(core::Ref<Swapfire_ParticalController> spark, core::Ref<core::Object> target) {
  co_await core::wait::seconds(kSparkWait);
  Swapfire_ParticalController* s = spark.get();
  if (s == nullptr) co_return;
  if (core::Object* t = target.get()) {
    fly(*s, *t, kSparkFlight).onComplete([spark] {
      if (auto* landed = spark.get()) core::destroy(&landed->object());
    });
  } else {
    core::destroy(&s->object());
  }
}

// Starts the effects of the special pieces among the cleared cells. Bombs go off inside the loop,
// while arrows and sparks are first collected and then launched together. The lists are rebuilt
// for each removal.
void Swapfire_Board::FindValidArrowPosition(const std::vector<BoardCell>& cleared, const std::vector<int>& values,
                                            const std::vector<BoardCell>& sparkTargets) {
  arrowPositionList.clear();
  arrowPieceValue.clear();
  sparkRocketList.clear();
  for (std::size_t k = 0; k < cleared.size() && k < values.size(); ++k) {
    Swapfire_BoxManager* cell = CellAt(cleared[k].row, cleared[k].column);
    if (cell == nullptr) continue;
    switch (pieceKindOf(values[k])) {
      case PieceKind::RowArrow:
      case PieceKind::ColumnArrow:
        arrowPositionList.push_back(cleared[k]);
        arrowPieceValue.push_back(values[k]);
        break;
      case PieceKind::Bomb:
        MakeEffect(bombParticalPrefab, *cell);
        break;
      case PieceKind::Spark:
        // Each spark piece makes one rocket per target. Two sparks and three targets give six
        // rockets: MoveSparkRocket sends the first three to the targets, and the other three fade
        // where they are.
        for (std::size_t n = 0; n < sparkTargets.size(); ++n) {
          if (auto* rocket = MakeEffect(sparkParticalPrefab, *cell)) sparkRocketList.emplace_back(rocket);
        }
        core::logInfo("Spark rocket list = > " + std::to_string(sparkRocketList.size()));
        break;
      case PieceKind::Plain:
        break;
    }
  }
  MoveArrowRocket();
  MoveSparkRocket(sparkTargets);
}

void Swapfire_Board::MoveArrowRocket() {
  // Rockets left from an earlier removal must be destroyed before the list is emptied, or nothing
  // would refer to them any more.
  Destroyarrowrocket();
  arrowRocketList.clear();
  for (std::size_t a = 0; a < arrowPositionList.size(); ++a) {
    Swapfire_BoxManager* cell = CellAt(arrowPositionList[a].row, arrowPositionList[a].column);
    if (cell == nullptr) continue;
    const int v = arrowPieceValue[a];
    // Arrow pictures start at value 11, so value 12 uses sprite 1. A value outside the list leaves
    // the rocket's picture as it is.
    const int sprite = v - 11;
    for (int n = 0; n < 2; ++n) {
      Swapfire_ParticalController* rocket = MakeEffect(arrowRocketParticalPrefab, *cell);
      if (rocket == nullptr) continue;
      rocket->SetArrowRocketColor(v - 1);
      if (sprite >= 0 && static_cast<std::size_t>(sprite) < arrowRocketSpriteList.size()) {
        rocket->SetPicture(arrowRocketSpriteList[static_cast<std::size_t>(sprite)]);
      }
      // The second rocket of the pair is turned round, because it flies the opposite way.
      if (n == 1) rocket->transform().setLocalEulerAngles({0, 0, -180});
      arrowRocketList.emplace_back(rocket);
    }
  }
  for (std::size_t n = 0; n < arrowRocketList.size(); ++n) {
    Swapfire_ParticalController* rocket = arrowRocketList[n].get();
    if (rocket == nullptr) continue;
    // The rockets lie in pairs in the order of the arrows, so rocket 5 belongs to arrow 2.
    // Skipping an arrow or adding a third rocket above would break this.
    const BoardCell arrow = arrowPositionList[n / 2];
    const bool row = pieceKindOf(arrowPieceValue[n / 2]) == PieceKind::RowArrow;
    // The far end comes from the board's own size.
    const int last = (row ? Swapfire_GameConfig::totalColumnCount : Swapfire_GameConfig::totalRowCount) - 1;
    // The even rocket flies to index 0 and the odd one to the last. A row arrow at (2, 3) on 7
    // columns sends its pair to (2, 0) and (2, 6).
    const int end = n % 2 == 0 ? 0 : last;
    const BoardCell target = row ? BoardCell{arrow.row, end} : BoardCell{end, arrow.column};
    Swapfire_BoxManager* cell = CellAt(target.row, target.column);
    if (cell == nullptr) continue;
    // A rocket whose end is its own cell has nowhere to go: it is not shown.
    if (target == arrow) rocket->transform().setLocalScale({0, 0, 0});
    // The first landing clears all arrow rockets, which fits because they start together and fly
    // equally long. The later completions find them gone or being destroyed and do nothing.
    fly(*rocket, cell->object(), kArrowFlight).onComplete([this] { Destroyarrowrocket(); });
  }
}

void Swapfire_Board::Destroyarrowrocket() {
  core::logInfo("arrowlist count => " + std::to_string(arrowRocketList.size()));
  for (auto& rocket : arrowRocketList) {
    if (auto* r = rocket.get(); r != nullptr && !r->object().destroying()) {
      core::logInfo("destroyobject");
      core::destroy(&r->object());
    }
  }
}

void Swapfire_Board::MoveSparkRocket(const std::vector<BoardCell>& position) {
  for (std::size_t n = 0; n < sparkRocketList.size(); ++n) {
    Swapfire_ParticalController* rocket = sparkRocketList[n].get();
    if (rocket == nullptr) continue;
    // The cell is null both when the targets have run out and when a target was marked (-1, -1) by
    // CellsOnBoard.
    Swapfire_BoxManager* cell = n < position.size() ? CellAt(position[n].row, position[n].column) : nullptr;
    if (cell == nullptr) {
      // More spark rockets than targets: the rocket stays and fades out in its spark's cell.
      core::destroy(&rocket->object(), kSparkRocketFlight);
      continue;
    }
    core::logInfo("Swapfire_GameManager || spark rocket || " + rocket->object().parent()->name() + " -> " + cell->object().name());
    core::Ref<Swapfire_ParticalController> ref(rocket);
    fly(*rocket, cell->object(), kSparkRocketFlight).onComplete([ref] {
      if (auto* r = ref.get()) core::destroy(&r->object());
    });
  }
}

// Lets pieces fall one cell per pass until a pass finds no gap. With a gap at row 2, pass 1 brings
// down the piece of row 1, pass 2 that of row 0, pass 3 makes a new piece at row 0 and pass 4 ends
// the loop. All passes run in this one call; the tweens show the fall afterwards.
void Swapfire_Board::ReGenerateBoardAfterMove(const Board& boardArray) {
  core::logInfo("  Swapfire_GameManager  ||  ReGenerate Board After Move || COUNT ");
  bool again = true;
  while (again) {
    again = false;
    for (std::size_t r = 0; r < allBoardBoxList.size(); ++r) {
      for (std::size_t c = 0; c < allBoardBoxList[r].size(); ++c) {
        Swapfire_BoxManager* cell = allBoardBoxList[r][c].get();
        if (cell == nullptr || !cell->isMyPieceRemoved) continue;
        again = true;
        cell->isMyPieceRemoved = false;
        Swapfire_BoxManager* above = r > 0 ? CellAt(static_cast<int>(r) - 1, static_cast<int>(c)) : nullptr;
        Swapfire_PieceDataHolder* piece = nullptr;
        // A new piece does not fall further: the cell below it gets a new piece too. Each new
        // piece can therefore take the server's value for the very cell it is made in.
        if (r == 0 || (above != nullptr && above->isNewGenerated) || above == nullptr) {
          piece = GetNewPiece(*cell, true);
          cell->isNewGenerated = true;
          if (piece != nullptr) {
            // A cell the server's board lacks gets -1; for an uneven board, whose rows read as
            // empty, that is every new piece.
            const int v = r < boardArray.size() && c < boardArray[r].size() ? boardArray[r][c] : -1;
            if (!piece->SetValue(v, allPieceSpriteList)) {
              core::logError("Swapfire_GameManager || refill || " + at({static_cast<int>(r), static_cast<int>(c)}) +
                             " has value " + std::to_string(v) + ", which has no picture");
            }
            piece->mydata.myName = std::to_string(v);
          }
        } else if (Swapfire_PieceDataHolder* falling = above->GetMyPiece()) {
          // The place on screen is kept so the tween can show the fall, and the cell above becomes
          // the gap for the next pass to fill.
          falling->object().setParent(&cell->object(), true);
          above->isMyPieceRemoved = true;
          piece = falling;
        }
        if (piece != nullptr && piece->mydata.myRect) {
          ui::tweenAnchoredPosition(*piece->mydata.myRect, {0, 0}, kFallTime).setEase(tween::Ease::OutElastic);
        }
      }
    }
  }
  // The check comes first, so queued answers start from a board matched to the server's. removing_
  // must be lowered before RunWaitingAnswers, whose loop would otherwise stop at once. That call
  // stays last because boardArray may be newBoardArray itself, which a later removal overwrites.
  CheckGameBoard(boardArray);
  removing_ = false;
  RunWaitingAnswers();
}

void Swapfire_Board::CheckGameBoard(const Board& boardArray) {
  for (std::size_t r = 0; r < allBoardBoxList.size(); ++r) {
    for (std::size_t c = 0; c < allBoardBoxList[r].size(); ++c) {
      Swapfire_BoxManager* cell = allBoardBoxList[r][c].get();
      if (cell == nullptr) continue;
      Swapfire_PieceDataHolder* piece = cell->GetMyPiece();
      if (r >= boardArray.size() || c >= boardArray[r].size()) {
        core::logError("Swapfire_GameManager || CheckGameBoard || the server's board has no cell (" + std::to_string(r) + ", " +
                       std::to_string(c) + "); it is left as it is");
        continue;
      }
      const int server = boardArray[r][c];
      if (piece != nullptr && piece->mydata.myValue == server) {
        // The flag must not outlast this refill: left set, it would make the next one create a
        // piece below this cell instead of letting this cell's piece fall.
        cell->isNewGenerated = false;
        continue;
      }
      // The server's board is the truth: the cell shows its value.
      core::logError("Swapfire_GameManager || CheckGameBoard || the board differs from the server's at (" + std::to_string(r) +
                     ", " + std::to_string(c) + "): it showed " +
                     (piece != nullptr ? std::to_string(piece->mydata.myValue) : std::string("no piece")) + ", the server has " +
                     std::to_string(server) + "; it shows the server's value now");
      // A cell still without a piece gets one here, set straight at the centre with no fall.
      if (piece == nullptr) {
        piece = GetNewPiece(*cell, false);
        if (piece == nullptr) continue;
        if (piece->mydata.myRect) piece->mydata.myRect->setAnchoredPosition({0, 0});
      }
      if (!piece->SetValue(server, allPieceSpriteList)) {
        core::logError("Swapfire_GameManager || CheckGameBoard || the server's value " + std::to_string(server) +
                       ", which has no picture");
      }
      cell->isNewGenerated = false;
    }
  }
}

void Swapfire_Board::GetANewPieceForBooster(const ArrowData& data, double wait) { StartBoosterPieces(data, wait, "arrow"); }
void Swapfire_Board::GetANewPieceForBomb(const BombData& data, double wait) { StartBoosterPieces(data, wait, "bomb"); }
void Swapfire_Board::GetANewPieceForSpark(const SparkData& data, double wait) { StartBoosterPieces(data, wait, "spark"); }

// Places an answer's booster pieces, now or together with its queued removal. It must be called
// after RemoveMatchingPieces for the same answer, since it relies on the removalWaits_ set there.
void Swapfire_Board::StartBoosterPieces(const PiecePlacement& data, double wait, const char* what) {
  if (data.value.size() != data.positions.size()) {
    core::logError(std::string("Swapfire_GameManager || ") + what + " pieces || " + std::to_string(data.positions.size()) +
                   " positions but " + std::to_string(data.value.size()) + " values; the extra ones are skipped");
  }
  auto run = [this, cells = CellsOnBoard(data.positions, what), values = data.value, wait] {
    startRoutine(PlaceBoosterPieces(cells, values, wait));
  };
  // Booster pieces go with their answer's removal, also when that waits.
  if (removalWaits_ && !waiting_.empty()) {
    // The last group is this answer's removal, because Later clears removalWaits_ whenever it adds
    // another. Run now instead, the pieces would land on the board of the answer before.
    waiting_.back().push_back(std::move(run));
    return;
  }
  run();
}

// Runs on its own timer beside Removal. A piece placed after the clearing but before the refill,
// within that half second, fills its gap; the cells and values are held by value across the wait.
core::Routine Swapfire_Board::PlaceBoosterPieces(std::vector<BoardCell> cells, std::vector<int> values, double wait) {
  co_await core::wait::seconds(wait);
  for (std::size_t k = 0; k < values.size() && k < cells.size(); ++k) {
    core::logInfo("Swapfire_GameManager || booster piece || " + std::to_string(values[k]) + " at " + at(cells[k]));
    Swapfire_BoxManager* cell = CellAt(cells[k].row, cells[k].column);
    if (cell == nullptr) continue;
    // A cell that was not cleared keeps one piece: it takes the booster's value.
    Swapfire_PieceDataHolder* piece = cell->GetMyPiece();
    if (piece != nullptr) {
      core::logError("Swapfire_GameManager || booster piece || " + at(cells[k]) + " was not cleared; its piece takes the value");
    } else {
      piece = GetNewPiece(*cell, false);
    }
    // A booster piece does not count as new, so in the refill it can still fall into a gap beneath
    // it.
    cell->isNewGenerated = false;
    if (piece != nullptr) {
      piece->SetValue(values[k], allPieceSpriteList);
      piece->mydata.myName = std::to_string(values[k]);
    }
    // The cell is no longer a gap, so the refill neither drops a piece into it nor makes one
    // there.
    cell->isMyPieceRemoved = false;
  }
}

}  // namespace Swapfire
