/*
 * Checks a card id and takes it apart into suit, rank, wild flag and deck, and builds the name of
 * its face picture from the result. Splitting and checking are separate steps, and a failure in
 * either ends as no card.
 */
#include "pool_rummy_card_id.h"

#include <array>

namespace PoolRummy {

namespace {

// The four parts, or an empty array (all parts empty) when there are not exactly four.
std::array<std::string_view, 4> parts(std::string_view id) {
  std::array<std::string_view, 4> out{};
  std::size_t at = 0;
  for (int i = 0; i < 4; ++i) {
    // The last part takes all that remains, so a fifth part shows up as an underscore left inside
    // it.
    const std::size_t end = i < 3 ? id.find('_', at) : std::string_view::npos;
    if (i < 3 && end == std::string_view::npos) return {};
    out[i] = id.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    at = end + 1;
  }
  if (out[3].find('_') != std::string_view::npos) return {};
  return out;
}

}  // namespace

std::optional<CardId> parseCardId(std::string_view id) {
  const auto p = parts(id);
  // An id that did not split arrives here as four empty parts and is refused.
  if (p[0].empty() || p[1].empty() || p[2].size() != 1 || p[3].size() != 1) return std::nullopt;
  CardId card;
  if (p[3] != "1" && p[3] != "2") return std::nullopt;
  card.deck = p[3][0] - '0';
  if (p[0] == "J" && p[1] == "J" && p[2] == "J") return card;
  if (p[0].size() != 1 || std::string_view("SHDC").find(p[0][0]) == std::string_view::npos) return std::nullopt;
  if (p[2] != "0" && p[2] != "J") return std::nullopt;
  // Two digits at most keep the rank below 100, so the sum cannot overflow.
  if (p[1].size() > 2) return std::nullopt;
  int rank = 0;
  for (char c : p[1]) {
    if (c < '0' || c > '9') return std::nullopt;
    rank = rank * 10 + (c - '0');
  }
  card.suit = p[0][0];
  card.rank = rank;
  card.wild = p[2] == "J";
  return card;
}

std::string cardFaceName(std::string_view id) {
  const auto card = parseCardId(id);
  if (!card) return {};
  if (card->printedJoker()) return "0_0_0";
  return std::string(1, card->suit) + "_" + std::to_string(card->rank) + "_0";
}

}  // namespace PoolRummy
