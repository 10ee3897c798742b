/*
 * Keeps the drawing order of tokens that share a square. Enabled tokens hold themselves in one
 * static list; the ring event walks it and runs each token's layering step, which looks up the
 * square at the token's path step and lets that square hand out orders.
 */
#include "ludo_number_token.h"

#include <algorithm>
#include <string>

#include "coockie_movement.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"

namespace LudoClassic {

namespace {

constexpr const char* kTag = "LudoNumberToken || ";

void order(LudoNumberToken& token, int value) {
  token.sortingOrder = value;
  // The walking token draws by its own order as well.
  if (auto* movement = token.object().getComponent<CoockieMovement>()) movement->setSortingOrder(value);
  tolvi::core::logInfo(std::string(kTag) + "SetLayer || " + token.object().name() + " || order " + std::to_string(value));
}

}  // namespace

void LudoNumberPlayerHome::SetLayer(LudoNumberToken& token) {
  if (tokensOnthisBox.size() < 2) return;
  for (std::size_t k = 0; k < tokensOnthisBox.size(); ++k) {
    LudoNumberToken* listed = tokensOnthisBox[k];
    if (listed == nullptr) continue;
    const int value = CanvasOrder + static_cast<int>(k);
    // With CanvasOrder 10 and the list A1, B1, A2, where A1 asks: A1 gets 10, then 11 in B1's
    // place, and A2 gets 12. B1's own order is untouched, and a null entry still uses up its
    // number.
    order(listed->homeIndex() == token.homeIndex() ? *listed : token, value);
  }
}

std::vector<LudoNumberToken*>& LudoNumberToken::subscribers() {
  static std::vector<LudoNumberToken*> list;
  return list;
}

void LudoNumberToken::OnSetPlayerring(bool val) {
  // A copy: a step may enable or disable tokens.
  const std::vector<LudoNumberToken*> now = subscribers();
  for (LudoNumberToken* token : now) {
    // The copy may hold a token that an earlier step disabled, so the pointer is looked up in the
    // live list before it is used.
    if (std::find(subscribers().begin(), subscribers().end(), token) != subscribers().end()) token->Layer(val);
  }
}

void LudoNumberToken::onEnable() { subscribers().push_back(this); }

void LudoNumberToken::onDisable() { std::erase(subscribers(), this); }

void LudoNumberToken::onStart() { Layer(true); }

void LudoNumberToken::Layer(bool val) {
  // The range is tested before the step is used as an index, so a negative step never reaches the
  // cast.
  if (playerHome == nullptr || MovementStep < 0 || MovementStep >= static_cast<int>(playerHome->way_Point.size()) ||
      playerHome->way_Point[static_cast<std::size_t>(MovementStep)] == nullptr) {
    tolvi::core::logError(std::string(kTag) + object().name() + " || step " + std::to_string(MovementStep) + " is no square of its path");
    return;
  }
  auto* square = playerHome->way_Point[static_cast<std::size_t>(MovementStep)]->object().getComponent<LudoNumberPlayerHome>();
  if (square == nullptr) {
    tolvi::core::logError(std::string(kTag) + object().name() + " || the square of step " + std::to_string(MovementStep) + " has no layering");
    return;
  }
  square->SetLayer(*this);
  if (val && movement_able) object().transform().setLocalScale({1, 1, 1});
}

}  // namespace LudoClassic
