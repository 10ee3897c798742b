/*
 * Turns a colour name into a board colour index and paints the homes from it. The name goes from
 * the preference store through `CheckColor` to `ChangeBordColor`, which sets the paths' colour
 * names, the pictures and the tokens.
 */
#include "board_manager.h"

#include "ludo_board_rules.h"
#include "ludo_host_config.h"
#include "tolvi/prefs/store.h"

namespace LudoClassic {

namespace {
constexpr std::string_view kSelectedColor = "selectedColor";
}

void BoardManager::ColourFromPreference() {
  auto* store = tolvi::prefs::Store::current();
  if (store == nullptr) return;
  // Stored before it is read, so the host's colour replaces an earlier one and stays for later
  // starts without one. With neither, red is used.
  const auto& colour = hostConfig().gameData.TokenColor;
  if (colour.present()) store->setString(kSelectedColor, colour.str());
  CheckColor(store->has(kSelectedColor) ? store->getString(kSelectedColor, "red") : std::string("red"));
}

void BoardManager::CheckColor(std::string_view color) {
  if (auto index = boardColourIndex(color)) ChangeBordColor(*index);
}

void BoardManager::ChangeBordColor(int colorIndex) {
  ownColour = colorIndex;
  for (int home = 0; home < 4; ++home) {
    // With own colour 3 (red), homes 0 to 3 get 3, 0, 1 and 2. `kNames` must keep the order of
    // `colours`.
    const int index = homeColourIndex(colorIndex, home);
    const tolvi::core::Color c = colours[static_cast<std::size_t>(index)];
    constexpr COLOR kNames[4] = {COLOR::green, COLOR::blue, COLOR::yellow, COLOR::red};
    if (LudoNumbersPlayerHome* path = homes[static_cast<std::size_t>(home)]) path->color = kNames[index];
    for (tolvi::ui::Image* image : homeImages[static_cast<std::size_t>(home)]) {
      if (image != nullptr) image->setColor(c);
    }
    for (CoockieMovement* token : homeTokens[static_cast<std::size_t>(home)]) {
      if (token == nullptr) continue;
      token->myColor = c;
      if (auto* image = token->image()) image->setColor(c);
    }
  }
}

}  // namespace LudoClassic
