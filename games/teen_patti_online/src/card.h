#pragma once
// A card of the last-hand rows: its face, a highlight frame and a dimming overlay.
//
// Rules:
// - `CanHighlightCard` compares the card's name with each text of the list in order: the first
//   match shows the frame and hides the overlay; no match is `RemoveHighLight`.
// - `RemoveHighLight` hides the frame, shows the overlay and scales the card's parent to 0.90535.
// - The look is kept beside the objects so that a headless table reads it.

#include <memory>
#include <string>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"

namespace tolvi::ui {
class Image;
class Sprite;
}  // namespace tolvi::ui

namespace TeenPatti {

class Card : public tolvi::core::Component {
 public:
  static constexpr float kDimmedScale = 0.90535f;

  tolvi::core::Ref<tolvi::ui::Image> m_MainCard;
  tolvi::core::Ref<tolvi::core::Object> highlightCard;
  tolvi::core::Ref<tolvi::core::Object> m_DeHighLightCard;

  std::string cardName;
  bool shown = false;
  bool highlightOn = false;
  bool dimOn = false;
  float scale = 1;

  // The face and the name of the card text.
  void ShowFace(std::shared_ptr<tolvi::ui::Sprite> face, const std::string& name);
  void SetShown(bool on);
  void CanHighlightCard(const std::vector<std::string>& highLightPlayerCard);
  void RemoveHighLight();

 private:
  void setHighlight(bool on);
  void setDim(bool on);
};

}  // namespace TeenPatti
