/*
 * Returns a constant 1, which fixes every sum built on it.
 */
#include "fx/core/clock.h"
int clockTicks() { return 1; }
