#pragma once
// The touch handler of one ticket cell: the number tap acts the moment a touch goes down on the
// cell, not on its release. The cell's first child holds its number label; an empty label (or
// one that is no number) sends and plays nothing.

#include <optional>

#include "tolvi/ui/pointer_events.h"
#include "tolvi/ui/ui_component.h"

namespace Tambola {

class NumberTicketPrefeb : public tolvi::ui::UiComponent, public tolvi::ui::PointerDownHandler {
 public:
  std::string typeName() const override { return "NumberTicketPrefeb"; }
  void onPointerDown(tolvi::ui::PointerEvent& event) override;
  // The number on the cell; none for an empty cell.
  std::optional<int> number() const;
};

}  // namespace Tambola
