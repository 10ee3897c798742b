// The board: its frame, one picture per board number with the ladders and snakes of that board
// drawn from the scene's settings, and over them the grid of the 100 cells.

#include <cmath>
#include <numbers>

#include "duz_box_property.h"
#include "duz_grid_resizer.h"
#include "duz_scene_views.h"
#include "duz_snake.h"
#include "tolvi/core/log.h"
#include "tolvi/ui/layout.h"
#include "tolvi/ui/rect_transform.h"

namespace DUZ_MARLO_TOLVI::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

// Boards take these in turn by their number modulo 2, so a third board would show the first
// picture again.
constexpr const char* kBoardPictures[] = {"BoardClassic", "BoardJungle"};
constexpr Color kSnakeColours[] = {Color::rgb8(64, 160, 72), Color::rgb8(140, 84, 180), Color::rgb8(230, 120, 40),
                                   Color::rgb8(40, 140, 160)};

// A cell's centre on the board, relative to the board's centre.
Vec2 cellCentre(const DUZ_SceneSettings& settings, int cell) {
  // Cells count from 1 and `path` from 0. The caller must have checked that the cell is from 1 to
  // kCells, since the vector is read without a check.
  const int slot = settings.cells.path[static_cast<std::size_t>(cell - 1)];
  const int row = slot / 10, column = slot % 10;
  // Slots run row by row from the top left, while y grows upwards, so the row is subtracted from
  // the top edge. Slot 90 is row 9, column 0: half a cell in from the left edge and 9.5 cells
  // below the top.
  return {(column + 0.5f) * kCellSize - kBoardSize / 2, kBoardSize / 2 - (row + 0.5f) * kCellSize};
}

// Board pixels (origin at the lower-left corner) to the board's centre.
Vec2 boardPoint(const std::vector<float>& point) {
  // A point with fewer than two numbers falls on the board's centre instead of reading past its
  // end.
  if (point.size() < 2) return {};
  return {point[0] - kBoardSize / 2, point[1] - kBoardSize / 2};
}

// A bar from a to b: an image of `width` whose length runs along the segment.
void bar(Art& art, const std::string& name, Object* parent, std::string_view sprite, Vec2 a, Vec2 b, float width) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  ui::Image* image = picture(art, name, parent, sprite, {{(a.x + b.x) / 2, (a.y + b.y) / 2}, {width, length}});
  // The image stands upright when it is not turned, its height being the length, so 90 degrees
  // come off the segment's angle. A bar straight up has 90 - 90 = 0, one to the right 0 - 90 =
  // -90.
  const float degrees = std::atan2(dy, dx) * 180 / std::numbers::pi_v<float> - 90;
  image->object().transform().setLocalEulerAngles({0, 0, degrees});
}

void buildLadder(Art& art, Object* parent, const LadderData& ladder, const DUZ_SceneSettings& settings, int index) {
  // Must come before cellCentre(), which uses the cell number as an index. A bad ladder is logged
  // and left out, and the rest of the board is still built.
  if (ladder.from < 1 || ladder.from > kCells || ladder.to < 1 || ladder.to > kCells) {
    core::logError("DUZ || board || a ladder off the board: " + std::to_string(ladder.from) + " to " + std::to_string(ladder.to));
    return;
  }
  Object* object = Object::create("Ladder" + std::to_string(index), parent);
  const Vec2 a = cellCentre(settings, ladder.from), b = cellCentre(settings, ladder.to);
  const float dx = b.x - a.x, dy = b.y - a.y, length = std::sqrt(dx * dx + dy * dy);
  // A vector at right angles to the ladder and 18 long, so the rails run 36 apart. For a ladder
  // straight up it is (-18, 0), which puts RailLeft on the left.
  const Vec2 across{-dy / length * 18, dx / length * 18};
  bar(art, "RailLeft", object, "LadderRail", {a.x + across.x, a.y + across.y}, {b.x + across.x, b.y + across.y}, 12);
  bar(art, "RailRight", object, "LadderRail", {a.x - across.x, a.y - across.y}, {b.x - across.x, b.y - across.y}, 12);
  // About one rung for every 34 pixels, with none at the two ends because r runs from 1 to rungs -
  // 1. A length of 340 gives 10 parts and 9 rungs; below 68 there are no rungs at all.
  const int rungs = static_cast<int>(length / 34);
  for (int r = 1; r < rungs; ++r) {
    const float t = static_cast<float>(r) / static_cast<float>(rungs);
    const Vec2 at{a.x + dx * t, a.y + dy * t};
    bar(art, "Rung" + std::to_string(r), object, "LadderRung", {at.x + across.x, at.y + across.y},
        {at.x - across.x, at.y - across.y}, 9);
  }
}

// The snake's body as a chain of discs along its points, thick at the head; the swallow follows
// the points themselves (`wayPoints`).
DUZ_MARLO_TOLVI_Snake* buildSnake(Art& art, Object* parent, const SnakeData& data, int index) {
  Object* object = Object::create("Snake" + std::to_string(index), parent);
  auto* snake = object->addComponent<DUZ_MARLO_TOLVI_Snake>();
  snake->time = data.time;
  // A fifth snake takes the first colour again.
  const Color colour = kSnakeColours[static_cast<std::size_t>(index) % std::size(kSnakeColours)];
  std::vector<Vec2> points;
  for (const auto& p : data.body) points.push_back(boardPoint(p));
  // The whole length is needed before the first disc is drawn, because each disc's size depends on
  // how far along the body it lies.
  float total = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    total += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
  }
  Object* body = Object::create("Body", object);
  int disc = 0;
  float walked = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec2 a = points[i - 1], b = points[i];
    const float segment = std::hypot(b.x - a.x, b.y - a.y);
    // The distance starts again at 0 for each segment, so every bend has a disc right on it. A
    // segment of 40 gets discs at 0, 16 and 32.
    for (float along = 0; along < segment; along += 16) {
      const float t = segment > 0 ? along / segment : 0;
      const float done = total > 0 ? (walked + along) / total : 0;
      // Tapers from 34 at the first point, the head, towards 14 at the tail; halfway along a disc
      // is 24 wide.
      const float size = 34 - 20 * done;
      // Discs 0 and 1 keep the colour, 2 and 3 are darker, and so on, which gives bands two discs
      // wide over the whole body, across the bends too.
      const Color tint = disc % 4 < 2 ? colour : colour * Color(0.82f, 0.9f, 0.82f);
      picture(art, "Disc" + std::to_string(disc), body, "HardDisc", {{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, {size, size}}, tint);
      ++disc;
    }
    walked += segment;
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The nodes keep the order of the settings, from head to tail, and mark only positions, so
    // their size of 1 by 1 does not matter.
    snake->wayPoints.push_back(node("Way" + std::to_string(i), object, {points[i], {1, 1}}));
  }
  // A snake without points gets neither a head nor a blink image, so `blink` is not set for it
  // here.
  if (!points.empty()) {
    picture(art, "Head", object, "SnakeHead", {points[0], {58, 58}}, colour);
    snake->blink = picture(art, "Blink", object, "SoftDisc", {points[0], {110, 110}}, Color::white().withAlpha(0));
  }
  return snake;
}

}  // namespace

// Works in three steps whose order matters: the boards with their ladders and snakes, then the
// grid that fills the manager's cell lists, then the link from each head's cell to its snake. The
// snakes are made before any cell exists, so their head numbers are kept in snakesByBoard until
// BoxAt() has boxes to find.
void buildBoard(SceneParts& parts) {
  Art& art = parts.art;
  DUZ_MARLO_TOLVI_GameManager& gm = *parts.manager;
  const DUZ_SceneSettings& settings = parts.settings;
  Object* board = node("Board", parts.playScreen, {{0, 10}, {kBoardSize, kBoardSize}});
  // The 40 extra pixels let the frame stand out 20 beyond the board on each side.
  picture(art, "Frame", board, "BoardFrame", {{0, 0}, {kBoardSize + 40, kBoardSize + 40}});

  std::vector<std::vector<std::pair<int, DUZ_MARLO_TOLVI_Snake*>>> snakesByBoard;
  for (std::size_t b = 0; b < settings.boards.size(); ++b) {
    const BoardData& data = settings.boards[b];
    Object* picture_ = filler("Board" + std::to_string(b), board, b == 0);
    picture(art, picture_, kBoardPictures[b % std::size(kBoardPictures)]);
    Object* ladders = filler("Ladders", picture_);
    for (std::size_t i = 0; i < data.ladders.size(); ++i) buildLadder(art, ladders, data.ladders[i], settings, static_cast<int>(i));
    Object* snakes = filler("Snakes", picture_);
    // Each board adds an entry, even one without snakes, so that the index in this list stays the
    // board number used in the last loop.
    auto& heads = snakesByBoard.emplace_back();
    for (std::size_t i = 0; i < data.snakes.size(); ++i) {
      heads.emplace_back(data.snakes[i].head, buildSnake(art, snakes, data.snakes[i], static_cast<int>(i)));
    }
    gm.boards.push_back(picture_);
  }

  Object* grid = node("Grid", board, {{0, 0}, {kBoardSize, kBoardSize}});
  auto* layout = grid->addComponent<ui::GridLayoutGroup>();
  layout->cellSize = {kCellSize, kCellSize};
  layout->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  layout->constraintCount = 10;
  grid->addComponent<DUZ_MARLO_TOLVI_GridResizer>()->grid = layout;
  // The reverse of `path`: it gives the cell number for a slot, because the grid is filled slot by
  // slot. If cell 1 lies in slot 90, path[0] is 90 and cellOfSlot[90] becomes 1; 0 marks a slot
  // that no cell uses.
  std::vector<int> cellOfSlot(kCells, 0);
  for (int n = 1; n <= kCells; ++n) {
    const int slot = settings.cells.path[static_cast<std::size_t>(n - 1)];
    // A slot outside the board is passed over, and if two cells name the same slot the later one
    // takes it. A cell left without a slot in either way keeps null in the manager's lists.
    if (slot >= 0 && slot < kCells) cellOfSlot[static_cast<std::size_t>(slot)] = n;
  }
  gm.wayPoints.assign(kCells, nullptr);
  gm.wayPointBoxes.assign(kCells, nullptr);
  for (int slot = 0; slot < kCells; ++slot) {
    const int n = cellOfSlot[static_cast<std::size_t>(slot)];
    // The position given here does not matter, since the layout group places the children in the
    // order they are made, ten to a row. A slot without a number still gets a cell, "Box0", so
    // that those after it do not move up.
    Object* cell = node("Box" + std::to_string(n), grid, {{0, 0}, {kCellSize, kCellSize}});
    auto* box = cell->addComponent<DUZ_MARLO_TOLVI_BoxProperty>();
    box->trail = picture(art, filler("Trail", cell, false), "CellBlink", kGold.withAlpha(0.35f));
    box->blink = picture(art, filler("Blink", cell), "CellBlink", Color::white().withAlpha(0));
    if (n >= 1) {
      // The remainder keeps a setting of 0 or more within 0 to 2 before the cast, so 4 is taken as
      // 1.
      box->tokenRotateSide = static_cast<TokenRotateSide>(settings.cells.tokenRotateSide[static_cast<std::size_t>(n - 1)] % 3);
      gm.wayPoints[static_cast<std::size_t>(n - 1)] = cell;
      gm.wayPointBoxes[static_cast<std::size_t>(n - 1)] = box;
    }
  }
  for (std::size_t b = 0; b < snakesByBoard.size(); ++b) {
    for (auto [head, snake] : snakesByBoard[b]) {
      auto* box = gm.BoxAt(head);
      if (box == nullptr) {
        core::logError("DUZ || board || a snake head off the board: " + std::to_string(head));
        continue;
      }
      // A box keeps its snakes by board number, as a cell can be a head on one board and plain on
      // another. A head only on board 1 gives {null, snake}; two snakes with the same head on one
      // board leave the later one.
      if (box->snakes.size() <= b) box->snakes.resize(b + 1, nullptr);
      box->snakes[b] = snake;
    }
  }
}

}  // namespace DUZ_MARLO_TOLVI::scene
