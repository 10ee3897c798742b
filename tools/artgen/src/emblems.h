#pragma once
// The emblem of each game, drawn large at the centre of its splash: what a player recognises the
// game by (a fan of cards, dice, a board, a chess knight …).

#include "canvas.h"
#include "text.h"

namespace tolvi::artgen {

enum class Emblem {
  SpadeFan, ThreeCards, Rummy, PokerHand, Blackjack, Solitaire, Ludo, SnakesAndLadders, ChowkaBara, Chess, Dominoes,
  NumberBoard, BingoCard, Dice, Gems, Fruit, Platform,
};

// Draws the emblem centred on (cx, cy) within about `size` pixels.
void drawEmblem(Canvas& canvas, Fonts& fonts, Emblem emblem, float cx, float cy, float size);

}  // namespace tolvi::artgen
