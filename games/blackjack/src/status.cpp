#include "status.h"

#include "tolvi/prefs/store.h"

namespace Blackjack {

bool Status::read(std::string_view key) {
  const tolvi::prefs::Store* store = tolvi::prefs::Store::current();
  // Absent (or of another type, which the store reads as absent) counts as on.
  return store == nullptr || store->getInt(key, 1) == 1;
}

void Status::write(std::string_view key, bool on) {
  if (tolvi::prefs::Store* store = tolvi::prefs::Store::current()) store->setInt(key, on ? 1 : 0);
}

}  // namespace Blackjack
