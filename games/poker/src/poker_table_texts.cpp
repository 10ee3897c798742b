/*
 * Turns a table's kind, mode, stakes and boot value into short panel strings. The functions keep
 * no state and don't call one another, so they can be used alone and in any order. Amounts go
 * through formatGeneral; the other words are fixed and picked by enum value, by the mode name or
 * by a search in the given text.
 */
#include "poker_table_texts.h"

#include "tolvi/core/format.h"

namespace Merge_Poker {

std::string tableModeInfoText(std::string_view gameModeName, bool aif, float bootValue) {
  // An unknown name falls to opposite sides: Hold'em on an AIF table, Omaha on the others.
  const bool omaha = aif ? gameModeName == "AIFPLO" : gameModeName.find("NLH") == std::string_view::npos;
  return std::string(omaha ? "Omaha - " : "Hold'em - ") + tolvi::core::formatGeneral(bootValue * 0.5f) + "/" +
         tolvi::core::formatGeneral(bootValue);
}

TableInfoTexts tableInfoTexts(TableKind kind, float minEntryFee, float maxEntryFee) {
  TableInfoTexts t;
  t.stakeText = tolvi::core::formatGeneral(minEntryFee) + "/" + tolvi::core::formatGeneral(maxEntryFee);
  t.limitText = kind.limitType == LimitType::potLimit ? "Pot Limit" : "No Limit";
  if (kind.variant == GameVariant::AIF) {
    t.modeText = "AOF";
  } else {
    t.modeText = kind.mode == Mode::texas ? "Hold'em" : kind.mode == Mode::omahaFive ? "OmahaFive" : "Omaha";
  }
  return t;
}

std::string howToPlayModeLabel(TableKind kind) {
  const bool aif = kind.variant == GameVariant::AIF;
  switch (kind.mode) {
    case Mode::omaha: return aif ? "AOF Omaha" : "Omaha";
    case Mode::texas: return aif ? "AOF Hold'em" : "Hold'em";
    case Mode::omahaFive: return "Omaha 5";
  }
  return "Hold'em";
}

std::string holeCardRules(const std::string& text, Mode mode) {
  const std::string from = "five cards";
  const std::string to = mode == Mode::omaha ? "four cards" : mode == Mode::omahaFive ? "five cards" : "two cards";
  std::string out = text;
  // The search goes on behind the inserted words, so the loop ends even when both phrases are the
  // same, as they are for omahaFive.
  for (std::size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + to.size())) {
    out.replace(at, from.size(), to);
  }
  return out;
}

bool aifLineShown(Mode mode, int line) {
  if (line < 0) return false;
  return mode == Mode::texas ? line <= 2 : line >= 3;
}

}  // namespace Merge_Poker
