/*
 * Pairs the picture names of the "tambola" set with lambdas that draw them, then hands the maker
 * to the registry through a static object. Sizes and colours are fixed here, while shared helpers
 * such as panel, pill and chevron do the drawing. Results of panel and pill go in through
 * addSliced, the other pictures through add. The background lambda holds fonts by reference, so
 * fonts must outlive its last call.
 */
#include "avatar.h"
#include "panels.h"
#include "sets.h"
#include "table.h"
#include "tambola_art.h"

#include <string>
#include <utility>

namespace tolvi::artgen {

// Named as the Tambola scene asks for them; the balls by the colour names the server sends.
ArtSet tambolaSet(Fonts& fonts) {
  ArtSet set("tambola");
  // The explicit reference capture matters: [=] alone would copy the whole Fonts object, because
  // fonts is a reference parameter.
  set.add("TableBG", [=, &fonts] { return tableBackground(fonts, 1920, 1080, palette::navy, "TAMBOLA"); });
  set.addSliced("HeaderBG", [=] {
    return panel(480, 110, {palette::night.withAlpha(235), palette::night.withAlpha(235), palette::gold, 20, 2, true});
  });
  set.add("Ring", [=] { return timerRing(300, palette::white); });
  set.add("RingTrack", [=] { return frameRing(300, palette::white, 18); });

  // Tickets and the board.
  set.addSliced("Ticket", [=] {
    return panel(960, 380, {palette::cardFace, palette::cardFace.darker(0.05f), palette::goldDark, 22, 4, true});
  });
  set.add("CellBack", [=] { return ticketCell(100); });
  set.add("CellMark", [=] { return cellMark(100, palette::red); });
  set.addSliced("Board", [=] { return panel(580, 930, {palette::navyLight, palette::night, palette::gold, 24, 3, true}); });
  set.add("BoardCell", [=] { return boardFrame(52, 88, palette::white.withAlpha(60)); });
  // The arguments match BoardCell's except for the colour, so the two pictures line up exactly.
  set.add("BoardFrame", [=] { return boardFrame(52, 88, palette::gold); });
  set.addSliced("Banner", [=] { return pill(500, 80, palette::gold, palette::goldDark); });
  set.addSliced("InvalidBadge", [=] { return pill(600, 80, palette::red, palette::redDark); });

  // Balls.
  const std::pair<const char*, Color> balls[] = {
      {"red", palette::red},       {"orange", palette::orange}, {"yellow", Color{236, 196, 40}},
      {"green", palette::green},   {"blue", palette::blue},     {"purple", palette::purple},
      {"pink", Color{226, 96, 160}}, {"teal", palette::teal},   {"brown", Color{150, 96, 56}},
      {"BallTemplate", palette::grey}};
  // Each lambda takes its own Color; a reference would point into the local array, which is gone
  // once the function returns. BallTemplate sits in the same table, so it shares the 150 size of
  // the coloured balls.
  for (const auto& [name, colour] : balls) set.add(name, [colour = colour] { return tambolaBall(150, colour); });
  set.add("BallRing", [=] { return timerRing(180, palette::timerGreen); });
  // i is captured by value, giving CenterBall0 to CenterBall7 their own index. The last argument
  // repeats the loop's bound, so change both together.
  for (int i = 0; i < 8; ++i) set.add("CenterBall" + std::to_string(i), [=] { return tumblingBall(240, i, 8); });

  // Claims, arrows and players.
  set.addSliced("ClaimButton", [=] { return panel(360, 150, {palette::purple.lighter(0.1f), palette::purple.darker(0.25f), palette::gold, 22, 3, true}); });
  set.addSliced("ClaimedMark", [=] { return pill(360, 150, palette::green.withAlpha(200), palette::greenDark); });
  set.addSliced("ClaimPanel", [=] { return panel(1200, 440, {palette::navyLight, palette::night, palette::gold, 28, 3, true}); });
  set.add("ClaimArrow", [=] { return chevron(120, 100, palette::gold); });
  set.add("PagerArrow", [=] { return chevron(90, 120, palette::white); });
  set.add("BoardArrow", [=] { return chevron(60, 120, palette::gold); });
  set.addSliced("PlayerSlot", [=] { return pill(540, 120, palette::night.withAlpha(210), palette::gold); });
  set.add("RankBadge1", [=] { return medal(72, palette::gold); });
  set.add("RankBadge2", [=] { return medal(72, Color{196, 204, 214}); });
  set.add("RankBadge3", [=] { return medal(72, Color{200, 128, 72}); });
  set.addSliced("SelfMarker", [=] { return pill(120, 44, palette::green, palette::greenDark); });
  return set;
}

const SetRegistration kRegistration{"tambola", tambolaSet};

}  // namespace tolvi::artgen
