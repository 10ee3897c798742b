#pragma once
// The texts of the table information and how-to-play panels by the table's kind.

#include <string>
#include <string_view>

#include "poker_enums.h"

namespace Merge_Poker {

struct TableInfoTexts {
  std::string stakeText;
  std::string modeText;
  std::string limitText;
};

// The table information panel: the lobby's stakes "min/max", the mode ("AOF" on all-in-or-fold
// tables) and the limit.
TableInfoTexts tableInfoTexts(TableKind kind, float minEntryFee, float maxEntryFee);

// The table's mode text written on a rejoin: "Hold'em - " or "Omaha - " by the lobby's game mode
// name (all-in-or-fold: Omaha only for "AIFPLO"; otherwise Hold'em for any name containing "NLH"),
// then half the boot value, "/" and the boot value.
std::string tableModeInfoText(std::string_view gameModeName, bool aif, float bootValue);

// The how-to-play tab label of the table's mode.
std::string howToPlayModeLabel(TableKind kind);

// The rules text with "five cards" naming the table's hole cards.
std::string holeCardRules(const std::string& text, Mode mode);

// The AIF rule lines shown: 0 to 2 for Hold'em, 3 to the last for the Omaha modes.
bool aifLineShown(Mode mode, int line);

}  // namespace Merge_Poker
