/*
 * Gives the static money sign its value at load and again on waking.
 */
#include "tcp_generic_strings.h"

#include "tcp_utils.h"

namespace TeenPatti {

std::string TCP_GenericStrings::InOrUsMoneySign{TCP_Constants::IN_MoneySign};

void TCP_GenericStrings::onWake() { InOrUsMoneySign = std::string(TCP_Constants::IN_MoneySign); }

}  // namespace TeenPatti
