#pragma once
// Playing cards: the 52 faces, the back and the highlight frame, 150x210 pixels (the card size
// the 1920x1080 tables are laid out for). Ranks are 1 (ace) to 13 (king).

#include "canvas.h"
#include "text.h"

#include <array>
#include <string>

namespace tolvi::artgen {

inline constexpr int kCardWidth = 150;
inline constexpr int kCardHeight = 210;

enum class Suit { Spades, Hearts, Clubs, Diamonds };
inline constexpr std::array<Suit, 4> kSuits{Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};

char suitLetter(Suit suit);  // S, H, C, D
char32_t suitGlyph(Suit suit);
Color suitColour(Suit suit);
std::string rankLabel(int rank);  // A, 2 … 10, J, Q, K

// `scale` draws the same design larger (splash images), 1 gives the card size above.
Canvas cardFace(Fonts& fonts, Suit suit, int rank, float scale = 1);
Canvas cardBack(Fonts& fonts, float scale = 1);
// A glowing frame laid over a card to point it out; 20 pixels larger than a card each way.
Canvas cardHighlight();

}  // namespace tolvi::artgen
