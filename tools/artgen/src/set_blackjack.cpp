/*
 * Draws the pictures of the blackjack table, from seat badges and header buttons to emoji frames.
 * blackjackSet pairs each name with a function that paints one picture, and the helpers above it
 * fix the sizes and colours that pictures of one kind share. Words are painted into their badges,
 * so those are added at a fixed size, while plain plates are added with borders for stretching.
 * Functions that write text hold a reference to the caller's fonts, which must outlive the set's
 * use.
 */
#include <string>

#include "avatar.h"
#include "buttons.h"
#include "emoji_faces.h"
#include "icons.h"
#include "panels.h"
#include "sets.h"
#include "splash.h"
#include "table.h"

namespace tolvi::artgen {
namespace {

// A badge with its word written in, as the seats' status and action badges show them.
Canvas wordBadge(Fonts& fonts, int width, int height, Color fill, const char* word) {
  // Borrows the pill's drawing but drops its slice borders: a stretched badge would distort the
  // word. The text is half the height, so a 44 pixel badge gets size 22.
  Picture badge = pill(width, height, fill, palette::white.withAlpha(200), 2);
  fonts.drawCentred(badge.picture, word, {height / 2, palette::white, Weight::Bold}, width / 2.0f, height / 2.0f);
  // A member of a local is not moved implicitly on return; without std::move the canvas would be
  // copied.
  return std::move(badge.picture);
}

Canvas iconButton(Fonts& fonts, Icon which, Color base) {
  Canvas c = roundButton(80, base, palette::gold);
  // The icon is centred on the 80 pixel button, which leaves 18 pixels on each side of its 44.
  // Change the button's size and the centre has to follow.
  c.drawCentred(icon(fonts, which, 44, palette::white), 40, 40);
  return c;
}

Canvas letterButton(Fonts& fonts, const char* letters, Color base) {
  // Takes text in place of an Icon, for signs the enum has no entry for, such as "<>" and ":)".
  Canvas c = roundButton(80, base, palette::gold);
  fonts.drawCentred(c, letters, {30, palette::white, Weight::Bold}, 40, 40);
  return c;
}

// The total badge: a round plate the number is written on.
Canvas sumPlate(Color fill) {
  Canvas c(64, 64);
  // One pixel lower and one wider than the plate, so a soft dark rim shows mainly below it.
  c.fill(circle(32, 33, 30), palette::black.withAlpha(90), 3);
  // The gradient is centred at (24, 22), up and to the left of the plate's own centre, which makes
  // the plate look domed.
  c.fill(circle(32, 32, 29), radial({24, 22}, 40, fill.lighter(0.3f), fill.darker(0.15f)));
  c.fill(ring(32, 32, 28, 2), palette::white.withAlpha(210));
  return c;
}

Canvas arrow(bool pointsRight) {
  Canvas c(28, 40);
  const float tip = pointsRight ? 26 : 2;
  const float base = pointsRight ? 4 : 24;
  c.fill(polygon({{base, 2}, {tip, 20}, {base, 38}}), palette::gold);
  return c;
}

// The position in this array becomes the n in "Emoji<n>_<k>", so Smile is 0 and Love is 5.
// Reordering would put other faces under the existing names; add new ones at the end.
constexpr Face kFaces[] = {Face::Smile, Face::Laugh, Face::Wow, Face::Sad, Face::Angry, Face::Love};
// Sets both how many frames are drawn and the total handed to emojiFrame, so the cycle stays whole
// if it changes.
constexpr int kEmojiFrames = 8;

}  // namespace

// Named after what the Blackjack scene shows with them; the card faces, avatars, buttons, panels
// and toggles come from the cards and common sets.
ArtSet blackjackSet(Fonts& fonts) {
  ArtSet set("blackjack");
  set.add("TableBG", [&fonts] { return tableBackground(fonts, kSplashWidth, kSplashHeight, palette::felt, "BLACKJACK"); });

  // Seats
  set.add("SeatGlow", [] { return glowRing(150, palette::gold); });
  set.add("TurnRing", [] { return timerRing(134, palette::timerGreen); });
  set.add("SumLow", [] { return sumPlate(palette::blue); });
  set.add("SumHigh", [] { return sumPlate(palette::red); });
  set.add("StatusWatching", [&fonts] { return wordBadge(fonts, 160, 44, palette::greyDark, "WATCHING"); });
  set.add("StatusBust", [&fonts] { return wordBadge(fonts, 160, 44, palette::red, "BUST"); });
  set.add("StatusLost", [&fonts] { return wordBadge(fonts, 160, 44, palette::redDark, "LOST"); });
  set.add("StatusWin", [&fonts] { return wordBadge(fonts, 160, 44, palette::green, "WINNER"); });
  set.add("StatusLeft", [&fonts] { return wordBadge(fonts, 160, 44, palette::grey, "LEFT"); });
  set.add("ActionHit", [&fonts] { return wordBadge(fonts, 120, 40, palette::orange, "HIT"); });
  set.add("ActionStand", [&fonts] { return wordBadge(fonts, 120, 40, palette::teal, "STAND"); });
  set.add("ArrowLeft", [] { return arrow(true); });
  set.add("ArrowRight", [] { return arrow(false); });

  // Header
  set.add("LeaveBtn", [&fonts] { return iconButton(fonts, Icon::Exit, palette::red); });
  set.add("SettingBtn", [&fonts] { return iconButton(fonts, Icon::Settings, palette::navyLight); });
  set.add("HowToPlayBtn", [&fonts] { return iconButton(fonts, Icon::Help, palette::navyLight); });
  set.add("HistoryBtn", [&fonts] { return iconButton(fonts, Icon::ScoreBoard, palette::navyLight); });
  set.add("InfoBtn", [&fonts] { return iconButton(fonts, Icon::Info, palette::navyLight); });
  set.add("SwitchBtn", [&fonts] { return letterButton(fonts, "<>", palette::purple); });
  set.add("EmojiBtn", [&fonts] { return letterButton(fonts, ":)", palette::orange); });
  set.add("CloseBtn", [&fonts] { return iconButton(fonts, Icon::Close, palette::red); });
  set.addSliced("WalletBG", [] { return pill(200, 60, palette::night.withAlpha(220), palette::gold); });
  set.add("NetFast", [] { return signalBars(4, palette::timerGreen); });
  // There are three connected levels here, so the bars jump from four to two.
  set.add("NetMedium", [] { return signalBars(2, palette::gold); });
  set.add("NetBad", [] { return signalBars(1, palette::timerRed); });
  set.add("NetNone", [] { return signalBars(0, palette::timerRed, true); });

  // Action buttons and their labels
  set.addSliced("StandBtn", [] { return button(170, 70, palette::teal); });
  set.addSliced("HitBtn", [] { return button(170, 70, palette::orange); });
  set.addSliced("FoldBtn", [] { return button(170, 70, palette::red); });
  set.addSliced("Tooltip", [] { return pill(220, 70, palette::ink.withAlpha(235), palette::grey); });
  // Added without borders, since bubble returns a bare canvas: stretching would pull its tail out
  // of shape.
  set.add("Bubble", [] { return bubble(900, 150, palette::night.withAlpha(240), palette::gold); });

  // Previous history
  set.addSliced("RowWin", [] { return row(1300, 104, palette::green.withAlpha(70)); });
  // White at alpha 24 is about 9 percent, so the losing row is a faint tint next to the green one
  // at 70.
  set.addSliced("RowLose", [] { return row(1300, 104, palette::white.withAlpha(24)); });
  set.add("HistoryWin", [&fonts] { return wordBadge(fonts, 160, 50, palette::green, "WON"); });
  set.add("HistoryLose", [&fonts] { return wordBadge(fonts, 160, 50, palette::redDark, "LOST"); });
  set.add("HistoryFold", [&fonts] { return wordBadge(fonts, 160, 50, palette::grey, "FOLD"); });
  set.add("HistoryLeft", [&fonts] { return wordBadge(fonts, 160, 50, palette::greyDark, "LEFT"); });

  // Emoji frames: "Emoji<n>_<k>"
  for (int n = 0; n < static_cast<int>(std::size(kFaces)); ++n) {
    // Six faces with eight frames make 48 pictures, from "Emoji0_0" to "Emoji5_7".
    for (int k = 0; k < kEmojiFrames; ++k) {
      // The face and frame number are copied into the function, because both loop variables are
      // gone once the loops end.
      set.add("Emoji" + std::to_string(n) + "_" + std::to_string(k), [face = kFaces[n], k] {
        return emojiFrame(face, k, kEmojiFrames, 110);
      });
    }
  }
  return set;
}

// Ties the name used with --set to the function that builds the set. It has to match the name
// given to ArtSet above, as nothing here compares them.
const SetRegistration kRegistration{"blackjack", blackjackSet};

}  // namespace tolvi::artgen
