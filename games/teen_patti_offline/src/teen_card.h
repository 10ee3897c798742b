#pragma once
// One card slot of a seat: shows the back until the card is turned over in two halves of
// `cardFlipTIme` (edge-on, the face put on, flat again).

#include <memory>

#include "card_detail.h"
#include "tolvi/core/component.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"

namespace OfflineTeenPatti {

class Teen_Card : public tolvi::core::Component {
 public:
  tolvi::ui::Image* cardImage = nullptr;
  std::shared_ptr<tolvi::ui::Sprite> backGround;
  float cardFlipTIme = 0.1f;
  CardDetail cardDetail;
  // The face pictures by name (the scene's art).
  std::function<std::shared_ptr<tolvi::ui::Sprite>(const std::string&)> faceOf;
  bool faceUp = false;

  void ActiveCard(const CardDetail& card);
  void openCard();

 protected:
  void onWake() override;
};

}  // namespace OfflineTeenPatti
