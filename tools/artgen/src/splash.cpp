/*
 * Composes full-screen pictures in layers: a radial background in one hue, an emblem, then text.
 * The platform picture and the game pictures share the background and differ in hue, emblem,
 * wording and placement. One table supplies the hue, title and emblem of each game, and a game's
 * picture is drawn from one row of it. Later layers cover earlier ones, so the order of the draw
 * calls matters.
 */
#include "splash.h"

namespace tolvi::artgen {
namespace {

Canvas background(Color hue) {
  Canvas c(kSplashWidth, kSplashHeight);
  const float cx = kSplashWidth / 2.0f;
  c.fillAll(radial({cx, kSplashHeight * 0.42f}, kSplashWidth * 0.7f, hue.lighter(0.08f), hue.darker(0.72f)));
  // Wide soft rings behind the emblem.
  for (int i = 1; i <= 3; ++i) {
    // For i = 1, 2, 3 the radii are 390, 520 and 650 and the alphas 26, 18 and 10, so the rings
    // fade outwards. From i = 5 the alpha would be negative and wrap round to a high value in the
    // cast.
    c.fill(ring(cx, kSplashHeight * 0.42f, 260.0f + i * 130, 2), palette::white.withAlpha(static_cast<std::uint8_t>(34 - i * 8)));
  }
  return c;
}

void wordmark(Canvas& c, Fonts& fonts, float y) {
  fonts.drawCentred(c, "TOLVI", {40, palette::gold, Weight::Bold}, kSplashWidth / 2.0f, y);
}

}  // namespace

const std::vector<GameSplash>& gameSplashes() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<GameSplash> games = {
      {"CallBreak", "Call Break", palette::felt, Emblem::SpadeFan},
      {"TeenPatti", "Teen Patti", palette::redDark, Emblem::ThreeCards},
      {"OfflineTeenPatti", "Teen Patti Offline", palette::purple, Emblem::ThreeCards},
      {"PoolRummy", "Pool Rummy", palette::teal, Emblem::Rummy},
      {"Poker", "Poker", palette::navyLight, Emblem::PokerHand},
      {"Blackjack", "Blackjack", palette::feltDark, Emblem::Blackjack},
      {"Solitaire", "Solitaire", palette::blueDark, Emblem::Solitaire},
      {"Ludo", "Ludo", palette::blue, Emblem::Ludo},
      {"SnakesAndLadders", "Snakes & Ladders", palette::greenDark, Emblem::SnakesAndLadders},
      {"ChowkaBara", "Chowka Bara", palette::orange.darker(0.3f), Emblem::ChowkaBara},
      {"Chess", "Chess", palette::greyDark, Emblem::Chess},
      {"Dominoes", "Dominoes", palette::redDark.darker(0.2f), Emblem::Dominoes},
      {"Tambola", "Tambola", palette::navy, Emblem::NumberBoard},
      {"Bingo", "Bingo", palette::purple.darker(0.2f), Emblem::BingoCard},
      {"Yahtzee", "Yahtzee", palette::red, Emblem::Dice},
      {"Swapfire", "Swapfire", palette::night, Emblem::Gems},
      {"Slicewave", "Slicewave", palette::teal.darker(0.3f), Emblem::Fruit},
  };
  return games;
}

Canvas platformSplash(Fonts& fonts) {
  Canvas c = background(palette::navy);
  drawEmblem(c, fonts, Emblem::Platform, kSplashWidth / 2.0f, 420, 300);
  fonts.drawCentred(c, "TOLVI", {150, palette::white, Weight::Bold, 0}, kSplashWidth / 2.0f, 720);
  fonts.drawCentred(c, "Games for everyone", {44, palette::textMuted, Weight::Regular}, kSplashWidth / 2.0f, 865);
  return c;
}

Canvas gameSplash(Fonts& fonts, const GameSplash& game) {
  Canvas c = background(game.hue);
  drawEmblem(c, fonts, game.emblem, kSplashWidth / 2.0f, 440, 420);
  Canvas title = fonts.render(game.title, {120, palette::white, Weight::Bold});
  // The shadow is the title tinted dark, 4 pixels right and 8 down; it goes in first so that the
  // white letters cover it.
  c.drawCentred(title.tinted(palette::black.withAlpha(120)), kSplashWidth / 2.0f + 4, 808);
  c.drawCentred(title, kSplashWidth / 2.0f, 800);
  wordmark(c, fonts, 980);
  return c;
}

}  // namespace tolvi::artgen
