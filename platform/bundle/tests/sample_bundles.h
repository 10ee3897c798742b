#pragma once
// Sample bundle files for the bundle tests, written with the test kit's zip writer.

#include <string>

#include "tolvi/testkit/temp_folder.h"
#include "tolvi/testkit/zip_writer.h"

namespace tolvi::bundle::testing {

using Entries = testkit::ZipEntries;
using testkit::TempFolder;
using testkit::writeZip;

// A scene bundle "callbreak" with the scene "CallBreak": a sprite "S-1" (pivot, pixels per unit),
// a nine-slice sprite "Panel", a font, a sound, a material "Glow" and the scene's settings.
Entries sceneBundle();
// A resource bundle with a font "Main" and a material "Shine".
Entries resourceBundle(const std::string& name = "chessresources");

}  // namespace tolvi::bundle::testing
