/*
 * Provides one shared do-nothing table, built on first use.
 */
#include "bingo_table.h"

#include "bingo_null_table.h"

namespace Bingo {

BingoTable& BingoTable::none() {
  static NullBingoTable table;
  return table;
}

}  // namespace Bingo
