#pragma once
// The files of the persistent data folder, as the log savers write them.

#include <string_view>

#include "tolvi/device/data_files.h"

namespace MarloGamesCallBreak {

// The persistent data folder's files of the current device; null, with an error log naming
// `who`, when the run has no device.
const tolvi::device::DataFiles* persistentFiles(std::string_view who);

}  // namespace MarloGamesCallBreak
