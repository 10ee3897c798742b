/*
 * Holds one shared do-nothing table, built on the first none() call.
 */
#include "pool_rummy_table.h"

namespace PoolRummy {

PoolRummyTable& PoolRummyTable::none() {
  static PoolRummyTable nothing;
  return nothing;
}

}  // namespace PoolRummy
