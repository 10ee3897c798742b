/*
 * Turns a row index into one of three separate lists, and uses that choice to write numbers, mark
 * cells and read a number back. The label text is the only record of a cell's number here:
 * `SetRow` writes it, `MarkNumber` and `numberAt` read it, so a row must be filled before a mark
 * can find anything.
 */
#include "tambola_ticket_details.h"

#include "tolvi/core/log.h"

namespace Tambola {

namespace core = tolvi::core;

// Any index other than 0 or 1 gives the third row; nothing is range-checked.
TicketDetails::Cells& TicketDetails::rowButtons(int row) {
  switch (row) {
    case 0: return firstRowTicketsButtons;
    case 1: return secondRowTicketsButtons;
    default: return thirdRowTicketsButtons;
  }
}

TicketDetails::Labels& TicketDetails::rowNumberTexts(int row) {
  switch (row) {
    case 0: return firstTicketsButtonsNumberText;
    case 1: return secondTicketsButtonsNumberText;
    default: return thirdTicketsButtonsNumberText;
  }
}

void TicketDetails::SetRow(int row, const std::vector<int>& values, int ticketNo) {
  Labels& labels = rowNumberTexts(row);
  for (std::size_t column = 0; column < values.size(); ++column) {
    if (column >= labels.size()) {
      core::logError("TicketDetails || SetRow || ticket " + std::to_string(ticketNo) + " row " + std::to_string(row) + " has " +
                     std::to_string(values.size()) + " values for " + std::to_string(labels.size()) + " cells; the rest is skipped");
      return;
    }
    // A zero writes nothing, so an empty cell relies on its label being blank already.
    if (values[column] != 0 && labels[column]) labels[column]->setText(std::to_string(values[column]));
  }
}

void TicketDetails::MarkNumber(int number) {
  const std::string wanted = std::to_string(number);
  for (int row = 0; row < kRows; ++row) {
    Labels& labels = rowNumberTexts(row);
    Cells& cells = rowButtons(row);
    // Images and labels are separate lists paired by index, so the shorter one sets the end.
    for (std::size_t i = 0; i < labels.size() && i < cells.size(); ++i) {
      // Compared as whole text: 7 matches "7" but not "17".
      if (!labels[i] || !cells[i] || labels[i]->text().empty() || labels[i]->text() != wanted) continue;
      cells[i]->setAlpha(1);
      cells[i]->transform().setLocalScale({1, 1, 1});
    }
  }
}

void TicketDetails::ShowInvalid(const std::string& message) {
  isInvalid = true;
  if (errorImage) errorImage->setActive(true);
  if (errorText) errorText->setText(message, true);
}

std::string TicketDetails::numberAt(int row, int column) const {
  // Repeats the choice of `rowNumberTexts`, which is not const; keep the two in step.
  const Labels& labels = row == 0 ? firstTicketsButtonsNumberText : row == 1 ? secondTicketsButtonsNumberText : thirdTicketsButtonsNumberText;
  if (column < 0 || column >= static_cast<int>(labels.size()) || !labels[static_cast<std::size_t>(column)]) return {};
  return labels[static_cast<std::size_t>(column)]->text();
}

}  // namespace Tambola
