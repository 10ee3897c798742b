/*
 * Reads and writes the switches in the current preference store; without a store, switches read on
 * and writes are dropped.
 */
#include "tambola_status.h"

#include "tolvi/prefs/store.h"

namespace Tambola {

bool Status::read(std::string_view key) {
  auto* store = tolvi::prefs::Store::current();
  return store == nullptr || store->getInt(key, 1) == 1;
}

void Status::write(std::string_view key, bool on) {
  if (auto* store = tolvi::prefs::Store::current()) store->setInt(key, on ? 1 : 0);
}

}  // namespace Tambola
