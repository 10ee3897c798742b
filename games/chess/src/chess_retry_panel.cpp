/*
 * Calls the shared exit routine with a text naming this panel's close button.
 */
#include "chess_retry_panel.h"

#include "chess_exit.h"

namespace Quick_Classic {

void RetryPanel::RetryCloseButtonClick() { ExitTheGame("RetryPanel || RetryCloseButtonClick"); }

}  // namespace Quick_Classic
