#pragma once
// A token container: the object that the tokens standing on a tile are children of. It lays them
// out by the layout table, creates a player's tokens (on the player's start tile) and, on the
// centre tile, holds the four home areas.
//
// Rules:
// - `Off`: with `isHome` nothing moves; otherwise n children take the table's entry for n (the
//   last entry past the table's end): its size and, in child order, its offsets.
// - `TokenGenerate` first destroys the tokens this container made and those of the profile, then
//   makes one token per `posVector` entry, under the profile's token holder.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "chowka_token_type.h"
#include "tolvi/core/component.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/geometry.h"
#include "tolvi/ui/sprite.h"

namespace Quelvar::Chowka_Bara {

class TokenController;
class DestinationTilesHandling;
class PlayingProfileController;
class Temp;

class TokenManager : public tolvi::core::Component {
 public:
  std::shared_ptr<tolvi::ui::Sprite> mySprite;
  bool isHome = false;
  std::vector<tolvi::ui::Vec2> posVector;
  std::vector<tolvi::core::Ref<TokenController>> tokenControllerList;
  tolvi::core::Template tokenTemplate;
  std::string myTag;
  TokenType tokenType = TokenType::RED;
  std::vector<DestinationTilesHandling*> destinationHandling;
  // The scene's layout table (the game manager's `tokenSetObject`).
  Temp* layout = nullptr;

  void Off();
  void TokenSizing(int count, tolvi::ui::Vec2 size);
  void TokenGenerate(PlayingProfileController& profile);
  DestinationTilesHandling* DestinationHandling(std::string_view token);
  void DestinationTokenArranging(TokenController& token, std::string_view name);
};

}  // namespace Quelvar::Chowka_Bara
