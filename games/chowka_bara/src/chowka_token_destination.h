#pragma once
// The finish ring of a token that reached home: it grows to five times its size in 1 s while it
// fades out over 0.9 s, then goes.

#include "tolvi/ui/image.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/ui_component.h"

namespace Quelvar::Chowka_Bara {

class TokenDestination : public tolvi::ui::UiComponent {
 public:
  std::string typeName() const override { return "TokenDestination"; }

  tolvi::ui::RectTransform* destinationTokenRectTransform = nullptr;
  tolvi::ui::Image* destinationTokenImage = nullptr;
};

}  // namespace Quelvar::Chowka_Bara
