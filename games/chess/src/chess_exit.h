#pragma once
// The one way a Chess run ends: in host mode the host quit (`TolviGameManager::OnClickQuite` with
// false), in developer mode (the connection's host-mode switch off) the application quits.
// `from` names the caller for the log line.

#include <string_view>

namespace Quick_Classic {

void ExitTheGame(std::string_view from);

}  // namespace Quick_Classic
