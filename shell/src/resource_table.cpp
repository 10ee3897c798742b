/*
 * Maps a scene name to its resource bundle's suffix and time scale by a linear search with exact,
 * case-sensitive comparison.
 */
#include "tolvi/shell/resource_table.h"

#include <array>

namespace TolviSDK {
namespace {

// Scenes can share a bundle, as the two Poker_Omaha rows do. An empty suffix marks a known scene
// without one, unlike an unknown name, which gives nullopt. EightBallPool alone states a time
// scale, 2.
constexpr std::array<ResourceRow, 16> kRows{{
    {"Trivella", "/trivellaresources"},
    {"Poker_Omaha5", "/pokerresourcebundle"},
    {"Poker_Omaha_4Card", "/pokerresourcebundle"},
    {"Poker_Texas", "/texasresources"},
    {"LudoClassicMode", "/ludoclassicresources"},
    {"Chess", "/chessresources"},
    {"ChowkaBara", "/chowkabararesources"},
    {"Swapfire", "/swapfireresources"},
    {"Slicewave", "/slicewaveresources"},
    {"Dominoes", "/dominoesresources"},
    {"Yahtzee", "/yahtzeeresources"},
    {"Bingo", "/bingoresources"},
    {"Tambola", "/tambolaresources"},
    {"DUZ", "/snlresourcebundle"},
    {"EightBallPool", "/eightballpoolresource", 2},
    {"PointRummy", ""},
}};

}  // namespace

std::span<const ResourceRow> resourceTable() { return kRows; }

std::optional<ResourceRow> findResourceRow(std::string_view sceneName) {
  for (const ResourceRow& row : kRows) {
    if (row.sceneName == sceneName) return row;
  }
  return std::nullopt;
}

}  // namespace TolviSDK
