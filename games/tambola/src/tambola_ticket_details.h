#pragma once
// One ticket on the play screen: its label, its cells (row by row, in column order: the mark
// image and the number label of each), the invalid notice and the claimed banner.
//
// Rules:
// - A cell is marked when its image is fully opaque, unmarked when fully transparent; its label
//   holds its number, or nothing for an empty cell.
// - `SetRow` writes every non-zero value into the label of its column; a row longer than the
//   ticket's row is written up to its end and the rest is logged and skipped.

#include <array>
#include <string>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace Tambola {

class TicketDetails : public tolvi::core::Component {
 public:
  static constexpr int kRows = 3;

  using Cells = std::vector<tolvi::core::Ref<tolvi::ui::Image>>;
  using Labels = std::vector<tolvi::core::Ref<tolvi::ui::Text>>;

  tolvi::core::Ref<tolvi::ui::Text> ticketNumberText, errorText, claimPatternText;
  tolvi::core::Ref<tolvi::core::Object> errorImage, claimPatternBgOb;
  Cells firstRowTicketsButtons, secondRowTicketsButtons, thirdRowTicketsButtons;
  Labels firstTicketsButtonsNumberText, secondTicketsButtonsNumberText, thirdTicketsButtonsNumberText;
  bool isInvalid = false;

  Cells& rowButtons(int row);
  Labels& rowNumberTexts(int row);

  void SetRow(int row, const std::vector<int>& values, int ticketNo);
  // Every cell whose label reads `number`, marked at once (opaque, full size).
  void MarkNumber(int number);
  // The invalid notice with the server's message (plain text).
  void ShowInvalid(const std::string& message);
  // The label of the cell, as shown.
  std::string numberAt(int row, int column) const;
};

}  // namespace Tambola
