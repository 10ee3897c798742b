/*
 * Assembles the "teenpattionline" set from shared drawing helpers plus a few local ones that place
 * letters or an icon on a plate. The registration at the end makes teenPattiOnlineSet known, and
 * the set it returns pairs names with drawing lambdas. Local helpers that return a bare Canvas
 * feed add, while alertPanel keeps the Picture that addSliced takes. Lambdas that draw text or
 * icons hold fonts by reference, so they may not run after fonts is gone.
 */
#include <string>

#include "avatar.h"
#include "buttons.h"
#include "chips.h"
#include "icons.h"
#include "panels.h"
#include "sets.h"
#include "shape.h"
#include "table.h"

namespace tolvi::artgen {
namespace {

// The scene tints most of its pictures (felt, buttons, rings, shades), so those are drawn light
// and take their colour from the tint.
constexpr Color kLight{235, 235, 235, 255};

// A flat white square looks the same at any stretch and leaves the colour to the tint, so 8 pixels
// are enough for Shade and CardShadow.
Canvas plain(int size) {
  Canvas c(size, size);
  c.fillAll(solid(palette::white));
  return c;
}

Canvas letterDisc(Fonts& fonts, int size, const char* letters) {
  Canvas c(size, size);
  const float r = size / 2.0f;
  // The shadow goes first, one pixel lower and one larger in radius than the face. For size 50 its
  // centre is (25, 26) and its radius 24, so it just reaches the lower edge, while the face has
  // radius 23.
  c.fill(circle(r, r + 1, r - 1), palette::black.withAlpha(80), 2);
  c.fill(circle(r, r, r - 2), kLight);
  fonts.drawCentred(c, letters, {size / 2, palette::ink, Weight::Bold}, r, r);
  return c;
}

// The letter size follows the height alone: a 200 by 90 plate gets size 45, centred on (100, 45),
// whatever the word.
Canvas wordPlate(Fonts& fonts, int width, int height, const char* word, Color fill, Color ink) {
  Picture plate = pill(width, height, fill, palette::white.withAlpha(200), 2);
  fonts.drawCentred(plate.picture, word, {height / 2, ink, Weight::Bold}, width / 2.0f, height / 2.0f);
  // A member of a local is not moved implicitly on return, so without std::move the canvas would
  // be copied. The rest of the Picture is dropped.
  return std::move(plate.picture);
}

// Repeats the panel arguments of PopupPanel, so change both together to keep them alike. The icon
// is centred across the 820 width, 100 pixels above the lower edge.
Picture alertPanel(Fonts& fonts, Icon which) {
  Picture p = panel(820, 520, {kLight, palette::grey, palette::gold, 30, 4, true});
  p.picture.drawCentred(icon(fonts, which, 96, palette::ink.withAlpha(120)), 410, 420);
  return p;
}

}  // namespace

// Named after what the Trivella scene shows with them; the card faces and back come from the
// cards set.
ArtSet teenPattiOnlineSet(Fonts& fonts) {
  ArtSet set("teenpattionline");
  set.add("TableBackground", [&fonts] { return tableBackground(fonts, 1080, 1920, kLight, "TEEN PATTI"); });

  // Header and HUD
  set.addSliced("HeaderButton", [] { return button(140, 100, kLight); });
  set.add("MusicOn", [&fonts] { return icon(fonts, Icon::Music, 100, palette::white); });
  set.add("MusicOff", [&fonts] { return icon(fonts, Icon::MusicOff, 100, palette::white); });
  set.add("HandRankUS", [&fonts] { return wordPlate(fonts, 130, 100, "HANDS", kLight, palette::ink); });
  set.add("RebuyUS", [&fonts] { return wordPlate(fonts, 130, 100, "TOP UP", kLight, palette::ink); });
  set.addSliced("SignalBar", [] { return pill(18, 40, palette::white, palette::white, 0); });
  set.addSliced("PotBack", [] { return pill(400, 90, palette::white, palette::gold, 3); });
  set.add("LoadingIcon", [] { return spinner(140, palette::white); });
  set.add("Shade", [] { return plain(8); });

  // Popups
  set.addSliced("PopupPanel", [] { return panel(820, 520, {kLight, palette::grey, palette::gold, 30, 4, true}); });
  set.addSliced("PopupButton", [] { return button(300, 100, palette::gold); });
  set.addSliced("AlertSitOut", [&fonts] { return alertPanel(fonts, Icon::Back); });
  set.addSliced("AlertNoInternet", [&fonts] { return alertPanel(fonts, Icon::NoWifi); });
  set.addSliced("AlertExit", [&fonts] { return alertPanel(fonts, Icon::Exit); });

  // Seats
  set.add("Ring", [] { return timerRing(190, palette::white); });
  set.addSliced("SeatHolder", [] { return pill(260, 90, palette::white, palette::gold, 2); });
  set.add("DefaultAvatar", [] { return avatar(150, palette::navyLight); });
  set.addSliced("StatusBack", [] { return pill(200, 44, palette::white, palette::white, 0); });
  set.add("Bubble", [] { return bubble(160, 56, palette::white, palette::grey); });
  set.add("DealerIcon", [&fonts] { return letterDisc(fonts, 50, "D"); });
  set.add("WinnerIcon", [&fonts] { return wordPlate(fonts, 120, 40, "WINNER", palette::white, palette::ink); });
  set.add("WinnerFrame", [] { return glowRing(200, palette::white); });
  set.add("CardShadow", [] { return plain(8); });

  // The side show's display
  set.add("SideShowBar", [&fonts] { return wordPlate(fonts, 200, 90, "SIDE SHOW", palette::white, palette::ink); });
  set.addSliced("SideShowPopup", [] { return pill(620, 120, palette::white, palette::gold, 3); });
  set.addSliced("SideShowOutline", [] { return pill(40, 8, palette::white, palette::white, 0); });
  set.addSliced("NeonBar", [] { return pill(60, 8, palette::white, palette::goldLight, 1); });

  // The own win: eight frames of the big-winner plate growing brighter, the winner text and its glow
  for (int i = 0; i < 8; ++i) {
    set.add("BigWin" + std::to_string(i), [&fonts, i] {
      // Dividing by 7, not 8, lets the mix run from 0 in frame 0 to 1 in frame 7; the float
      // literal avoids integer division.
      Picture plate = pill(640, 300, palette::goldDark.mix(palette::goldLight, i / 7.0f), palette::white, 4);
      // The letters grow by 4 per frame, from 110 to 138, around the middle of the 640 by 300
      // plate.
      fonts.drawCentred(plate.picture, "BIG WIN", {110 + 4 * i, palette::white, Weight::Bold}, 320, 150);
      return std::move(plate.picture);
    });
  }
  set.add("WinnerText", [&fonts] { return wordPlate(fonts, 420, 120, "WINNER", palette::gold, palette::white); });
  set.add("WinnerGlow", [] { return glowRing(360, palette::white); });

  // Chips and the own buttons
  set.add("Chip", [] { return chip(56, kLight); });
  set.addSliced("ActionButton", [] { return button(180, 90, kLight); });
  return set;
}

const SetRegistration kRegistration{"teenpattionline", teenPattiOnlineSet};

}  // namespace tolvi::artgen
