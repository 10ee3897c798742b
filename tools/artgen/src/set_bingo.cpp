/*
 * Draws the pictures of the bingo scene. bingoSet pairs each picture name with a function that
 * paints it, using the shared drawing code and a few local helpers for round badges, caption
 * ribbons, discs and stars. Pictures meant for stretching go in through addSliced, the rest
 * through add. The scene refers to these names, so changing one here breaks the link to its field
 * there.
 */
#include <cmath>
#include <vector>

#include "avatar.h"
#include "buttons.h"
#include "icons.h"
#include "panels.h"
#include "sets.h"
#include "shape.h"
#include "table.h"
#include "tambola_art.h"

namespace tolvi::artgen {
namespace {

// A big round badge with a word or digit, as the start countdown shows them.
Canvas badge(Fonts& fonts, std::string_view text, int size, Color fill, int textSize) {
  Canvas c(size, size);
  const float r = static_cast<float>(size) / 2;
  // The gold disc goes down first and the smaller one covers all but a 6 pixel rim: at size 260
  // the radii are 128 and 122.
  c.fill(circle(r, r, r - 2), palette::goldDark);
  c.fill(circle(r, r, r - 8), vertical(8, fill.lighter(0.25f), static_cast<float>(size) - 8, fill));
  fonts.drawCentred(c, text, {textSize, palette::white, Weight::Bold}, r, r);
  return c;
}

// A wide ribbon with a caption ("NEW GAME", "GO!").
Canvas ribbon(Fonts& fonts, std::string_view text, int width, int height, Color fill) {
  Canvas c(width, height);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  c.fill(roundedRect(0, 0, w, h, h / 2), palette::goldDark);
  // The inset of 6 is taken off the radius too, so both outlines keep the same centres at the ends
  // and the rim stays even. Height 150 gives radii of 75 and 69.
  c.fill(roundedRect(6, 6, w - 12, h - 12, h / 2 - 6), vertical(6, fill.lighter(0.2f), h - 6, fill));
  // The text size follows the height alone, 75 for a height of 150, so a longer caption calls for
  // a wider ribbon and not a smaller size.
  fonts.drawCentred(c, text, {static_cast<int>(h * 0.5f), palette::white, Weight::Bold}, w / 2, h / 2);
  return c;
}

// A filled disc (the ball's ring, filled radially in the scene).
Canvas disc(int size, Color fill) {
  Canvas c(size, size);
  const float r = static_cast<float>(size) / 2;
  // Reaches the canvas edges with no margin, so the size passed in is the disc's real diameter.
  c.fill(circle(r, r, r), fill);
  return c;
}

// A five-pointed star on a transparent ground.
Canvas star(int size, Color fill) {
  Canvas c(size, size);
  const float r = static_cast<float>(size) / 2;
  std::vector<Point> points;
  for (int i = 0; i < 10; ++i) {
    // Even points are the tips and odd ones the notches, at 45 percent of the tip radius. Size 140
    // gives 68 and 30.6.
    const float radius = i % 2 == 0 ? r - 2 : (r - 2) * 0.45f;
    // Starts a quarter turn back, which is straight up because y grows downwards, and steps by 36
    // degrees. At size 140 the first point is (70, 2).
    const float angle = -1.5707963f + static_cast<float>(i) * 0.6283185f;
    points.push_back({r + radius * std::cos(angle), r + radius * std::sin(angle)});
  }
  c.fill(polygon(points), fill);
  return c;
}

}  // namespace

// Named after the fields of the Bingo scene that show them.
ArtSet bingoSet(Fonts& fonts) {
  ArtSet set("bingo");
  // Functions that write text capture fonts by reference, so the Fonts object has to outlive the
  // use of the returned set; main opens it before making any set.
  set.add("Background", [=, &fonts] { return tableBackground(fonts, 1080, 1920, palette::navy, "BINGO"); });

  // Popups and buttons
  set.addSliced("PopupBG", [=] { return panel(860, 560, {palette::navyLight, palette::night, palette::gold, 28, 3, true}); });
  set.addSliced("GreenBtn", [=] { return button(260, 88, palette::green); });
  set.addSliced("RedBtn", [=] { return button(260, 88, palette::red); });
  set.addSliced("BlueBtn", [=] { return button(260, 88, palette::blue); });
  set.addSliced("BingoBtn", [=] { return button(360, 120, palette::orange); });
  // Alpha 255 is fully opaque, so any see-through effect has to come from the scene.
  set.addSliced("Backdrop", [=] { return backdrop(255); });

  // Loader and network indicator
  set.add("Loader", [=] { return spinner(140, palette::gold); });
  // The number of lit bars falls from four to none as the connection worsens. lowSprite and
  // badSprite both light one bar and differ only in colour.
  set.add("goodSprite", [=] { return signalBars(4, palette::timerGreen); });
  set.add("normal1Sprite", [=] { return signalBars(3, palette::timerGreen); });
  set.add("normal2Sprite", [=] { return signalBars(2, palette::orange); });
  set.add("lowSprite", [=] { return signalBars(1, palette::orange); });
  set.add("badSprite", [=] { return signalBars(1, palette::timerRed); });
  set.add("noInternetSprite", [=] { return signalBars(0, palette::timerRed, true); });

  // Start countdown
  set.add("NewGameBegin", [=, &fonts] { return ribbon(fonts, "NEW GAME", 640, 150, palette::purple); });
  set.add("Go", [=, &fonts] { return ribbon(fonts, "GO!", 420, 180, palette::green); });
  for (int digit = 1; digit <= 9; ++digit) {
    const std::string name = "Timer" + std::to_string(digit);
    // digit is captured by value, so each function keeps its own number after the loop has moved
    // on. The temporary string lives until badge returns, long enough for the string_view
    // parameter.
    set.add(name, [=, &fonts] { return badge(fonts, std::to_string(digit), 260, palette::blue, 150); });
  }

  // The table: balls by letter, the ring, the cells and their marks, the banners and titles
  set.add("redBall", [=] { return tambolaBall(150, palette::red); });
  set.add("yellowBall", [=] { return tambolaBall(150, palette::gold); });
  set.add("greenBall", [=] { return tambolaBall(150, palette::green); });
  set.add("blueBall", [=] { return tambolaBall(150, palette::blue); });
  set.add("purpleBall", [=] { return tambolaBall(150, palette::purple); });
  // Alpha 204 is 80 percent of 255.
  set.add("BallRing", [=] { return disc(170, palette::goldLight.withAlpha(204)); });
  set.add("Cell", [=] { return ticketCell(170); });
  // Drawn at the cell's own size of 170, so a mark laid over a cell lines up with it without
  // scaling.
  set.add("selectImage", [=] { return cellMark(170, palette::orange); });
  set.add("FreeDaubImge", [=] { return star(140, palette::gold); });
  set.add("bingoImage", [=] { return cellMark(170, palette::purple); });
  set.add("perfect", [=, &fonts] { return ribbon(fonts, "PERFECT", 560, 140, palette::green); });
  set.add("good", [=, &fonts] { return ribbon(fonts, "GOOD", 560, 140, palette::blue); });
  set.add("correct", [=, &fonts] { return ribbon(fonts, "CORRECT", 560, 140, palette::teal); });
  set.add("bingosAnimImage", [=, &fonts] { return ribbon(fonts, "BINGO!", 700, 200, palette::orange); });
  set.add("bingosImageSprite", [=, &fonts] { return ribbon(fonts, "DOUBLE BINGO!", 700, 200, palette::red); });
  set.add("last30SecSprite", [=, &fonts] { return ribbon(fonts, "30 SECONDS LEFT", 640, 140, palette::orange); });
  set.add("last10SecSprite", [=, &fonts] { return ribbon(fonts, "10 SECONDS LEFT", 640, 140, palette::red); });
  set.addSliced("bingoYellowSprite", [=] { return button(360, 120, palette::gold); });
  set.addSliced("FillBar", [=] { return pill(520, 44, palette::goldLight, palette::goldDark); });
  // Same size and edge as FillBar, and so the same slice borders; the two stay aligned when one
  // lies over the other at equal size.
  set.addSliced("FillBarBack", [=] { return pill(520, 44, palette::night, palette::goldDark); });
  set.addSliced("Row", [=] { return row(860, 150, palette::navyLight); });
  set.add("topWinSprite", [=, &fonts] { return ribbon(fonts, "YOU WON", 640, 150, palette::green); });
  set.add("topLooseSprite", [=, &fonts] { return ribbon(fonts, "YOU LOST", 640, 150, palette::red); });
  set.add("topGameTieSprite", [=, &fonts] { return ribbon(fonts, "TIE", 640, 150, palette::blue); });
  // The palette colours are constants at namespace scope and need no capture, so an empty list is
  // enough here.
  set.add("crownImage", [] { return crown(160, 110); });
  set.add("normalProfile", [] { return frameRing(240, palette::blue, 10); });
  // The outer size equals that of normalProfile, so the scene can swap the two without a change of
  // layout; only the ring's thickness and colour differ.
  set.add("winnerProfile", [] { return frameRing(240, palette::gold, 14); });
  set.add("userDeafultSprite", [] { return avatar(200, palette::navyLight); });

  // The powers: icons, the stack's glow, the free daub's banner, the top images.
  set.add("freeDaub", [=, &fonts] { return badge(fonts, "FREE", 120, palette::green, 34); });
  // The badge helper does not fit its text, so the size is chosen for each word: 56 for the two
  // characters here against 34 for FREE in the same 120 pixel badge.
  set.add("doubleScore", [=, &fonts] { return badge(fonts, "x2", 120, palette::purple, 56); });
  set.add("extraTimer", [=, &fonts] { return badge(fonts, "+10", 120, palette::blue, 46); });
  set.add("goldenBall", [=, &fonts] { return badge(fonts, "GOLD", 120, palette::gold, 32); });
  set.add("superPowerGlow", [=] { return disc(160, palette::goldLight.withAlpha(115)); });
  set.add("freeDaubBanner", [=, &fonts] { return ribbon(fonts, "FREE DAUB", 600, 160, palette::green); });
  set.add("goldenBallTop", [=, &fonts] { return ribbon(fonts, "GOLDEN BALL", 640, 140, palette::gold); });
  set.add("doubleScoreTop", [=, &fonts] { return ribbon(fonts, "DOUBLE SCORE", 640, 140, palette::purple); });
  return set;
}

// Constants at namespace scope have internal linkage, so other set files can use this same
// variable name. The set's name is written here and again in the ArtSet constructor; main compares
// the maker's name with --set, so keep the two equal.
const SetRegistration kRegistration{"bingo", bingoSet};

}  // namespace tolvi::artgen
