/*
 * Builds the board as a tree of objects and returns the pointers the rest of the scene needs.
 * buildBoard lays out the tiles first, then gives them one shared layout table, hangs the home
 * areas into the centre tile, and last derives a path, a start container and an entry arrow for
 * each view. All paths come from one table of cells turned by quarter turns, and they point at the
 * same tiles. Tokens and chips are not made here: templates that share ownership of the art are
 * stored for making them later.
 */
#include <string>

#include "chowka_all_tiles_manager.h"
#include "chowka_cookies_animation.h"
#include "chowka_destination_tiles_handling.h"
#include "chowka_get_digit_text.h"
#include "chowka_scene_views.h"
#include "chowka_temp.h"
#include "chowka_tiles_controller.h"
#include "chowka_token_controller.h"
#include "chowka_token_destination.h"
#include "chowka_token_digit_holder_canvas_manage.h"
#include "chowka_token_manager.h"
#include "chowka_token_type.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/layout.h"
#include "tolvi/ui/rect_transform.h"

namespace Quelvar::Chowka_Bara::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

// The centre is written as the literal 2 in the code below, and the path table holds fixed cells,
// so this number cannot be changed alone.
constexpr int kGrid = 5;
constexpr int kBubbleOrder = 40;

// View 0's path: the middle of the bottom row, anticlockwise round the outer ring, then in at the
// corner before the start and clockwise round the inner ring to the centre.
constexpr std::array<std::array<int, 2>, kPathLength> kRedPath = {{
    {2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {3, 4}, {2, 4}, {1, 4}, {0, 4}, {0, 3}, {0, 2},
    {0, 1}, {0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 3}, {3, 2}, {3, 1}, {2, 1}, {2, 2},
}};

// Column first, then row: column 3 in row 1 is "Tile31".
std::string tileName(int column, int row) { return "Tile" + std::to_string(column) + std::to_string(row); }

// The picture of a tile: the four start tiles (the safe ones), the inner ring, the centre.
std::string_view tileSprite(int column, int row) {
  if (column == 2 && row == 2) return "HomeTile";
  const bool outer = column == 0 || row == 0 || column == kGrid - 1 || row == kGrid - 1;
  if (!outer) return "InnerTile";
  const bool middle = (column == 2 && (row == 0 || row == kGrid - 1)) || (row == 2 && (column == 0 || column == kGrid - 1));
  return middle ? "SafeTile" : "Tile";
}

// Each settings entry yields one table entry, even when parts of it are too short, so the indices
// of both stay equal. A vector with fewer than two numbers is dropped, and a short size leaves the
// default of Temps.
std::vector<Temps> layoutTable(const ChowkaBaraSettings& settings) {
  std::vector<Temps> table;
  for (const LayoutEntrySetting& entry : settings.layout) {
    Temps t;
    for (const auto& v : entry.vectors) {
      if (v.size() >= 2) t.vectors.push_back({v[0], v[1]});
    }
    if (entry.size.size() >= 2) t.size = {entry.size[0], entry.size[1]};
    table.push_back(std::move(t));
  }
  return table;
}

}  // namespace

std::array<std::array<int, 2>, kPathLength> pathCells(int view) {
  std::array<std::array<int, 2>, kPathLength> cells = kRedPath;
  // The double modulo brings any view into range, negative ones too: with four views, -1 becomes 3
  // and 5 becomes 1.
  for (int turn = 0; turn < ((view % kViews) + kViews) % kViews; ++turn) {
    // One quarter turn anticlockwise: the start cell {2, 0} goes to {4, 2}, then {2, 4}, then {0,
    // 2}. The right side is built in full before the assignment, so cell[0] is still the old value
    // when read.
    for (auto& cell : cells) cell = {kGrid - 1 - cell[1], cell[0]};
  }
  return cells;
}

core::Template chipTemplate(std::shared_ptr<SceneArt> art, bool touchable) {
  // The template keeps its own share of the art, so it can be called long after the board has been
  // built.
  return [art, touchable](core::Object* parent) {
    core::Object* chip = node("Chip", parent, {{0, 0}, {70, 70}});
    auto* digit = chip->addComponent<GetDigitText>();
    digit->image = picture(*art, chip, "Chip", core::Color::white(), touchable);
    digit->imageRect = ui::rectOf(chip);
    digit->digitTxt = label(*art, "Digit", chip, "", {{0, 0}, {70, 70}}, {.size = 40, .colour = core::Color::rgb8(40, 28, 10), .bold = true});
    return chip;
  };
}

core::Template tokenTemplate(std::shared_ptr<SceneArt> art) {
  return [art](core::Object* parent) {
    core::Object* object = node("Token", parent, {{0, 0}, {100, 100}});
    auto* token = object->addComponent<TokenController>();
    token->myRectTransform = ui::rectOf(object);

    core::Object* highlight = filler("Highlight", object, false);
    ui::rectOf(highlight)->setGeometry({0, 0}, {1, 1}, {0.5f, 0.5f}, {28, 28});
    token->myHighlightObj = picture(*art, highlight, "TokenHighlight", core::Color::white(), true);

    core::Object* body = filler("Body", object);
    // Fully transparent but touchable: it takes touches across the token without being seen.
    token->myTokenImg = picture(*art, body, "", core::Color(1, 1, 1, 0), true);
    core::Object* shownPicture = filler("Picture", object);
    token->mySprite = picture(*art, shownPicture, "TokenRED", core::Color::white(), true);
    core::Object* ring = filler("Ring", object);
    picture(*art, ring, "TokenRing", core::Color::white().withAlpha(0.8f));
    ring->addComponent<CookiesAnimation>()->tokenController = token;

    core::Object* bubble = node("DigitHolder", object, {{0, 95}, {240, 110}}, false);
    token->digitHolder = picture(*art, bubble, "BubbleCenter", core::Color::white(), true);
    token->digitHolderImage = token->digitHolder;
    token->digitHolderRectTransform = ui::rectOf(bubble);
    token->leftSprite = art->sprite("BubbleLeft");
    token->rightSprite = art->sprite("BubbleRight");
    token->centerSprite = art->sprite("BubbleCenter");
    auto* layer = bubble->addComponent<ui::Canvas>();
    // With its own sorting the bubble is ordered by kBubbleOrder and not by its token's place in
    // the tree, so neighbouring tokens do not decide whether it is covered.
    layer->setOverrideSorting(true);
    layer->setSortingOrder(kBubbleOrder);
    bubble->addComponent<ui::TouchReceiver>();
    bubble->addComponent<TokenDigitHolderCanvasManage>()->canvas = layer;
    auto* row = bubble->addComponent<ui::HorizontalLayoutGroup>();
    row->spacing = 8;
    row->childAlignment = ui::Alignment::MiddleCenter;
    token->digitTemplate = chipTemplate(art, true);

    // Takes the parent as an argument and captures only the art, so the finish effect does not
    // depend on this token staying alive.
    token->destinationAnimObj = [art](core::Object* at) {
      core::Object* made = filler("Finish", at);
      auto* finish = made->addComponent<TokenDestination>();
      finish->destinationTokenRectTransform = ui::rectOf(made);
      finish->destinationTokenImage = picture(*art, made, "FinishRing");
      return made;
    };
    return object;
  };
}

BoardParts buildBoard(SceneContextParts& parts, core::Object* parent, ui::Vec2 centre, bool tutorial) {
  SceneArt& art = *parts.art;
  const ChowkaBaraSettings& settings = *parts.settings;
  // Distance between tile centres. With a size of 100 and a gap of 10 the step is 110 and the side
  // below 5 * 110 + 20 = 570.
  const float step = settings.tileSize + settings.tileGap;
  const float side = kGrid * step + settings.tileGap * 2;
  BoardParts out;
  out.board = node(tutorial ? "TutorialBoard" : "Board", parent, {centre, {side, side}});
  picture(art, out.board, "BoardBG");

  std::array<std::array<TilesController*, kGrid>, kGrid> grid{};
  std::vector<TilesController*> all;
  for (int row = 0; row < kGrid; ++row) {
    for (int column = 0; column < kGrid; ++column) {
      // Positions are relative to the board's centre: columns 0 to 4 give -2 to 2 steps, and the
      // middle tile lies at zero.
      const ui::Vec2 at{(column - 2) * step, (row - 2) * step};
      ui::Image* face = picture(art, tileName(column, row), out.board, tileSprite(column, row), {at, {settings.tileSize, settings.tileSize}});
      core::Object* object = &face->object();
      auto* tile = object->addComponent<TilesController>();
      core::Object* flash = filler("MoveDrop", object, false);
      tile->moveDropImg = picture(art, flash, "TileFlash", core::Color::white().withAlpha(0));
      core::Object* tokens = filler("Tokens", object);
      tile->tokenParent = tokens;
      tile->tokenManager = tokens->addComponent<TokenManager>();
      // The grid is indexed by column and then row, while the flat list runs row by row: column 3
      // in row 1 is grid[3][1] but all[8].
      grid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] = tile;
      all.push_back(tile);
    }
  }

  auto* layout = out.board->addComponent<Temp>();
  layout->temps = layoutTable(settings);
  out.layout = layout;
  for (TilesController* tile : all) tile->tokenManager->layout = layout;

  // The centre: its container lays nothing out; the four home areas hold the finished tokens.
  TilesController* home = grid[2][2];
  home->tokenManager->isHome = true;
  // In view order and on the side of each view's start tile: below, right, above, left.
  const std::array<ui::Vec2, kViews> quarters{{{0, -42}, {42, 0}, {0, 42}, {-42, 0}}};
  for (int view = 0; view < kViews; ++view) {
    const std::string tag(tokenTypeName(static_cast<TokenType>(view)));
    core::Object* quarter = node("Home" + tag, &home->object(), {quarters[static_cast<std::size_t>(view)], {80, 80}});
    auto* area = quarter->addComponent<DestinationTilesHandling>();
    area->myTag = tag;
    // The area and its controller point at each other. This controller is not added to the tile
    // list; the reset reaches the area through the centre's destinationHandling instead.
    auto* arranging = quarter->addComponent<TilesController>();
    arranging->isHomeQuarter = true;
    arranging->destinationTokenHandling = area;
    area->destinationTiles = arranging;
    home->tokenManager->destinationHandling.push_back(area);
  }

  std::vector<ui::Vec2> posVector;
  for (const auto& v : settings.posVector) {
    // A short entry is dropped and the later ones move up, so positions here can differ from those
    // in the settings.
    if (v.size() >= 2) posVector.push_back({v[0], v[1]});
  }
  const core::Template token = tokenTemplate(parts.art);
  for (int view = 0; view < kViews; ++view) {
    auto& path = out.paths[static_cast<std::size_t>(view)];
    for (const auto& cell : pathCells(view)) path.push_back(grid[static_cast<std::size_t>(cell[0])][static_cast<std::size_t>(cell[1])]);
    // The path must be filled before this: its first tile is the start tile, and only these
    // containers get a token template, sprite and tag. The tag is the same name as that of the
    // view's home area.
    TokenManager* start = path.front()->tokenManager;
    const auto type = static_cast<TokenType>(view);
    start->tokenType = type;
    start->mySprite = art.sprite("Token" + std::string(tokenTypeName(type)));
    start->myTag = std::string(tokenTypeName(type));
    start->posVector = posVector;
    start->tokenTemplate = token;
    out.startContainers[static_cast<std::size_t>(view)] = start;

    // The entry arrow sits where the path turns into the inner ring.
    const auto& cells = pathCells(view);
    // Index 15 is the last outer cell and 16 the first inner one. For view 0 these are {1, 0} and
    // {1, 1}, so the arrow lies at -1 step across and -1.5 steps up, on the edge between them.
    const ui::Vec2 from{(cells[15][0] - 2) * step, (cells[15][1] - 2) * step};
    const ui::Vec2 to{(cells[16][0] - 2) * step, (cells[16][1] - 2) * step};
    ui::Image* arrow = picture(art, "EntryArrow" + std::to_string(view), out.board, "EntryArrow",
                               {{(from.x + to.x) / 2, (from.y + to.y) / 2}, {70, 70}}, core::Color::white());
    // One quarter turn for each view, matching pathCells, so the arrow keeps its direction
    // relative to the path.
    arrow->object().transform().setLocalEulerAngles({0, 0, 90.0f * static_cast<float>(view)});
    arrow->object().setActive(false);
    out.entryArrows[static_cast<std::size_t>(view)] = &arrow->object();
  }

  out.allTiles = out.board->addComponent<AllTilesManager>();
  out.allTiles->allTilesList = all;
  return out;
}

}  // namespace Quelvar::Chowka_Bara::scene
