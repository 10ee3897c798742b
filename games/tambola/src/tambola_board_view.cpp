// The 1 to 90 board: ten columns of nine rows, each number with its highlight frame.
#include "tambola_res_hendler.h"
#include "tambola_scene_views.h"

namespace Tambola::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

void buildBoard(SceneParts& parts) {
  SceneBuilder& kit = parts.kit;
  TambolaResHendler& screen = parts.screen;
  core::Object* board = parts.canvas->find("GamePlay/Board");
  kit.paint(board, "Board", kWhite, true);
  screen.allDigitPanel = ui::rectOf(board);
  kit.text("Title", board, "BOARD", {{0, -36}, {400, 50}, kTop}, {34, kGold, ui::Alignment::MiddleCenter, true});
  core::Object* grid = kit.node("Numbers", board, {{0, -30}, {560, 828}});
  // The offsets 4.5 and 4 are the middle column and row, which centres the grid on its node.
  // Number 1 lands at (-252, 368), 47 (column 6, row 4) at (84, 0), and 90 at (252, -368).
  for (int n = 1; n <= 90; ++n) {
    const int column = (n - 1) % 10, row = (n - 1) / 10;
    const float x = (static_cast<float>(column) - 4.5f) * 56;
    const float y = (4.0f - static_cast<float>(row)) * 92;
    core::Object* cell = kit.node("Number" + std::to_string(n), grid, {{x, y}, {52, 88}});
    kit.paint(cell, "BoardCell");
    core::Object* frame = kit.node("Frame", cell, {{0, 0}, {52, 88}}, false);
    kit.paint(frame, "BoardFrame");
    // Frames and labels are appended together in number order, so number n is at index n - 1 in
    // both lists. Building the board twice into the same lists would break that.
    screen.allSelectedFrame.emplace_back(frame);
    screen.allDigitText.emplace_back(kit.text("Label", cell, "", {{0, 0}, {52, 60}}, {28, kCream, ui::Alignment::MiddleCenter, true}));
  }
}

}  // namespace Tambola::scene
