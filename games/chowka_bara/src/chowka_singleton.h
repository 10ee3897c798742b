#pragma once
// The module's generic single-instance base: the copy that woke last is the instance. No
// component of the game derives from it; the kit's SingleComponent does the work.

#include "tolvi/core/single_component.h"

namespace Quelvar::Chowka_Bara {

template <class T>
using Singleton = tolvi::core::SingleComponent<T, tolvi::core::InstancePolicy::LastWins>;

}  // namespace Quelvar::Chowka_Bara
