/*
 * Formats amounts as short texts, switches scene objects on and off, and holds the random
 * generator that shuffling draws from.
 */
#include "staticlass.h"

#include "tolvi/core/format.h"

namespace OfflineTeenPatti {

std::string Staticlass::GetString(float amount) {
  const double a = amount;
  // The largest bound goes first, because 25,000,000 would also pass the two tests below.
  if (a > 10000000.0) return tolvi::core::formatNoLeadingZero(a / 10000000.0, 2) + "Cr";
  if (a > 100000.0) return tolvi::core::formatNoLeadingZero(a / 100000.0, 2) + "L";
  if (a > 1000.0) return tolvi::core::formatNoLeadingZero(a / 1000.0, 2) + "K";
  return tolvi::core::formatGeneral(amount);
}

void Staticlass::Show(tolvi::core::Object* object) {
  if (object != nullptr) object->setActive(true);
}

void Staticlass::Hide(tolvi::core::Object* object) {
  if (object != nullptr) object->setActive(false);
}

std::mt19937& Staticlass::rng() {
  // Built on the first call and shared by later ones; drawing from it is not synchronised between
  // threads.
  static std::mt19937 generator(static_cast<std::mt19937::result_type>(
      std::chrono::steady_clock::now().time_since_epoch().count()));
  return generator;
}

}  // namespace OfflineTeenPatti
