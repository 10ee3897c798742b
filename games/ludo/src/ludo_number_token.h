#pragma once
// The token layering component and the square it asks: a token standing on a path square orders
// itself among the tokens the square lists, and every enabled token re-runs that step when the
// static ring event is raised.
//
// Rules:
// - A square with fewer than two listed tokens changes nothing. Otherwise, for each position k of
//   the list: a token of the same home as the asking one gets order `CanvasOrder` + k, and for a
//   token of another home the asking token itself takes `CanvasOrder` + k (so it ends above the
//   other homes' tokens listed before it). Each assignment is logged with the token's name.
// - The step runs at the token's start and at each `OnSetPlayerring(v)`; with v true and
//   `movement_able` the token's scale returns to 1.
// - `MovementStep` outside the path, or a square without the component, is logged and skipped.

#include <functional>
#include <vector>

#include "ludo_numbers_player_home.h"
#include "tolvi/core/component.h"

namespace LudoClassic {

class LudoNumberToken;

// A path square's layering: its base order and the tokens listed on it.
class LudoNumberPlayerHome : public tolvi::core::Component {
 public:
  int playerIndex = 0;
  int CanvasOrder = 0;
  std::vector<LudoNumberToken*> tokensOnthisBox;

  void SetLayer(LudoNumberToken& token);
};

class LudoNumberToken : public tolvi::core::Component {
 public:
  int tokenIndex = 0;
  int MovementStep = 0;
  LudoNumbersPlayerHome* playerHome = nullptr;
  bool movement_able = true;
  int sortingOrder = 0;

  // Raises the ring event for every enabled token.
  static void OnSetPlayerring(bool val);
  int homeIndex() const { return playerHome != nullptr ? playerHome->playerIndex : -1; }

 protected:
  void onEnable() override;
  void onDisable() override;
  void onStart() override;

 private:
  void Layer(bool val);
  static std::vector<LudoNumberToken*>& subscribers();
};

}  // namespace LudoClassic
