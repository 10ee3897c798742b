#pragma once
// One tile of the board: the tokens standing on it are children of its token container, its
// occupant list is the container's list, and its step flash fades over 0.3 s of real time.

#include "chowka_color32.h"
#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/image.h"

namespace Quelvar::Chowka_Bara {

class TokenManager;
class TokenController;
class DestinationTilesHandling;

class TilesController : public tolvi::core::Component {
 public:
  static constexpr double kFlashFade = 0.3;  // seconds of real time

  tolvi::core::Object* tokenParent = nullptr;
  TokenManager* tokenManager = nullptr;
  DestinationTilesHandling* destinationTokenHandling = nullptr;
  tolvi::ui::Image* moveDropImg = nullptr;
  int totalToken = 0;
  bool isHomeQuarter = false;

  // The token's object becomes a child of `tokenParent`, keeping its place on the screen.
  void TokenParentSet(tolvi::core::Object* givenToken);
  void TokenAddToList(TokenController* givenToken);
  void TokenRemoveFromList(TokenController* givenToken);
  void MoveDropShow(Color32 moveDropColor);
  void MoveDropClose();
  void DestinationTokenSet();
};

}  // namespace Quelvar::Chowka_Bara
