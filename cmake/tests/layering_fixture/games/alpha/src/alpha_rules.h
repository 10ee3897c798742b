/*
 * Derives the rule from the core clock alone, inline so several sources can include it.
 */
#pragma once
#include "fx/core/clock.h"
inline int alphaRule() { return clockTicks(); }
