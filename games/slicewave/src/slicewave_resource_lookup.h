#pragma once
// What the loaders ask of the shell's shared resource bundle: a material by its key (the name up
// to its first space, so "Juice (Instance)" asks for "Juice").

#include <memory>
#include <string>
#include <string_view>

#include "tolvi/ui/material.h"

namespace Slicewave {

std::string materialKey(std::string_view materialName);
// The shared material of that key, or null when no resource bundle holds one.
std::shared_ptr<tolvi::ui::Material> sharedMaterial(const std::string& key);

}  // namespace Slicewave
