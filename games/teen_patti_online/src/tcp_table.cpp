/*
 * Provides one shared do-nothing table, created on first use, for callers with none attached.
 */
#include "tcp_table.h"

namespace TeenPatti {

TCP_Table& TCP_Table::none() {
  static TCP_Table table;
  return table;
}

}  // namespace TeenPatti
