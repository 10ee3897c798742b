/*
 * Lists the pictures of the snakes and ladders scene as names paired with drawing callbacks, from
 * boards and pawns to timers, result panels and tutorial pieces. Shared helpers draw the standard
 * shapes, while a few small pictures are painted inline on their own Canvas. Stretchable pictures
 * go through addSliced as a Picture that carries its borders, the others through add. The board
 * callbacks hold a reference to fonts, so it must be alive whenever one of them runs.
 */
#include "avatar.h"
#include "buttons.h"
#include "icons.h"
#include "panels.h"
#include "sets.h"
#include "snakes_board.h"

namespace tolvi::artgen {
namespace {

constexpr Color kYellow{246, 196, 48}, kGreen{52, 168, 83}, kRed{220, 60, 60}, kBlue{52, 120, 220};

// Internal to this source file because of the unnamed namespace, so the rest of the program
// reaches it through the pointer given to kRegistration.
ArtSet snakesLaddersSet(Fonts& fonts) {
  ArtSet set("snakes_ladders");
  set.add("PlayScreenBG", [] {
    Canvas c(1080, 1920);
    // The gradient's end repeats the canvas height, so the blend spans the whole picture; change
    // the two numbers together.
    c.fillAll(vertical(0, palette::navyLight, 1920, palette::night));
    return c;
  });
  // Both boards use the same drawing call and differ only in their first two colours.
  set.add("BoardClassic", [&fonts] { return snakesBoard(fonts, {{250, 240, 214}, {236, 188, 110}, palette::ink.withAlpha(170)}); });
  set.add("BoardJungle", [&fonts] { return snakesBoard(fonts, {{214, 240, 204}, {120, 190, 120}, palette::ink.withAlpha(170)}); });
  set.addSliced("BoardFrame", [] { return panel(1040, 1040, {palette::goldDark, palette::goldDark, palette::gold, 18, 4, true}); });

  // Pawns, in the order of the game manager's pictures: yellow, green, red, blue.
  set.add("PawnYellow", [] { return pawn(72, kYellow); });
  set.add("PawnGreen", [] { return pawn(72, kGreen); });
  set.add("PawnRed", [] { return pawn(72, kRed); });
  set.add("PawnBlue", [] { return pawn(72, kBlue); });
  set.add("PawnBorder", [] { return glowRing(88, palette::gold); });
  set.add("SoftDisc", [] { return softDisc(64, 0.7f); });
  set.add("HardDisc", [] { return softDisc(64, 0.95f); });
  set.add("HomeSlot", [] { return frameRing(64, palette::white.withAlpha(90), 3); });

  // Board pieces: cells' flashes, ladders' rails and rungs, snakes' heads.
  set.addSliced("CellBlink", [] {
    Canvas c(100, 100);
    c.fill(roundedRect(4, 4, 92, 92, 14), palette::white);
    // The rounded corner ends 4 + 14 = 18 px from the edge, inside the 20 passed to sliced, so
    // stretching leaves its curve alone. A larger radius or margin needs a larger border.
    return Picture{std::move(c), sliced(20)};
  });
  set.addSliced("LadderRail", [] {
    Canvas c(14, 40);
    c.fill(roundedRect(1, 1, 12, 38, 5), vertical(0, Color{170, 110, 60}, 40, Color{120, 72, 36}));
    // Corners end 1 + 5 = 6 px from each edge, so borders of 6 and 8 both contain them. The
    // borders are given by hand here because they are not equal on all sides.
    return Picture{std::move(c), {std::array<int, 4>{6, 8, 6, 8}, std::nullopt}};
  });
  set.add("LadderRung", [] {
    Canvas c(60, 12);
    c.fill(roundedRect(1, 1, 58, 10, 4), vertical(0, Color{196, 140, 84}, 12, Color{140, 90, 48}));
    return c;
  });
  set.add("SnakeHead", [] { return snakeHead(64); });

  // Seats.
  set.addSliced("SeatFrame", [] { return panel(320, 200, {palette::navyLight.withAlpha(230), palette::navy.withAlpha(230), palette::gold, 22, 3, true}); });
  set.add("SeatGlow", [] { return glowRing(150, palette::gold); });
  set.add("SeatAvatarFrame", [] { return frameRing(116, palette::gold, 5); });
  set.add("LifeRed", [] { return heart(34, palette::red); });
  set.add("LifeGrey", [] { return heart(34, palette::grey); });
  // The track, both fills and the glow share one size, 200 by 18 with a 1 px rim, so they line up
  // when laid over each other. Resize them together.
  set.addSliced("TimerTrack", [] { return pill(200, 18, palette::black.withAlpha(150), palette::greyDark, 1); });
  set.addSliced("TimerFill", [] { return pill(200, 18, palette::timerGreen, palette::timerGreen.darker(0.3f), 1); });
  set.addSliced("TimerFillExtra", [] { return pill(200, 18, palette::orange, palette::orange.darker(0.3f), 1); });
  set.addSliced("TimerGlow", [] { return pill(200, 18, palette::white.withAlpha(110), palette::white.withAlpha(0), 1); });
  set.add("ExtraTimeBadge", [] { return clockBadge(44, palette::orange); });
  set.addSliced("LeftSign", [] { return pill(160, 48, palette::redDark, palette::red); });
  set.add("DiceBG", [] {
    Canvas c(64, 64);
    c.fill(roundedRect(3, 3, 58, 58, 12), palette::white);
    // Drawn after the white fill on the same rectangle, so the rim lies on top of it.
    c.fill(outline(roundedRect(3, 3, 58, 58, 12), 2), palette::greyDark);
    return c;
  });

  // Header, toasts, indicator.
  set.addSliced("HeaderBG", [] { return panel(1080, 150, {palette::night.withAlpha(235), palette::night.withAlpha(235), palette::gold, 20, 2, false}); });
  set.addSliced("ToastBG", [] { return pill(700, 110, palette::night.withAlpha(230), palette::gold, 3); });
  set.addSliced("PointsBG", [] { return pill(360, 90, palette::green, palette::goldLight, 3); });
  for (int lit = 1; lit <= 4; ++lit) {
    set.add("NetBar" + std::to_string(lit), [lit] {
      Canvas c(12, 44);
      // Each picture is a single bar standing on the canvas's bottom edge, not a row of bars.
      // Heights are 17, 26, 35 and 44 px for lit 1 to 4, so the last one fills the canvas exactly;
      // a fifth step would give 53 and start above the top.
      const float h = 8 + lit * 9.0f;
      c.fill(roundedRect(1, 44 - h, 10, h, 3), palette::timerGreen);
      return c;
    });
  }
  set.add("NetClose", [] { return signalBars(0, palette::grey, true); });

  // Result.
  set.add("WinHeader", [] { return banner(640, 170, palette::green, palette::goldLight); });
  set.add("LossHeader", [] { return banner(640, 170, palette::redDark, palette::grey); });
  set.add("DrawHeader", [] { return banner(640, 170, palette::blue, palette::goldLight); });
  // Win and loss panels share size, corner and rim width, so either fits the same place.
  set.addSliced("WinBG", [] { return panel(820, 520, {palette::greenDark, palette::night, palette::gold, 30, 4, true}); });
  set.addSliced("LossBG", [] { return panel(820, 520, {palette::navyLight, palette::night, palette::grey, 30, 4, true}); });
  set.addSliced("ResultRow", [] { return panel(860, 150, {palette::navyLight, palette::navy, palette::gold, 20, 2, false}); });

  // Tutorial.
  set.add("DotOn", [] { return softDisc(24, 0.9f); });
  set.add("DotOff", [] {
    Canvas c(24, 24);
    c.fill(ring(12, 12, 9, 2.5f), palette::white);
    return c;
  });
  set.addSliced("TutorialBubble", [] { return panel(900, 360, {palette::white, Color{236, 240, 248}, palette::gold, 26, 3, true}); });
  set.addSliced("Highlight", [] {
    Canvas c(96, 96);
    c.fill(outline(roundedRect(6, 6, 84, 84, 18), 6), palette::gold);
    // The outline's corner ends 6 + 18 = 24 px from the edge, within the 30 px border, so only
    // straight parts stretch.
    return Picture{std::move(c), sliced(30)};
  });
  return set;
}

const SetRegistration kRegistration{"snakes_ladders", snakesLaddersSet};

}  // namespace
}  // namespace tolvi::artgen
