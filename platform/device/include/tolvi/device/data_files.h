#pragma once
// The data folder's files are the log layer's (tolvi/core/data_files.h, where their rules are
// written); the device hands out the persistent folder's.

#include "tolvi/core/data_files.h"

namespace tolvi::device {

using DataFiles = core::DataFiles;

}  // namespace tolvi::device
