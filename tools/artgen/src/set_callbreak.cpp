/*
 * Draws the pictures of the call break table: seats, header, buttons, side menu, popups, network
 * states, score board and tutorial. callBreakSet gives each picture a name and a function that
 * paints it, with the sizes and colours written at the call, so a change of look is mostly a
 * change of arguments here. Plates and panels go in through addSliced with the borders their
 * drawing functions return; icons, rings and pictures with fixed contents go in through add. The
 * fonts are held by reference and must outlive the set's use.
 */
#include "avatar.h"
#include "buttons.h"
#include "cards.h"
#include "chips.h"
#include "icons.h"
#include "panels.h"
#include "pointer.h"
#include "sets.h"
#include "splash.h"
#include "table.h"

namespace tolvi::artgen {
namespace {

// An icon on a round button, as on the table's corner buttons.
Canvas iconButton(Fonts& fonts, Icon which, Color base) {
  // The button is 96 across, so its centre is 48, and a 52 pixel icon leaves 22 on each side. The
  // unnamed namespace keeps this apart from the blackjack helper of the same name, which uses 80.
  Canvas c = roundButton(96, base, palette::gold);
  c.drawCentred(icon(fonts, which, 52, palette::white), 48, 48);
  return c;
}

}  // namespace

// Named after the fields of the Call Break scene that show them, so its settings can refer to
// them plainly; the card faces come from the cards set.
ArtSet callBreakSet(Fonts& fonts) {
  ArtSet set("callbreak");
  set.add("TableBG", [=, &fonts] { return tableBackground(fonts, kSplashWidth, kSplashHeight, palette::felt, "CALL BREAK"); });

  // Seats
  set.add("DefaultAvatar", [=] { return avatar(120, palette::blue); });
  // The same 120 pixels as DefaultAvatar and the dark disc below, so each can take another's place
  // or lie over it. The rings are drawn larger, from 136 up, to surround the picture.
  set.add("emptyProfileImage", [=] { return emptyAvatar(120); });
  set.add("ProfileGlow", [=] { return frameRing(136, palette::white, 5); });
  set.add("goldBorder", [=] { return frameRing(140, palette::gold, 7); });
  set.add("timerImage", [=] { return timerRing(140, palette::timerGreen); });
  // Matches timerImage in everything but colour, so the scene can switch to it in mid-countdown
  // without the ring shifting.
  set.add("redTimerImage", [=] { return timerRing(140, palette::timerRed); });
  set.add("greenDot", [=] { return glowDot(24, palette::timerGreen); });
  set.add("redDot", [=] { return glowDot(24, palette::timerRed); });
  set.add("darkImageForBetterView", [=] { return darkDisc(120, 150); });
  set.add("profileHighLight", [=] { return glowRing(176, palette::gold); });
  set.addSliced("PlayerNamePlate", [=] { return pill(220, 52, palette::night.withAlpha(220), palette::gold); });
  set.addSliced("AwayBadge", [=] { return pill(150, 40, palette::red, palette::redDark); });
  set.add("BidBG", [=] { return bubble(120, 86, palette::navy, palette::gold); });
  // Painted in place, as no other picture shares it.
  set.add("DealerIcon", [&fonts] {
    Canvas dealer(48, 48);
    dealer.fill(circle(24, 24, 22), palette::goldDark);
    // The gradient's ends, 4 and 44, are the top and bottom of this circle: 24 - 20 and 24 + 20.
    // The darker disc behind it has radius 22, which leaves a 2 pixel rim.
    dealer.fill(circle(24, 24, 20), vertical(4, palette::goldLight, 44, palette::gold));
    fonts.drawCentred(dealer, "D", {26, palette::ink, Weight::Bold}, 24, 24);
    return dealer;
  });

  // Header and pot
  set.addSliced("HeaderBG", [=] { return panel(480, 110, {palette::night.withAlpha(235), palette::night.withAlpha(235), palette::gold, 20, 2, true}); });
  set.addSliced("WalletBG", [=] { return pill(280, 60, palette::night.withAlpha(220), palette::gold); });
  set.addSliced("PotBG", [=] { return pill(220, 64, palette::black.withAlpha(150), palette::gold); });
  set.add("BootCollect", [=, &fonts] { return coin(fonts, 56); });

  // Buttons
  set.add("EnableSideMenuBtn", [=] { return roundButton(96, palette::navyLight, palette::gold); });
  // Same size as the enabled button, with both colours swapped for greys, so changing state does
  // not move anything.
  set.add("DisableSideMenuBtn", [=] { return roundButton(96, palette::greyDark, palette::grey); });
  set.add("menu", [=, &fonts] { return icon(fonts, Icon::Menu, 56, palette::white); });
  set.add("backMenu", [=, &fonts] { return icon(fonts, Icon::Close, 56, palette::white); });
  set.add("LeaveTableBtn", [=, &fonts] { return iconButton(fonts, Icon::Exit, palette::red); });
  set.add("ScoreBoardBtn", [=, &fonts] { return iconButton(fonts, Icon::ScoreBoard, palette::navyLight); });
  set.add("InfoBtn", [=, &fonts] { return iconButton(fonts, Icon::Info, palette::navyLight); });
  set.add("HelpBtn", [=, &fonts] { return iconButton(fonts, Icon::Help, palette::navyLight); });
  set.add("CloseBtn", [=, &fonts] { return iconButton(fonts, Icon::Close, palette::red); });
  set.addSliced("btn_Common_enable", [=] { return button(260, 88, palette::blue); });
  set.addSliced("GreenBtn", [=] { return button(260, 88, palette::green); });
  set.addSliced("RedBtn", [=] { return button(260, 88, palette::red); });
  // Shares the 260 by 88 size of the coloured buttons, so any of them can be replaced by it in the
  // same slot.
  set.addSliced("DisabledBtn", [=] { return button(260, 88, palette::grey); });
  set.addSliced("NormalBidButton", [=] { return squareButton(110, palette::navyLight, palette::gold); });
  set.addSliced("GreenBidButton", [=] { return squareButton(110, palette::green, palette::goldLight); });
  set.add("selectSprite", [=] { return toggleSwitch(true); });
  set.add("deselectSprite", [=] { return toggleSwitch(false); });

  // Side menu
  set.addSliced("SideMenuBG", [=] { return panel(480, 600, {palette::navyLight, palette::night, palette::gold, 28, 3, true}); });
  // The side menu's icons differ only in name and symbol, so a new entry needs just one more pair
  // here.
  const std::pair<const char*, Icon> menuIcons[] = {{"SoundIcon", Icon::Sound}, {"MusicIcon", Icon::Music},
                                                    {"VibrateIcon", Icon::Vibrate}, {"InfoIcon", Icon::Info},
                                                    {"HelpIcon", Icon::Help},     {"ExitIcon", Icon::Exit}};
  // which = which makes a copy under the same name, because before C++20 a lambda cannot capture a
  // structured binding directly. The copy also outlives the loop.
  for (const auto& [name, which] : menuIcons) set.add(name, [which = which, &fonts] { return icon(fonts, which, 56, palette::gold); });

  // Popups and toasts
  set.addSliced("PopupBG", [=] { return panel(720, 480, {palette::navyLight, palette::night, palette::gold, 36, 4, true}); });
  // darker(0.1f) takes a tenth off each channel: gold 242, 193, 78 becomes 218, 174, 70, with the
  // alpha unchanged.
  set.addSliced("PopupTitleBG", [=] { return pill(440, 76, palette::gold.darker(0.1f), palette::goldLight, 3); });
  // Alpha 170 is two thirds of 255, so the table stays dimly visible behind a popup.
  set.addSliced("PopupBackdrop", [=] { return backdrop(170); });
  set.addSliced("TopMsgBG", [=] { return pill(760, 76, palette::night.withAlpha(235), palette::gold); });
  set.addSliced("CenterMsgBG", [=] { return pill(900, 116, palette::night.withAlpha(235), palette::gold, 3); });
  set.addSliced("TopMsgBGBig", [=] { return pill(1200, 130, palette::redDark.withAlpha(240), palette::gold, 3); });
  set.add("noInternetImage", [&fonts] {
    Canvas offline(180, 180);
    offline.fill(circle(90, 90, 88), palette::night);
    offline.fill(ring(90, 90, 86, 3), palette::gold);
    // Centred at y 86, 4 pixels above the disc's middle of 90.
    offline.drawCentred(icon(fonts, Icon::NoWifi, 110, palette::white), 90, 86);
    return offline;
  });
  set.add("Loader", [=] { return spinner(96, palette::white); });
  set.add("ImagePreloader", [=] { return spinner(48, palette::white); });

  // Network indicator, best to worst
  set.add("goodSprite", [=] { return signalBars(4, palette::timerGreen); });
  // The pictures share one canvas size and bar layout, and only the lit count, the colour and the
  // final cross change. An orange bar means low and a red one means bad.
  set.add("normal1Sprite", [=] { return signalBars(3, palette::timerGreen); });
  set.add("normal2Sprite", [=] { return signalBars(2, palette::gold); });
  set.add("lowSprite", [=] { return signalBars(1, palette::orange); });
  set.add("badSprite", [=] { return signalBars(1, palette::timerRed); });
  set.add("noInternetSprite", [=] { return signalBars(0, palette::timerRed, true); });

  // Score board
  set.addSliced("ScoreBoardBG", [=] { return panel(1500, 900, {palette::navyLight, palette::night, palette::gold, 40, 4, true}); });
  set.addSliced("ScoreBoardHeader", [=] { return row(1400, 96, palette::gold.withAlpha(60)); });
  // White at alpha 22 here and 10 for the alternate row, about 9 and 4 percent, lets the board's
  // gradient show through while neighbouring rows stay distinct.
  set.addSliced("ScoreRow", [=] { return row(1400, 70, palette::white.withAlpha(22)); });
  set.addSliced("ScoreRowAlt", [=] { return row(1400, 70, palette::white.withAlpha(10)); });
  // As tall as a score row, 70, so it marks part of a row without spilling into the next.
  set.addSliced("HighlightMask", [=] { return row(220, 70, palette::gold.withAlpha(70)); });
  set.add("WinnerMark", [=] { return crown(72, 56); });
  set.addSliced("TooltipBG", [=] { return pill(320, 56, palette::ink.withAlpha(235), palette::grey); });

  // Tutorial
  set.add("HandPointer", [=] { return pointingHand(100, 130); }, {std::nullopt, std::array<double, 2>{0.44, 0.97}});
  // The style's values are given by position: top, bottom, edge, radius, edge width, shadow.
  // Reordering the fields of PanelStyle would change their meaning here. This is a panel and not a
  // bubble(), so it has slice borders and no tail; radius 28 with the shadow margin gives borders
  // of 40.
  set.addSliced("TutorialBubble", [=] { return panel(640, 260, {palette::cardFace, palette::cardFace.darker(0.06f), palette::gold, 28, 4, true}); });
  set.addSliced("SkipBtn", [=] { return button(200, 72, palette::grey); });
  return set;
}

// Registers callBreakSet under the name accepted by --set. The picture names above are the link to
// the scene's settings, while this one only selects the set.
const SetRegistration kRegistration{"callbreak", callBreakSet};

}  // namespace tolvi::artgen
